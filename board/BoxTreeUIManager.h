#pragma once
// BoxTreeUIManager: the box panel: a dimmed layer and a body with the list of boxed trees
// (BoxTreeManager), newest at the top, and their count. One component; static `instance`.
//
// Rules:
// - Start (Init): one row per boxed tree, in the box's order from the top, each bound and drawn; the
//   count text set; with at least one row the body is hidden (the panel opens through Open).
// - One row per boxed tree, matched by the tree object itself: boxing two trees of the same species
//   and generation lists both, so every boxed tree can be put back. PushNewItem for a tree that
//   already has a row logs "Box Tree already this plantree " + name + " " + generation and adds
//   nothing; RemoveItem of a tree without a row logs "Box Tree nothing this plantree " the same way.
// - Rows alternate evenColor / oddColor by their place in the list from the top (recoloured after
//   every change), and are laid out from the top itemSize apart.
// - Open: the show-hide sound; the dim fades from black alpha 0 to 200/255 in 0.2 s; the body
//   grows from scale 0 to 1 in 0.3 s (out-back); every row redrawn. Close: the sound; the list back
//   to its top; the dim fades to 0 in 0.2 s and then shrinks to scale 0; the body is hidden at
//   scale 0.
// - OnValueChanged (the list's scroll event): a row above topHidePos or below bottomHidePos (in
//   this panel's space) has its body hidden, the others shown.
// - The box model reaches it through BoxTreeManager::collaborators while the panel lives.

#include <memory>
#include <vector>

#include "board/HookRegistration.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
class BoxTreeItemView;
class PlantTree;

class BoxTreeUIManager : public engine::Component {
public:
    static inline engine::Ref<BoxTreeUIManager> instance;
    static constexpr float kDimAlpha = 200.0f / 255.0f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kGrowSeconds = 0.3f;

    engine::Prefab boxTreeItemPrefab;
    engine::Ref<engine::GameObject> container;  // the panel body
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::Image> panel;           // the dim layer
    engine::Ref<engine::Text> boxTreeNumberText;
    engine::Ref<engine::Transform> topHidePos;
    engine::Ref<engine::Transform> bottomHidePos;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Color evenColor = engine::Color::White();
    engine::Color oddColor = engine::Color::White();
    float itemSize = 0.0f;                       // from the template when left 0
    std::vector<engine::Ref<BoxTreeItemView>> listBoxTreeViews;  // in the order they were made
    bool color = false;

    bool IsOpen() const { return open_; }
    void Init();
    void Open();
    void Close();
    void OnCloseButtonClick();
    void PushNewItem(const std::shared_ptr<PlantTree>& tree);
    void RemoveItem(const std::shared_ptr<PlantTree>& tree);
    void OnValueChanged();
    // The rows from the top of the list.
    std::vector<BoxTreeItemView*> RowsFromTop() const;

    void Awake() override;
    void Start() override;

private:
    BoxTreeItemView* MakeRow(const std::shared_ptr<PlantTree>& tree);
    BoxTreeItemView* RowOf(const PlantTree& tree) const;
    void UpdateColorItem();
    void LayOut();
    void UpdateCount();

    std::vector<engine::Ref<BoxTreeItemView>> fromTop_;  // display order
    HookRegistration pushHook_;
    HookRegistration removeHook_;
    bool open_ = false;
};
