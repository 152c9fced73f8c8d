/*
 * Builds the ad card, the banner, the toast and the exit dialog of the desktop device. Each Build
 * function puts its objects under the canvas, stores in the AdStandInView the handles the view
 * needs later, and ends by switching its root off, so every part starts hidden. The listeners on
 * the card and the dialog keep no state of their own: they reach the DesktopDevice through the
 * object's world and pass the press on. Panels, labels and buttons come from the shared Make
 * helpers.
 */
#include "content/ads/AdPieces.h"

#include "content/ads/AdLook.h"
#include "content/ads/AdStandInView.h"
#include "content/popups/PopupLook.h"
#include "engine/core/World.h"
#include "engine/device/DesktopDevice.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace content::ads {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::UiFactory;
using engine::Vector2;

// The cast is unchecked, so the object must have a RectTransform as its transform; the callers
// here pass objects made by UiFactory.
engine::RectTransform& RectOf(GameObject& object) { return static_cast<engine::RectTransform&>(object.transform()); }

Image& Icon(GameObject& parent, const char* sprite, Vector2 size, Vector2 position) {
    Image& icon = UiFactory::MakeImage(parent, "Icon", size, Color::White(), engine::Sprites::Find(sprite), position);
    // Decoration must not take taps meant for what lies behind it, and the kept aspect fits the
    // sprite into the size box without distortion.
    icon.SetRaycastTarget(false);
    icon.SetPreserveAspect(true);
    return icon;
}

GameObject& AdBadge(GameObject& parent, Vector2 position) {
    Image& badge = MakeRounded(parent, "AdBadge", {96, 56}, palette::Badge, position);
    badge.SetRaycastTarget(false);
    MakeBold(badge.gameObject(), "Label", "Ad", 34, {90, 50}, palette::Ink, {0, 2});
    return badge.gameObject();
}

// The made-up game the ad sells: sky, a meadow, a glowing blossom, its name and stars.
void BuildCreative(GameObject& card) {
    Image& sky = UiFactory::MakeImage(card, "Creative", {840, 860}, palette::Sky, nullptr, {0, 150});
    sky.SetRaycastTarget(false);
    GameObject& creative = sky.gameObject();
    // The band reaches 300 + 130 = 430 and the meadow -305 - 125 = -430, half the creative's
    // height of 860, so both end flush with its edges. A change of that height means moving them
    // too.
    UiFactory::MakeImage(creative, "SkyBand", {840, 260}, palette::SkyDeep, nullptr, {0, 300}).SetRaycastTarget(false);
    UiFactory::MakeImage(creative, "Meadow", {840, 250}, palette::Meadow, nullptr, {0, -305}).SetRaycastTarget(false);
    UiFactory::MakeImage(creative, "Glow", {520, 520}, content::popups::palette::Glow,
                         engine::Sprites::Find(content::popups::kGlowSprite), {0, 150})
        .SetRaycastTarget(false);
    Icon(creative, content::popups::kLeafSprite, {300, 300}, {0, 150});
    MakeBold(creative, "AppName", kAdAppName, 96, {800, 120}, Color::White(), {0, -40});
    Text& tagline = UiFactory::MakeText(creative, "Tagline", kAdTagline, 42, {800, 70}, Color::White(),
                                        engine::TextAnchor::MiddleCenter, {0, -125});
    tagline.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    MakeBold(creative, "Stars", "4.8  \xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85   Free", 44,
             {800, 70}, palette::Ink, {0, -330});
}

// Looked up at the moment of the press, so the listeners need not hold a pointer to the network.
engine::DesktopAdNetwork& NetworkOf(const GameObject& object) {
    return object.world().GetSystem<engine::DesktopDevice>().ads();
}

}  // namespace

Image& MakeRounded(GameObject& parent, std::string name, Vector2 size, Color color, Vector2 position) {
    // Registers the popup kit's sprites before the lookup by name below. It runs for every panel,
    // so callers need no setup step of their own.
    content::popups::RegisterPopupKitSprites();
    Image& image = UiFactory::MakeImage(parent, std::move(name), size, color,
                                        engine::Sprites::Find(content::popups::kButtonSprite), position);
    // Slicing stretches the middle and keeps the corners in shape, which lets one sprite serve
    // both a 96 by 56 badge and a 920 by 1480 card.
    image.SetType(engine::ImageType::Sliced);
    return image;
}

