#pragma once
// BoardView: the game scene's board: one vertical scroll view whose content holds a bottom filler, one
// row view per board row (row 0 lowest, each itemSize high) and a top filler. It publishes itself in
// `instance` when created.
//
// Rules:
// - Start builds the layout from BoardManager: row i at height bottom + itemSize * i, the content as
//   high as both fillers and every row; scrolling starts off while the bug tutorial step is on
//   screen; every row refreshes its unlockable look; the auto-tap list takes every grown tree.
// - The auto-tap list (ListPlantTreeViews) holds the views of grown trees: filled at build time,
//   joined by a tree that finished planting or was placed from the box, left by a tree put in the
//   box. A view is in it at most once.
// - Miracle Rain (StartAutoTapOptimize .. StopAutoTapOptimize): the first pass runs at once and
//   starts the buffed animation; every 0.1 s each listed tree is auto-tapped (oxygen tree by tree) and
//   the wallet is credited the sum of all their amounts once (also 0, so "On_Coin_Changed" comes every
//   pass). A second start replaces the first. Stopping clears every tree's auto-tap and, unless a
//   booster is still active, their buffed animation.
// - Fan-outs (Highlight.., anti-bug, buffed animation) visit the rows in order, then the dragged tree;
//   each distinct tree view once. Highlighting stops at the first locked row.
// - Focusing a row (MoverToTarget) snaps only when the row differs from the one focused last, until
//   ResetDataWhenMove. CenterOnItem brings the row's centre 275 units above the mask's centre; an
//   axis on which the content does not overflow the viewport does not move.
// - Banner: "On_Admob_Show" (height in pixels, converted to canvas units on a 9:16 screen) shrinks the
//   board by it, remembering the full size only the first time; "On_Admob_Hide" tweens it back. The
//   full size starts as the board's size when created, so a hide with no banner shown changes nothing.
//   Which edge moves is the board rectangle's pivot: the game scene pivots it at its top edge.
// - UnlockedNewItem (the board model appended a row): a new row view drops in from 1000 units above
//   the top filler's place in 0.5 s, the filler moves above it, the content grows by one row.
// - Culling of rows outside the camera is each row's UIOptimizeHolder.

#include <memory>
#include <vector>

#include "board/HookRegistration.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine
class BoardItem;
class BoardItemSlot;
class BoardItemView;
class PlantTree;
class PlantTreeView;

class BoardView : public engine::Component {
public:
    static inline engine::Ref<BoardView> instance;
    static constexpr float kAutoTapInterval = 0.1f;

    engine::Prefab boardItemPrefab;
    engine::Prefab fakeboardItemBottomPrefab;
    engine::Prefab fakeboardItemTopPrefab;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> maskTransform;
    engine::Ref<engine::ScrollRect> mScrollRect;
    // Where a focused row is brought to (the open panel's anchor); none: the row is centred instead.
    engine::Ref<engine::Transform> snapAnchor;
    std::vector<engine::Ref<BoardItemView>> boardViewItems;
    float itemSize = 0.0f;
    float totalSize = 0.0f;
    engine::Ref<engine::RectTransform> fakeItemBottom;
    engine::Ref<engine::RectTransform> fakeItemTop;
    float thisRectHight = 0.0f;
    engine::Vector2 originSizeDelta;
    engine::Vector2 currentSizeDelta;
    engine::Ref<engine::GameObject> plantTreeWithBugForTutorial;
    engine::Ref<PlantTreeView> plantTreeViewWithBugForTutorial;
    engine::Ref<PlantTreeView> draggingPlantTreeView;
    std::vector<engine::Ref<PlantTreeView>> listPlantTreeViews;
    engine::RoutineHandle coAutotapOptimize;
    bool isAddendTotalSize = false;
    engine::Ref<engine::RectTransform> currentItemForcus;

    int BoardCount() const { return static_cast<int>(boardViewItems.size()); }
    const std::vector<engine::Ref<PlantTreeView>>& ListPlantTreeViews() const { return listPlantTreeViews; }
    void AddToAutoTap(PlantTreeView& view);
    void RemoveFromAutoTap(PlantTreeView& view);
    engine::Transform* TopTutorialPos() const;
    engine::Transform* BottomTutorialPos() const;
    engine::Transform* FirstPlantTree() const;
    PlantTreeView* GetPlantTreeView(const PlantTree& tree) const;
    engine::RectTransform* GetSmallestItemNearBottomScreen() const;
    void SetSlotWithBugForTutorial(const BoardItemSlot& slot, PlantTreeView& view);
    void EnableScrollRect();
    void DisableScrollRect();
    void ResizeWithBanner(const float& bannerHeight);
    void ResizeToOrigin();
    void ResetWhenEndMoveTree();
    void CenterOnItem(engine::RectTransform& row);
    void MoverToTarget(BoardItemView& row, bool isBugTutorial);
    void SnapTo(engine::RectTransform& row, bool isBugTutorial);
    void ResetDataWhenMove();
    void MoveToItemForTutorial(BoardItemView& row);
    void MoveToFloorItemForTutorial();
    void ResizeWhenPlantTree();
    void Highlight();
    void Normal();
    void HighlightPlace();
    void NormalPlace();
    void ActivateAntiBug();
    void DeActivateAntiBug();
    void RunAnimBuffed();
    void StopAnimBuffed();
    void StartAutoTapOptimize();
    void StopAutoTapOptimize();
    // One Miracle Rain pass (what the routine does every 0.1 s).
    void AutoTapPass();
    void ApplyNewOptimizeUIGroupItem();
    void RemoveOptimizeUIGroupItem(const PlantTreeView& view);
    void ApplyDataWhenPause();
    void RandomPercentBugForNotification();
    bool CanUnlock(const BoardItemView& row) const;
    void CheckShowUnlockAnim();
    void UnlockedNewItem(BoardItem& item);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine IEAutoTap(engine::Ref<BoardView> self);
    void BuildBoard();
    BoardItemView* MakeRow(BoardItem* item, engine::Vector2 at, int number);
    // Every distinct tree view of the board, rows then slots, then the dragged one.
    template <class F>
    void ForEachTreeView(F&& visit) const;
    void OnBannerHide();

    // The board model calls UnlockedNewItem through this registration while the view lives.
    HookRegistration unlockedNewItemHook;
};
