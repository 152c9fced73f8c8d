/*
 * Keeps a vertical list of rows in step with the catalogue's sorted special species by re-binding
 * rows to positions instead of moving them along with their species. Each layout pass runs in a
 * fixed order: sort the catalogue, match the row count, reset totalSize to half a row, place the
 * rows, then let FitContent turn totalSize into the full height. Hooks and the end of a planting
 * trigger a new pass, while coin events only refresh rows and scrolling only switches them on or
 * off.
 */
#include "board/SpecialTreeViewManager.h"

#include <string>

#include "board/SpecialTreeViewItem.h"
#include "board/Tree.h"
#include "board/TreeManager.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameController.h"
#include "framework/ScrollRectExtension.h"
#include "shell/GameSceneLinks.h"
#include "shell/Tab.h"

namespace {
// Falls back to 0 when there is no GameController, so the refresh asked for by the tab bar still
// reaches the rows.
double Coins() {
    GameController* wallet = GameController::instance.Get();
    return wallet != nullptr ? wallet->GetCoin() : 0.0;
}
}  // namespace

void SpecialTreeViewManager::Awake() {
    instance = engine::Ref<SpecialTreeViewManager>(*this);
    // The closure keeps a Ref instead of a bare this, so a call that comes after the manager is
    // gone finds null and does nothing.
    GameSceneLinks::Get().SpecialTreeListRefresh = [self = engine::Ref<SpecialTreeViewManager>(*this)] {
        if (SpecialTreeViewManager* live = self.Get()) live->OnCoinChangedPublic(Coins());
    };
}

void SpecialTreeViewManager::Start() {
    EventDispacher<std::string>::AddListener(EventName::On_Stop_Plant_Waitting,
                                             Callback<std::string>(*this, &SpecialTreeViewManager::OnStopPlantWaitting));
    EventDispacher<double>::AddListener(EventName::On_Coin_Changed, Callback<double>(*this, &SpecialTreeViewManager::OnCoinChanged));
    sortHook_ = TreeManager::collaborators.SortListSpecialTree.Register([this] { SortListSpecialTree(); });
    highlightHook_ = TreeManager::collaborators.HighLightSpecialTree.Register([this](const std::string& key) {
        TreeManager* catalogue = TreeManager::Instance();
        if (catalogue == nullptr) return;
        for (const Tree* tree : catalogue->TreeAlls()) {
            if (tree->Key() != key) continue;
            // The tab opens before the highlight so that the flash and the scrolling happen on a
            // list the player can see. An unknown key gets this far for no species and changes
            // nothing.
            if (Tab* tab = Tab::instance.Get()) tab->OpenTab(Tab::TabState::SpecialTree);
            HightLight(*tree);
            return;
        }
    });
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->onValueChanged.AddListener(*this, [this](engine::Vector2) { OnValueChanged(); });
    }
    Init();
}

void SpecialTreeViewManager::OnDestroy() {
    EventDispacher<std::string>::RemoveListener(EventName::On_Stop_Plant_Waitting,
                                                Callback<std::string>(*this, &SpecialTreeViewManager::OnStopPlantWaitting));
    EventDispacher<double>::RemoveListener(EventName::On_Coin_Changed, Callback<double>(*this, &SpecialTreeViewManager::OnCoinChanged));
    GameSceneLinks::Get().SpecialTreeListRefresh = nullptr;
    // Cleared only while it still points here; a newer manager that has already published itself
    // stays reachable.
    if (instance.Is(this)) instance.Reset();
}

// --- building and re-sorting --------------------------------------------------------------------------

