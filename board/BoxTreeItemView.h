#pragma once
// BoxTreeItemView: one row of the box panel, drawing one boxed tree (BoxTreeManager's copy): the
// species' icon for the tree's level, its name and "<color=#FFCA7E> Lv.</color>" + level. The level
// is the species' level for a tree of its current generation, else the species' maximum level
// (PlantTree::CurrentLevel). Its place button offers every slot of the open rows for this tree and
// closes the panel.
//
// Rules:
// - UpdateUI draws nothing while the row has no tree or the tree no species.
// - Optimize(show) switches the row's body (the panel hides rows outside its band).

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class PlantTree;

class BoxTreeItemView : public engine::Component {
public:
    engine::Ref<engine::Image> thisImage;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::GameObject> container;
    std::shared_ptr<::PlantTree> planttree;

    const std::shared_ptr<::PlantTree>& PlantTree() const { return planttree; }
    void Init(std::shared_ptr<::PlantTree> tree);
    void UpdateUI();
    void OnPlaceButtonClick();
    void Optimize(bool show);
    void SetColor(engine::Color color);
};
