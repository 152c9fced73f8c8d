/*
 * Builds the scene objects for carrying a tree across the board and for the box panel that lists
 * trees, and hands their references to the components that drive them. BuildTreeMover is the way
 * in: it registers the drawn sprites first, because the later builders look them up by name, then
 * sets up the mover, the long-press timer, the HUD button and the panel. The lift shadow and the
 * panel's rows are not made here; they are passed on as prefabs that hold a build function, which
 * runs on the object given to it.
 */
#include "content/board/TreeMoverPieces.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/BoardView.h"
#include "board/BoxTreeButton.h"
#include "board/BoxTreeItemView.h"
#include "board/BoxTreeUIManager.h"
#include "board/LongPress.h"
#include "board/PlantTreeMover.h"
#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "engine/core/Core.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "shell/Menu.h"

namespace content::board {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::UiFactory;
using engine::Vector2;

// Units of the 1080 x 1920 layout: a 980-wide panel leaves 50 free on either side, and a 1000-high
// list shows a little over five rows of 190.
constexpr float kPanelWidth = 980.0f;
constexpr float kPanelHeight = 1300.0f;
constexpr float kListHeight = 1000.0f;
constexpr float kBoxRowWidth = 900.0f;
constexpr float kBoxRowHeight = 190.0f;
constexpr Color kEvenRow = Color::Bytes(255, 247, 226);
constexpr Color kOddRow = Color::Bytes(246, 230, 196);

constexpr const char* kDiscSprite = "TreeMover/Disc";
constexpr const char* kShadowSprite = "TreeMover/Shadow";

// A white disc with a soft edge (tint it), and a soft dark ellipse that fades out to its rim.
void RegisterMoverSprites() {
    // The flag lasts for the whole process, not for one scene, so building the scene again does
    // not register the same names twice.
    static bool done = false;
    if (done) return;
    done = true;
    engine::Sprites::Register(kDiscSprite, 128, 128, [](engine::Bitmap& b) {
        const float c = 64.0f;
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                const float d = std::hypot(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c);
                // Alpha is 62 - d, clamped: 1 up to a distance of 61 from the centre, 0.5 at 61.5
                // and 0 from 62 outwards. That one-pixel ramp is the soft edge. The colour stays
                // white even where alpha is 0, so a tint carries through without a dark fringe.
                b.Set(x, y, Color(1, 1, 1, std::clamp(c - 2.0f - d, 0.0f, 1.0f)));
            }
        }
    });
    engine::Sprites::Register(kShadowSprite, 128, 64, [](engine::Bitmap& b) {
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 128; ++x) {
                // Dividing by the half width and half height turns the ellipse into a unit circle.
                // Alpha is near 0.55 at the centre and 0.275 halfway out; the corners, where r is
                // about 1.4, are clamped to 0.
                const float dx = (static_cast<float>(x) + 0.5f - 64.0f) / 64.0f;
                const float dy = (static_cast<float>(y) + 0.5f - 32.0f) / 32.0f;
                const float r = std::sqrt(dx * dx + dy * dy);
                b.Set(x, y, Color(0.05f, 0.1f, 0.02f, 0.55f * std::clamp(1.0f - r, 0.0f, 1.0f)));
            }
        }
    });
}

// The shadow a lifted tree casts on the board, at its foot.
void BuildLiftShadow(GameObject& root) {
    static_cast<RectTransform&>(root.transform()).SetSizeDelta({230, 90});
    static_cast<RectTransform&>(root.transform()).SetAnchoredPosition({18, -150});
    Image& shadow = root.AddComponent<Image>();
    shadow.SetSprite(engine::Sprites::Find(kShadowSprite));
    // The shadow takes no touches, so it cannot get between the finger and what lies under it.
    shadow.SetRaycastTarget(false);
}

// The cast is unchecked: pass only objects whose transform really is a RectTransform, as the UI
// objects made here are.
RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

// Bold text that lets touches through, so a label lying on a button or a list does not block it.
// `at` is the offset handed to the factory as the text's position.
Text& Label(GameObject& parent, std::string name, std::string text, int size, Vector2 box, Vector2 at, Color colour,
            engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    Text& label = UiFactory::MakeText(parent, std::move(name), std::move(text), size, box, colour, alignment, at);
    label.SetBold(true);
    label.SetRaycastTarget(false);
    return label;
}

