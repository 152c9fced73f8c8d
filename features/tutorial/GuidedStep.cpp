/*
 * Carries out the moves tutorial steps share: lifting targets over the dimming, listening to one
 * button, placing the speech box and the hand, and leaving a step early. What must be undone later
 * is remembered in lifts_, in hooked_ with hookId_, and in boardTree_ with boardTreeView_;
 * ClearTechniques reverses it all. Placement starts from world-space rect centres, which are
 * converted into the space of the thing being moved. ShowOnTabButton chains the moves for a tab
 * button, clamping the title last because aligning it over a button can push it off screen.
 */
#include "features/tutorial/GuidedStep.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "board/BoardView.h"
#include "board/PlantTreeView.h"
#include "framework/GameController.h"
#include "board/Tree.h"
#include "board/TreeViewItem.h"
#include "board/TreeViewManager.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/TaskUtil.h"
#include "shell/Tab.h"
#include "shell/TabButtonClick.h"
#include "shell/TutorialManager.h"

namespace {

constexpr float kHandPulseScale = 0.82f;
// One way of the pulse. The yoyo loop plays it back again, so a full tap takes 0.9 s.
constexpr float kHandPulseSeconds = 0.45f;
// How far into the target the fingertip reaches (a share of the target's height).
constexpr float kFingertipInset = 0.2f;

}  // namespace

engine::Vector3 CentreOf(const engine::Transform& target) {
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&target)) {
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        // Corners 0 and 2 are diagonal opposites, so their mean is the middle wherever the pivot
        // sits: (100, 40) and (300, 100) give (200, 70).
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f, corners[0].z};
    }
    return target.position();
}

float WorldHeightOf(const engine::Transform& target) {
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&target)) {
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        // Measures the left edge, from corner 0 up to corner 1. For a rotated rect this is only
        // the vertical part of that edge.
        return corners[1].y - corners[0].y;
    }
    // With a height of 0 the inset in PointAt is 0 too, so the fingertip lands on the target's
    // position itself.
    return 0.0f;
}

TutorialManager* GuidedStep::Manager() { return TutorialManager::instance.Get(); }

// The added canvases and the listener sit on objects outside the step that may outlive it, so they
// are taken back here at the latest.
void GuidedStep::OnDestroy() { ClearTechniques(); }

// --- highlight ---------------------------------------------------------------------------------------

bool GuidedStep::IsHighlighted(const engine::GameObject& target) const {
    for (const Lift& lift : lifts_) {
        if (lift.target.Is(&target)) return true;
    }
    return false;
}

