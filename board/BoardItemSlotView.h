#pragma once
// BoardItemSlotView: one slot of a board row on screen. It owns the slot's tree view, shows the
// plant-here button (day or night picture) while the slot is offered, and puts the chosen tree into
// its slot.
//
// Rules:
// - Init(slot) keeps that slot object (the row may later put another in its place; this view keeps
//   the one it was given until it is bound again). An empty slot hides its own background; an
//   occupied one binds its tree view. A missing slot logs "slot null" and binds nothing.
// - OnPlantClick: a tree from the box when place highlighting is on (PlaceNewTree), else a new tree
//   when planting is offered and the slot is empty (PlantNewTree), else nothing. A slot whose tree
//   is still planting is never a place target.
// - PlantNewTree raises "On_Start_Plant_Waitting" (species key) before the slot takes the tree, then
//   binds it (its countdown starts) and ends the highlighting.
// - Theme: "Theme_Changed" 1 shows the night picture, 0 the day one, anything else changes nothing.
// - The planting choice comes through Seam<PlantChoiceHooks>.

#include <memory>

#include "board/BoardItemSlot.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine
class PlantTreeView;

class BoardItemSlotView : public engine::Component {
public:
    engine::Ref<engine::GameObject> plantButton;
    engine::Ref<engine::Image> plantHereImage;
    engine::Ref<engine::Image> backgroundImage;
    const engine::Sprite* plantDaySprite = nullptr;
    const engine::Sprite* plantNightSprite = nullptr;
    engine::Ref<PlantTreeView> plantTreeView;
    std::shared_ptr<BoardItemSlot> slot;

    void Init(std::shared_ptr<BoardItemSlot> boundSlot);
    bool IsLock() const { return !slot || slot->Looked(); }
    void HighLight();
    void Normal();
    void HighLightPlace();
    void NormalPlace();
    void OnPlantClick();
    void PlantNewTree();
    void PlaceNewTree();
    void ApplyTheme(const int& theme);

    void Start() override;
    void OnDestroy() override;

private:
    void SetPlantHereAlpha(float alpha);
};