// The radial timer shown beside a finger held on a tree.
void BuildLongPress(GameObject& canvas) {
    GameObject& holder = UiFactory::MakeSortingCanvas(canvas, "LongPress", "Popup", 5);
    // The component sits on the holder and not on the container it is given, so hiding the
    // container leaves the component's own object active.
    LongPress& press = holder.AddComponent<LongPress>();
    GameObject& container = UiFactory::MakeObject(holder, "Container", {150, 150});
    // The 150 ring lies under the 130 fill, which leaves a dark rim of about 10 units around it;
    // the rim still shows the full circle while the fill is partial.
    Image& ring = UiFactory::MakeImage(container, "Ring", {150, 150}, Color(0.1f, 0.2f, 0.05f, 0.55f),
                                       engine::Sprites::Find(kDiscSprite));
    ring.SetRaycastTarget(false);
    Image& fill = UiFactory::MakeImage(container, "Fill", {130, 130}, Color::Bytes(255, 202, 126),
                                       engine::Sprites::Find(kDiscSprite));
    // Drawn as a pie slice that starts at the top. How much of it shows is not set here; the image
    // is handed to LongPress as `processImage` for that.
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Radial360);
    fill.SetFillOrigin(engine::FillOrigin::Top);
    fill.SetRaycastTarget(false);
    Image& icon = UiFactory::MakeImage(container, "Icon", {70, 70}, Color::White(), engine::Sprites::Find(popups::kLeafSprite));
    icon.SetRaycastTarget(false);
    container.SetActive(false);
    press.container = container;
    press.processImage = fill;
}

// Builds the panel closed. The manager sits on `root`, which stays active, while all that the
// player sees hangs under `body` and `dim`, which start inactive.
void BuildBoxPanel(GameObject& hudRoot) {
    GameObject& root = UiFactory::MakeSortingCanvas(hudRoot, "BoxTreePanel", "PanelPopup", 10);
    UiFactory::Stretch(RectOf(root));
    BoxTreeUIManager& manager = root.AddComponent<BoxTreeUIManager>();
    Image& dim = UiFactory::MakeImage(root, "Dim", {1080, 1920}, Color(0, 0, 0, 0));
    UiFactory::Stretch(*dim.rectTransform());
    // The dim starts hidden in three ways, by zero alpha, zero scale and being inactive, so
    // showing it means undoing all three.
    dim.transform().SetLocalScale({0, 0, 1});
    dim.gameObject().SetActive(false);
    manager.panel = dim;

    GameObject& body = UiFactory::MakeObject(root, "Body", {1080, 1920});
    UiFactory::Stretch(RectOf(body));
    GameObject& frame = popups::MakeFrame(body, {kPanelWidth, kPanelHeight});
    popups::MakeTitle(frame, "Tree Box");
    popups::MakeCloseButton(frame, {Callback<>(manager, &BoxTreeUIManager::OnCloseButtonClick), popups::kSilent});
    // The y offset is 1300 / 2 - 150 = 500, so the 80-high well covers 460 to 540 and ends 30
    // above the list's top edge at 430.
    Image& countWell = UiFactory::MakeImage(frame, "Count", {300, 80}, Color::White(), engine::Sprites::Find(popups::kInsetSprite),
                                            {0, kPanelHeight / 2 - 150});
    countWell.SetType(engine::ImageType::Sliced);
    Label(countWell.gameObject(), "Label", "Trees:", 40, {170, 70}, {-50, 0}, popups::palette::SoftInk);
    manager.boxTreeNumberText = Label(countWell.gameObject(), "Value", "0", 44, {90, 70}, {90, 0}, popups::palette::Ink);

    Image& window = UiFactory::MakeImage(frame, "List", {kBoxRowWidth + 20, kListHeight}, Color(1, 1, 1, 0), nullptr, {0, -70});
    window.gameObject().AddComponent<engine::RectMask>();
    GameObject& rows = UiFactory::MakeObject(window.gameObject(), "Rows", {kBoxRowWidth, 0});
    RectTransform& content = RectOf(rows);
    // Anchored and pivoted at its top centre, the content grows downwards and keeps its top edge
    // in place when its height changes. The height starts at 0 because there are no rows yet.
    content.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetAnchoredPosition({0, 0});
    engine::ScrollRect& scroll = window.gameObject().AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::MovementType::Clamped);
    // The markers hang on `root`, outside the scrolled content, so they stay still while the list
    // moves. They sit at y = 500 + 190 - 110 = 580 and -500 - 190 - 110 = -800. With the frame
    // centred the list spans 430 to -570, so a row centred on either marker, reaching 95 up and
    // down, lies wholly outside it.
    GameObject& top = UiFactory::MakeObject(root, "TopHidePos", {10, 10}, {0, kListHeight / 2 + kBoxRowHeight - 110});
    GameObject& bottom = UiFactory::MakeObject(root, "BottomHidePos", {10, 10}, {0, -kListHeight / 2 - kBoxRowHeight - 110});

    manager.boxTreeItemPrefab = engine::Prefab{"BoxTreeItemView", BuildBoxTreeRow};
    manager.container = body;
    manager.content = content;
    manager.scrollRect = scroll;
    manager.topHidePos = top.transform();
    manager.bottomHidePos = bottom.transform();
    manager.evenColor = kEvenRow;
    manager.oddColor = kOddRow;
    // Must equal the height BuildBoxTreeRow gives a row. Both read kBoxRowHeight, so change the
    // constant and not one of the two uses.
    manager.itemSize = kBoxRowHeight;
    // Switched off last, once the references above are in place.
    body.SetActive(false);
}

