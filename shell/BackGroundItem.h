#pragma once
// BackGroundItem: a strip of backdrop tiles (its children, bottom to top) that follows the board's
// scroll view with a slight parallax and recycles its tiles so the strip never ends.
//
// Rules (distances in world units, tile positions in the strip's canvas units):
// - Start: childTransform = its RectTransform children in order; distanceDown = the last tile's world
//   y − the scroll view's world y; lastDistanceOfScrollRect = the scroll content's anchored y.
// - Every frame (LateUpdate, after the scroll view has moved its content): delta = content anchored
//   y − lastDistanceOfScrollRect; every tile moves by (0, delta × offsetMoved); then
//   lastDistanceOfScrollRect = content anchored y. Scrolling 1000 units with 0.01 moves 10 units.
// - Then, with g = the last tile's world y − the scroll view's world y: g < distanceUp moves the
//   first tile on top of the last one (same x, y + backgroundSize) and makes it the last; measured
//   again, g > distanceDown + 2 moves the last tile under the first (y − backgroundSize) and makes it
//   the first. A moved tile turns by 180° when rotateWhenReset. At most one move each way a frame,
//   and only with two tiles or more (a lone tile would jump by its own size and back every frame).
// - Without a scroll view, its content or any tile it does nothing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class BackGroundItem : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    float offsetMoved = 0.01f;
    float backgroundSize = 0.0f;
    bool rotateWhenReset = false;
    float distanceUp = 15.0f;
    float distanceDown = 0.0f;
    std::vector<engine::Ref<engine::RectTransform>> childTransform;
    float lastDistanceOfScrollRect = 0.0f;

    void Start() override;
    void LateUpdate() override;

private:
    bool Ready() const;
    float ContentY() const;
    float LastTileGap() const;
    void MoveFirstToTop();
    void MoveLastToBottom();
};
