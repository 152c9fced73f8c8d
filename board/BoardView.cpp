/*
 * Turns the board model's rows into a scrollable column of row views and keeps that column, its
 * list of grown trees and its size in step with play. Awake records the sizes, Start hooks up the
 * events and builds the rows, and OnDestroy undoes the hooks. Look-ups, highlighting and unlocking
 * walk boardViewItems from the lowest row up, so its order must stay that of the model. The
 * dragged tree is tracked apart from the slots, and ForEachTreeView joins the two. Tweens and the
 * auto-tap routine go on running after the call that started them has returned.
 */
#include "board/BoardView.h"

#include <algorithm>
#include <cmath>

#include "board/BoardItemSlotView.h"
#include "board/BoardItemView.h"
#include "board/BoardManager.h"
#include "board/PlantTree.h"
#include "board/PlantTreeView.h"
#include "board/Tree.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/DrawSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameConfigManager.h"
#include "framework/GameController.h"
#include "framework/GameSetting.h"
#include "shell/TutorialManager.h"

namespace {

// Shared by scrolling, resizing and the drop of a new row, so changing it alters the pace of all
// three.
constexpr float kFocusSeconds = 0.5f;
constexpr float kDropHeight = 1000.0f;
constexpr float kCentreLift = 275.0f;

engine::RectTransform* RectOf(engine::GameObject& object) { return object.GetComponent<engine::RectTransform>(); }

// Miracle Rain counts here too: if its flag is still set when StopAutoTapOptimize runs, the buffed
// animation is left on.
bool AnyBoosterActive() {
    return GameSetting::antiBugActive || GameSetting::miracleRainActive || GameSetting::beLikeBeeActive;
}

}  // namespace

// --- lifecycle and building --------------------------------------------------------------------------

void BoardView::Awake() {
    // Published before the early return below, so other code can find the board even when it has
    // no rectangle to measure.
    instance = *this;
    engine::RectTransform* own = RectOf(gameObject());
    if (own == nullptr) return;
    thisRectHight = own->rect().height;
    // The full size is the one the scene gave the board, which need not fill its parent: a banner
    // hidden before any was shown then leaves the board as it is.
    originSizeDelta = own->sizeDelta();
    // Gives ResetWhenEndMoveTree a valid size to return to even if ResizeToOrigin has not run yet.
    currentSizeDelta = originSizeDelta;
}

void BoardView::Start() {
    EventDispacher<float>::AddListener(EventName::On_Admob_Show, Callback<float>(*this, &BoardView::ResizeWithBanner));
    EventDispacher<>::AddListener(EventName::On_Admob_Hide, Callback<>(*this, &BoardView::OnBannerHide));
    // The hook is a static of BoardManager, so it can be registered before the model is made;
    // BuildBoard asks for the model afterwards. The lambda holds a bare `this`, which is why
    // OnDestroy has to reset the registration.
    unlockedNewItemHook = BoardManager::collaborators.UnlockedNewItem.Register([this](BoardItem& row) { UnlockedNewItem(row); });
    BuildBoard();
}

void BoardView::OnDestroy() {
    // Removal needs the same event, object and method as the calls in Start, so change both places
    // together.
    EventDispacher<float>::RemoveListener(EventName::On_Admob_Show, Callback<float>(*this, &BoardView::ResizeWithBanner));
    EventDispacher<>::RemoveListener(EventName::On_Admob_Hide, Callback<>(*this, &BoardView::OnBannerHide));
    unlockedNewItemHook.Reset();
    // Cleared only if it still points here; another board view may have published itself in the
    // meantime and must keep its place.
    if (instance.Is(this)) instance.Reset();
}

// Makes one row view under the content, for BuildBoard and UnlockedNewItem alike. A template
// without a BoardItemView gives null and adds nothing to the list, so BoardCount counts usable row
// views, not objects made.
BoardItemView* BoardView::MakeRow(BoardItem* item, engine::Vector2 at, int number) {
    engine::RectTransform* parent = content.Get();
    engine::GameObject& row = world().Instantiate(boardItemPrefab, parent != nullptr ? &parent->gameObject() : nullptr);
    row.SetName(std::to_string(number));
    if (engine::RectTransform* rect = RectOf(row)) rect->SetAnchoredPosition(at);
    BoardItemView* view = row.GetComponent<BoardItemView>();
    if (view != nullptr) {
        // The row is bound to its item before it joins the list, so code walking boardViewItems
        // does not meet an unbound row.
        view->Init(item);
        boardViewItems.emplace_back(*view);
    }
    return view;
}