void GuidedStep::Highlight(engine::GameObject& target) {
    // A second pass would save the lifted sorting as if it were the original, and RemoveHighlight
    // would then leave the target on the tutorial layer.
    if (IsHighlighted(target)) return;
    Lift lift;
    lift.target = target;
    engine::Canvas* canvas = target.GetComponent<engine::Canvas>();
    if (canvas != nullptr) {
        // The old sorting has to be read before the setters below overwrite it.
        lift.overrideSorting = canvas->overrideSorting();
        lift.layer = canvas->sortingLayerName();
        lift.order = canvas->sortingOrder();
    } else {
        canvas = &target.AddComponent<engine::Canvas>();
        // Marks the canvas as the step's own, so RemoveHighlight destroys it instead of restoring
        // values.
        lift.added = true;
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(kTutorialLayer);
    canvas->SetSortingOrder(kLiftedOrder);
    lift.canvas = *canvas;
    lifts_.push_back(std::move(lift));
}

// Undoes the lifts of one object, or every lift when target is null, which is how RemoveHighlights
// uses it.
void GuidedStep::RemoveHighlight(const engine::GameObject* target) {
    for (auto it = lifts_.begin(); it != lifts_.end();) {
        if (target != nullptr && !it->target.Is(target)) {
            ++it;
            continue;
        }
        // The canvas may have been destroyed in the meantime; then only the record is dropped.
        if (engine::Canvas* canvas = it->canvas.Get()) {
            if (it->added) {
                // Removed at once, because a canvas still waiting for removal would be found by
                // the next Highlight of this target and taken for the target's own.
                canvas->world().DestroyImmediate(*canvas);
            } else {
                canvas->SetOverrideSorting(it->overrideSorting);
                canvas->SetSortingLayerName(it->layer);
                canvas->SetSortingOrder(it->order);
            }
        }
        it = lifts_.erase(it);
    }
}

void GuidedStep::RemoveHighlights() { RemoveHighlight(nullptr); }

// --- button hook -------------------------------------------------------------------------------------

void GuidedStep::Hook(engine::Button& button) {
    // Showing a step again hooks the same button; its listener then stays as it is, with the same
    // id.
    if (hooked_.Is(&button)) return;
    // The old listener has to go while hooked_ and hookId_ still name it; after the next lines it
    // could no longer be removed.
    Unhook();
    hooked_ = button;
    // The callback holds a Ref instead of this, so a tap that comes after the step is gone finds
    // null and does nothing. Completed is virtual, so the concrete step's version runs.
    hookId_ = button.onClick.AddListener(*this, [self = engine::Ref<GuidedStep>(this)] {
        if (GuidedStep* step = self.Get()) step->Completed();
    });
}

void GuidedStep::Unhook() {
    // A button that no longer exists has no listener to remove. Both fields are cleared either
    // way, so a second call does nothing.
    if (engine::Button* button = hooked_.Get()) button->onClick.RemoveListener(hookId_);
    hooked_.Reset();
    hookId_ = {};
}

engine::GameObject* GuidedStep::HookedButton() const {
    engine::Button* button = hooked_.Get();
    return button != nullptr ? &button->gameObject() : nullptr;
}

// --- placement ---------------------------------------------------------------------------------------

float GuidedStep::HeightInStep(const engine::Transform& target) const {
    return transform().InverseTransformPoint(CentreOf(target)).y;
}

void GuidedStep::PlaceDescription(engine::Transform& container, const engine::Transform& target, float offset) {
    const engine::Vector3 own = container.localPosition();
    // A local position is relative to the parent, so the centre is converted into the parent's
    // space; without a parent, local and world are the same.
    const engine::Vector3 at = container.parent() != nullptr ? container.parent()->InverseTransformPoint(CentreOf(target))
                                                              : CentreOf(target);
    // With own x 0, a target at height -300 and an offset of 100, the container goes to (0, -200).
    // Its z follows the target.
    container.SetLocalPosition({own.x, at.y + offset, at.z});
}

void GuidedStep::PlaceAt(engine::Transform& container, const engine::Transform& target, engine::Vector2 offset) {
    const engine::Vector3 at = container.parent() != nullptr ? container.parent()->InverseTransformPoint(CentreOf(target))
                                                              : CentreOf(target);
    container.SetLocalPosition({at.x + offset.x, at.y + offset.y, at.z});
}

void GuidedStep::ClampTitle(engine::RectTransform& title, const engine::Transform& space) {
    const engine::Camera& camera = world().GetSystem<engine::DrawSystem>().camera();
    // Viewport (0, 0) and (1, 1) are opposite screen corners; only their x is used.
    const engine::Vector2 left = camera.ViewportToWorld({0.0f, 0.0f});
    const engine::Vector2 right = camera.ViewportToWorld({1.0f, 1.0f});
    // The edges are converted into `space` so that they can be compared directly with the title's
    // centre and half width below.
    minX = space.InverseTransformPoint({left.x, left.y, 0.0f}).x;
    maxX = space.InverseTransformPoint({right.x, right.y, 0.0f}).x;
    // The title's x in `space`, its half width in the same units.
    const engine::Vector3 centre = space.InverseTransformPoint(CentreOf(title));
    engine::Vector3 corners[4];
    title.GetWorldCorners(corners);
    const float halfWidth =
        (space.InverseTransformPoint(corners[2]).x - space.InverseTransformPoint(corners[0]).x) * 0.5f;
    float x = centre.x;
    // With edges -540 and 540 and a half width of 200, the centre may lie from -340 to 340, so 450
    // becomes 340.
    if (x < minX + halfWidth) {
        x = minX + halfWidth;
    } else if (x > maxX - halfWidth) {
        x = maxX - halfWidth;
    }
    // x is an untouched copy when neither branch ran, so the exact comparison is reliable and the
    // title is not moved.
    if (x == centre.x) return;
    const engine::Vector3 world = space.TransformPoint({x, centre.y, centre.z});
    // SetPosition moves the title's own position, which need not be its centre, so the title is
    // shifted by the distance between the old and the wanted centre.
    const engine::Vector3 shift{world.x - CentreOf(title).x, 0.0f, 0.0f};
    const engine::Vector3 position = title.position();
    title.SetPosition({position.x + shift.x, position.y, position.z});
}

// --- the hand ----------------------------------------------------------------------------------------

void GuidedStep::PointAt(const engine::Transform& target) {
    const engine::Camera& camera = world().GetSystem<engine::DrawSystem>().camera();
    const engine::Vector3 centre = CentreOf(target);
    const float height = WorldHeightOf(target);
    // Viewport y grows upwards from 0 at the bottom edge: a centre at 0.2 brings the hand from
    // above, one at 0.5 from below.
    const bool fromAbove = camera.WorldToViewport({centre.x, centre.y}).y < 1.0f / 3.0f;
    // The distance from the centre to the fingertip: a height of 100 gives 30, which is 20 inside
    // the edge the hand comes from.
    const float inset = height * (0.5f - kFingertipInset);
    PointAtPoint({centre.x, fromAbove ? centre.y + inset : centre.y - inset, centre.z}, fromAbove);
}

void GuidedStep::PointAtPoint(engine::Vector3 fingertip, bool fromAbove) {
    engine::RectTransform* pointer = hand.Get();
    if (pointer == nullptr) return;
    pointer->gameObject().SetActive(true);
    pointer->SetPosition(fingertip);
    // The two angles are half a turn apart, so the hand is simply turned round to come from the
    // other side.
    pointer->SetLocalRotation(fromAbove ? 160.0f : -20.0f);
    // The pulse loops without end, so a repeated call has to stop the old one first. That one may
    // leave any scale between 0.82 and 1, hence the reset before the new pulse starts.
    engine::Tweens::KillTarget(*pointer);
    pointer->SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::Tweens::Scale(*pointer, kHandPulseScale, kHandPulseSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void GuidedStep::AlignTitleOver(engine::RectTransform& title, const engine::Transform& target) {
    const engine::Vector3 at = title.position();
    // Moves by the distance between the two centres, since the title's position may differ from
    // its centre: position 10, centre 60 and target 200 give 150.
    title.SetPosition({at.x + CentreOf(target).x - CentreOf(title).x, at.y, at.z});
}

void GuidedStep::HideHand() {
    engine::RectTransform* pointer = hand.Get();
    if (pointer == nullptr) return;
    // The pulse never finishes by itself, so it is stopped before the hand is hidden.
    engine::Tweens::KillTarget(*pointer);
    pointer->gameObject().SetActive(false);
}

// --- moving on ---------------------------------------------------------------------------------------

void GuidedStep::MoveOn(TutorialType next, const char* why) {
    engine::Log::Warning("Tutorial step " + std::string(TutorialTypeName(type)) + ": " + why + "; moving on to " +
                         std::string(TutorialTypeName(next)));
    TutorialManager* manager = Manager();
    if (manager == nullptr) return;
    // Copied so that the callback needs nothing from this step, which may be destroyed before it
    // runs.
    const TutorialType mine = type;
    // Steps call this from inside their own Activate; switching at once would start another step
    // while that call is still running.
    TaskUtil::Schedule(*manager, Callback<>([mine, next] {
                           TutorialManager* live = Manager();
                           // Another step may have become current while this waited, and a late
                           // request must not hide or replace it.
                           if (live == nullptr || live->CurrentTutorialType() != mine) return;
                           if (next == TutorialType::None) {
                               live->Deactivate(mine);
                               return;
                           }
                           // Handing over to the step that brings the target back: this one is not
                           // done, so its completion (and the flags it clears) does not run.
                           live->Hide(mine);
                           live->Activate(next);
                       }),
                       0.0f);
}

// Each part copes with having nothing to undo, so this can run on DeActivate and again on
// destruction.
void GuidedStep::ClearTechniques() {
    DropBoardTree();
    Unhook();
    RemoveHighlights();
    HideHand();
}

// --- tab buttons -------------------------------------------------------------------------------------

bool GuidedStep::ShowOnTabButton(TabButtonClick* button, TutorialType fallback) {
    TutorialManager* manager = Manager();
    engine::Button* click = button != nullptr ? button->button.Get() : nullptr;
    // Tested before anything is changed, so a failed show leaves no flag, highlight or hook
    // behind.
    if (manager == nullptr || click == nullptr) {
        MoveOn(fallback, "the tab bar has no such button");
        return false;
    }
    bool changed = false;
    // Sets a flag only when it is off and notes the change, so the event below is sent once, or
    // not at all when the button was already shown.
    auto ensure = [&changed](bool shown, auto set) {
        if (!shown) {
            set(true);
            changed = true;
        }
    };
    switch (button->state) {
        case Tab::TabState::Tree: ensure(manager->TreeButtonShow(), [manager](bool v) { manager->SetTreeButtonShow(v); }); break;
        case Tab::TabState::PowerUp:
            ensure(manager->PowerUpButtonShow(), [manager](bool v) { manager->SetPowerUpButtonShow(v); });
            break;
        case Tab::TabState::Spin: ensure(manager->SpinButtonShow(), [manager](bool v) { manager->SetSpinButtonShow(v); }); break;
        case Tab::TabState::SpecialTree:
            ensure(manager->SpecialButtonShow(), [manager](bool v) { manager->SetSpecialButtonShow(v); });
            break;
        case Tab::TabState::Hide: break;
    }
    if (changed) EventDispacher<>::Dispatch(EventName::On_Button_Show);
    // A panel left open (a restart, a popup's flow) would make the tap close it instead.
    if (Tab* bar = Tab::instance.Get(); bar != nullptr && bar->tabState != Tab::TabState::Hide) bar->Close();
    Highlight(button->gameObject());
    Hook(*click);
    if (engine::RectTransform* box = descriptionContainer.Get()) {
        PlaceDescription(*box, button->transform(), descriptionContainerOffset);
        if (engine::RectTransform* title = tittleText.Get()) {
            AlignTitleOver(*title, button->transform());
            ClampTitle(*title, *box);
        }
    }
    PointAt(button->transform());
    return true;
}

void GuidedStep::HideFromTabButton() { ClearTechniques(); }

// A first row that is still planting decides before the board is looked at. Without a list or a
// row the board alone decides, and with no board tree either the answer is NotPlanted.
GuidedStep::FirstTree GuidedStep::FirstTreeProgress() {
    const TreeViewManager* list = TreeViewManager::instance.Get();
    // front() on an empty list is undefined, so emptiness is tested first.
    const TreeViewItem* row = list != nullptr && !list->listTreeViews.empty() ? list->listTreeViews.front().Get() : nullptr;
    if (row != nullptr && row->tree != nullptr && row->tree->Plantting()) return FirstTree::Planting;
    const BoardView* board = BoardView::instance.Get();
    if (board != nullptr && board->FirstPlantTree() != nullptr) return FirstTree::Grown;
    return FirstTree::NotPlanted;
}

TreeViewItem* GuidedStep::FirstRow() {
    const TreeViewManager* list = TreeViewManager::instance.Get();
    return list != nullptr && !list->listTreeViews.empty() ? list->listTreeViews.front().Get() : nullptr;
}

void GuidedStep::EnsureUpgradeCoins(const TreeViewItem& row) {
    GameController* wallet = GameController::instance.Get();
    if (wallet == nullptr || row.tree == nullptr || row.tree->upgrader.MaxUpgraded()) return;
    // Clamped so that a level beyond the maximum cannot ask for the cost of a negative number of
    // upgrades.
    const int left = std::max(0, row.tree->upgrader.maxLevel - row.tree->upgrader.CurrentLevel());
    const double needed = row.tree->upgrader.GetTotalCost(left);
    if (wallet->GetCoin() >= needed) return;
    engine::Log::Warning("Tutorial: the wallet cannot pay the first tree's upgrades; it is made up to " +
                         std::to_string(needed));
    // Adds only the difference: with a cost of 300 and 120 coins held, 180 are added.
    wallet->AddCoin(needed - wallet->GetCoin());
}

void GuidedStep::LiftFirstBoardTree() {
    // boardTree_ is set even when the tree ends up not highlighted, so later calls do nothing
    // until DropBoardTree has run.
    if (boardTree_) return;
    const BoardView* board = BoardView::instance.Get();
    engine::Transform* slot = board != nullptr ? board->FirstPlantTree() : nullptr;
    if (slot == nullptr) return;
    boardTree_ = slot->gameObject();
    if (PlantTreeView* view = slot->gameObject().GetComponentInChildren<PlantTreeView>()) {
        // The view is kept next to the flag so that DropBoardTree can clear it on the same object.
        view->bugTutorialShowByThis = true;
        boardTreeView_ = *view;
    }
    // A tree the open panel covers stays under it: lifted, it would stand on the panel's rows.
    const Tab* bar = Tab::instance.Get();
    const engine::RectTransform* container = bar != nullptr ? bar->containerRect.Get() : nullptr;
    // A container exists only when there is a bar, so bar needs no null test of its own here.
    if (container != nullptr && bar->tabState != Tab::TabState::Hide) {
        engine::Vector3 corners[4];
        container->GetWorldCorners(corners);
        // Corner 1 lies on the panel's top edge. With that edge at 400, a tree centred at 350
        // counts as covered and one at 450 is lifted.
        if (CentreOf(*slot).y < corners[1].y) return;
    }
    Highlight(slot->gameObject());
}

void GuidedStep::DropBoardTree() {
    // The flag and the highlight are undone before the Refs are reset, because both are reached
    // through them.
    if (PlantTreeView* view = boardTreeView_.Get()) view->bugTutorialShowByThis = false;
    RemoveHighlight(boardTree_.Get());
    boardTree_.Reset();
    boardTreeView_.Reset();
}
