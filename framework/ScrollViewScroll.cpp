#include "framework/ScrollViewScroll.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

using engine::PointerEventData;
using engine::Vector2;

namespace {

// A long drag records one position per frame; room for a few seconds of it without growing.
constexpr size_t kReservedCoordinates = 256;

}  // namespace

void ScrollViewScroll::Awake() {
    if (const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>()) {
        canvasRect_ = engine::Ref<engine::RectTransform>(
            dynamic_cast<engine::RectTransform*>(&canvas->rootCanvas()->transform()));
    }
    dragCoordinates_.reserve(kReservedCoordinates);
    offsets_.reserve(static_cast<size_t>(std::max(1, offsetsAveraged)) + 1);
}

void ScrollViewScroll::OnDisable() { pressed_ = false; }

// --- position -------------------------------------------------------------------------------------

float ScrollViewScroll::contentY() const { return content ? content->anchoredPosition().y : 0.0f; }

float ScrollViewScroll::overflow() const {
    if (!content || !viewport) return 0.0f;
    return std::max(0.0f, content->rect().height - viewport->rect().height);
}

float ScrollViewScroll::verticalNormalizedPosition() const {
    const float room = overflow();
    return room > 0.0f ? 1.0f - contentY() / room : 0.0f;
}

void ScrollViewScroll::SetVerticalNormalizedPosition(float value) {
    if (!content) return;
    const float before = verticalNormalizedPosition();
    const float y = std::max(0.0f, (1.0f - std::clamp(value, 0.0f, 1.0f)) * overflow());
    content->SetAnchoredPosition({content->anchoredPosition().x, y});
    if (verticalNormalizedPosition() != before) onValueChanged.Invoke();
}

void ScrollViewScroll::OffsetContent(float givenOffset) {
    if (content) {
        const Vector2 now = content->anchoredPosition();
        const float y = std::clamp(now.y + givenOffset, 0.0f, overflow());
        if (y != now.y) content->SetAnchoredPosition({now.x, y});
    }
    onValueChanged.Invoke();
}

// --- pointer --------------------------------------------------------------------------------------

Vector2 ScrollViewScroll::ToCanvas(Vector2 pixels) const {
    const engine::Camera& camera = world().GetSystem<engine::DrawSystem>().camera();
    const auto width = static_cast<float>(camera.screenWidth());
    const auto height = static_cast<float>(camera.screenHeight());
    // Without a canvas above, the screen canvas's own size: 1920 high, as wide as the aspect allows.
    const engine::Vector2 canvas = canvasRect_ ? canvasRect_->rect().size()
                                               : Vector2{engine::Camera::kCanvasReferenceHeight * camera.aspect(),
                                                         engine::Camera::kCanvasReferenceHeight};
    return {pixels.x / width * canvas.x, pixels.y / height * canvas.y};
}

// A tap on a row's button never sends its release here, so a press is only as alive as its pointer.
bool ScrollViewScroll::HeldByAnotherPointer(const PointerEventData& data) const {
    return pressed_ && data.pointerId != pointerId_ &&
           world().GetSystem<engine::EventSystem>().PointerData(pointerId_) != nullptr;
}

void ScrollViewScroll::Press(const PointerEventData& data) {
    if (HeldByAnotherPointer(data)) return;
    pressed_ = true;
    pointerId_ = data.pointerId;
    pressFrame_ = world().time().FrameCount();
    velocity_ = 0.0f;
    dragCoordinates_.clear();
    offsets_.clear();
    dragCoordinates_.push_back(ToCanvas(data.position));
}

void ScrollViewScroll::KeepOffset(float offsetY) {
    offsets_.push_back(offsetY);
    const auto kept = static_cast<size_t>(std::max(1, offsetsAveraged));
    if (offsets_.size() > kept) offsets_.erase(offsets_.begin(), offsets_.end() - static_cast<long>(kept));
}

void ScrollViewScroll::Move(const PointerEventData& data) {
    const Vector2 position = ToCanvas(data.position);
    const float previousY = dragCoordinates_.empty() ? position.y : dragCoordinates_.back().y;
    dragCoordinates_.push_back(position);
    const float movement = position.y - previousY;
    lastMoveFrame_ = world().time().FrameCount();
    KeepOffset(movement);
    OffsetContent(movement);
}

void ScrollViewScroll::Release(const PointerEventData& data) {
    if (!pressed_ || data.pointerId != pointerId_) return;
    pressed_ = false;
    // A release away from the last drag position reaches us as a drag to it in the same frame, then
    // the release: that drag was the release's own movement, and it is kept once.
    const bool movedThisFrame = lastMoveFrame_ == world().time().FrameCount() && !dragCoordinates_.empty() &&
                                dragCoordinates_.back() == ToCanvas(data.position);
    if (!movedThisFrame) Move(data);
    velocity_ = std::accumulate(offsets_.begin(), offsets_.end(), 0.0f) /
                static_cast<float>(std::max(1, offsetsAveraged));
    dragCoordinates_.clear();
    offsets_.clear();
}

void ScrollViewScroll::OnPointerDown(PointerEventData& data) { Press(data); }

// Sent at every press to the drag target, also when a row's button took the pointer down.
void ScrollViewScroll::OnInitializePotentialDrag(PointerEventData& data) {
    // When the pointer-down came here too, it was this same press, in this same frame.
    if (pressed_ && data.pointerId == pointerId_ && pressFrame_ == world().time().FrameCount()) return;
    Press(data);
}

void ScrollViewScroll::OnDrag(PointerEventData& data) {
    if (pressed_ && data.pointerId == pointerId_) Move(data);
}

void ScrollViewScroll::OnPointerUp(PointerEventData& data) { Release(data); }

// The pointer-up of a drag that began on a button goes nowhere; its end of drag is the release.
void ScrollViewScroll::OnEndDrag(PointerEventData& data) { Release(data); }

void ScrollViewScroll::OnScroll(PointerEventData& data) {
    const float wheel = ToCanvas(data.scrollDelta).y * scrollSensitivity;
    KeepOffset(wheel);
    OffsetContent(wheel);
}

// --- every frame ----------------------------------------------------------------------------------

void ScrollViewScroll::LateUpdate() {
    if (viewport && content) {
        const engine::Rect viewRect = viewport->rect();
        const engine::Rect contentRect = content->rect();
        if (viewRect != viewportOld_ || contentRect != contentOld_) {
            viewportOld_ = viewRect;
            contentOld_ = contentRect;
            changesMade_ = true;
        }
    }
    if (velocity_ != 0.0f) {
        velocity_ = std::copysign(std::floor(std::fabs(velocity_) * (1.0f - decelration)), velocity_);
        offset_ = velocity_;
        changesMade_ = true;
    }
    if (changesMade_) {
        OffsetContent(offset_);
        changesMade_ = false;
        offset_ = 0.0f;
    }
}
