/*
 * Moves trees between slots by dragging, with the other trees making way as the pointer passes
 * them. Activate turns the mode on and multi-touch off. Within a drag, BeginDrag lifts a view,
 * Drag moves it and swaps it with a grown tree under the pointer, and EndDrag lands it in the slot
 * that is free by then. currentTransform carries that free slot and stays unset until the first
 * swap. Update runs beside this, scrolling the board near the screen edges and dropping a tree
 * whose press has died. ResetDrag comes last, as the landing still needs the drag's fields.
 */
#include "board/PlantTreeMover.h"

#include "ads/AdsGameManager.h"
#include "board/BoardItemView.h"
#include "board/BoardView.h"
#include "board/BoxTreeButton.h"
#include "board/BoxTreeManager.h"
#include "board/LongPress.h"
#include "board/PlantTree.h"
#include "board/PlantTreeView.h"
#include "board/Seam.h"
#include "board/Tree.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/DrawSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/GameSceneLinks.h"

namespace {

// The highest scroll position from which a drag at the top edge still scrolls: 9 rows give 0.5, 10
// to 39 give 0.8, and from 40 rows the whole range is open.
float LimitFor(int rows) {
    if (rows < 10) return 0.5f;
    if (rows < 40) return 0.8f;
    return 1.0f;
}

}  // namespace

void PlantTreeMover::Awake() {
    Instance = engine::Ref<PlantTreeMover>(*this);
    Seam<TreeMoverHooks>::Register(*this);
    GameSceneLinks& links = GameSceneLinks::Get();
    const engine::Ref<PlantTreeMover> self(*this);
    links.MoverActivate = [self] {
        if (PlantTreeMover* mover = self.Get()) mover->Activate();
    };
    links.MoverDeactivate = [self] {
        if (PlantTreeMover* mover = self.Get()) mover->Deactivate();
    };
    links.IsMover = [self] {
        const PlantTreeMover* mover = self.Get();
        return mover != nullptr && mover->isMover;
    };
    // Reads false once the mover is gone, as the lambda holds a Ref and asks it on each call.
    BaseCorvane::AdsGameManager::WatchMoveTreesMode(*this, [self] {
        const PlantTreeMover* mover = self.Get();
        return mover != nullptr && mover->isMover;
    });
}

void PlantTreeMover::OnDestroy() {
    Seam<TreeMoverHooks>::Unregister(*this);
    GameSceneLinks& links = GameSceneLinks::Get();
    links.MoverActivate = nullptr;
    links.MoverDeactivate = nullptr;
    links.IsMover = nullptr;
}

void PlantTreeMover::Start() {
    if (!raycaster) raycaster = gameObject();
    // A mode already on before Start is taken back here, multi-touch included, so that the scene
    // begins with moving off.
    if (isMover) {
        isMover = false;
        SetMultiTouch(true);
    }
    topPositionToBeginMove = ViewportLine(offsetTopToBeginMove);
    bottomPositionToBeginMove = ViewportLine(offsetBottomToBeginMove);
}

void PlantTreeMover::SetMultiTouch(bool enabled) { world().GetSystem<engine::Input>().SetMultiTouchEnabled(enabled); }

engine::Vector3 PlantTreeMover::ViewportLine(float viewportY) const {
    const engine::Vector2 point = world().GetSystem<engine::DrawSystem>().camera().ViewportToWorld({0.5f, viewportY});
    return {point.x, point.y, 0.0f};
}

void PlantTreeMover::Activate() {
    if (isMover) return;
    SetMultiTouch(false);
    isMover = true;
    float banner = 0.0f;
    if (const auto* ads = BaseCorvane::AdsGameManager::Instance.Get()) banner = ads->GetBannerHeight();
    const int screenHeight = world().GetSystem<engine::DrawSystem>().camera().screenHeight();
    // Worked out anew at each activation, as the banner may differ from last time: 192 over a
    // screen height of 1920 shifts the line by 0.1 of the viewport.
    bottomPositionToBeginMove = ViewportLine(offsetBottomToBeginMove + banner / static_cast<float>(screenHeight));
}

void PlantTreeMover::Deactivate() {
    if (!isMover) return;
    // Land an open drag first; otherwise the view would still be lifted, with its canvas and
    // shadow, while the mode is already off.
    if (IsDragging()) DropWithoutRelease();
    isMover = false;
    SetMultiTouch(true);
}

// --- long press --------------------------------------------------------------------------------------

void PlantTreeMover::LongPressShow(PlantTreeView& view, float worldX, float worldY) {
    LongPress* press = LongPress::instance.Get();
    const PlantTree* tree = view.PlantedTree();
    if (press == nullptr || tree == nullptr || tree->tree == nullptr) return;
    press->Show(tree->tree->Key(), view.rowView.Get(), worldX, worldY);
}

void PlantTreeMover::LongPressHide() {
    if (LongPress* press = LongPress::instance.Get()) press->Hide();
}