// Builds from the bottom up: measure a row, place the bottom filler, the rows and the top filler,
// then size the content. The unlock look, culling groups and auto-tap list come last because they
// need the finished rows.
void BoardView::BuildBoard() {
    engine::RectTransform* area = content.Get();
    if (area == nullptr || !boardItemPrefab.IsValid()) {
        engine::Log::Error("BoardView: no content or row template; the board is not built");
        return;
    }
    // The row height is known only from an instance of the template, so one is made just to be
    // measured. It is destroyed at once, before the real children are added, so that it does not
    // stay among them.
    engine::GameObject& probe = world().Instantiate(boardItemPrefab, &area->gameObject());
    itemSize = RectOf(probe) != nullptr ? RectOf(probe)->rect().height : 0.0f;
    world().DestroyImmediate(probe);
    boardViewItems.clear();
    totalSize = 0.0f;
    float bottomHeight = 0.0f;
    if (fakeboardItemBottomPrefab.IsValid()) {
        engine::RectTransform* bottom = RectOf(world().Instantiate(fakeboardItemBottomPrefab, &area->gameObject()));
        bottom->SetAnchoredPosition({bottom->anchoredPosition().x, 0.0f});
        bottomHeight = bottom->rect().height;
        fakeItemBottom = *bottom;
    }
    // For now this is only the offset of row 0; the full height is set once the top filler is
    // measured. With a bottom filler of 100 and rows of 300, row 2 stands at 100 + 300 * 2 = 700.
    totalSize = bottomHeight;
    BoardManager* board = BoardManager::Instance();
    // Without a model there are no rows, and the layout consists of the fillers alone.
    const int rows = board != nullptr ? static_cast<int>(board->BoardItems().size()) : 0;
    for (int i = 0; i < rows; ++i) {
        MakeRow(board->GetBoardItem(std::to_string(i)), {0.0f, totalSize + itemSize * static_cast<float>(i)}, i);
    }
    // Sibling indexes start at 0, so this makes the bottom filler the content's second child.
    if (engine::RectTransform* bottom = fakeItemBottom.Get()) bottom->transform().SetSiblingIndex(1);
    float topHeight = 0.0f;
    if (fakeboardItemTopPrefab.IsValid()) {
        engine::RectTransform* top = RectOf(world().Instantiate(fakeboardItemTopPrefab, &area->gameObject()));
        top->SetAnchoredPosition({top->anchoredPosition().x, totalSize + itemSize * static_cast<float>(BoardCount())});
        topHeight = top->rect().height;
        fakeItemTop = *top;
    }
    // With fillers of 100 and 80 and four rows of 300, the content is 100 + 80 + 1200 = 1380 high.
    totalSize = bottomHeight + topHeight + itemSize * static_cast<float>(BoardCount());
    area->SetSizeWithCurrentAnchors(engine::Axis::Vertical, totalSize);
    TutorialManager* tutorial = TutorialManager::instance.Get();
    if (tutorial != nullptr && tutorial->IsShowing(TutorialType::BugTutorial)) {
        DisableScrollRect();
    } else {
        EnableScrollRect();
    }
    CheckShowUnlockAnim();
    for (const auto& row : boardViewItems) {
        BoardItemView* rowView = row.Get();
        if (rowView == nullptr) continue;
        rowView->ApplyNewOptimizeUIGroupItem();
        for (const auto& slotView : rowView->itemSlotsView) {
            PlantTreeView* tree = slotView ? slotView->plantTreeView.Get() : nullptr;
            // Trees still planting are left out here; they are added through AddToAutoTap once
            // they have grown.
            if (tree != nullptr && tree->IsGrown()) AddToAutoTap(*tree);
        }
    }
}

// --- lists and look-ups ------------------------------------------------------------------------------

