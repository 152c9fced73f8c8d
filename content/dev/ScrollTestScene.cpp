/*
 * Builds two masked lists side by side from shared helpers for the window, the content rect and
 * the rows. The left one uses the game's scroller: its change event switches rows on or off by
 * their distance from the window and writes position and speed into a status text. The right one
 * uses the engine's scroller, and its rows share one record of the highlighted row, so a tap can
 * restore the old row before colouring and centring the new one. The listeners hold Refs, which
 * they test before use.
 */
#include "content/dev/ScrollTestScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/ScrollRectExtension.h"
#include "framework/ScrollViewScroll.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::RectTransform;
using engine::UiFactory;
using engine::Vector2;

constexpr int kFlingRows = 300;
constexpr int kCentreRows = 60;
constexpr float kRowHeight = 120.0f;
constexpr float kListWidth = 480.0f;
constexpr float kListHeight = 1400.0f;

const Color kBackground = Color::Bytes(28, 52, 40);
const Color kWindow = Color::Bytes(18, 30, 24);
const Color kOdd = Color::Bytes(236, 226, 198);
const Color kEven = Color::Bytes(214, 200, 164);
const Color kHighlight = Color::Bytes(250, 196, 60);
const Color kInk = Color::Bytes(60, 50, 40);

// An unchecked cast: the object must carry a RectTransform as its transform, as the content object
// from MakeObject does here.
RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

// A masked window at `x` with a content rect of `rows` rows anchored to its top edge.
struct ListParts {
    // Plain pointers for use while the list is being built; anything kept for later is wrapped in
    // a Ref first.
    engine::Image* window = nullptr;
    RectTransform* content = nullptr;
};

// The content is as tall as all its rows: 300 rows of 120 make 36000, 60 rows make 7200. Anchors
// and pivot sit on the top edge, so at position 0 the first row is at the top of the window and
// the rest hangs below.
ListParts MakeList(GameObject& canvas, const std::string& name, float x, int rows) {
    ListParts parts;
    parts.window = &UiFactory::MakeImage(canvas, name, {kListWidth, kListHeight}, kWindow, nullptr, {x, -120});
    parts.window->gameObject().AddComponent<engine::RectMask>();
    GameObject& content = UiFactory::MakeObject(parts.window->gameObject(), "Content",
                                                {kListWidth, kRowHeight * static_cast<float>(rows)});
    parts.content = &RectOf(content);
    parts.content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    parts.content->SetPivot({0.5f, 1.0f});
    parts.content->SetAnchoredPosition({0, 0});
    return parts;
}

// A row's position is measured down from the top of the content to its middle: index 0 lies at
// -60, index 1 at -180. The image is 8 lower than the 120 step, which leaves a gap between rows.
engine::Image& MakeRow(RectTransform& content, int index, const std::string& label) {
    engine::Image& row = UiFactory::MakeImage(content.gameObject(), "Row" + std::to_string(index),
                                              {kListWidth - 20.0f, kRowHeight - 8.0f}, index % 2 == 0 ? kEven : kOdd);
    RectTransform& rect = *row.rectTransform();
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetAnchoredPosition({0, -kRowHeight * (static_cast<float>(index) + 0.5f)});
    UiFactory::MakeText(row.gameObject(), "Label", label, 44, {kListWidth - 60.0f, kRowHeight - 20.0f}, kInk);
    return row;
}

// Rows whose rect lies wholly outside the window are switched off, so they cost nothing to draw.
void KeepOnlyVisibleRows(const Ref<RectTransform>& window, const std::vector<Ref<RectTransform>>& rows) {
    const RectTransform* view = window.Get();
    if (view == nullptr) return;
    // The limit is half the window plus one full row: 700 + 120 = 820. A row is 112 high, so one
    // centred just past the limit has its near edge at about 764, already beyond the window's edge
    // at 700. The margin keeps a row from being switched off while part of it still shows.
    const float half = view->rect().height * 0.5f + kRowHeight;
    for (const Ref<RectTransform>& row : rows) {
        RectTransform* rect = row.Get();
        if (rect == nullptr) continue;
        // The row's point is brought into the window's own space, so the test holds wherever the
        // content has moved and whatever the canvas scale is.
        const float y = view->InverseTransformPoint(ScrollRectExtension::GetWidgetWorldPoint(*rect)).y;
        const bool inside = y < half && y > -half;
        // Changes just the rows that cross the limit; the others keep their state and are not set
        // again.
        if (rect->gameObject().activeSelf() != inside) rect->gameObject().SetActive(inside);
    }
}

