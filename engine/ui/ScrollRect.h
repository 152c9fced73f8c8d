#pragma once
// ScrollRect: a scroll view. Dragging (or the wheel) moves its content rect inside its viewport; on
// release the content glides on and slows down, and it is kept to the viewport's edges as the
// movement type says.
//
// Set-up: the content is a RectTransform child of the viewport (the viewport defaults to this
// object's own rect). Positions and velocities are the content's anchoredPosition, in the viewport's
// local units (canvas units).
//
// Rules:
// - Scroll view: drag with inertia (deceleration 0.135, documented), movement types clamped,
//   elastic, unrestricted; normalised position 0 = bottom/left, 1 = top/right, readable and settable
//   on both axes; a value-changed event on every content move; its `enabled` flag stops its
//   dragging; it accepts drag events forwarded from a child, and "delivering the event by name to
//   every other component" means every drag handler on that object.
// - Dragging follows the pointer one to one on the enabled axes (horizontal, vertical), from where the
//   drag began: the few pixels of the drag threshold before it do not move the content. Clamped
//   stops the content at the viewport's edges; Elastic lets it go past them with growing resistance
//   and springs it back over about `elasticity` seconds after release; Unrestricted lets it go.
// - Inertia: after release the content keeps the velocity it was dragged with, multiplied by
//   decelerationRate every second (0.135: about 13.5 % is left after one second); it stops below
//   1 unit per second. Without inertia it stops at release. A new press stops it (StopMovement).
// - The wheel moves the content by scrollSensitivity units per wheel step (wheel up shows what is
//   above) at once.
// - The glide, the spring-back and the value-changed event run in LateUpdate, on unscaled time.
//   onValueChanged(normalizedPosition) fires in the LateUpdate of every frame in which the content
//   moved or the content or viewport changed size, whatever moved it (drag, wheel, glide, code);
//   not in the first LateUpdate, which records the starting place.
// - Setting a normalised position lays out the content first (when a layout group or size fitter is on
//   it), then moves the content at once and zeroes the velocity on that axis.
//   When the content is no larger than the viewport on an axis, that axis reads 0 if the content's
//   bottom/left is at or inside the viewport's, else 1.
// - Switched off or deactivated, it stops dragging and gliding.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static constexpr float kDefaultDecelerationRate = 0.135f;
    static constexpr float kDefaultElasticity = 0.1f;

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content);
    // nullptr: this object's own rect.
    RectTransform* viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport);
    RectTransform* viewRect() const;

    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float units) { scrollSensitivity_ = units; }

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

    UiEvent<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    bool Ready() const;
    void UpdateBounds();
    Bounds ViewBounds() const;
    // The content's rect in the viewport's units, grown (about the content's pivot) to at least the
    // viewport's size, so that content smaller than the viewport has no room to move.
    Bounds ContentBounds(const Bounds& view) const;
    // How far the content, moved by `delta`, would have to move back to respect the viewport's edges.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    bool ScreenToView(Vector2 screen, Vector2& local) const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);
    void Glide(float deltaTime);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = kDefaultElasticity;
    bool inertia_ = true;
    float decelerationRate_ = kDefaultDecelerationRate;
    float scrollSensitivity_ = 1.0f;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;

    Bounds viewBounds_;
    Bounds contentBounds_;
    bool hasPrevious_ = false;
    Vector2 previousPosition_;
    Bounds previousView_;
    Bounds previousContent_;
};

}  // namespace engine
