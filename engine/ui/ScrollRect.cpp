/*
 * Pointer events move the content directly, and LateUpdate then glides it, measures the drag speed
 * and reports changes. All movement limits come from CalculateOffset, which compares the cached
 * viewBounds_ and contentBounds_, both in the viewport's local units. The cache must match the
 * content's current position, so it is refreshed before limits are computed and after the content
 * is moved here. The previous-frame fields let LateUpdate notice movement from any source,
 * including code outside this class.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Returns a reference so the per-axis loops can write to the chosen component.
float& On(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The resistance of an elastic edge: the further past it, the less the content follows.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result grows with the overshoot but stays below viewSize. With a view of 100 and an
    // overshoot of 100, it is (1 - 1 / 1.55) * 100, about 35.5.
    const float resisted = (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretching < 0.0f ? -resisted : resisted;
}

// A critically damped spring towards `target` that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps an elasticity of zero from dividing by zero below.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A polynomial approximation of exp(-x), which stays between 0 and 1 for long frames, so a
    // slow frame cannot make the spring blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) { content_ = Ref<RectTransform>(content); }

void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = Ref<RectTransform>(viewport); }

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* view = viewport_.Get()) return view;
    return dynamic_cast<RectTransform*>(&transform());
}

bool ScrollRect::Ready() const { return isActiveAndEnabled() && content_ && viewRect() != nullptr; }

void ScrollRect::Awake() { world().GetSystem<EventSystem>(); }

// hasPrevious_ is kept, so content moved while this was disabled is reported in the first
// LateUpdate after it is enabled again.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

// --- bounds ---------------------------------------------------------------------------------------

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = viewRect();
    if (view == nullptr) return {};
    const Rect rect = view->rect();
    return {rect.min(), rect.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds(const Bounds& view) const {
    const RectTransform* content = content_.Get();
    const RectTransform* viewTransform = viewRect();
    if (content == nullptr || viewTransform == nullptr) return {};
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    // Starting from inverted extremes makes the first corner replace both ends.
    Bounds bounds{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                  {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (const Vector3& corner : corners) {
        // Going through world space puts the content in the viewport's units whatever the scale or
        // parenting between them.
        const Vector2 local = viewTransform->InverseTransformPoint(corner).XY();
        bounds.min = {std::min(bounds.min.x, local.x), std::min(bounds.min.y, local.y)};
        bounds.max = {std::max(bounds.max.x, local.x), std::max(bounds.max.y, local.y)};
    }
    const Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = On(view.size(), axis) - On(bounds.size(), axis);
        if (excess <= 0.0f) continue;
        // Shifts the centre so that the growth leaves the pivot's side in place. In a view of 0 to
        // 100, content at 60 to 100 with pivot 1 has an excess of 60: the centre becomes 80 - 30 =
        // 50 and the bounds 0 to 100, with the top edge unmoved.
        const float centre = (On(bounds.min, axis) + On(bounds.max, axis)) * 0.5f - excess * (On(pivot, axis) - 0.5f);
        const float half = On(view.size(), axis) * 0.5f;
        On(bounds.min, axis) = centre - half;
        On(bounds.max, axis) = centre + half;
    }
    return bounds;
}

void ScrollRect::UpdateBounds() {
    viewBounds_ = ViewBounds();
    contentBounds_ = ContentBounds(viewBounds_);
}

// The result is what to add to the moved position to bring it back. With a view of 0 to 100 and
// content of 0 to 300, a delta of 20 puts the left edge at 20 and gives -20. Zero on an axis means
// it is within limits or not scrolled. The 0.001 margins absorb rounding.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const Vector2 min = contentBounds_.min + delta;
    const Vector2 max = contentBounds_.max + delta;
    if (horizontal_) {
        const float pastLeft = viewBounds_.min.x - min.x;   // < 0: the content's left edge is inside
        const float pastRight = viewBounds_.max.x - max.x;  // > 0: the content's right edge is inside
        // One side is enough, because ContentBounds makes the content at least as large as the
        // view, so both edges cannot be inside it at once.
        if (pastLeft < -0.001f) {
            offset.x = pastLeft;
        } else if (pastRight > 0.001f) {
            offset.x = pastRight;
        }
    }
    if (vertical_) {
        const float pastTop = viewBounds_.max.y - max.y;
        const float pastBottom = viewBounds_.min.y - min.y;
        if (pastTop > 0.001f) {
            offset.y = pastTop;
        } else if (pastBottom < -0.001f) {
            offset.y = pastBottom;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    const Vector2 now = content->anchoredPosition();
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position == now) return;
    content->SetAnchoredPosition(position);
    // Later limit checks and the comparison in LateUpdate read the cached bounds, which the move
    // has just made stale.
    UpdateBounds();
}

bool ScrollRect::ScreenToView(Vector2 screen, Vector2& local) const {
    const RectTransform* view = viewRect();
    if (view == nullptr) return false;
    const Vector2 onCanvas = world().GetSystem<EventSystem>().ScreenToWorld(screen);
    local = view->InverseTransformPoint(onCanvas).XY();
    return true;
}

// --- drag and wheel -------------------------------------------------------------------------------

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left) StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !Ready()) return;
    UpdateBounds();
    // The pointer is stored in viewport units, the same as the content's position, so that their
    // differences can be added in OnDrag.
    if (!ScreenToView(data.position, pointerStart_)) return;
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    // Ready is tested on each event because the content may go away or the component be disabled
    // in the middle of a drag.
    if (!dragging_ || data.button != PointerButton::Left || !Ready()) return;
    Vector2 pointer;
    if (!ScreenToView(data.position, pointer)) return;
    UpdateBounds();
    // Computed from the start of the drag instead of step by step, so the elastic resistance is
    // applied once to the full pull and does not build up between events.
    Vector2 position = contentStart_ + (pointer - pointerStart_);
    // The delta is taken from the present position because the cached bounds describe the content
    // where it is now, not where the drag began.
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // This first pulls the content fully back to the edge; Elastic then gives part of the
    // overshoot back. Pulled 100 past the edge of a 100-unit view, the content ends about 35.5
    // past it.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentPosition(position);
}

// velocity_ is left alone, since Glide carries on from it. There is no Ready test, so a drag can
// end even without content.
void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!Ready()) return;
    UpdateBounds();
    // Wheel up (y > 0) shows what is above: the content moves down.
    Vector2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    // With one scrolling axis, the stronger wheel direction drives it. For a vertical view, a
    // scrollDelta of (3, -1) becomes a delta of (3, 1) and then (0, 3).
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may be wheeled past the edge; Glide then springs it back in LateUpdate.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentPosition(position);
}

// --- every frame ----------------------------------------------------------------------------------

void ScrollRect::LateUpdate() {
    if (!content_) return;
    UpdateBounds();
    const float deltaTime = world().time().UnscaledDeltaTime();
    const Vector2 before = content_->anchoredPosition();
    Glide(deltaTime);
    if (dragging_ && inertia_ && deltaTime > 0.0f) {
        // Drag events have moved the content since the last LateUpdate, so the speed is measured
        // from the position recorded there. Without a record the difference is zero, as Glide does
        // nothing during a drag.
        const Vector2 dragged = (content_->anchoredPosition() - (hasPrevious_ ? previousPosition_ : before)) / deltaTime;
        // Blending smooths uneven pointer movement: at 60 frames a second each frame contributes
        // about a sixth, and a frame of 0.1 seconds or more replaces the old velocity outright.
        velocity_ = Vector2::Lerp(velocity_, dragged, std::min(1.0f, deltaTime * 10.0f));
    }
    const Vector2 now = content_->anchoredPosition();
    const bool changed = now != previousPosition_ || viewBounds_ != previousView_ || contentBounds_ != previousContent_;
    const bool first = !hasPrevious_;
    // The new state is stored before the listeners run, so if one of them moves the content, the
    // next LateUpdate sees that as a fresh change.
    hasPrevious_ = true;
    previousPosition_ = now;
    previousView_ = viewBounds_;
    previousContent_ = contentBounds_;
    if (changed && !first) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::Glide(float deltaTime) {
    if (dragging_ || deltaTime <= 0.0f) return;
    const Vector2 offset = CalculateOffset({});
    if (offset == Vector2{} && velocity_ == Vector2{}) return;
    Vector2 position = content_->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = On(velocity_, axis);
        // Each axis is handled alone: one can spring back from its edge while the other still
        // glides.
        if (movementType_ == MovementType::Elastic && On(offset, axis) != 0.0f) {
            float& place = On(position, axis);
            place = SmoothDamp(place, place + On(offset, axis), speed, elasticity_, deltaTime);
            if (std::fabs(speed) < 1.0f) speed = 0.0f;
        } else if (inertia_) {
            // Raising the rate to the frame time makes the slowdown independent of frame rate. At
            // 0.135, a speed of 1000 falls to about 367 after half a second, in one step or many.
            speed *= std::pow(decelerationRate_, deltaTime);
            if (std::fabs(speed) < 1.0f) speed = 0.0f;
            On(position, axis) += speed * deltaTime;
        } else {
            speed = 0.0f;
        }
    }
    if (movementType_ == MovementType::Clamped) {
        // Only the position is corrected here; the speed goes on decaying by itself while the
        // content rests at the edge.
        position += CalculateOffset(position - content_->anchoredPosition());
    }
    SetContentPosition(position);
}

// --- normalised position --------------------------------------------------------------------------

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}

// Measures afresh instead of using the cached bounds, so the answer is right even between updates.
float ScrollRect::NormalizedOnAxis(int axis) const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds(view);
    const float hidden = On(content.size(), axis) - On(view.size(), axis);
    if (hidden <= 0.0001f) return On(view.min, axis) > On(content.min, axis) + 0.0001f ? 1.0f : 0.0f;
    // The share of the hidden length lying below or left of the view. With a view of 0 to 100 and
    // content of -150 to 150, 200 units are hidden and the result is 150 / 200 = 0.75.
    return (On(view.min, axis) - On(content.min, axis)) / hidden;
}

// Works on an axis even when dragging along it is switched off, and does not clamp the value, so
// one outside 0 to 1 places the content past an edge.
void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* content = content_.Get();
    if (content == nullptr || viewRect() == nullptr) return;
    // Rows added this frame are laid out only in LateUpdate; the position must see them now.
    if (content->GetComponent<LayoutGroup>() != nullptr || content->GetComponent<ContentSizeFitter>() != nullptr) {
        LayoutGroup::Rebuild(*content);
    }
    UpdateBounds();
    const float hidden = On(contentBounds_.size(), axis) - On(viewBounds_.size(), axis);
    // Where the content's lower edge must lie. For a view of 0 to 100 and content 300 long, value
    // 1 gives -200, which puts the upper edge at 100.
    const float wantedMin = On(viewBounds_.min, axis) - value * hidden;
    Vector2 position = content->anchoredPosition();
    const float moved = On(position, axis) + wantedMin - On(contentBounds_.min, axis);
    // The tolerance keeps rounding from turning a repeated request into a move.
    if (std::fabs(On(position, axis) - moved) <= 0.01f) return;
    On(position, axis) = moved;
    content->SetAnchoredPosition(position);
    On(velocity_, axis) = 0.0f;
    UpdateBounds();
}

}  // namespace engine