void BoardView::AddToAutoTap(PlantTreeView& view) {
    // A view listed twice would be tapped twice and paid for twice in each pass, so duplicates are
    // dropped here.
    const bool listed = std::any_of(listPlantTreeViews.begin(), listPlantTreeViews.end(),
                                    [&view](const engine::Ref<PlantTreeView>& entry) { return entry.Is(&view); });
    if (!listed) listPlantTreeViews.emplace_back(view);
}

void BoardView::RemoveFromAutoTap(PlantTreeView& view) {
    // A view that is not listed leaves the list as it was.
    std::erase_if(listPlantTreeViews, [&view](const engine::Ref<PlantTreeView>& entry) { return entry.Is(&view); });
}

template <class F>
void BoardView::ForEachTreeView(F&& visit) const {
    // The dragged view is skipped in this walk and visited once at the end, whether or not a slot
    // still refers to it. Without the skip, a tree lifted from a slot could be visited twice.
    // Views with no slot bound are passed over in both places.
    for (const auto& row : boardViewItems) {
        BoardItemView* rowView = row.Get();
        if (rowView == nullptr) continue;
        for (const auto& slotView : rowView->itemSlotsView) {
            BoardItemSlotView* slot = slotView.Get();
            PlantTreeView* tree = slot != nullptr ? slot->plantTreeView.Get() : nullptr;
            if (tree != nullptr && tree->slot != nullptr && !draggingPlantTreeView.Is(tree)) visit(*tree);
        }
    }
    if (PlantTreeView* dragged = draggingPlantTreeView.Get(); dragged && dragged->slot) visit(*dragged);
}

engine::Transform* BoardView::TopTutorialPos() const {
    // The upper tutorial anchor belongs to row 1, the second from the bottom, and the lower one to
    // row 0. Either is null while its row does not exist.
    BoardItemView* row = boardViewItems.size() > 1 ? boardViewItems[1].Get() : nullptr;
    return row != nullptr ? row->topTutorialPos.Get() : nullptr;
}

engine::Transform* BoardView::BottomTutorialPos() const {
    BoardItemView* row = !boardViewItems.empty() ? boardViewItems[0].Get() : nullptr;
    return row != nullptr ? row->bottomTutorialPos.Get() : nullptr;
}

engine::Transform* BoardView::FirstPlantTree() const {
    for (const auto& row : boardViewItems) {
        if (!row) continue;
        for (const auto& slotView : row->itemSlotsView) {
            BoardItemSlotView* slot = slotView.Get();
            if (slot == nullptr || slot->IsLock()) continue;
            // The answer is the slot's transform, not the tree's. Locked slots and trees still
            // planting are passed over.
            if (!slot->slot->GetPlantTree()->tree->Plantting()) return &slot->transform();
        }
    }
    return nullptr;
}

PlantTreeView* BoardView::GetPlantTreeView(const PlantTree& tree) const {
    for (const auto& row : boardViewItems) {
        if (!row) continue;
        for (const auto& slotView : row->itemSlotsView) {
            BoardItemSlotView* slot = slotView.Get();
            // Compared by address, so an equal copy held elsewhere does not match.
            if (slot != nullptr && slot->slot && slot->slot->GetPlantTree().get() == &tree) return slot->plantTreeView.Get();
        }
    }
    return nullptr;
}

engine::RectTransform* BoardView::GetSmallestItemNearBottomScreen() const {
    const engine::Camera& camera = world().GetSystem<engine::DrawSystem>().camera();
    // Viewport (0, 0) is the lower left corner of the screen, so its world y is the bottom edge.
    const float bottom = camera.ViewportToWorld({0.0f, 0.0f}).y;
    for (size_t i = 0; i < boardViewItems.size(); ++i) {
        BoardItemView* row = boardViewItems[i].Get();
        // Rows run upwards, so the first one above the edge is the lowest in view. With the edge
        // at -2 and rows at -3, -1 and 2, row 1 is taken; a row exactly on the edge is skipped.
        if (row == nullptr || row->transform().position().y <= bottom) continue;
        engine::Log::Info("BoardView: the bird's box lands on row " + std::to_string(i));
        return row->birdChildFlyTargetPos.Get();
    }
    engine::Log::Error("BoardView: no row above the bottom of the screen for the bird's box");
    return nullptr;
}

