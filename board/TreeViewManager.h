#pragma once
// TreeViewManager: the tree tab's list: one TreeViewItem per normal species of the catalogue, in
// catalogue order, built once when the manager starts. It publishes itself in `instance`.
//
// Rules:
// - Init: row i stands at anchored y = -(itemSize / 2 + itemSize * i) with the template's x, painted
//   evenColor for even i and oddColor for odd i; the content is itemSize / 2 + itemSize * rows high.
// - OnValueChanged (the list's scroll event): a row above topHidePos or below bottomHidePos (in this
//   manager's space) is switched off and marked hideByOptimize; the others are switched on.
// - OnCoinChanged: only while the tree tab is open, and only the rows not hidden by the band.
//   OnCoinChangedPublic refreshes every row whatever is open (the tab bar calls it on opening).
// - HightLight(tree) flashes that species' row and centres the list on it.
// - The tab bar reaches it through GameSceneLinks (refresh, scrolling on or off); the catalogue's
//   highlight hook brings a species' row forward.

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
class Tree;
class TreeViewItem;

class TreeViewManager : public engine::Component {
public:
    static inline engine::Ref<TreeViewManager> instance;

    engine::Prefab treeViewPrefab;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Color evenColor = engine::Color::White();
    engine::Color oddColor = engine::Color::White();
    engine::Ref<engine::Transform> topHidePos;
    engine::Ref<engine::Transform> bottomHidePos;
    float itemSize = 0.0f;
    float totalSize = 0.0f;
    std::vector<engine::Ref<TreeViewItem>> listTreeViews;

    engine::ScrollRect* ScrollRect() const;
    void Init();
    void OnCoinChanged(const double& coin);
    void OnCoinChangedPublic(const double& coin);
    void OnValueChanged();
    void HightLight(const Tree& tree);
    engine::GameObject* GetFirstTreeObject() const;
    double GetFirstTreeUpgradeMaxLevelCost() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    HookRegistration highlightHook_;
};
