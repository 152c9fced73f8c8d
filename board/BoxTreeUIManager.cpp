/*
 * Shows the tree box as a scrolling list of rows and keeps it in step with BoxTreeManager. Start
 * registers for the box's changes and builds rows for the trees already there; later PushNewItem
 * and RemoveItem change single rows. `listBoxTreeViews` holds the rows in order of creation and
 * `fromTop_` in order of display, so both must be changed together. After a change the rows are
 * placed, coloured and counted again from `fromTop_`, and OnValueChanged hides the rows outside
 * the visible band.
 */
#include "board/BoxTreeUIManager.h"

#include <algorithm>
#include <string>

#include "board/BoxTreeItemView.h"
#include "board/BoxTreeManager.h"
#include "board/PlantTree.h"
#include "board/Tree.h"
#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/SoundManager.h"

namespace {

std::string Describe(const PlantTree& tree) {
    return (tree.tree != nullptr ? tree.tree->Name() : std::string("?")) + " " + std::to_string(tree.seed);
}

void PlayShowHide() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayShowHidePopup();
}

}  // namespace

void BoxTreeUIManager::Awake() { instance = engine::Ref<BoxTreeUIManager>(*this); }

void BoxTreeUIManager::Start() {
    pushHook_ = BoxTreeManager::collaborators.PushNewItem.Register([this](const std::shared_ptr<PlantTree>& tree) { PushNewItem(tree); });
    removeHook_ = BoxTreeManager::collaborators.RemoveItem.Register([this](const std::shared_ptr<PlantTree>& tree) { RemoveItem(tree); });
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->onValueChanged.AddListener(*this, [this](engine::Vector2) { OnValueChanged(); });
    }
    Init();
}

void BoxTreeUIManager::Init() {
    if (BoxTreeManager* box = BoxTreeManager::Instance()) {
        for (const auto& tree : box->PlanttreeItems()) {
            // The box lists its trees newest first, so appending gives the same order from the
            // top.
            if (BoxTreeItemView* row = MakeRow(tree)) fromTop_.emplace_back(*row);
        }
    }
    LayOut();
    UpdateColorItem();
    UpdateCount();
    if (!listBoxTreeViews.empty()) {
        if (engine::GameObject* body = container.Get()) body->SetActive(false);
    }
}

// Adds the row to `listBoxTreeViews` only; the caller puts it at the right end of `fromTop_`.
// Returns null without a list, a tree or a view on the template.
BoxTreeItemView* BoxTreeUIManager::MakeRow(const std::shared_ptr<PlantTree>& tree) {
    engine::RectTransform* list = content.Get();
    if (list == nullptr || tree == nullptr) return nullptr;
    engine::GameObject& rowObject = world().Instantiate(boxTreeItemPrefab, &list->gameObject());
    auto* row = rowObject.GetComponent<BoxTreeItemView>();
    if (row == nullptr) {
        engine::Log::Error("BoxTreeUIManager: the row template has no BoxTreeItemView");
        world().Destroy(rowObject);
        return nullptr;
    }
    // Measured from a new row only while no size is set; LayOut spaces all rows by it.
    if (itemSize <= 0.0f) {
        if (auto* rect = rowObject.GetComponent<engine::RectTransform>()) itemSize = rect->sizeDelta().y;
    }
    row->Init(tree);
    row->UpdateUI();
    listBoxTreeViews.emplace_back(*row);
    return row;
}

BoxTreeItemView* BoxTreeUIManager::RowOf(const PlantTree& tree) const {
    for (const auto& entry : listBoxTreeViews) {
        BoxTreeItemView* row = entry.Get();
        // Compares addresses, so two trees of the same species and generation keep separate rows.
        if (row != nullptr && row->PlantTree().get() == &tree) return row;
    }
    return nullptr;
}

std::vector<BoxTreeItemView*> BoxTreeUIManager::RowsFromTop() const {
    std::vector<BoxTreeItemView*> rows;
    for (const auto& entry : fromTop_) {
        // A row that is already gone gives null here and is left out, so places and the count
        // follow the live rows.
        if (BoxTreeItemView* row = entry.Get()) rows.push_back(row);
    }
    return rows;
}

void BoxTreeUIManager::PushNewItem(const std::shared_ptr<PlantTree>& tree) {
    if (tree == nullptr) return;
    if (RowOf(*tree) != nullptr) {
        engine::Log::Info("Box Tree already this plantree " + Describe(*tree));
        return;
    }
    BoxTreeItemView* row = MakeRow(tree);
    if (row == nullptr) return;
    fromTop_.insert(fromTop_.begin(), engine::Ref<BoxTreeItemView>(*row));
    LayOut();
    UpdateColorItem();
    UpdateCount();
}