void BoardView::SetSlotWithBugForTutorial(const BoardItemSlot& given, PlantTreeView& view) {
    const PlantTree* wanted = given.GetPlantTree().get();
    for (const auto& row : boardViewItems) {
        if (!row || wanted == nullptr) continue;
        for (const auto& slotView : row->itemSlotsView) {
            BoardItemSlotView* slot = slotView.Get();
            if (slot == nullptr || slot->IsLock()) continue;
            const PlantTree& candidate = *slot->slot->GetPlantTree();
            // Unlike GetPlantTreeView, this matches by `tree` and `seed`, not by address, and the
            // first match from the bottom up wins. The view stored is the one passed in by the
            // caller.
            if (candidate.tree == wanted->tree && candidate.seed == wanted->seed) {
                plantTreeWithBugForTutorial = slot->gameObject();
                plantTreeViewWithBugForTutorial = view;
                return;
            }
        }
    }
    engine::Log::Info("Set Slot nullllll");
}

// --- scrolling, focusing, resizing -------------------------------------------------------------------

void BoardView::EnableScrollRect() {
    // The state is checked first, so asking again for the state already in force does not touch
    // the component.
    if (engine::ScrollRect* scroll = mScrollRect.Get(); scroll && !scroll->enabled()) scroll->SetEnabled(true);
}

void BoardView::DisableScrollRect() {
    if (engine::ScrollRect* scroll = mScrollRect.Get(); scroll && scroll->enabled()) scroll->SetEnabled(false);
}

void BoardView::ResizeWithBanner(const float& bannerHeight) {
    engine::RectTransform* own = RectOf(gameObject());
    if (own == nullptr) return;
    float height = bannerHeight;
    const engine::Camera& camera = world().GetSystem<engine::DrawSystem>().camera();
    // Rounding to two decimals lets screens close to 9:16 count as such: 1080 by 1920 gives
    // 0.5625, which rounds to 0.56. On other shapes the height is used as it came.
    if (std::round(camera.aspect() * 100.0f) / 100.0f == 0.56f) {
        height = height * engine::Camera::kCanvasReferenceHeight / static_cast<float>(camera.screenHeight());
    }
    // The full size is the one before the first banner; a second banner does not make it shorter.
    if (own->sizeDelta().y >= originSizeDelta.y) originSizeDelta = own->sizeDelta();
    // Always reckoned from the full size, so repeated banners do not add up: with a full height of
    // 1600, banners of 100 and then 120 give 1500 and then 1480.
    own->SetSizeDelta({originSizeDelta.x, originSizeDelta.y - height});
}

void BoardView::OnBannerHide() { ResizeToOrigin(); }

void BoardView::ResizeToOrigin() {
    engine::RectTransform* own = RectOf(gameObject());
    if (own == nullptr) return;
    // The size before growing is kept so that ResetWhenEndMoveTree can bring it back. With a
    // banner of 100 on a full 1600, 1500 is remembered while the board grows to 1600.
    currentSizeDelta = own->sizeDelta();
    engine::UiTweens::SizeDelta(*own, originSizeDelta, kFocusSeconds);
}

void BoardView::ResetWhenEndMoveTree() {
    if (engine::RectTransform* own = RectOf(gameObject())) engine::UiTweens::SizeDelta(*own, currentSizeDelta, kFocusSeconds);
}

