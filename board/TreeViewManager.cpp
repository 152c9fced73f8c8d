/*
 * Builds the scrolling list with one row per species and passes coin changes, highlights and
 * scrolling on to the rows. Awake publishes hooks for other scene code, Start subscribes and then
 * builds the rows, and OnDestroy takes the hooks and the coin listener away. Scrolling switches
 * rows outside two marker positions off and flags them, and the coin handler uses that flag to
 * skip them.
 */
#include "board/TreeViewManager.h"

#include "board/Tree.h"
#include "board/TreeManager.h"
#include "board/TreeViewItem.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameController.h"
#include "framework/ScrollRectExtension.h"
#include "shell/GameSceneLinks.h"
#include "shell/Tab.h"

namespace {
double Coins() {
    GameController* wallet = GameController::instance.Get();
    // No wallet counts as 0 coins.
    return wallet != nullptr ? wallet->GetCoin() : 0.0;
}
}  // namespace

void TreeViewManager::Awake() {
    instance = engine::Ref<TreeViewManager>(*this);
    GameSceneLinks& links = GameSceneLinks::Get();
    // Both hooks hold a Ref and test it on each call, so a call that comes after the manager is
    // gone does nothing.
    links.TreeListRefresh = [self = engine::Ref<TreeViewManager>(*this)] {
        if (TreeViewManager* live = self.Get()) live->OnCoinChangedPublic(Coins());
    };
    links.TreeListScrollEnabled = [self = engine::Ref<TreeViewManager>(*this)](bool on) {
        if (TreeViewManager* live = self.Get()) {
            if (engine::ScrollRect* scroll = live->ScrollRect()) scroll->SetVertical(on);
        }
    };
}

void TreeViewManager::Start() {
    EventDispacher<double>::AddListener(EventName::On_Coin_Changed, Callback<double>(*this, &TreeViewManager::OnCoinChanged));
    // The request names a species by key, while HightLight matches rows by address, so the key is
    // first looked up in the catalogue.
    highlightHook_ = TreeManager::collaborators.HighLightTree.Register([this](const std::string& key) {
        TreeManager* catalogue = TreeManager::Instance();
        if (catalogue == nullptr) return;
        for (const Tree* tree : catalogue->Trees()) {
            if (tree->Key() == key) HightLight(*tree);
        }
    });
    if (engine::ScrollRect* scroll = ScrollRect()) {
        scroll->onValueChanged.AddListener(*this, [this](engine::Vector2) { OnValueChanged(); });
    }
    Init();
}

void TreeViewManager::OnDestroy() {
    EventDispacher<double>::RemoveListener(EventName::On_Coin_Changed, Callback<double>(*this, &TreeViewManager::OnCoinChanged));
    GameSceneLinks& links = GameSceneLinks::Get();
    // The links object is reached through a static Get and is not owned here, so its hooks are
    // emptied by hand.
    links.TreeListRefresh = nullptr;
    links.TreeListScrollEnabled = nullptr;
}

engine::ScrollRect* TreeViewManager::ScrollRect() const { return scrollRect.Get(); }