Text& MakeBold(GameObject& parent, std::string name, std::string text, int fontSize, Vector2 size, Color color,
               Vector2 position) {
    Text& label = UiFactory::MakeText(parent, std::move(name), std::move(text), fontSize, size, color,
                                      engine::TextAnchor::MiddleCenter, position);
    label.SetBold(true);
    label.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    return label;
}

engine::Button& MakePillButton(GameObject& parent, std::string name, std::string label, Vector2 size, Color color,
                               Vector2 position) {
    Image& body = MakeRounded(parent, std::move(name), size, color, position);
    // The font size follows the button's height, cut to a whole number: 96 gives 36 and 130 gives
    // 49.
    MakeBold(body.gameObject(), "Label", std::move(label), static_cast<int>(size.y * 0.38f), size, Color::White(), {0, 4});
    // The button shares the object of its body image, which stays a raycast target, unlike the
    // decorative panels, so that it can receive the press.
    return body.gameObject().AddComponent<engine::Button>();
}

void BuildAdCard(GameObject& canvas, AdStandInView& view) {
    Image& backdrop = UiFactory::MakeImage(canvas, "AdCard", {0, 0}, palette::Backdrop);
    UiFactory::Stretch(RectOf(backdrop.gameObject()));  // catches every tap while the ad shows
    GameObject& root = backdrop.gameObject();
    GameObject& card = MakeRounded(root, "Card", {920, 1480}, palette::Card, {0, 20}).gameObject();
    BuildCreative(card);
    AdBadge(card, {-370, 660});
    view.cardHeadline = MakeBold(card, "Headline", "Sponsored video", 40, {520, 60}, palette::SoftInk, {-60, 660});

    // Starts as a pill with an empty label, then its sprite is replaced. The type goes back to
    // Simple because slicing would distort a picture, and the white tint leaves the sprite's
    // colours unchanged.
    engine::Button& close = MakePillButton(card, "CloseButton", "", {112, 112}, Color::White(), {376, 660});
    close.gameObject().GetComponent<Image>()->SetSprite(engine::Sprites::Find(content::popups::kCloseSprite));
    close.gameObject().GetComponent<Image>()->SetType(engine::ImageType::Simple);
    // Holds a Ref and tests it, so a press after the root is gone does nothing. The listener does
    // not hide the card itself; it just tells the network to close.
    close.onClick.AddSceneListener([ref = engine::Ref<GameObject>(root)] {
        if (GameObject* object = ref.Get()) NetworkOf(*object).Close();
    });
    view.closeButton = close.gameObject();
    // Same size and place as the close button, with a handle for each, so the view can show one
    // where the other was. Move both together.
    Image& timer = MakeRounded(card, "TimerBadge", {112, 112}, palette::Track, {376, 660});
    timer.SetRaycastTarget(false);
    view.timerBadge = timer.gameObject();
    view.timerBadgeText = MakeBold(timer.gameObject(), "Seconds", "5", 50, {100, 100}, palette::Ink, {0, 2});

    UiFactory::MakeImage(card, "Track", {840, 22}, palette::Track, nullptr, {0, -300}).SetRaycastTarget(false);
    // Has the size and position of the track, so a full bar covers it exactly. Being filled from
    // the left, it can grow through its fill amount without being resized.
    Image& fill = UiFactory::MakeImage(card, "Progress", {840, 22}, palette::Progress, nullptr, {0, -300});
    fill.SetRaycastTarget(false);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillOrigin(engine::FillOrigin::Left);
    view.progress = fill;
    view.countdown = MakeBold(card, "Countdown", "", 50, {840, 80}, palette::Ink, {0, -390});

    engine::Button& install = MakePillButton(card, "InstallButton", "Install now", {600, 150}, palette::Install, {0, -560});
    // Reports the click to the network and leaves the card as it is.
    install.onClick.AddSceneListener([ref = engine::Ref<GameObject>(root)] {
        if (GameObject* object = ref.Get()) NetworkOf(*object).Click();
    });
    // The view gets the backdrop, not the inner panel, so one switch shows or hides both. While it
    // is off, the stretched backdrop blocks no taps.
    view.card = root;
    root.SetActive(false);
}

