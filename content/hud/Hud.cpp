/*
 * Builds the game HUD in three independent parts: the top banner with coins, level bar and two
 * buttons, the tab bar with its four sliding panels, and the controls for moving trees. Each part
 * registers the HUD sprites first, creates its objects, and then stores references to them in the
 * component that drives them: Menu, Tab, NotificationCenter, LevelView or MoneyView. Button
 * listeners hold a Ref to their target and do nothing once it is gone. Several pieces start hidden
 * or beyond the screen edge and wait there for those references to be used.
 */
#include "content/hud/Hud.h"

#include <array>
#include <string>

#include "board/LevelView.h"
#include "board/MoneyView.h"
#include "content/board/LockRigs.h"
#include "content/hud/HudLook.h"
#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "engine/anim/Rigs.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Core.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/Menu.h"
#include "shell/NotificationCenter.h"
#include "shell/Tab.h"
#include "shell/TabButtonClick.h"

namespace content::hud {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::UiFactory;
using engine::Vector2;

// BuildPanel repeats this height as a literal 1140, so the two have to change together.
constexpr float kPanelHeight = 1140.0f;

// The cast is unchecked, so pass just objects whose transform is a RectTransform, as those made
// through UiFactory here are.
RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

// Pictures ignore taps by default; callers that need one to catch them, such as the banner and the
// level-up button, switch the raycast target back on. Sliced images stretch their middle and keep
// their corners.
Image& Picture(GameObject& parent, std::string name, const char* sprite, Vector2 size, Vector2 at, bool sliced = false,
               Color tint = Color::White()) {
    Image& image = UiFactory::MakeImage(parent, std::move(name), size, tint, engine::Sprites::Find(sprite), at);
    if (sliced) image.SetType(engine::ImageType::Sliced);
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& Label(GameObject& parent, std::string name, std::string text, int size, Vector2 box, Vector2 at, Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    engine::Text& label = UiFactory::MakeText(parent, std::move(name), std::move(text), size, box, color, alignment, at);
    label.SetBold(true);
    return label;
}

// Anchors `object` to the top or bottom edge of its parent, centred horizontally.
void AnchorToEdge(GameObject& object, bool top, float y) {
    // With both anchors on one edge point, y is an offset from that edge, positive upwards: +70 at
    // the top edge lies above the screen, -110 at the bottom edge below it. The x set earlier is
    // kept.
    RectTransform& rect = RectOf(object);
    const float edge = top ? 1.0f : 0.0f;
    rect.SetAnchors({0.5f, edge}, {0.5f, edge});
    rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
}

// A round amber button with a white icon ("…Button"), bouncing like every kit button.
engine::Button& RoundIconButton(GameObject& parent, std::string name, const char* icon, Vector2 at) {
    // The body is made directly through UiFactory, not Picture, which would switch its taps off.
    // The listener added here plays the bounce alone; callers add their own action to the same
    // onClick.
    Image& body = UiFactory::MakeImage(parent, std::move(name), {128, 128}, Color::White(),
                                       engine::Sprites::Find(kRoundButtonSprite), at);
    Picture(body.gameObject(), "Icon", icon, {76, 76}, {0, 4});
    engine::Button& button = body.gameObject().AddComponent<engine::Button>();
    BaseButton& bounce = body.gameObject().AddComponent<BaseButton>();
    bounce.percentScale = 115;
    button.onClick.AddSceneListener([ref = engine::Ref<BaseButton>(bounce)] {
        if (BaseButton* b = ref.Get()) b->AnimClick();
    });
    return button;
}

void BuildCoinCounter(GameObject& banner, Menu& menu) {
    Image& well = Picture(banner, "CoinCounter", popups::kInsetSprite, {340, 104}, {-320, 4}, true);
    Image& coin = Picture(well.gameObject(), "CoinIcon", popups::kCoinSprite, {92, 92}, {-118, 0});
    // The box spans -60 to 160 inside a well that spans -170 to 170, which leaves 12 units between
    // it and the coin's right edge at -72.
    engine::Text& amount = Label(well.gameObject(), "CoinText", "0", 56, {220, 90}, {50, 0}, popups::palette::Ink,
                                 engine::TextAnchor::MiddleLeft);
    // "501.13k" and wider amounts shrink to fit the well rather than lose their suffix.
    amount.SetResizeTextForBestFit(true);
    // Best fit picks a size between these limits; the upper one equals the label's normal size, so
    // short amounts do not grow.
    amount.SetResizeTextMinSize(28);
    amount.SetResizeTextMaxSize(56);
    // Menu and MoneyView share this one text, and the coin icon beside it serves as the fly
    // target.
    menu.coinFlyTargetObject = coin.gameObject();
    menu.coinFlyTargetText = amount;
    well.gameObject().AddComponent<MoneyView>().coinText = amount;
}

// The level bar: the track (hidden with the text when the bar is full), its fill, the level text,
// and the level-up button that takes their place on a full bar.
void BuildLevelBar(GameObject& banner) {
    GameObject& level = UiFactory::MakeObject(banner, "LevelBar", {330, 104}, {50, 4});
    Picture(level, "Frame", popups::kInsetSprite, {330, 104}, {}, true);
    // Groups the back and the fill so that hiding the one object LevelView knows as progressParent
    // hides both.
    GameObject& track = UiFactory::MakeObject(level, "Track", {290, 34}, {0, -18});
    Picture(track, "Back", kBarFillSprite, {290, 34}, {}, true, Color::Bytes(214, 190, 150));
    Image& fill = Picture(track, "Fill", kBarFillSprite, {290, 34}, {}, false, Color::Bytes(96, 200, 238));
    // The fill amount works on images of type Filled, so the type is set first. An amount of 0.5
    // would show 145 of the 290 units; the bar starts empty.
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    engine::Text& text = Label(level, "LevelText", "Level 1", 38, {290, 50}, {0, 22}, popups::palette::Ink);
    Image& button = Picture(level, "LevelUpButton", popups::kButtonSprite, {320, 96}, {}, true, popups::palette::VideoButton);
    // Picture switched taps off, and without this the button would not receive its clicks.
    button.SetRaycastTarget(true);
    // The rigs have to be registered before the lookup of the level-up rig two lines below.
    board::RegisterLockRigs();
    auto& flourish = UiFactory::MakeObject(button.gameObject(), "Flourish", {10, 10}).AddComponent<engine::SkeletonAnimation>();
    flourish.Initialize(engine::Rigs::Find(board::kLevelUpRig));
    Label(button.gameObject(), "Label", "Level up!", 44, {290, 70}, {0, 4}, Color::White());
    // Starts hidden because it covers nearly the whole bar, text and track included.
    button.gameObject().SetActive(false);
    LevelView& view = level.AddComponent<LevelView>();
    view.levelText = text;
    view.levelUpButton = button.gameObject();
    view.progressParent = track;
    view.progress = fill;
    view.leveUpSkeletonAnimation = flourish;
    button.gameObject().AddComponent<engine::Button>().onClick.AddSceneListener([ref = engine::Ref<LevelView>(view)] {
        if (LevelView* live = ref.Get()) live->OnLevelUpButtonClick();
    });
}

// What differs between the tab buttons; the state is copied to the button's TabButtonClick.
struct TabLook {
    Tab::TabState state;
    const char* name;
    const char* icon;
    const char* title;
};

// The row order is shared by index with kPanelNames, kPanelTitles and the field arrays in
// BuildTabBar, and it also sets the left-to-right order. Moving one row alone would attach a
// button and its badge to the wrong fields.
constexpr std::array<TabLook, 4> kTabs{{
    {Tab::TabState::Tree, "TreeButton", kTreeIconSprite, "Trees"},
    {Tab::TabState::PowerUp, "PowerUpButton", kPowerUpIconSprite, "Boosts"},
    {Tab::TabState::Spin, "SpinButton", kSpinIconSprite, "Spin"},
    {Tab::TabState::SpecialTree, "SpecialTreeButton", kSpecialIconSprite, "Special"},
}};

constexpr std::array<const char*, 4> kPanelNames{"TreePanel", "PowerUpPanel", "SpinPanel", "SpecialTreePanel"};
constexpr std::array<const char*, 4> kPanelTitles{"Trees", "Power-ups", "Lucky Spin", "Special Trees"};

// Inside the card, which spans -570 to 570, the content area runs from -540 to 420, leaving 150
// units at the top for the title.
GameObject& BuildPanel(GameObject& container, const char* name, const char* title) {
    GameObject& panel = UiFactory::MakeObject(container, name, {1040, 1140});
    GameObject& frame = popups::MakeFrame(panel, {1040, 1140}, {0, 0});
    popups::MakeTitle(frame, title);
    // The panel's rows come with its feature; until then the card stays empty.
    UiFactory::MakeObject(frame, "Content", {960, 960}, {0, -60});
    return panel;
}

// Returns the click component and hands the badge back through the reference parameter, so the
// caller can store both. The tile starts with the inactive sprite, and the component gets both
// sprites for switching.
TabButtonClick& BuildTabButton(GameObject& bar, Tab& tab, const TabLook& look, float x, engine::Ref<GameObject>& badge) {
    const engine::Sprite* inactive = engine::Sprites::Find(kTabInactiveSprite);
    Image& tile = UiFactory::MakeImage(bar, look.name, {236, 184}, Color::White(), inactive, {x, 4});
    tile.SetType(engine::ImageType::Sliced);
    Picture(tile.gameObject(), "Icon", look.icon, {124, 124}, {0, 20});
    Label(tile.gameObject(), "Title", look.title, 34, {220, 44}, {0, -60}, Color::White());
    // Made after the icon so that it is drawn over it, near the tile's upper right corner. It is a
    // child of the tile and starts hidden.
    Image& dot = Picture(tile.gameObject(), "Badge", kBadgeSprite, {64, 64}, {92, 70});
    dot.gameObject().SetActive(false);
    badge = dot.gameObject();
    engine::Button& button = tile.gameObject().AddComponent<engine::Button>();
    TabButtonClick& click = tile.gameObject().AddComponent<TabButtonClick>();
    click.state = look.state;
    click.tab = tab;
    click.button = button;
    click.image = tile;
    click.activeSprite = engine::Sprites::Find(kTabActiveSprite);
    click.deactiveSprite = inactive;
    button.onClick.AddSceneListener([ref = engine::Ref<TabButtonClick>(click)] {
        if (TabButtonClick* b = ref.Get()) b->OnClick();
    });
    return click;
}

}  // namespace

// The picture is 40 units larger each way than the nominal banner. Since half the height cancels
// out, its lower edge lies kTopBannerReach + 20 below the top of the canvas, whatever
// kTopBannerHeight is.
void BuildTopBanner(GameObject& canvas, Menu& menu) {
    RegisterHudSprites();
    Image& banner = Picture(canvas, "TopBanner", kBannerSprite, {1080 + 40, kTopBannerHeight + 40}, {}, true);
    banner.SetRaycastTarget(true);  // taps on the banner do not reach the board
    AnchorToEdge(banner.gameObject(), true, kTopBannerHeight / 2 - kTopBannerReach);
    BuildCoinCounter(banner.gameObject(), menu);
    BuildLevelBar(banner.gameObject());
    // The two buttons are 128 wide and 140 apart, which leaves a gap of 12; the right one ends at
    // 504, inside the half width of 540.
    engine::Button& move = RoundIconButton(banner.gameObject(), "MoveTreeButton", kMoveIconSprite, {300, 4});
    engine::Button& setting = RoundIconButton(banner.gameObject(), "SettingButton", kGearIconSprite, {440, 4});
    const engine::Ref<Menu> ref(menu);
    move.onClick.AddSceneListener([ref] {
        if (Menu* m = ref.Get()) m->OnMoveButtonClick();
    });
    setting.onClick.AddSceneListener([ref] {
        if (Menu* m = ref.Get()) m->OnSettingButtonClick();
    });
    menu.topBanner = banner.gameObject();
    menu.moveTreeButton = move;
    menu.settingButton = setting;
}

Tab& BuildTabBar(GameObject& canvas, NotificationCenter& badges) {
    RegisterHudSprites();
    GameObject& bar = UiFactory::MakeObject(canvas, "TabBar", {1080, kTabBarHeight});
    AnchorToEdge(bar, false, 0);
    // With the pivot on the lower edge, y 0 rests the bar on the bottom of the canvas; a centred
    // pivot would leave half of it below.
    RectOf(bar).SetPivot({0.5f, 0.0f});
    RectOf(bar).SetAnchoredPosition({0, 0});
    Tab& tab = bar.AddComponent<Tab>();

    // The panels slide in a container under the bar, drawn behind its buttons.
    GameObject& container = UiFactory::MakeObject(bar, "Container", {1080, kPanelHeight}, {0, -1250});
    // The panels lie on top of each other in the container, and index i must match the Tab fields
    // assigned below: 0 tree, 1 power-up, 2 spin, 3 special tree.
    std::array<GameObject*, 4> panels{};
    for (size_t i = 0; i < panels.size(); ++i) panels[i] = &BuildPanel(container, kPanelNames[i], kPanelTitles[i]);
    tab.treeTabObj = *panels[0];
    tab.powerUpTabObj = *panels[1];
    tab.spinTabObj = *panels[2];
    tab.specialTreeTabObj = *panels[3];
    // Made after the panels, so the one close button is drawn above whichever panel is visible and
    // serves all four. It starts hidden.
    GameObject& closeHolder = UiFactory::MakeObject(container, "CloseHolder", {1000, kPanelHeight - 20});
    popups::KitButton close = popups::MakeCloseButton(closeHolder, {Callback<>(tab, &Tab::OnCloseButtonClick)});
    close.button.gameObject().SetActive(false);
    tab.closeButton = close.button.gameObject();

    // Made after the container and before the tiles, so it covers a panel sliding behind the bar
    // but not the buttons. As a raycast target it keeps taps between the tiles from reaching what
    // lies behind.
    Image& back = Picture(bar, "Background", kTabBarSprite, {1120, kTabBarHeight + 40}, {0, -14}, true);
    back.SetRaycastTarget(true);
    // Pointers to the fields let the loop fill them by index, in the row order of kTabs.
    std::array<engine::Ref<GameObject>*, 4> badgeFields{&badges.treeNotificationObject, &badges.powerupNotificationObject,
                                                       &badges.spinNotificationObject, &badges.specialTreeNotificationObject};
    std::array<engine::Ref<TabButtonClick>*, 4> buttonFields{&tab.treeButton, &tab.powerUpButton, &tab.spinButton,
                                                             &tab.specialTreeButton};
    for (size_t i = 0; i < kTabs.size(); ++i) {
        // Centres fall at -396, -132, 132 and 396. Tiles 236 wide leave gaps of 28, and the outer
        // edges at 514 stay inside the bar's half width of 540.
        TabButtonClick& click = BuildTabButton(bar, tab, kTabs[i], -396.0f + 264.0f * static_cast<float>(i), *badgeFields[i]);
                *buttonFields[i] = click;
    }
    tab.containerRect = RectOf(container);
    // Measured from the bar's centre: half the bar plus half the panel puts the container's lower
    // edge exactly on the bar's upper edge. At its starting y of -1250 the container's top is at
    // -680, below the bar.
    tab.shownPos = {0, kTabBarHeight / 2 + kPanelHeight / 2};
    return tab;
}

// The hint and the Done button stay active but are parked off the canvas, while the box button is
// at its place but hidden. Menu receives all three.
void BuildMoveTreesControls(GameObject& canvas, Menu& menu) {
    RegisterHudSprites();
    // At 70 above the top edge and 120 tall, its lower edge stays 10 units out of view.
    Image& hint = Picture(canvas, "DragAndDropImage", popups::kRibbonSprite, {760, 120}, {}, true);
    AnchorToEdge(hint.gameObject(), true, 70);
    Label(hint.gameObject(), "Text", "Drag a tree to move it", 44, {700, 90}, {0, 4}, Color::White());
    popups::KitButton done =
        popups::MakePrimaryButton(canvas, "Done", {0, 0}, {Callback<>(menu, &Menu::OnDoneButtonClick)}, {420, 150}, "DoneButton");
    // Half of the 150 height reaches up from -110 to -35, so the button is wholly below the
    // canvas.
    AnchorToEdge(done.button.gameObject(), false, -110);
    engine::Button& box = RoundIconButton(canvas, "BoxTreeButton", kBoxIconSprite, {0, 0});
    AnchorToEdge(box.gameObject(), false, 128);
    // AnchorToEdge kept the x of 0, so the position is set again to move the button to the right.
    RectOf(box.gameObject()).SetAnchoredPosition({390, 128});
    // Besides being inactive it has no size, so showing it takes both activating it and scaling it
    // up.
    box.transform().SetLocalScale({0, 0, 1});
    box.gameObject().SetActive(false);
    menu.dragAndDropImage = hint.gameObject();
    menu.doneButton = done.button.gameObject();
    menu.boxTreeButton = box.gameObject();
}

}  // namespace content::hud
