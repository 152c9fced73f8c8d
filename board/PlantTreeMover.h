#pragma once
// PlantTreeMover: move-trees mode and the drag of a grown tree. The menu switches the mode on
// (Activate) and off (Deactivate); the dragged tree's view forwards its pointer events here through
// Seam<TreeMoverHooks>. One component in the game scene; it publishes itself in `Instance`.
//
// A move is a transaction: from BeginDrag to the end of the drag every tree stands in exactly one
// slot of the board model (or lies in the box), and the end always comes:
// - a release (the view's pointer up: into the box when the box button is enlarged, then EndDrag);
// - the game pausing (Bootstrap drops the dragged tree through BoardView::ApplyDataWhenPause);
// - the mode ending mid-drag (Deactivate drops it first);
// - the press vanishing without a release (the view destroyed or switched off, the event system
//   letting the press go): checked every frame, the tree is dropped as on a release, never boxed.
// Every end also returns the box button to its normal size, so a later tap boxes nothing.
//
// Rules:
// - Start: the mode is off, multi-touch on; the auto-scroll lines are the world points of the
//   viewport points (0.5, offsetTopToBeginMove) and (0.5, offsetBottomToBeginMove).
// - Activate (mode off only): multi-touch off, the mode on, the bottom line raised by the banner's
//   share of the screen height (AdsGameManager::GetBannerHeight / screen height).
// - Deactivate (mode on only): a drag in progress is dropped, the mode off, multi-touch back on.
// - BeginDrag: ignored during another drag. The view leaves the board's culling groups and is lifted
//   above the rows (its own canvas, order 2) until the drag ends.
// - Drag step (only while the view's slot still holds the dragged tree): the view follows the finger
//   at the offset it was grabbed with (lifted: a little larger, with liftShadowPrefab under it); the front-to-back hits under the pointer on `raycaster` decide:
//   a BoxTreeButton enlarges the box button (it shrinks back when not hit); the first tree view that
//   lies in an unlocked row, is not the dragged one, holds a grown tree and is not sliding is the
//   target: it moves into the free place (the dragged tree's own slot at first) and its slot becomes
//   the free place. Hovering T1 then T2 and releasing leaves T1 in D's slot, T2 in T1's, D in T2's.
// - EndDrag: into the free place when there is one, else back to its own slot (no model change).
// - Auto-scroll (every frame, once a drag step was made): at or above the top line the board shows
//   rows further up at scrollRectMoveSpeed content units a second, unless its normalised position is
//   past the limit (0.5 under 10 rows, 0.8 under 40, else 1); at or below the bottom line it shows
//   rows further down while its position is not below 0. The dragged view stays under the finger.
// - The shell reaches it through GameSceneLinks (MoverActivate, MoverDeactivate, IsMover), the ad
//   manager through AdsGameManager::WatchMoveTreesMode.

#include <memory>

#include "board/TreeMoverHooks.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class ScrollRect;
class Transform;
}  // namespace engine
class PlantTree;
class PlantTreeView;

class PlantTreeMover : public engine::Component, public TreeMoverHooks {
public:
    static inline engine::Ref<PlantTreeMover> Instance;
    static constexpr int kLiftedSortingOrder = 2;
    static constexpr float kLiftedScale = 1.12f;
    static constexpr float kLiftSeconds = 0.12f;

    bool isMover = true;
    engine::Ref<engine::ScrollRect> scrollRect;    // the board's scroll view
    engine::Ref<engine::GameObject> raycaster;     // the interface searched under the finger
    engine::Prefab liftShadowPrefab;               // laid under a lifted tree (none: no shadow)
    float offsetTopToBeginMove = 0.95f;
    float offsetBottomToBeginMove = 0.1f;
    float scrollRectMoveSpeed = 700.0f;
    engine::Vector3 topPositionToBeginMove;
    engine::Vector3 bottomPositionToBeginMove;
    std::shared_ptr<PlantTree> draggingPlantTree;
    engine::Ref<PlantTreeView> initialPlantTreeView;
    engine::Ref<PlantTreeView> replacingPlantTreeView;
    engine::Vector3 initialDragPos;
    engine::Vector3 initialPos;
    engine::Vector3 draggingPos;
    engine::Ref<engine::Transform> lastTransform;
    engine::Ref<engine::Transform> currentTransform;  // the free place
    bool dragging = false;
    float limitNormalizeToMove = 0.0f;
    int boardItemCount = 0;
    float verticalNormalize = 0.0f;

    void Activate();
    void Deactivate();
    bool IsDragging() const { return draggingPlantTree != nullptr; }
    void MoveScrollView();

    // TreeMoverHooks
    bool IsMoveMode() const override { return isMover; }
    void LongPressShow(PlantTreeView& view, float worldX, float worldY) override;
    void LongPressHide() override;
    void BeginDrag(PlantTreeView& view, engine::Vector3 worldPoint) override;
    void Drag(PlantTreeView& view, engine::Vector3 worldPoint) override;
    void EndDrag(PlantTreeView& view) override;
    bool BoxButtonShowing() const override;
    void PushToBox(PlantTreeView& view) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetMultiTouch(bool enabled);
    engine::Vector3 ViewportLine(float viewportY) const;
    // The first swap target under the pointer; also enlarges or shrinks the box button.
    PlantTreeView* ProbeUnderPointer(const PlantTreeView& dragged);
    static bool IsSwapTarget(const PlantTreeView& candidate, const PlantTreeView& dragged);
    // Ends a drag whose release will not come (the view's own flags included).
    void DropWithoutRelease();
    void Lift(PlantTreeView& view, bool lifted);
    void ResetDrag();

    engine::Ref<engine::Canvas> liftCanvas_;
    engine::Ref<engine::GameObject> liftShadow_;
};