SpecialTreeViewItem* SpecialTreeViewManager::AddRow() {
    engine::RectTransform* list = content.Get();
    if (list == nullptr) {
        engine::Log::Error("SpecialTreeViewManager: no content; the special list cannot grow");
        return nullptr;
    }
    engine::GameObject& rowObject = gameObject().world().Instantiate(specialTreeViewPrefab, &list->gameObject());
    auto* rect = rowObject.GetComponent<engine::RectTransform>();
    auto* row = rowObject.GetComponent<SpecialTreeViewItem>();
    if (rect == nullptr || row == nullptr) {
        engine::Log::Error("SpecialTreeViewManager: the row template has no rect or no SpecialTreeViewItem");
        // A half-usable row is destroyed again, otherwise it would stay under the content without
        // an entry in listSpecialTreeViews.
        gameObject().world().Destroy(rowObject);
        return nullptr;
    }
    // An itemSize left at 0 is taken from the first row's height. Both layout passes therefore add
    // rows before they compute totalSize from it.
    if (itemSize <= 0.0f) itemSize = rect->sizeDelta().y;
    listSpecialTreeViews.emplace_back(*row);
    return row;
}

void SpecialTreeViewManager::Place(SpecialTreeViewItem& row, size_t index, Tree& species) {
    if (auto* rect = row.gameObject().GetComponent<engine::RectTransform>()) {
        // During placing, totalSize holds only the top offset, and y is negative because the list
        // grows downwards. With itemSize 100 the offset is 50, so index 2 lands at -(50 + 200) =
        // -250.
        rect->SetAnchoredPosition({rect->anchoredPosition().x, -(totalSize + itemSize * static_cast<float>(index))});
    }
    row.Init(species);
    row.SetColor(index % 2 == 0 ? evenColor : oddColor);
}

void SpecialTreeViewManager::FitContent() {
    // This adds to totalSize, so it may run only once after each reset to half a row; a second
    // call would count the rows twice. Three rows of 100 give 50 + 300 = 350.
    totalSize += itemSize * static_cast<float>(listSpecialTreeViews.size());
    if (engine::RectTransform* list = content.Get()) list->SetSizeDelta({list->sizeDelta().x, totalSize});
}

void SpecialTreeViewManager::Init() {
    TreeManager* catalogue = TreeManager::Instance();
    if (catalogue == nullptr) {
        engine::Log::Error("SpecialTreeViewManager: no catalogue; the special list stays empty");
        return;
    }
    catalogue->SortSpecialTreeList();
    const std::vector<Tree*>& order = catalogue->SpecialTreesSort();
    if (order.empty()) return;
    // Starting at the current row count means that a repeated Init adds only what is lacking
    // instead of building the list again.
    for (size_t i = listSpecialTreeViews.size(); i < order.size(); ++i) {
        if (AddRow() == nullptr) return;
    }
    totalSize = itemSize * 0.5f;
    for (size_t i = 0; i < order.size(); ++i) Place(*listSpecialTreeViews[i].Get(), i, *order[i]);
    FitContent();
}

void SpecialTreeViewManager::SortListSpecialTree() {
    TreeManager* catalogue = TreeManager::Instance();
    if (catalogue == nullptr) return;
    catalogue->SortSpecialTreeList();
    const std::vector<Tree*>& order = catalogue->SpecialTreesSort();
    // Taken before rows are added or dropped, because the end of the method needs the old count to
    // tell whether the list changed length.
    const size_t rows = listSpecialTreeViews.size();
    if (order.size() != rows) {
        engine::Log::Info("New Count " + std::to_string(order.size()) + " count " + std::to_string(rows));
        // Normally the order grows by the one gift just granted; grow (or shrink) until every
        // position has exactly one row, so no position is drawn twice or left without a row.
        while (listSpecialTreeViews.size() < order.size()) {
            if (AddRow() == nullptr) return;
        }
        while (listSpecialTreeViews.size() > order.size()) {
            // Which row is dropped does not matter, since the remaining ones are bound anew below.
            // An entry whose object is already gone is simply removed.
            if (SpecialTreeViewItem* extra = listSpecialTreeViews.back().Get()) gameObject().world().Destroy(extra->gameObject());
            listSpecialTreeViews.pop_back();
        }
    }
    totalSize = itemSize * 0.5f;
    for (size_t i = 0; i < order.size(); ++i) {
        if (SpecialTreeViewItem* row = listSpecialTreeViews[i].Get()) Place(*row, i, *order[i]);
    }
    FitContent();
    // With an unchanged count row i returns to the slot it had, so its hidden state still fits.
    // New rows have not been tested against the band yet and need this pass.
    if (order.size() != rows) OnValueChanged();
}

