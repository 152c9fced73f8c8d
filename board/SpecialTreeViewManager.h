#pragma once
// SpecialTreeViewManager: the special-tree tab's list: one SpecialTreeViewItem per species of the
// catalogue's special-tab order (granted gifts, unlocked special species, then the locked ones with
// the most cards first; TreeManager::SortSpecialTreeList). Row i shows the species at position i. It
// publishes itself in `instance`.
//
// Rules:
// - Init (when it starts): the catalogue re-sorts; row i is made at anchored y = -(itemSize / 2 +
//   itemSize * i) with the template's x, bound, drawn and painted evenColor for even i, oddColor for
//   odd i; the content is itemSize / 2 + itemSize * rows high. An empty order builds nothing.
// - SortListSpecialTree (the catalogue's hook: a gift granted, a card prize, the developer tools; and
//   a special species finishing its planting): the catalogue re-sorts; when the order's length differs
//   from the row count it logs "New Count <n> count <rows>" and adds rows for the new positions (one
//   per granted gift, so normally exactly one), or drops rows left over; then every row is moved to
//   its position, re-bound to the species there, drawn and painted again, and the content resized.
// - "On_Stop_Plant_Waitting" for a special species (gifts are not looked at): its tab position
//   becomes 0 and the list re-sorts, so it leads the unlocked special species.
// - OnCoinChanged: only while the special tab is open, and only the rows not hidden by the band.
//   OnCoinChangedPublic refreshes every row whatever is open (the tab bar calls it on opening).
// - OnValueChanged (the list's scroll event): a row above topHidePos or below bottomHidePos (in this
//   manager's space) is switched off and marked hideByOptimize; the others are switched on.
// - HightLight(tree) flashes that species' row and centres the list on it. The catalogue's
//   special highlight hook opens the special tab (Tab::OpenTab) and then highlights.
// - The tab bar reaches it through GameSceneLinks::SpecialTreeListRefresh.
// - For the special-plant tutorial step: the first row's card icon and description objects.

#include <vector>

#include "board/HookRegistration.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine
class SpecialTreeViewItem;
class Tree;

class SpecialTreeViewManager : public engine::Component {
public:
    static inline engine::Ref<SpecialTreeViewManager> instance;

    engine::Prefab specialTreeViewPrefab;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Color evenColor = engine::Color::White();
    engine::Color oddColor = engine::Color::White();
    engine::Ref<engine::Transform> topHidePos;
    engine::Ref<engine::Transform> bottomHidePos;
    float itemSize = 0.0f;
    float totalSize = 0.0f;
    std::vector<engine::Ref<SpecialTreeViewItem>> listSpecialTreeViews;

    void Init();
    void SortListSpecialTree();
    void OnCoinChanged(const double& coin);
    void OnCoinChangedPublic(const double& coin);
    void OnStopPlantWaitting(const std::string& key);
    void OnValueChanged();
    void HightLight(const Tree& tree);
    engine::GameObject* GetFirstTreeCardIcon() const;
    engine::GameObject* GetFirstTreeDescriptionText() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    SpecialTreeViewItem* AddRow();
    void Place(SpecialTreeViewItem& row, size_t index, Tree& species);
    void FitContent();
    SpecialTreeViewItem* FirstRow() const;

    HookRegistration sortHook_;
    HookRegistration highlightHook_;
};