void BuildBanner(GameObject& canvas, AdStandInView& view) {
    Image& strip = UiFactory::MakeImage(canvas, "Banner", {0, 160}, palette::Card);
    engine::RectTransform& rect = RectOf(strip.gameObject());
    // The anchors span the parent's bottom edge, so a width delta of 0 means the full width. Both
    // anchors have y 0, which makes 160 the plain height, and the pivot at the bottom lets the
    // strip grow upward from the edge.
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, 160});
    rect.SetAnchoredPosition({0, 0});
    GameObject& banner = strip.gameObject();
    Image& line = UiFactory::MakeImage(banner, "TopLine", {1080, 4}, palette::Track, nullptr, {0, -2});
    line.SetRaycastTarget(false);
    line.rectTransform()->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});  // the strip's height follows the screen
    AdBadge(banner, {-476, 48});
    Image& tile = MakeRounded(banner, "AppIcon", {112, 112}, palette::Sky, {-340, -6});
    tile.SetRaycastTarget(false);
    Icon(tile.gameObject(), content::popups::kLeafSprite, {84, 84}, {0, 0});
    Text& name = UiFactory::MakeText(banner, "AppName", kAdAppName, 46, {480, 60}, palette::Ink,
                                     engine::TextAnchor::MiddleLeft, {-40, 24});
    name.SetBold(true);
    UiFactory::MakeText(banner, "Tagline", "Free garden puzzle", 36, {480, 50}, palette::SoftInk,
                        engine::TextAnchor::MiddleLeft, {-40, -30});
    engine::Button& open = MakePillButton(banner, "OpenButton", "Open", {200, 96}, palette::Install, {400, 0});
    open.onClick.AddSceneListener([] {});
    view.banner = banner;
    banner.SetActive(false);
}

void BuildToast(GameObject& canvas, AdStandInView& view) {
    Image& pill = MakeRounded(canvas, "Toast", {760, 110}, palette::Toast, {0, -560});
    pill.SetRaycastTarget(false);
    // Empty until the view writes a message through this handle; the pill has its own handle for
    // showing and hiding.
    view.toastText = UiFactory::MakeText(pill.gameObject(), "Text", "", 42, {720, 100}, Color::White(),
                                         engine::TextAnchor::MiddleCenter, {0, 2});
    view.toast = pill.gameObject();
    pill.gameObject().SetActive(false);
}

void BuildExitDialog(GameObject& canvas, AdStandInView& view) {
    Image& backdrop = UiFactory::MakeImage(canvas, "ExitDialog", {0, 0}, palette::Backdrop);
    // Covers the whole canvas, so taps beside the dialog land on the backdrop and not on what is
    // behind it.
    UiFactory::Stretch(RectOf(backdrop.gameObject()));
    GameObject& root = backdrop.gameObject();
    GameObject& card = MakeRounded(root, "Card", {820, 520}, palette::Card).gameObject();
    MakeBold(card, "Title", "Quit the game?", 64, {760, 100}, palette::Ink, {0, 140});
    UiFactory::MakeText(card, "Hint", "Y: yes    N: no", 36, {760, 60}, palette::SoftInk,
                        engine::TextAnchor::MiddleCenter, {0, 50});
    // One pass per answer. The buttons are 300 wide and centred at -170 and 170, so their inner
    // edges lie at -20 and 20, a gap of 40.
    for (const bool yes : {true, false}) {
        engine::Button& button = MakePillButton(card, yes ? "YesButton" : "NoButton", yes ? "Yes" : "No", {300, 130},
                                                yes ? palette::Install : palette::SoftInk, {yes ? -170.0f : 170.0f, -120});
        // The answer is captured by value, so each button keeps that of its own pass; a reference
        // to the loop variable would dangle once the pass ends.
        button.onClick.AddSceneListener([ref = engine::Ref<GameObject>(root), yes] {
            if (GameObject* object = ref.Get()) object->world().GetSystem<engine::DesktopDevice>().exitDialog().Answer(yes);
        });
    }
    // Again the handle is the backdrop, so card, buttons and dimming appear and vanish as one.
    view.exitDialog = root;
    root.SetActive(false);
}

}  // namespace content::ads