// --- the drag ----------------------------------------------------------------------------------------

void PlantTreeMover::BeginDrag(PlantTreeView& view, engine::Vector3 worldPoint) {
    if (IsDragging()) return;
    const std::shared_ptr<BoardItemSlot>& slot = view.slot;
    if (!slot || slot->Looked()) return;
    if (BoardView* board = BoardView::instance.Get()) board->RemoveOptimizeUIGroupItem(view);
    replacingPlantTreeView.Reset();
    initialPlantTreeView = view;
    // Remembered so that Drag can tell if the slot's tree has changed under the finger; it then
    // ignores further moves.
    draggingPlantTree = slot->GetPlantTree();
    initialDragPos = worldPoint;
    initialPos = view.transform().position();
    lastTransform.Reset();
    currentTransform.Reset();
    Lift(view, true);
}

void PlantTreeMover::Drag(PlantTreeView& view, engine::Vector3 worldPoint) {
    if (!IsDragging() || !view.slot || view.slot->GetPlantTree() != draggingPlantTree) return;
    draggingPos = worldPoint;
    dragging = true;
    // Keeps the grip point under the finger: a view at (2, 3) pressed at (2.5, 3) goes to (4.5, 4)
    // when the pointer reaches (5, 4).
    view.transform().SetPosition(initialPos - initialDragPos + engine::Vector3{worldPoint.x, worldPoint.y, 0.0f});
    if (PlantTreeView* target = ProbeUnderPointer(view)) {
        replacingPlantTreeView = *target;
        // The free place starts as the dragged view's own slot and travels with the swaps.
        // Dragging from A over B and then C sends B's view to A and C's view to B, leaving C free
        // for the landing.
        engine::Transform* freePlace = currentTransform ? currentTransform.Get() : view.transform().parent();
        engine::Transform* targetSlot = target->transform().parent();
        if (freePlace != nullptr && targetSlot != nullptr) {
            lastTransform = *freePlace;
            currentTransform = *targetSlot;
            target->ApplyNewData(*freePlace, false);
        }
    }
    dragging = false;
}

PlantTreeView* PlantTreeMover::ProbeUnderPointer(const PlantTreeView& dragged) {
    engine::GameObject* space = raycaster.Get();
    if (space == nullptr) return nullptr;
    const engine::Vector2 pointer = world().GetSystem<engine::Input>().pointerPosition();
    bool boxHit = false;
    PlantTreeView* target = nullptr;
    for (const engine::RaycastResult& hit : world().GetSystem<engine::EventSystem>().RaycastAll(pointer, *space)) {
        engine::GameObject* object = hit.gameObject.Get();
        if (object == nullptr) continue;
        // The walk stops at the first swap target, so a box button listed after one does not count
        // as hit.
        if (object->GetComponent<BoxTreeButton>() != nullptr) boxHit = true;
        PlantTreeView* candidate = object->GetComponent<PlantTreeView>();
        if (candidate != nullptr && IsSwapTarget(*candidate, dragged)) {
            target = candidate;
            break;
        }
    }
    if (BoxTreeButton* box = BoxTreeButton::instance.Get()) {
        // Both calls are guarded by Showing(), because this runs on each drag move and Show or
        // Hide should start only on a change.
        if (boxHit && !box->Showing()) box->Show();
        if (!boxHit && box->Showing()) box->Hide();
    }
    return target;
}

bool PlantTreeMover::IsSwapTarget(const PlantTreeView& candidate, const PlantTreeView& dragged) {
    // The dragged view lies under the pointer itself and must be passed over to reach the tree
    // below it.
    if (&candidate == &dragged || candidate.animating) return false;
    const BoardItemView* row = candidate.rowView.Get();
    if (row == nullptr || !row->UnLocked()) return false;
    return candidate.IsGrown();
}

void PlantTreeMover::EndDrag(PlantTreeView& view) {
    if (!IsDragging()) return;
    Lift(view, false);
    // After a swap the view lands in the slot last freed; without one it goes back to its own
    // parent, and the flag is true for that case alone.
    if (engine::Transform* freePlace = currentTransform.Get()) {
        view.ApplyNewData(*freePlace, false);
    } else if (engine::Transform* home = view.transform().parent()) {
        view.ApplyNewData(*home, true);
    }
    if (BoxTreeButton* box = BoxTreeButton::instance.Get(); box && box->Showing()) box->Hide();
    ResetDrag();
}

void PlantTreeMover::DropWithoutRelease() {
    PlantTreeView* view = initialPlantTreeView.Get();
    // Cleared before the null check, so the board forgets the drag even when the view is gone.
    if (BoardView* board = BoardView::instance.Get()) board->draggingPlantTreeView.Reset();
    if (view == nullptr) {
        engine::Log::Error("PlantTreeMover: the dragged tree's view is gone; the drag ends without it");
        ResetDrag();
        return;
    }
    view->moving = false;
    EndDrag(*view);
}