void MakeFlingList(GameObject& canvas, engine::Text& status) {
    ListParts parts = MakeList(canvas, "FlingList", -270, kFlingRows);
    auto& scroll = parts.window->gameObject().AddComponent<ScrollViewScroll>();
    scroll.viewport = Ref<RectTransform>(parts.window->rectTransform());
    scroll.content = Ref<RectTransform>(parts.content);
    scroll.scrollSensitivity = 40.0f;
    std::vector<Ref<RectTransform>> rows;
    for (int i = 0; i < kFlingRows; ++i) rows.emplace_back(MakeRow(*parts.content, i, "Row " + std::to_string(i + 1)).rectTransform());
    Ref<RectTransform> window(parts.window->rectTransform());
    Ref<ScrollViewScroll> scrollRef(scroll);
    Ref<engine::Text> statusRef(status);
    // The listener keeps its own copy of the list of Refs, since the local vector ends with this
    // function. Rows are switched off just from here, so all 300 stay active until the first
    // change event.
    scroll.onValueChanged.AddSceneListener([window, rows, scrollRef, statusRef] {
        KeepOnlyVisibleRows(window, rows);
        if (scrollRef && statusRef) {
            // std::to_string writes six decimals, so 1.000000 is cut to 1.000, the form the status
            // text starts with. The speed loses its fraction.
            statusRef->SetText("position " + std::to_string(scrollRef->verticalNormalizedPosition()).substr(0, 5) +
                               "  speed " + std::to_string(static_cast<int>(scrollRef->velocity())));
        }
    });
}

void MakeCentreList(GameObject& canvas) {
    ListParts parts = MakeList(canvas, "CentreList", 270, kCentreRows);
    auto& scroll = parts.window->gameObject().AddComponent<engine::ScrollRect>();
    scroll.SetContent(parts.content);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::MovementType::Clamped);
    Ref<engine::ScrollRect> scrollRef(scroll);
    // One shared slot for all the row listeners; a separate copy in each would not know which row
    // another tap had highlighted. It starts empty, so the first tap has nothing to restore.
    auto highlighted = std::make_shared<Ref<engine::Image>>();
    for (int i = 0; i < kCentreRows; ++i) {
        engine::Image& row = MakeRow(*parts.content, i, "Centre " + std::to_string(i + 1));
        Ref<engine::Image> rowRef(row);
        row.gameObject().AddComponent<engine::Button>().onClick.AddSceneListener([scrollRef, rowRef, highlighted] {
            if (!scrollRef || !rowRef) return;
            if (engine::Image* before = highlighted->Get(); before != nullptr && before != rowRef.Get()) {
                // The old colour is worked out again from the sibling index. That equals the row
                // index as long as the content holds nothing but rows, added in order: "Centre 5"
                // has index 4 and goes back to the even colour. Any other child placed before them
                // would shift the stripes.
                before->SetColor(before->gameObject().transform().GetSiblingIndex() % 2 == 0 ? kEven : kOdd);
            }
            rowRef->SetColor(kHighlight);
            *highlighted = rowRef;
            ScrollRectExtension::CenterOnItem(*scrollRef, *rowRef->rectTransform());
        });
    }
}

}  // namespace

// The background is made first so that the rest lies over it, and the status text before the left
// list, whose listener needs it. The windows are 480 wide and centred at -270 and 270, which
// leaves 60 between them.
void BuildScrollTestScene(engine::World& world) {
    world.GetSystem<engine::EventSystem>();
    GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
    UiFactory::Stretch(*UiFactory::MakeImage(canvas, "Background", {1080, 1920}, kBackground).rectTransform());
    UiFactory::MakeText(canvas, "Title", "Left: drag and fling. Right: tap a row to centre it", 38, {1000, 100},
                        Color::White(), engine::TextAnchor::MiddleCenter, {0, 820});
    engine::Text& status = UiFactory::MakeText(canvas, "Status", "position 1.000  speed 0", 40, {1000, 80},
                                               Color::White(), engine::TextAnchor::MiddleCenter, {0, 720});
    MakeFlingList(canvas, status);
    MakeCentreList(canvas);
}

}  // namespace content