void BoardView::CenterOnItem(engine::RectTransform& row) {
    engine::ScrollRect* scroll = mScrollRect.Get();
    engine::RectTransform* area = content.Get();
    if (scroll == nullptr || area == nullptr) return;
    engine::Transform& space = scroll->transform();
    // Both centres are brought into the scroll view's own space; rectangles under different
    // parents could not be subtracted otherwise.
    auto centreOf = [&space](engine::RectTransform& rect) {
        const engine::Rect r = rect.rect();
        const engine::Vector3 local(r.center().x, r.center().y, 0.0f);
        return space.InverseTransformPoint(rect.TransformPoint(local));
    };
    const engine::Vector3 item = centreOf(row);
    engine::RectTransform* mask = maskTransform.Get() != nullptr ? maskTransform.Get() : scroll->viewRect();
    if (mask == nullptr) return;
    const engine::Vector3 middle = centreOf(*mask);
    // Taking the lift off the row's position makes it come to rest above the middle. For a row
    // already at the mask's centre the difference is 275, not 0.
    const engine::Vector2 difference(middle.x - item.x, middle.y - (item.y - kCentreLift));
    const engine::Rect view = scroll->viewRect()->rect();
    const float spareX = area->rect().width - view.width;
    const float spareY = area->rect().height - view.height;
    // An axis on which the content fits the viewport has nothing to scroll.
    const engine::Vector2 shift(scroll->horizontal() && spareX > 0.5f ? difference.x / spareX : 0.0f,
                                scroll->vertical() && spareY > 0.5f ? difference.y / spareY : 0.0f);
    engine::Vector2 target = scroll->normalizedPosition() - shift;
    // Near either end of the content the target is clamped, so the lowest and highest rows may not
    // reach the wanted height.
    if (scroll->movementType() != engine::MovementType::Unrestricted) {
        target = {std::clamp(target.x, 0.0f, 1.0f), std::clamp(target.y, 0.0f, 1.0f)};
    }
    // Only the vertical part of the target is passed on.
    engine::UiTweens::ScrollTo(*scroll, target.y, kFocusSeconds);
}

void BoardView::MoverToTarget(BoardItemView& row, bool isBugTutorial) {
    engine::RectTransform* rect = RectOf(row.gameObject());
    if (rect == nullptr) return;
    // Asking again for the row already in focus would restart its tween, so it is ignored until
    // ResetDataWhenMove clears the pair.
    if (isAddendTotalSize && currentItemForcus.Is(rect)) return;
    isAddendTotalSize = true;
    currentItemForcus = *rect;
    SnapTo(*rect, isBugTutorial);
}

void BoardView::SnapTo(engine::RectTransform& row, bool) {
    engine::Transform* anchor = snapAnchor.Get();
    engine::RectTransform* area = content.Get();
    if (anchor == nullptr || area == nullptr) {
        CenterOnItem(row);
        return;
    }
    // The content moves by the gap between anchor and row. With the content at y 1, the anchor at
    // 5 and the row at 3, the content goes to 3, less 0.1, and the row ends at 4.9.
    const engine::Vector3 target = area->position() + anchor->position() - row.position();
    engine::Tweens::Move(*area, {target.x, target.y - 0.1f, 0.0f}, kFocusSeconds);
}

void BoardView::ResetDataWhenMove() {
    isAddendTotalSize = false;
    currentItemForcus.Reset();
}

void BoardView::MoveToItemForTutorial(BoardItemView& row) {
    // Nothing here turns scrolling back on; EnableScrollRect has to be called once the step is
    // over.
    DisableScrollRect();
    MoverToTarget(row, true);
}

void BoardView::MoveToFloorItemForTutorial() {
    // Position 0 is the bottom of the content, where row 0 lies.
    if (engine::ScrollRect* scroll = mScrollRect.Get()) engine::UiTweens::ScrollTo(*scroll, 0.0f, kFocusSeconds);
}

// Brings into view the lowest open row that still has room. If every open row is full, the first
// locked row is shown instead, and with neither the board stays where it is.
void BoardView::ResizeWhenPlantTree() {
    BoardItemView* firstLocked = nullptr;
    for (const auto& entry : boardViewItems) {
        BoardItemView* row = entry.Get();
        if (row == nullptr) continue;
        if (!row->UnLocked()) {
            if (firstLocked == nullptr) firstLocked = row;
            continue;
        }
        if (!row->IsFullSlot()) {
            if (engine::RectTransform* rect = RectOf(row->gameObject())) CenterOnItem(*rect);
            return;
        }
    }
    if (firstLocked != nullptr) {
        if (engine::RectTransform* rect = RectOf(firstLocked->gameObject())) CenterOnItem(*rect);
    }
}

// --- fan-outs ----------------------------------------------------------------------------------------

void BoardView::Highlight() {
    for (const auto& row : boardViewItems) {
        // Rows open from the bottom up, so the first locked row ends the walk. The three methods
        // below stop in the same way, so each highlight is undone on the same rows as long as no
        // row opens in between.
        if (!row || !row->UnLocked()) break;
        row->HighLight();
    }
}

