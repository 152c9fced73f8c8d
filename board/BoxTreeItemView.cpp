/*
 * Draws one boxed tree as a row and passes its place button on to the board. Init only stores the
 * shared tree; UpdateUI must follow before the row shows it, and can be called again when the
 * tree's level has changed.
 */
#include "board/BoxTreeItemView.h"

#include <string>
#include <utility>

#include "board/BoxTreeUIManager.h"
#include "board/PlantManager.h"
#include "board/PlantTree.h"
#include "board/Tree.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/SoundManager.h"

void BoxTreeItemView::Init(std::shared_ptr<::PlantTree> tree) { planttree = std::move(tree); }

void BoxTreeItemView::UpdateUI() {
    if (planttree == nullptr || planttree->tree == nullptr) return;
    const Tree& species = *planttree->tree;
    const int shown = planttree->CurrentLevel();
    if (engine::Image* picture = icon.Get()) picture->SetSprite(engine::Sprites::Find(species.Icon(shown)));
    if (engine::Text* name = nameText.Get()) name->SetText(species.Name());
    if (engine::Text* text = level.Get()) text->SetText("<color=#FFCA7E> Lv.</color>" + std::to_string(shown));
}

void BoxTreeItemView::OnPlaceButtonClick() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButton();
    // HighlightPlace gets the shared copy itself; the box removes by identity, so a fresh copy
    // would not be found there.
    if (PlantManager* planting = PlantManager::instance.Get()) planting->HighlightPlace(planttree);
    if (BoxTreeUIManager* panel = BoxTreeUIManager::instance.Get()) panel->Close();
}

void BoxTreeItemView::Optimize(bool show) {
    engine::GameObject* body = container.Get();
    // Switches only on a change, since the panel calls this for each row on each scroll.
    if (body != nullptr && body->activeSelf() != show) body->SetActive(show);
}

void BoxTreeItemView::SetColor(engine::Color color) {
    if (engine::Image* background = thisImage.Get()) background->SetColor(color);
}