void BoxTreeUIManager::RemoveItem(const std::shared_ptr<PlantTree>& tree) {
    BoxTreeItemView* row = tree != nullptr ? RowOf(*tree) : nullptr;
    if (row == nullptr) {
        if (tree != nullptr) engine::Log::Info("Box Tree nothing this plantree " + Describe(*tree));
        return;
    }
    const auto same = [row](const engine::Ref<BoxTreeItemView>& entry) { return entry.Is(row); };
    // The row leaves both lists before its object is destroyed, so the layout and count below no
    // longer include it.
    listBoxTreeViews.erase(std::remove_if(listBoxTreeViews.begin(), listBoxTreeViews.end(), same), listBoxTreeViews.end());
    fromTop_.erase(std::remove_if(fromTop_.begin(), fromTop_.end(), same), fromTop_.end());
    engine::Log::Info("Remove " + Describe(*tree));
    world().Destroy(row->gameObject());
    LayOut();
    UpdateCount();
    UpdateColorItem();
}

void BoxTreeUIManager::LayOut() {
    const std::vector<BoxTreeItemView*> rows = RowsFromTop();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (auto* rect = rows[i]->gameObject().GetComponent<engine::RectTransform>()) {
            // With itemSize 100 the first three rows sit at y -50, -150 and -250, half a row below
            // the top of their slots; the list is then 300 high.
            rect->SetAnchoredPosition({rect->anchoredPosition().x, -(itemSize * 0.5f + itemSize * static_cast<float>(i))});
            rows[i]->transform().SetSiblingIndex(static_cast<int>(i));
        }
    }
    if (engine::RectTransform* list = content.Get()) {
        list->SetSizeDelta({list->sizeDelta().x, itemSize * static_cast<float>(rows.size())});
    }
}

// Colours go by place from the top, so neighbours always differ.
void BoxTreeUIManager::UpdateColorItem() {
    // Starts again at evenColor each time, so the top row has the same colour whatever was added
    // or removed.
    color = true;
    for (BoxTreeItemView* row : RowsFromTop()) {
        row->SetColor(color ? evenColor : oddColor);
        color = !color;
    }
}

void BoxTreeUIManager::UpdateCount() {
    if (engine::Text* count = boxTreeNumberText.Get()) count->SetText(std::to_string(RowsFromTop().size()));
}

void BoxTreeUIManager::Open() {
    PlayShowHide();
    open_ = true;
    if (engine::Image* dim = panel.Get()) {
        // A fade still running from Close would end by switching the layer off again, so it is
        // stopped first.
        engine::Tweens::KillTarget(*dim);
        dim->gameObject().SetActive(true);
        dim->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        dim->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        engine::UiTweens::Fade(*dim, kDimAlpha, kFadeSeconds);
    }
    if (engine::GameObject* body = container.Get()) {
        engine::Tweens::KillTarget(body->transform());
        body->SetActive(true);
        body->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
        engine::Tweens::Scale(body->transform(), 1.0f, kGrowSeconds).SetEase(engine::Ease::OutBack);
    }
    // Rows are otherwise drawn only when made, so levels that changed while the panel was closed
    // are refreshed here.
    for (BoxTreeItemView* row : RowsFromTop()) row->UpdateUI();
    OnValueChanged();
}

void BoxTreeUIManager::Close() {
    PlayShowHide();
    open_ = false;
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    if (engine::Image* dim = panel.Get()) {
        engine::Tweens::KillTarget(*dim);
        // The callback holds a Ref and not a plain pointer, as the layer may be gone when the fade
        // ends.
        engine::UiTweens::Fade(*dim, 0.0f, kFadeSeconds).OnComplete([layer = engine::Ref<engine::Image>(*dim)] {
            engine::Image* live = layer.Get();
            if (live == nullptr) return;
            live->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
            live->gameObject().SetActive(false);  // a layer shrunk to nothing must catch no taps
        });
    }
    if (engine::GameObject* body = container.Get()) {
        // Stops a growth still running from Open, which would otherwise scale the body up again.
        engine::Tweens::KillTarget(body->transform());
        body->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
        body->SetActive(false);
    }
}

void BoxTreeUIManager::OnCloseButtonClick() {
    Close();
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButton();
}

void BoxTreeUIManager::OnValueChanged() {
    engine::Transform* top = topHidePos.Get();
    engine::Transform* bottom = bottomHidePos.Get();
    if (top == nullptr || bottom == nullptr) return;
    const float topY = top->localPosition().y;
    const float bottomY = bottom->localPosition().y;
    for (BoxTreeItemView* row : RowsFromTop()) {
        // The row's world position is turned into the panel's local space, so the markers' local
        // positions must be in that space too. With markers at 500 and -500, a row at 600 is
        // hidden and one at exactly 500 stays.
        const float y = transform().InverseTransformPoint(row->transform().position()).y;
        row->Optimize(!(y > topY || y < bottomY));
    }
}