void TreeViewManager::Init() {
    TreeManager* catalogue = TreeManager::Instance();
    engine::RectTransform* list = content.Get();
    if (catalogue == nullptr || list == nullptr) {
        engine::Log::Error("TreeViewManager: no catalogue or no content; the tree list stays empty");
        return;
    }
    engine::World& world = gameObject().world();
    int index = 0;
    for (Tree* tree : catalogue->Trees()) {
        engine::GameObject& rowObject = world.Instantiate(treeViewPrefab, &list->gameObject());
        auto* rect = rowObject.GetComponent<engine::RectTransform>();
        auto* row = rowObject.GetComponent<TreeViewItem>();
        if (rect == nullptr || row == nullptr) {
            engine::Log::Error("TreeViewManager: the row template has no rect or no TreeViewItem");
            return;
        }
        // The first row sets the height used for all rows, so the template needs one fixed height.
        // totalSize starts as half a row and serves as the top offset inside the loop.
        if (index == 0) {
            itemSize = rect->sizeDelta().y;
            totalSize = itemSize * 0.5f;
        }
        // With a row height of 100 the offset is 50, which puts the rows at y -50, -150 and -250.
        rect->SetAnchoredPosition({rect->anchoredPosition().x, -(totalSize + itemSize * static_cast<float>(index))});
        row->Init(*tree);
        row->SetColor(index % 2 == 0 ? evenColor : oddColor);
        listTreeViews.emplace_back(*row);
        ++index;
    }
    // Added after the loop because the loop still needs totalSize as its offset. Three rows of 100
    // give 50 + 300 = 350.
    totalSize += itemSize * static_cast<float>(index);
    list->SetSizeDelta({list->sizeDelta().x, totalSize});
}

void TreeViewManager::OnCoinChanged(const double& coin) {
    Tab* tab = Tab::instance.Get();
    // While another tab is open the rows are left as they are, which saves redrawing a list nobody
    // sees.
    if (tab == nullptr || tab->tabState != Tab::TabState::Tree) return;
    for (const auto& entry : listTreeViews) {
        TreeViewItem* row = entry.Get();
        if (row != nullptr && !row->hideByOptimize) row->OnCoinChanged(coin);
    }
}

void TreeViewManager::OnCoinChangedPublic(const double& coin) {
    // Unlike OnCoinChanged, this ignores the open tab and the hidden flag, so a refresh through
    // TreeListRefresh also reaches rows that were skipped before.
    for (const auto& entry : listTreeViews) {
        if (TreeViewItem* row = entry.Get()) row->OnCoinChanged(coin);
    }
}

void TreeViewManager::OnValueChanged() {
    engine::Transform* top = topHidePos.Get();
    engine::Transform* bottom = bottomHidePos.Get();
    if (top == nullptr || bottom == nullptr) return;
    const float topY = top->localPosition().y;
    const float bottomY = bottom->localPosition().y;
    for (const auto& entry : listTreeViews) {
        TreeViewItem* row = entry.Get();
        if (row == nullptr) continue;
        // The row position is converted into this object's local space to be compared with the
        // markers' localPosition, so the markers need to be direct children of this object.
        const float y = transform().InverseTransformPoint(row->transform().position()).y;
        const bool hidden = y > topY || y < bottomY;
        // SetActive runs when the state has to change: an active row that should be hidden, or an
        // inactive one that should show.
        if (row->gameObject().activeSelf() == hidden) row->gameObject().SetActive(!hidden);
        row->hideByOptimize = hidden;
    }
}

void TreeViewManager::HightLight(const Tree& tree) {
    for (const auto& entry : listTreeViews) {
        TreeViewItem* row = entry.Get();
        // Rows are matched by the address of the species, so a copy of a Tree would find no row.
        if (row == nullptr || row->tree != &tree) continue;
        row->HighLight();
        engine::ScrollRect* scroll = ScrollRect();
        auto* rect = row->gameObject().GetComponent<engine::RectTransform>();
        if (scroll != nullptr && rect != nullptr) ScrollRectExtension::CenterOnItem(*scroll, *rect);
        return;
    }
}

engine::GameObject* TreeViewManager::GetFirstTreeObject() const {
    // Null for an empty list and also when the first row has been destroyed, because the list
    // holds Refs.
    TreeViewItem* first = listTreeViews.empty() ? nullptr : listTreeViews.front().Get();
    return first != nullptr ? &first->gameObject() : nullptr;
}

double TreeViewManager::GetFirstTreeUpgradeMaxLevelCost() const {
    TreeViewItem* first = listTreeViews.empty() ? nullptr : listTreeViews.front().Get();
    // The 0 returned without a first row means "no row", not a free upgrade.
    return first != nullptr ? first->GetMaxUpgradeCost() : 0.0;
}