// The menu must already hold its box button; with none set, this returns without adding the
// behaviour.
void WireBoxButton(Menu& menu) {
    GameObject* object = menu.boxTreeButton.Get();
    if (object == nullptr) return;
    BoxTreeButton& box = object->AddComponent<BoxTreeButton>();
    if (auto* button = object->GetComponent<engine::Button>()) {
        // The listener keeps a Ref and looks it up on each click, so a click that comes after the
        // component is gone does nothing instead of using a dead object.
        button->onClick.AddSceneListener([ref = engine::Ref<BoxTreeButton>(box)] {
            if (BoxTreeButton* live = ref.Get()) live->OnBoxTreeButtonClick();
        });
    }
}

}  // namespace

void BuildBoxTreeRow(GameObject& root) {
    RectTransform& rect = RectOf(root);
    // The same top-centre anchors as the list's content, so a row's position is measured from the
    // top of the list.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetSizeDelta({kBoxRowWidth, kBoxRowHeight});
    BoxTreeItemView& item = root.AddComponent<BoxTreeItemView>();
    GameObject& body = UiFactory::MakeObject(root, "Body", {kBoxRowWidth, kBoxRowHeight});
    // Ten units smaller than the row each way, which leaves a gap of 10 between the backgrounds of
    // neighbouring rows. The even tint is a starting value; the manager holds both colours.
    Image& background = UiFactory::MakeImage(body, "Background", {kBoxRowWidth - 10, kBoxRowHeight - 10}, kEvenRow,
                                             engine::Sprites::Find(popups::kInsetSprite));
    background.SetType(engine::ImageType::Sliced);
    background.SetRaycastTarget(false);
    item.thisImage = background;
    // Across a row that runs from -450 to 450, the icon covers -425 to -275, the two texts -250 to
    // 130 and the button 180 to 420. Widening one of them means moving its neighbours.
    Image& icon = UiFactory::MakeImage(body, "Icon", {150, 150}, Color::White(), engine::Sprites::Find(popups::kLeafSprite),
                                       {-350, 0});
    icon.SetRaycastTarget(false);
    icon.SetPreserveAspect(true);
    item.icon = icon;
    item.nameText = Label(body, "Name", "", 44, {380, 56}, {-60, 30}, popups::palette::Ink, engine::TextAnchor::MiddleLeft);
    item.level = Label(body, "Level", "", 38, {380, 50}, {-60, -30}, popups::palette::SoftInk, engine::TextAnchor::MiddleLeft);
    popups::MakePrimaryButton(body, "Place", {300, 0},
                              {Callback<>(item, &BoxTreeItemView::OnPlaceButtonClick), popups::kSilent}, {240, 130},
                              "PlaceButton");
    item.container = body;
}

// Call it after the board and the HUD are built, since it reads the board's scroll rect and the
// menu's button.
void BuildTreeMover(GameObject& canvas, GameObject& hudRoot, BoardView& board, Menu& menu) {
    RegisterMoverSprites();
    PlantTreeMover& mover = canvas.AddComponent<PlantTreeMover>();
    mover.liftShadowPrefab = engine::Prefab{"LiftShadow", BuildLiftShadow};
    // Read once, here: a scroll rect given to the board later would not reach the mover.
    mover.scrollRect = board.mScrollRect;
    mover.raycaster = canvas;
    BuildLongPress(canvas);
    WireBoxButton(menu);
    BuildBoxPanel(hudRoot);
}

}  // namespace content::board