void PlantTreeMover::ResetDrag() {
    draggingPos = initialDragPos = initialPos = {};
    replacingPlantTreeView.Reset();
    initialPlantTreeView.Reset();
    draggingPlantTree = nullptr;
    lastTransform.Reset();
    currentTransform.Reset();
    dragging = false;
}

void PlantTreeMover::Lift(PlantTreeView& view, bool lifted) {
    // Destroyed at once: a canvas still waiting for removal would be found by the check below, and
    // the new lift would get none.
    if (engine::Canvas* old = liftCanvas_.Get()) world().DestroyImmediate(*old);
    liftCanvas_.Reset();
    if (engine::GameObject* shadow = liftShadow_.Get()) world().Destroy(*shadow);
    liftShadow_.Reset();
    engine::Tweens::Scale(view.transform(), lifted ? kLiftedScale : 1.0f, kLiftSeconds);
    if (!lifted) return;
    if (liftShadowPrefab.build) {
        engine::GameObject& shadow = world().Instantiate(liftShadowPrefab, &view.gameObject());
        shadow.transform().SetAsFirstSibling();
        liftShadow_ = shadow;
    }
    // A canvas the view already has is left as it is and not tracked in liftCanvas_, so the next
    // Lift does not destroy it.
    if (view.GetComponent<engine::Canvas>() != nullptr) return;
    engine::Canvas& canvas = view.gameObject().AddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(kLiftedSortingOrder);
    liftCanvas_ = canvas;
}

// EndDrag hides the button, so this answer has to be read before the drag ends.
bool PlantTreeMover::BoxButtonShowing() const {
    const BoxTreeButton* box = BoxTreeButton::instance.Get();
    return box != nullptr && box->Showing();
}

void PlantTreeMover::PushToBox(PlantTreeView& view) {
    if (BoxTreeButton* box = BoxTreeButton::instance.Get()) box->Hide();
    const PlantTree* tree = view.PlantedTree();
    BoxTreeManager* box = BoxTreeManager::Instance();
    if (tree == nullptr || box == nullptr) return;
    box->PushPlantTreeToBox(*tree);
}

// --- every frame -------------------------------------------------------------------------------------

void PlantTreeMover::Update() {
    if (IsDragging()) {
        // A press that ended without its release (or a view that went away) still ends the move.
        const PlantTreeView* view = initialPlantTreeView.Get();
        bool pressAlive = false;
        if (view != nullptr && view->gameObject().activeInHierarchy()) {
            const auto& events = world().GetSystem<engine::EventSystem>();
            for (const auto& held : world().GetSystem<engine::Input>().heldPointers()) {
                const engine::PointerEventData* press = events.PointerData(held.pointerId);
                // Only a held pointer whose release would go to this view keeps the drag alive; a
                // finger elsewhere does not.
                if (press != nullptr && press->pointerUpTarget.Is(&view->gameObject())) pressAlive = true;
            }
        }
        if (!pressAlive) {
            engine::Log::Warning("PlantTreeMover: the press of the dragged tree ended without a release; the tree is dropped");
            DropWithoutRelease();
            return;
        }
    }
    MoveScrollView();
}

void PlantTreeMover::MoveScrollView() {
    PlantTreeView* view = initialPlantTreeView.Get();
    engine::ScrollRect* scroll = scrollRect.Get();
    // draggingPos stays zero from ResetDrag until the first Drag, so a tree that is only pressed
    // near an edge does not scroll the board.
    if (!isMover || !IsDragging() || dragging || draggingPos == engine::Vector3{} || view == nullptr || scroll == nullptr) return;
    engine::RectTransform* content = scroll->content();
    BoardView* board = BoardView::instance.Get();
    if (content == nullptr || board == nullptr) return;
    boardItemCount = board->BoardCount();
    verticalNormalize = scroll->verticalNormalizedPosition();
    limitNormalizeToMove = LimitFor(boardItemCount);
    const float step = scrollRectMoveSpeed * world().time().DeltaTime();
    const float y = view->transform().position().y;
    engine::Vector2 at = content->anchoredPosition();
    if (y >= topPositionToBeginMove.y) {
        if (verticalNormalize > limitNormalizeToMove) return;
        at.y -= step;
    } else if (y <= bottomPositionToBeginMove.y && verticalNormalize >= 0.0f) {
        at.y += step;
    } else {
        return;
    }
    content->SetAnchoredPosition(at);
    // Never past the board's own ends: a drag must not pull the board out of its frame.
    const float now = scroll->verticalNormalizedPosition();
    if (now < 0.0f) scroll->SetVerticalNormalizedPosition(0.0f);
    if (now > 1.0f) scroll->SetVerticalNormalizedPosition(1.0f);
    // Moving the content may have carried the view along; this puts it back under the finger's
    // last point, with the same grip offset as in Drag.
    view->transform().SetPosition(initialPos - initialDragPos + draggingPos);
}