void SpecialTreeViewManager::OnStopPlantWaitting(const std::string& key) {
    TreeManager* catalogue = TreeManager::Instance();
    if (catalogue == nullptr) return;
    for (Tree* tree : catalogue->SpecialTrees()) {
        if (tree->Key() != key) continue;
        // The position is set before the re-sort so that this sort already sees it. The loop ends
        // right afterwards and does not continue over a list the catalogue may have reordered.
        tree->SetIndexShowUI(0);
        SortListSpecialTree();
        return;
    }
}

// --- refreshing -------------------------------------------------------------------------------------

void SpecialTreeViewManager::OnCoinChanged(const double& coin) {
    Tab* tab = Tab::instance.Get();
    // Coin changes that arrive while another tab is open are dropped here; OnCoinChangedPublic
    // makes up for them when the tab opens.
    if (tab == nullptr || tab->tabState != Tab::TabState::SpecialTree) return;
    for (const auto& entry : listSpecialTreeViews) {
        SpecialTreeViewItem* row = entry.Get();
        if (row != nullptr && !row->hideByOptimize) row->OnCoinChanged(coin);
    }
}

void SpecialTreeViewManager::OnCoinChangedPublic(const double& coin) {
    for (const auto& entry : listSpecialTreeViews) {
        if (SpecialTreeViewItem* row = entry.Get()) row->OnCoinChanged(coin);
    }
}

void SpecialTreeViewManager::OnValueChanged() {
    engine::Transform* top = topHidePos.Get();
    engine::Transform* bottom = bottomHidePos.Get();
    if (top == nullptr || bottom == nullptr) return;
    const float topY = top->localPosition().y;
    const float bottomY = bottom->localPosition().y;
    for (const auto& entry : listSpecialTreeViews) {
        SpecialTreeViewItem* row = entry.Get();
        if (row == nullptr) continue;
        // Rows lie inside the scrolled content, so their world position is brought into this
        // object's space before the compare. The markers' localPosition is relative to their
        // parent, which must therefore share that space.
        const float y = transform().InverseTransformPoint(row->transform().position()).y;
        const bool hidden = y > topY || y < bottomY;
        // The two values are equal exactly when the row is in the wrong state (active but hidden,
        // or inactive but visible), so SetActive is called only on a change.
        if (row->gameObject().activeSelf() == hidden) row->gameObject().SetActive(!hidden);
        row->hideByOptimize = hidden;
    }
}

void SpecialTreeViewManager::HightLight(const Tree& tree) {
    for (const auto& entry : listSpecialTreeViews) {
        SpecialTreeViewItem* row = entry.Get();
        // Species are compared by address, which works because the catalogue owns one object per
        // species and rows point to it.
        if (row == nullptr || row->tree != &tree) continue;
        row->HighLight();
        engine::ScrollRect* scroll = scrollRect.Get();
        auto* rect = row->gameObject().GetComponent<engine::RectTransform>();
        if (scroll != nullptr && rect != nullptr) ScrollRectExtension::CenterOnItem(*scroll, *rect);
        return;
    }
}

// --- for the tutorial ---------------------------------------------------------------------------------

SpecialTreeViewItem* SpecialTreeViewManager::FirstRow() const {
    // Gives null both for an empty list and for a first row that has been destroyed, so the two
    // getters below need only one check.
    return listSpecialTreeViews.empty() ? nullptr : listSpecialTreeViews.front().Get();
}

engine::GameObject* SpecialTreeViewManager::GetFirstTreeCardIcon() const {
    SpecialTreeViewItem* first = FirstRow();
    return first != nullptr ? first->GetButtonCard() : nullptr;
}

engine::GameObject* SpecialTreeViewManager::GetFirstTreeDescriptionText() const {
    SpecialTreeViewItem* first = FirstRow();
    return first != nullptr ? first->GetDescriptionText() : nullptr;
}
