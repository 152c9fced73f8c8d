/*
 * Leaves a horizontal band of the board open for planting by growing one dimming panel from above
 * and one from below. Activate needs a tree waiting for a slot; otherwise it moves on according to
 * how far the first tree has come. It then measures the band and the screen edges in the step's
 * local space, sizes the panels, and places the description and the hand. DeActivate clears the
 * effects and hides the tree tab button.
 */
#include "features/tutorial/TapToSelectSlotToPlantTutorialStep.h"

#include <algorithm>

#include "board/BoardItemSlotView.h"
#include "board/BoardItemView.h"
#include "board/BoardView.h"
#include "board/PlantManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"

void TapToSelectSlotToPlantTutorialStep::Activate() {
    const PlantManager* planting = PlantManager::instance.Get();
    if (planting == nullptr || !planting->IsHighlighting()) {
        switch (FirstTreeProgress()) {
            case FirstTree::Planting:
                // With no next step to name, the waiting flag is what keeps the tap step due until
                // the tree has grown.
                TutorialManager::SetWaittingToShowTapToGetMoreTokens(true);
                MoveOn(TutorialType::None, "the first tree is planted already");
                break;
            case FirstTree::Grown: MoveOn(TutorialType::TapToGetMoreTokens, "the first tree has grown already"); break;
            case FirstTree::NotPlanted: MoveOn(TutorialType::TapToOpenPlantMenu, "no tree is waiting for a slot"); break;
        }
        return;
    }
    const BoardView* board = BoardView::instance.Get();
    const engine::Transform* upper = board != nullptr ? board->TopTutorialPos() : nullptr;
    const engine::Transform* lower = board != nullptr ? board->BottomTutorialPos() : nullptr;
    engine::RectTransform* top = topContainer.Get();
    engine::RectTransform* bottom = bottomContainer.Get();
    if (upper == nullptr || lower == nullptr || top == nullptr || bottom == nullptr) {
        // Without the band the whole board stays open: the slot is still there to tap.
        engine::Log::Warning("Tutorial step TapToSelectSlotToPlant: no band to leave open; the board stays undimmed");
        return;
    }
    const engine::Camera& camera = world().GetSystem<engine::DrawSystem>().camera();
    // Opposite corners of the viewport give the screen's top and bottom edges; only their heights
    // are used below.
    const engine::Vector2 screenTop = camera.ViewportToWorld({1.0f, 1.0f});
    const engine::Vector2 screenBottom = camera.ViewportToWorld({0.0f, 0.0f});
    // a and b are the band's upper and lower limits. All heights go through the same transform, so
    // they can be compared and subtracted.
    const float a = transform().InverseTransformPoint(upper->position()).y;
    float b = transform().InverseTransformPoint(lower->position()).y;
    // The band never reaches under the tab bar: its buttons stay dimmed.
    if (const Tab* bar = Tab::instance.Get()) {
        if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&bar->transform())) {
            engine::Vector3 corners[4];
            rect->GetWorldCorners(corners);
            // Takes the higher of the row's anchor and the bar's top edge: with the anchor at -500
            // and the bar at -450, the band ends at -450.
            b = std::max(b, transform().InverseTransformPoint(corners[1]).y);
        }
    }
    const float c = transform().InverseTransformPoint({screenTop.x, screenTop.y, 0.0f}).y;
    const float d = transform().InverseTransformPoint({screenBottom.x, screenBottom.y, 0.0f}).y;
    // Each panel covers the distance from its screen edge to the band. With c 960, a -200, b -450
    // and d -960, the top panel grows to 1160 and the bottom one to 510. The floor of 0 prevents a
    // negative size when a limit lies beyond the screen.
    engine::UiTweens::SizeDelta(*top, engine::Axis::Vertical, std::max(0.0f, c - a), kPanelSeconds);
    engine::UiTweens::SizeDelta(*bottom, engine::Axis::Vertical, std::max(0.0f, b - d), kPanelSeconds);
    if (engine::RectTransform* box = descriptionContainer.Get()) {
        box->SetLocalPosition({box->localPosition().x, a + descriptionContainerOffset, 0.0f});
        if (engine::RectTransform* title = tittleText.Get()) ClampTitle(*title, *box);
    }
    // The list is tested before front() is called, as that is undefined on an empty vector;
    // without a row the band still opens, but no hand is placed.
    const BoardItemView* row = !board->boardViewItems.empty() ? board->boardViewItems.front().Get() : nullptr;
    if (row != nullptr) {
        for (const auto& slot : row->itemSlotsView) {
            if (const BoardItemSlotView* view = slot.Get(); view != nullptr && view->IsLock()) {
                PointAt(view->transform());
                break;
            }
        }
    }
}

void TapToSelectSlotToPlantTutorialStep::DeActivate() {
    ClearTechniques();
    if (TutorialManager* manager = Manager()) manager->SetTreeButtonShow(false);
    // Sent after the flag has changed, so that listeners see the button as hidden.
    EventDispacher<>::Dispatch(EventName::On_Button_Show);
}
