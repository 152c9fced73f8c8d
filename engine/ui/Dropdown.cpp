/*
 * Keeps a list of options and a chosen index, mirrors the choice in a caption Text and builds a
 * pop-up list on demand. Show puts two sorting canvases under the root canvas: a transparent
 * blocker and, in front of it, the list with one row per option. Clicks on either come back
 * through a ClickRelay; both close the list, and a row also sets the value. Since the two objects
 * hang under the root canvas and not under the dropdown, their callbacks hold it by Ref, and Hide
 * must remove them when it is disabled or destroyed.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {

// The rows of the list and the blocker behind it run a callback when clicked.
class ClickRelay : public Component, public IPointerClickHandler {
public:
    explicit ClickRelay(std::function<void()> onClick) : onClick_(std::move(onClick)) {}
    void OnPointerClick(PointerEventData& /*data*/) override {
        if (onClick_) onClick_();
    }

private:
    std::function<void()> onClick_;
};

// The list draws this far in front of the dropdown's own canvas, the blocker one step less.
constexpr int kListOrderOffset = 30000;

RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

}  // namespace

// --- options and value ----------------------------------------------------------------------------

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // Clamped against the new options, so this has to follow the move: value 4 with three options
    // becomes 2. No listener is told of such a change.
    value_ = Clamped(value_);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options_.push_back({text});
    // Matters most when the list was empty: the caption was blank and can now show an option.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

int Dropdown::Clamped(int value) const {
    // Without options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (options_.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::Choose(int value, bool notify) {
    const int clamped = Clamped(value);
    // Compared after clamping, so a request that lands on the present value is no change: with
    // three options and value 2, asking for 9 runs no listener.
    if (clamped == value_) return;
    value_ = clamped;
    // The value and the caption are both up to date before listeners run, so a listener reads the
    // new state.
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetCaptionText(Text* caption) {
    caption_ = Ref<Text>(caption);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = caption_.Get();
    if (caption == nullptr) return;
    // The index is not checked here; code that shortens the options must bring value_ into range
    // first.
    caption->SetText(options_.empty() ? std::string() : options_[static_cast<size_t>(value_)].text);
}

// --- the list -------------------------------------------------------------------------------------

void Dropdown::OnPointerClick(PointerEventData& /*data*/) {
    if (IsInteractable() && gameObject().activeInHierarchy()) Show();
}

void Dropdown::Show() {
    // Opening a second time would overwrite list_ and blocker_, leaving nothing to destroy the
    // first pair.
    if (IsExpanded() || !IsInteractable()) return;
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    auto* own = dynamic_cast<RectTransform*>(&transform());
    if (canvas == nullptr || own == nullptr) {
        Log::Warning("Dropdown \"" + gameObject().name() + "\" is not on a RectTransform under a canvas; no list shown");
        return;
    }
    GameObject& root = canvas->rootCanvas()->gameObject();
    const SortingKey key = Canvas::SortKeyOf(gameObject());
    const std::string layer(SortingLayers::NameOf(key.layer));
    const Ref<Dropdown> self(this);

    // For a dropdown whose canvas sorts at order 5, the blocker gets 30004 and the list 30005 on
    // the same layer.
    GameObject& blocker = UiFactory::MakeSortingCanvas(root, "Blocker", layer, key.order + kListOrderOffset - 1);
    Image& catcher = blocker.AddComponent<Image>();
    catcher.SetColor(Color::Clear());
    blocker.AddComponent<ClickRelay>([self] {
        if (Dropdown* dropdown = self.Get()) dropdown->Hide();
    });
    blocker_ = Ref<GameObject>(blocker);

    // The dropdown's bottom corners in the root canvas's units give the list's width and place.
    RectTransform& rootRect = RectOf(root);
    Vector3 corners[4];
    own->GetWorldCorners(corners);
    // Corner 0 is the bottom left, 1 the top left and 3 the bottom right. Converting them to the
    // root's space accounts for any scale between the dropdown and the root.
    const Vector2 bottomLeft = rootRect.InverseTransformPoint(corners[0]).XY();
    const Vector2 topLeft = rootRect.InverseTransformPoint(corners[1]).XY();
    const Vector2 bottomRight = rootRect.InverseTransformPoint(corners[3]).XY();
    const float width = bottomRight.x - bottomLeft.x;
    // An itemHeight of 0 or less means rows as high as the dropdown itself: at 60 units, five
    // options make a list 300 high.
    const float rowHeight = itemHeight > 0.0f ? itemHeight : topLeft.y - bottomLeft.y;
    const float height = rowHeight * static_cast<float>(options_.size());

    GameObject& list = UiFactory::MakeSortingCanvas(root, "Dropdown List", layer, key.order + kListOrderOffset);
    RectTransform& listRect = RectOf(list);
    listRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    listRect.SetSizeDelta({width, height});
    const Rect rootArea = rootRect.rect();
    // With the dropdown's bottom at -800, a root bottom of -960 and a height of 300, the list
    // would reach -1100, so it opens upwards instead.
    const bool roomBelow = bottomLeft.y - height >= rootArea.yMin();
    // The pivot is the corner of the list that touches the dropdown: its top left on the
    // dropdown's bottom left, or its bottom left on the dropdown's top left.
    listRect.SetPivot(roomBelow ? Vector2{0.0f, 1.0f} : Vector2{0.0f, 0.0f});
    listRect.SetPosition(rootRect.TransformPoint(roomBelow ? bottomLeft : topLeft));
    list.AddComponent<Image>().SetColor(listColor);
    list_ = Ref<GameObject>(list);
    BuildRows(list, width, rowHeight);
}

void Dropdown::BuildRows(GameObject& list, float width, float rowHeight) {
    const Text* caption = caption_.Get();
    // The dropdown's own setting comes first, then the caption's size, then 40 when there is no
    // caption.
    const int fontSize = itemFontSize > 0 ? itemFontSize : caption != nullptr ? caption->fontSize() : 40;
    const Ref<Dropdown> self(this);
    for (size_t i = 0; i < options_.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string name = "Item " + std::to_string(i) + ": " + options_[i].text;
        Image& row = UiFactory::MakeImage(list, name, {width, rowHeight}, index == value_ ? selectedItemColor : itemColor);
        RectTransform& rowRect = *row.rectTransform();
        rowRect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rowRect.SetPivot({0.0f, 1.0f});
        // Rows hang from the list's top left corner and y grows upwards, so row 2 at a height of
        // 60 sits at -120.
        rowRect.SetAnchoredPosition({0.0f, -rowHeight * static_cast<float>(i)});
        // The label is 40 units narrower than its row; the max keeps a row under 40 wide from
        // giving a negative width.
        UiFactory::MakeText(row.gameObject(), "Item Label", options_[i].text, fontSize,
                            {std::max(0.0f, width - 40.0f), rowHeight}, itemTextColor, TextAnchor::MiddleLeft);
        row.gameObject().AddComponent<ClickRelay>([self, index] {
            Dropdown* dropdown = self.Get();
            if (dropdown == nullptr) return;
            // Closed before the value is set, so that code reacting to the new value finds no list
            // open and may open it again.
            dropdown->Hide();
            dropdown->SetValue(index);
        });
    }
}

// May be called with nothing open, as OnDisable and OnDestroy do: each object is destroyed only if
// its Ref still finds it.
void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) world().Destroy(*list);
    if (GameObject* blocker = blocker_.Get()) world().Destroy(*blocker);
    list_.Reset();
    blocker_.Reset();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() { Hide(); }

}  // namespace engine