void BoardView::Normal() {
    for (const auto& row : boardViewItems) {
        if (!row || !row->UnLocked()) break;
        row->Normal();
    }
}

void BoardView::HighlightPlace() {
    for (const auto& row : boardViewItems) {
        if (!row || !row->UnLocked()) break;
        row->HighLightPlace();
    }
}

void BoardView::NormalPlace() {
    for (const auto& row : boardViewItems) {
        if (!row || !row->UnLocked()) break;
        row->NormalPlace();
    }
}

void BoardView::ActivateAntiBug() {
    ForEachTreeView([](PlantTreeView& tree) { tree.ActivateAntiBug(); });
}

void BoardView::DeActivateAntiBug() {
    ForEachTreeView([](PlantTreeView& tree) { tree.DeActivateAntiBug(); });
}

void BoardView::RunAnimBuffed() {
    ForEachTreeView([](PlantTreeView& tree) {
        // Trees still planting are left out of the start, while StopAnimBuffed addresses every
        // tree, so one whose state changed meanwhile is also stopped.
        if (!tree.IsPlanting()) tree.RunAnimBuffed();
    });
}

void BoardView::StopAnimBuffed() {
    ForEachTreeView([](PlantTreeView& tree) { tree.StopAnimBuffed(); });
}

// --- Miracle Rain ------------------------------------------------------------------------------------

void BoardView::StartAutoTapOptimize() {
    // The running routine is stopped first; two loops at once would credit the wallet twice in
    // each interval.
    StopRoutine(coAutotapOptimize);
    coAutotapOptimize = StartRoutine(IEAutoTap(engine::Ref<BoardView>(*this)));
}

// Static and given a Ref instead of `this`, so that the routine can tell when the board is gone.
engine::Routine BoardView::IEAutoTap(engine::Ref<BoardView> self) {
    if (BoardView* board = self.Get()) board->RunAnimBuffed();
    while (true) {
        // Looked up again after every wait, because the board may be destroyed during it; the
        // routine then ends by itself.
        BoardView* board = self.Get();
        if (board == nullptr) co_return;
        board->AutoTapPass();
        co_await engine::WaitForSeconds(kAutoTapInterval);
    }
}

void BoardView::AutoTapPass() {
    double sum = 0.0;
    for (const engine::Ref<PlantTreeView>& entry : listPlantTreeViews) {
        PlantTreeView* tree = entry.Get();
        // A listed view whose tree has gone adds nothing.
        if (tree == nullptr || !tree->HoldsSpecies()) continue;
        tree->AutoTap();
        // Trees yielding 5 and 7 with a multiplier of 2 come to 24, credited in one call after the
        // loop. The list must not change during this walk, since adding to or erasing from a
        // vector invalidates its iterators.
        sum += tree->PlantedTree()->GetOxigen() * GameSetting::boosterProduction;
    }
    if (GameController* wallet = GameController::instance.Get()) wallet->AddCoin(sum);
}

void BoardView::StopAutoTapOptimize() {
    StopRoutine(coAutotapOptimize);
    coAutotapOptimize = {};
    // Read once before the loop, so all listed trees are treated alike.
    const bool keepBuffed = AnyBoosterActive();
    for (const engine::Ref<PlantTreeView>& entry : listPlantTreeViews) {
        PlantTreeView* tree = entry.Get();
        if (tree == nullptr) continue;
        tree->StopAutoTap();
        if (!keepBuffed) tree->StopAnimBuffed();
    }
}

// --- culling groups, pause, bugs ---------------------------------------------------------------------

void BoardView::ApplyNewOptimizeUIGroupItem() {
    for (const auto& row : boardViewItems) {
        if (BoardItemView* rowView = row.Get()) rowView->ApplyNewOptimizeUIGroupItem();
    }
}

void BoardView::RemoveOptimizeUIGroupItem(const PlantTreeView& view) {
    for (const auto& row : boardViewItems) {
        // Each row reports whether it held the view, and the walk ends at the first that did.
        if (BoardItemView* rowView = row.Get(); rowView && rowView->RemoveOptimizeUIGroupItem(view)) return;
    }
}

void BoardView::ApplyDataWhenPause() {
    if (PlantTreeView* dragged = draggingPlantTreeView.Get()) dragged->ApplyDataWhenPause();
}

