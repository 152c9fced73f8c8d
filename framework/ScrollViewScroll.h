#pragma once
// ScrollViewScroll: the game's own vertical scroll view. A finger drags the content up and down inside
// the viewport, the wheel nudges it, and a release flings it on with a speed that drops by a fixed
// share every frame.
//
// Set-up (scene-set): `viewport` is the visible window (give it, or the rows, a raycast target so
// presses land on the list) and `content` the tall rect of rows inside it, anchored to the
// viewport's top edge with its pivot on its own top edge. Put this component on the viewport or on an
// ancestor of it; presses, drags and the wheel over the rows bubble up to it, also from rows that
// hold buttons (a drag that begins on a button lets go of the button, see EventSystem.h).
//
// Position: the content's anchored y is the scroll offset, 0 with the content's top at the
// viewport's top, growing as the content moves up, up to overflow = max(0, content height −
// viewport height). The offset never leaves [0, overflow] (a shorter content never moves).
//
// Rules:
// - Pointer positions are taken in canvas units: (pixel x / screen width × root canvas width,
//   pixel y / screen height × root canvas height); wheel steps are converted the same way and times
//   `scrollSensitivity` (positive: wheel up moves the content up).
// - Press (the pointer going down over the list, or the press under a drag that starts on a child
//   button): velocity 0, both lists cleared, the position recorded. One pointer at a time: events of
//   another pointer during a press are ignored.
// - Drag: the position is recorded, its vertical movement since the last recorded position is kept
//   in `offsets` (the last `offsetsAveraged` ones) and the content is offset by it at once, so the
//   content follows the finger one to one.
// - Wheel: the converted wheel y is kept in `offsets` and the content offset by it.
// - Release (pointer up, or the end of a drag whose press went to a button): recorded and applied
//   like a drag (when the pointer moved in the release frame, the engine delivers that movement as a
//   drag just before the release; it counts as the release's movement, once); then velocity = sum of `offsets` / `offsetsAveraged` (divided by the full count even
//   when fewer moves were kept: a short flick flies less far) and both lists are cleared. A release
//   without a press does nothing. An `offsetsAveraged` below 1 counts as 1 (no division by zero).
// - Every LateUpdate: a change of the viewport's or content's rect marks a change; a velocity v ≠ 0
//   becomes sign(v) × floor(|v| × (1 − `decelration`)) and is this frame's offset. When a change is
//   marked the content is offset (and clamped) and onValueChanged is raised.
//   Worked numbers: four moves of 40 then a release: velocity 40; the content then moves by 34, 29,
//   25, 21, 18, 15, … units per frame, in the release frame first, until 0. A press and a release 40
//   units apart with nothing between: velocity 40 / 4 = 10.
// - onValueChanged is raised on every OffsetContent (drag, wheel, glide, a rect change), whether or
//   not the content moved, and by a write of verticalNormalizedPosition that changes its read value.
// - Work per frame: none while the list is still (a velocity test and two rect compares); rows take
//   no part in it.
// - Switched off or deactivated, the press in progress is dropped; a glide pauses and resumes.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

class ScrollViewScroll : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IInitializePotentialDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler,
                         public engine::IScrollHandler {
public:
    static constexpr int kDefaultOffsetsAveraged = 4;
    static constexpr float kDefaultDecelration = 0.135f;

    // Scene-set.
    engine::Ref<engine::RectTransform> viewport;
    engine::Ref<engine::RectTransform> content;
    int offsetsAveraged = kDefaultOffsetsAveraged;
    float decelration = kDefaultDecelration;
    float scrollSensitivity = 1.0f;

    engine::UiEvent<> onValueChanged;

    float velocity() const { return velocity_; }
    // How far the content can move: max(0, content height − viewport height).
    float overflow() const;
    // 1 at the top, 0 at the bottom; 0 when nothing overflows.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    // Moves the content by `givenOffset` (positive: up), kept to [0, overflow]; raises onValueChanged.
    void OffsetContent(float givenOffset);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnInitializePotentialDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnScroll(engine::PointerEventData& data) override;

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // The pointer position in canvas units.
    engine::Vector2 ToCanvas(engine::Vector2 pixels) const;
    bool HeldByAnotherPointer(const engine::PointerEventData& data) const;
    void Press(const engine::PointerEventData& data);
    // Records the pointer, keeps its vertical move and offsets the content by it.
    void Move(const engine::PointerEventData& data);
    void Release(const engine::PointerEventData& data);
    void KeepOffset(float offsetY);
    float contentY() const;

    engine::Ref<engine::RectTransform> canvasRect_;

    std::vector<engine::Vector2> dragCoordinates_;
    std::vector<float> offsets_;
    float velocity_ = 0.0f;
    float offset_ = 0.0f;
    bool changesMade_ = false;
    engine::Rect viewportOld_;
    engine::Rect contentOld_;

    bool pressed_ = false;
    int pointerId_ = 0;
    uint64_t pressFrame_ = 0;
    uint64_t lastMoveFrame_ = 0;
};
