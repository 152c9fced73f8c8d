/*
 * Scrolls a list so that a chosen item lands in the middle of its viewport. CenterOnItem lays out
 * the content if needed, measures both centres in the scroll view's local space, then lets Centred
 * turn the distance into a normalised position for each enabled axis. Layout has to come before
 * any measurement.
 */
#include "framework/ScrollRectExtension.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Below this much hidden content an axis counts as not scrollable.
constexpr float kMinimumRoom = 0.01f;

// The new normalised position on one axis, or nothing when the axis has no room to scroll.
bool Centred(float current, float diff, float room, bool clamped, float& out) {
    // Written as a negated test so that a NaN room is refused too; `out` is then left untouched.
    if (!(room > kMinimumRoom)) return false;
    // An item 350 below the centre gives diff 350; with room 1400 at position 1, the result is 1 -
    // 0.25 = 0.75.
    out = current - diff / room;
    if (clamped) out = std::clamp(out, 0.0f, 1.0f);
    return true;
}

}  // namespace

Vector3 ScrollRectExtension::GetWidgetWorldPoint(const engine::RectTransform& target) {
    const Vector2 pivot = target.pivot();
    const engine::Rect rect = target.rect();
    // The pivot's distance from the middle gives the offset: pivot (0, 1) on a 200 by 100 rect
    // adds (100, -50).
    const Vector3 centre = target.localPosition() +
                           Vector3{(0.5f - pivot.x) * rect.width, (0.5f - pivot.y) * rect.height, 0.0f};
    const engine::Transform* parent = target.parent();
    return parent != nullptr ? parent->TransformPoint(centre) : centre;
}

Vector3 ScrollRectExtension::GetWorldPointInWidget(const engine::RectTransform& target, Vector3 worldPoint) {
    return target.InverseTransformPoint(worldPoint);
}

void ScrollRectExtension::CenterOnItem(engine::ScrollRect& scroll, const engine::RectTransform& item) {
    const auto* scrollRect = dynamic_cast<const engine::RectTransform*>(&scroll.transform());
    engine::RectTransform* content = scroll.content();
    const engine::RectTransform* viewport = scroll.viewRect();
    if (scrollRect == nullptr || content == nullptr || viewport == nullptr) {
        engine::Log::Warning("CenterOnItem: the scroll view has no content or no rect");
        return;
    }
    // Rows added this frame are laid out only at the end of it; measure them where they will be.
    if (content->GetComponent<engine::LayoutGroup>() != nullptr ||
        content->GetComponent<engine::ContentSizeFitter>() != nullptr) {
        engine::LayoutGroup::Rebuild(*content);
    }
    // Sharing one local space keeps the difference in the scroll view's own units, whatever scale
    // its ancestors have.
    const Vector3 itemCentre = GetWorldPointInWidget(*scrollRect, GetWidgetWorldPoint(item));
    const Vector3 viewCentre = GetWorldPointInWidget(*scrollRect, GetWidgetWorldPoint(*viewport));
    const Vector3 diff = viewCentre - itemCentre;
    const Vector2 room = content->rect().size() - viewport->rect().size();
    const bool clamped = scroll.movementType() != engine::MovementType::Unrestricted;
    // Shared by both axes; it is read only after Centred returns true, which means it was just
    // written.
    float position = 0.0f;
    if (scroll.horizontal() && Centred(scroll.horizontalNormalizedPosition(), diff.x, room.x, clamped, position)) {
        scroll.SetHorizontalNormalizedPosition(position);
    }
    if (scroll.vertical() && Centred(scroll.verticalNormalizedPosition(), diff.y, room.y, clamped, position)) {
        scroll.SetVerticalNormalizedPosition(position);
    }
}
