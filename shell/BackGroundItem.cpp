/*
 * Moves and recycles a strip of tiles by comparing the scroll content's position between frames.
 * Start records the baselines; LateUpdate shifts the tiles by the change and then recycles at the
 * ends. The order of childTransform must match the tiles from bottom to top, because its front and
 * back decide which tile moves and where it lands.
 */
#include "shell/BackGroundItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

// At rest the gap equals distanceDown, so without this slack the slightest upward shift would
// recycle a tile.
constexpr float kRecycleMargin = 2.0f;
constexpr float kTurn = 180.0f;

}  // namespace

void BackGroundItem::Start() {
    childTransform.clear();
    const engine::Transform& own = transform();
    for (size_t i = 0; i < own.childCount(); ++i) {
        if (auto* tile = dynamic_cast<engine::RectTransform*>(&own.GetChild(i))) childTransform.emplace_back(*tile);
    }
    if (!Ready()) return;
    distanceDown = LastTileGap();
    lastDistanceOfScrollRect = ContentY();
}

// One destroyed tile stops the whole strip, since the code below uses the tiles without checking
// them.
bool BackGroundItem::Ready() const {
    const engine::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr || scroll->content() == nullptr || childTransform.empty()) return false;
    for (const auto& tile : childTransform) {
        if (!tile) return false;
    }
    return true;
}

float BackGroundItem::ContentY() const { return scrollRect->content()->anchoredPosition().y; }

float BackGroundItem::LastTileGap() const {
    return childTransform.back()->position().y - scrollRect->transform().position().y;
}

void BackGroundItem::LateUpdate() {
    if (!Ready()) return;
    const float contentY = ContentY();
    const float shift = (contentY - lastDistanceOfScrollRect) * offsetMoved;
    for (const auto& tile : childTransform) {
        const engine::Vector2 at = tile->anchoredPosition();
        tile->SetAnchoredPosition({at.x, at.y + shift});
    }
    lastDistanceOfScrollRect = contentY;
    if (LastTileGap() < distanceUp) MoveFirstToTop();
    // The gap is measured again because the move above may have changed which tile is last.
    if (LastTileGap() > distanceDown + kRecycleMargin) MoveLastToBottom();
}

void BackGroundItem::MoveFirstToTop() {
    if (childTransform.size() < 2) return;
    // Copied before the erase, which removes the slot it came from.
    engine::Ref<engine::RectTransform> first = childTransform.front();
    const engine::Vector2 last = childTransform.back()->anchoredPosition();
    first->SetAnchoredPosition({last.x, last.y + backgroundSize});
    if (rotateWhenReset) first->SetLocalRotation(first->localRotation() + kTurn);
    childTransform.erase(childTransform.begin());
    childTransform.push_back(first);
}

void BackGroundItem::MoveLastToBottom() {
    if (childTransform.size() < 2) return;
    engine::Ref<engine::RectTransform> last = childTransform.back();
    const engine::Vector2 first = childTransform.front()->anchoredPosition();
    last->SetAnchoredPosition({first.x, first.y - backgroundSize});
    if (rotateWhenReset) last->SetLocalRotation(last->localRotation() + kTurn);
    childTransform.pop_back();
    childTransform.insert(childTransform.begin(), last);
}