void BoardView::RandomPercentBugForNotification() {
    int bugs = 0;
    int grown = 0;
    ForEachTreeView([&](PlantTreeView& tree) {
        // Empty views are skipped before PlantedTree is used. Bugs are counted on planting trees
        // as well, but only grown trees enter the total they are measured against.
        if (!tree.HoldsSpecies()) return;
        if (tree.PlantedTree()->bug) ++bugs;
        if (!tree.IsPlanting()) ++grown;
    });
    const float wanted = static_cast<float>(GameConfigManager::Config().percentRandomBugIfNothingTreeHasBug);
    // With 10 grown trees, 1 bug and 25 wanted, the share goes from 10 to 20 to 30 percent, so two
    // bugs are added. Testing `grown` first avoids a division by zero.
    while (grown > 0 && static_cast<float>(bugs) / static_cast<float>(grown) * 100.0f < wanted) {
        PlantTreeView* chosen = nullptr;
        ForEachTreeView([&](PlantTreeView& tree) {
            if (chosen == nullptr && tree.IsGrown() && !tree.PlantedTree()->bug && !GameSetting::antiBugActive) {
                chosen = &tree;
            }
        });
        // No grown tree without a bug remains, or the anti-bug booster is on; the loop ends even
        // if the wanted share is not reached.
        if (chosen == nullptr) return;
        chosen->PlantedTree()->AddBug(true);
        chosen->SpawnBug();
        // The count is kept by hand instead of walking the board again, and its rise in each round
        // is what brings the loop to an end.
        ++bugs;
    }
}

// --- rows and unlocking ------------------------------------------------------------------------------

bool BoardView::CanUnlock(const BoardItemView& row) const {
    BoardItem* item = row.GetBoardItem();
    if (item == nullptr || !item->CanUnlock()) return false;
    // Starts at 1 because the lowest row has no row below it. Any other listed row also needs the
    // row beneath it to be open, so rows cannot be opened out of order.
    for (size_t i = 1; i < boardViewItems.size(); ++i) {
        if (boardViewItems[i].Is(&row)) return boardViewItems[i - 1] && boardViewItems[i - 1]->UnLocked();
    }
    return true;
}

void BoardView::CheckShowUnlockAnim() {
    for (const auto& row : boardViewItems) {
        if (BoardItemView* rowView = row.Get()) rowView->CheckShowUnlockAnim();
    }
}

void BoardView::UnlockedNewItem(BoardItem& item) {
    engine::RectTransform* area = content.Get();
    if (area == nullptr || !boardItemPrefab.IsValid()) return;
    engine::RectTransform* top = fakeItemTop.Get();
    // The new row takes over the top filler's place; without a filler it goes at the current
    // content height.
    const engine::Vector2 place = top != nullptr ? top->anchoredPosition()
                                                 : engine::Vector2(0.0f, totalSize);
    // BoardCount is read before the row joins the list, so it equals the new row's index: with
    // five rows, 0 to 4, the new one is named "5".
    BoardItemView* row = MakeRow(&item, {place.x, place.y + kDropHeight}, BoardCount());
    if (row == nullptr) return;
    engine::RectTransform& rect = *RectOf(row->gameObject());
    // The completion runs half a second later, when the filler may be gone, so it is held by Ref
    // and checked again there.
    engine::Ref<engine::RectTransform> filler = fakeItemTop;
    // The filler goes right above the new row (not to the old content height: a filler taller than a
    // row would leave a gap under the next row bought).
    const float above = place.y + itemSize;
    engine::UiTweens::MoveAnchored(rect, place, kFocusSeconds).OnComplete([&rect, filler, place, above] {
        rect.SetAnchoredPosition(place);
        if (engine::RectTransform* liveFiller = filler.Get()) {
            liveFiller->SetAnchoredPosition({place.x, above});
            liveFiller->transform().SetAsLastSibling();
        }
    });
    row->ApplyNewOptimizeUIGroupItem();
    totalSize += itemSize;
    // The content grows at once instead of after the drop, so the new row's resting place is
    // already within the scrollable height.
    area->SetSizeWithCurrentAnchors(engine::Axis::Vertical, area->rect().height + itemSize);
}
