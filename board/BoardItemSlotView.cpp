/*
 * Ties one slot of the model to its button, pictures and tree view. Init binds the slot and draws
 * its present state, and the highlight methods then offer the slot by showing the button. A tap
 * enters through OnPlantClick, which asks the planting choice which mode is on and hands over to
 * PlantNewTree or PlaceNewTree. Both fill the slot first, then bind the tree view to it, and end
 * the highlighting after that.
 */
#include "board/BoardItemSlotView.h"

#include "board/BoardView.h"
#include "board/PlantChoiceHooks.h"
#include "board/PlantTree.h"
#include "board/PlantTreeView.h"
#include "board/Seam.h"
#include "board/Tree.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameSetting.h"
#include "framework/SoundManager.h"
#include "shell/TutorialManager.h"

void BoardItemSlotView::Start() {
    // OnDestroy removes the listener by the same object and method pair, so the two calls have to
    // change together.
    EventDispacher<int>::AddListener(EventName::Theme_Changed, Callback<int>(*this, &BoardItemSlotView::ApplyTheme));
}

void BoardItemSlotView::OnDestroy() {
    EventDispacher<int>::RemoveListener(EventName::Theme_Changed, Callback<int>(*this, &BoardItemSlotView::ApplyTheme));
}

void BoardItemSlotView::Init(std::shared_ptr<BoardItemSlot> boundSlot) {
    if (boundSlot == nullptr) {
        engine::Log::Error("slot null");
        return;
    }
    slot = std::move(boundSlot);
    if (engine::GameObject* button = plantButton.Get()) button->SetActive(false);
    if (engine::Image* background = backgroundImage.Get()) background->SetEnabled(!slot->Looked());
    // An occupied slot is bound through SetData; for an empty one the view just receives the slot
    // pointer, as there is no tree to show. The looked flag is copied from the slot in both cases.
    if (PlantTreeView* view = plantTreeView.Get()) {
        if (!slot->Looked()) {
            view->SetData(slot);
        } else {
            view->slot = slot;
        }
        view->looked = slot->Looked();
    }
    // The event reports later changes only, so the current theme is applied by hand at binding.
    ApplyTheme(GameSetting::CurrentTheme());
}

void BoardItemSlotView::ApplyTheme(const int& theme) {
    engine::Image* picture = plantHereImage.Get();
    if (picture == nullptr) return;
    if (theme == 1) picture->SetSprite(plantNightSprite);
    if (theme == 0) picture->SetSprite(plantDaySprite);
}

void BoardItemSlotView::HighLight() {
    if (engine::GameObject* button = plantButton.Get()) button->SetActive(true);
}

void BoardItemSlotView::Normal() {
    if (engine::GameObject* button = plantButton.Get()) button->SetActive(false);
}

// Reads the colour, changes its alpha and writes it back, so the tint of the picture is kept.
void BoardItemSlotView::SetPlantHereAlpha(float alpha) {
    engine::Image* picture = plantHereImage.Get();
    if (picture == nullptr) return;
    engine::Color colour = picture->color();
    colour.a = alpha;
    picture->SetColor(colour);
}

void BoardItemSlotView::HighLightPlace() {
    // A seedling is never swapped out: a planting slot is not offered for a boxed tree.
    PlantTreeView* view = plantTreeView.Get();
    if (view != nullptr && view->IsPlanting()) return;
    if (engine::GameObject* button = plantButton.Get()) button->SetActive(true);
    // On an occupied slot the button is offered with its picture fully transparent (alpha 0), so
    // the picture does not cover the tree.
    if (!IsLock()) SetPlantHereAlpha(0.0f);
}

void BoardItemSlotView::NormalPlace() {
    if (!IsLock()) SetPlantHereAlpha(1.0f);
    if (engine::GameObject* button = plantButton.Get()) button->SetActive(false);
}

void BoardItemSlotView::OnPlantClick() {
    PlantChoiceHooks* choice = Seam<PlantChoiceHooks>::Get();
    if (choice == nullptr) return;
    // Place mode is tested first, and the planting test of HighLightPlace is repeated here at the
    // moment of the tap. In the other mode an occupied slot ignores the tap.
    if (choice->IsHighlightPlace()) {
        PlantTreeView* view = plantTreeView.Get();
        if (view == nullptr || !view->IsPlanting()) PlaceNewTree();
    } else if (choice->IsHighlighting() && IsLock()) {
        PlantNewTree();
    }
}

void BoardItemSlotView::PlantNewTree() {
    PlantChoiceHooks* choice = Seam<PlantChoiceHooks>::Get();
    std::shared_ptr<PlantTree> tree = choice != nullptr ? choice->PlantTree() : nullptr;
    // A copy without species would leave the slot counting as empty, so it is refused like a
    // missing one, before anything has changed.
    if (tree == nullptr || tree->tree == nullptr || slot == nullptr) {
        engine::Log::Error("BoardItemSlotView: no tree waiting to be planted");
        return;
    }
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButton();
    EventDispacher<std::string>::Dispatch(EventName::On_Start_Plant_Waitting, tree->tree->Key());
    // The slot takes the tree before SetData, because the view is given the slot and not the tree.
    slot->AddTree(tree);
    if (PlantTreeView* view = plantTreeView.Get()) view->SetData(slot);
    if (engine::Image* background = backgroundImage.Get()) background->SetEnabled(true);
    // BoardItemView::Normal skips occupied slots, and this slot has just become one, so it hides
    // its own button.
    if (engine::GameObject* button = plantButton.Get()) button->SetActive(false);
    choice->Normal();
    TutorialManager* tutorial = TutorialManager::instance.Get();
    if (tutorial != nullptr && tutorial->CanActivate(TutorialType::TapToSelectSlotToPlant, false, false)) {
        tutorial->Deactivate(TutorialType::TapToSelectSlotToPlant);
        TutorialManager::SetWaittingToShowTapToGetMoreTokens(true);
    }
}

void BoardItemSlotView::PlaceNewTree() {
    PlantChoiceHooks* choice = Seam<PlantChoiceHooks>::Get();
    if (choice == nullptr || slot == nullptr) return;
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButton();
    PlantTreeView* view = plantTreeView.Get();
    // The old occupant has to go to the box before AddTree puts the new copy in its place;
    // afterwards the slot would no longer hold it.
    if (!IsLock() && view != nullptr) view->PushPlantTreeToBox();
    std::shared_ptr<PlantTree> tree = choice->PlantTree();
    if (tree == nullptr || tree->tree == nullptr) {
        engine::Log::Error("BoardItemSlotView: no boxed tree to place");
        return;
    }
    slot->AddTree(tree);
    if (view != nullptr) {
        view->SetData(slot);
        view->InitBugTimer();  // a tree back from the box starts a fresh bug timer
        if (BoardView* board = BoardView::instance.Get()) board->AddToAutoTap(*view);
    }
    if (engine::Image* background = backgroundImage.Get()) background->SetEnabled(true);
    // Undoes the transparency HighLightPlace gave the picture when the slot was occupied.
    SetPlantHereAlpha(1.0f);
    if (engine::GameObject* button = plantButton.Get()) button->SetActive(false);
    choice->NormalPlace();
    // The local shared pointer keeps the copy alive through NormalPlace, so it can still name the
    // tree to take out of the box.
    choice->RemovePlantTreeFromBox(tree);
}
