/*
 * Builds the power-up list and the effect indicators of the HUD, and wires their widgets to the
 * feature components. BuildPowerUpPanel creates the manager first and then the rows, because
 * BuildRow adds the use buttons to the manager while it runs. A row's view receives references to
 * its texts, images and upgrade button; the use button gets a PowerUpRemainer of its own.
 * BuildEffectIndicators is independent of the panel and fills a separate manager with one hidden
 * indicator for each timed effect.
 */
#include "content/features/PowerUpPanel.h"

#include <array>
#include <string>

#include "content/features/FeatureLook.h"
#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "features/powerups/PowerUpActivator.h"
#include "features/powerups/PowerUpActivatorManager.h"
#include "features/powerups/PowerUpItemView.h"
#include "features/powerups/PowerUpRemainer.h"
#include "features/powerups/PowerUpVideo.h"
#include "features/powerups/PowerUpViewManager.h"

namespace content::features {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::TextAnchor;
using engine::UiFactory;
using popups::ButtonAction;

constexpr float kRowWidth = 940;
constexpr float kRowHeight = 196;
constexpr float kRowTop = 360;
// Rows are 196 high and 208 apart, so 12 units separate them, and their centres fall at 360, 152,
// -56 and -264.
constexpr float kRowStep = 208;
// Dark wood rows, so the level's and the descriptions' light highlight colours read well.
constexpr Color kOddRow = Color::Bytes(112, 76, 48);
constexpr Color kEvenRow = Color::Bytes(96, 64, 40);
constexpr Color kCaption = Color::White();
constexpr Color kCaptionOff = Color::Bytes(250, 246, 238);

Text& MakeLeftText(GameObject& parent, const char* name, int size, engine::Vector2 box, engine::Vector2 at, Color color) {
    Text& text = UiFactory::MakeText(parent, name, "", size, box, color, TextAnchor::MiddleLeft, at);
    return text;
}

// The image remains a raycast target, unlike the pictures laid on top of the chips.
Image& MakeChip(GameObject& parent, const char* name, const char* sprite, engine::Vector2 size, engine::Vector2 at) {
    Image& chip = UiFactory::MakeImage(parent, name, size, Color::White(), engine::Sprites::Find(sprite), at);
    chip.SetType(engine::ImageType::Sliced);
    return chip;
}

// Moves and resizes a kit button's label together with its drop shadow.
void PlaceLabel(const popups::KitButton& made, engine::Vector2 position, int fontSize) {
    made.label->SetFontSize(fontSize);
    made.label->rectTransform()->SetAnchoredPosition(position);
    // The shadow is found by its object name. If the kit button has none, the label alone is
    // moved; otherwise the shadow gets the same font size and stays 3 units below the label, so
    // the two do not drift apart.
    if (GameObject* shadow = made.button.gameObject().Find("LabelShadow")) {
        if (Text* text = shadow->GetComponent<Text>()) {
            text->SetFontSize(fontSize);
            text->rectTransform()->SetAnchoredPosition(position + engine::Vector2{0, -3});
        }
    }
}

// The upgrade button: "Upgrade" over the coin and the price, on a chip that greys out when the
// balance cannot pay.
void BuildUpgradeButton(GameObject& row, PowerUpItemView& view) {
    popups::KitButton made = popups::MakePrimaryButton(
        row, "Upgrade", {318, 40},
        ButtonAction{Callback<>(view, &PowerUpItemView::OnUpgradeButtonClick), &SoundManager::PlaySoundButtonUpgrade},
        {252, 104}, "UpgradeButton");
    // The kit's look is replaced by the chip, and white leaves the sprite's own colours untouched.
    // The pointer is used unchecked, so the kit button must carry an Image on its own object.
    Image* pill = made.button.gameObject().GetComponent<Image>();
    pill->SetSprite(engine::Sprites::Find(kUseReadySprite));
    pill->SetColor(Color::White());
    PlaceLabel(made, {0, 24}, 30);
    Image& coin = UiFactory::MakeImage(made.button.gameObject(), "Coin", {40, 40}, Color::White(),
                                       engine::Sprites::Find(popups::kCoinSprite), {-78, -20});
    coin.SetRaycastTarget(false);
    Text& price = UiFactory::MakeText(made.button.gameObject(), "Price", "0", 34, {170, 46}, kCaption, TextAnchor::MiddleCenter, {18, -20});
    price.SetBold(true);
    // The view gets both the widgets and the two looks it can switch between. The button is built
    // in its affordable look, with "0" as the price.
    view.upgradeButton = made.button;
    view.upgradeButtonImage = *pill;
    view.upgradeTittleText = *made.label;
    view.upgradeText = price;
    view.upgradeIcon = coin;
    view.canUpgradeImage = engine::Sprites::Find(kUseReadySprite);
    view.canNotUpgradeImage = engine::Sprites::Find(kUseChargingSprite);
    view.canUpgradeColor = kCaption;
    view.canNotUpgradeColor = kCaptionOff;
}

PowerUpRemainer& BuildUseButton(GameObject& row, PowerUpType kind) {
    // No action is passed, because the PowerUpRemainer that handles the press is added to the
    // button itself and cannot exist before it. It is hooked up a few lines below, to the callback
    // for the finished bounce, so the power-up is used after the animation and not on the press.
    popups::KitButton made = popups::MakePrimaryButton(row, "Use", {318, -56}, {}, {252, 80}, "UseButton");
    Image* chip = made.button.gameObject().GetComponent<Image>();
    chip->SetSprite(engine::Sprites::Find(kUseReadySprite));
    chip->SetColor(Color::White());
    PlaceLabel(made, {0, 4}, 34);
    PowerUpRemainer& remainer = made.button.gameObject().AddComponent<PowerUpRemainer>();
    made.bounce.completedAnimCallback.AddSceneListener([ref = engine::Ref<PowerUpRemainer>(remainer)] {
        // The callback holds a Ref, and nothing happens if the component is gone by the time the
        // bounce ends.
        if (PowerUpRemainer* live = ref.Get()) live->Use();
    });
    remainer.type = kind;
    remainer.thisButton = made.button;
    remainer.icon = *chip;
    remainer.readySprite = engine::Sprites::Find(kUseReadySprite);
    remainer.remainingSprite = engine::Sprites::Find(kUseChargingSprite);
    // A child of the row, not of the button, and right-aligned: its box ends at 82 + 100 = 182,
    // just left of the button, whose edge is at 318 - 126 = 192.
    Text& countdown = UiFactory::MakeText(row, "Remaining", "00:00:00", 34, {200, 50}, popups::palette::Glow,
                                          TextAnchor::MiddleRight, {82, -70});
    countdown.SetBold(true);
    remainer.remainingText = countdown;
    return remainer;
}

// The rows follow the definitions asset: Miracle Rain, Anti Bug, Be Like Bee (each with its use
// button), then the Scarecrow, which has none.
constexpr size_t kRowCount = 4;
// The index into this array is the row index, so its order must match the order of the rows. Rows
// at or past its end get no use button: with 3 kinds and 4 rows, that is row 3.
constexpr std::array<PowerUpType, 3> kUseButtonKinds{PowerUpType::MiracleRain, PowerUpType::AntiBug, PowerUpType::BeLikeBee};

PowerUpItemView& BuildRow(GameObject& content, size_t index, PowerUpViewManager& manager) {
    const float y = kRowTop - kRowStep * static_cast<float>(index);
    // The temporary string lives until the end of this statement, so the pointer from c_str() is
    // good for the call and must not be kept.
    Image& background = MakeChip(content, ("Row" + std::to_string(index)).c_str(), kRowSprite, {kRowWidth, kRowHeight}, {0, y});
    GameObject& row = background.gameObject();
    PowerUpItemView& view = row.AddComponent<PowerUpItemView>();
    // Each row starts with the Miracle Rain icon and empty texts, whatever its index. The
    // references handed to the view are what lets it show its own power-up.
    Image& icon = popups::MakeIcon(row, "PowerUp_MiracleRain", {150, 150}, {-372, 0}, false);
    view.icon = icon;
    Text& name = MakeLeftText(row, "Name", 42, {330, 56}, {-100, 56}, popups::palette::Cream);
    name.SetBold(true);
    view.nameText = name;
    Text& level = MakeLeftText(row, "Level", 36, {150, 56}, {120, 56}, Color::White());
    level.SetBold(true);
    view.levelText = level;
    // The line sits high enough to leave the recharge countdown its own line below it.
    Text& description = MakeLeftText(row, "Description", 28, {440, 96}, {-70, -8}, popups::palette::CreamShade);
    view.descriptionText = description;
    BuildUpgradeButton(row, view);
    // Appended in row order, so for the first three rows the same index finds both the view in
    // listPowerupViews and its remainer here.
    if (index < kUseButtonKinds.size()) manager.powerUpRemainer.emplace_back(BuildUseButton(row, kUseButtonKinds[index]));
    return view;
}

}  // namespace

PowerUpViewManager& BuildPowerUpPanel(GameObject& controllerParent, GameObject& content) {
    RegisterFeatureSprites();
    // The controller stays active while the panel is hidden: the power-ups call its hooks at any time.
    PowerUpViewManager& manager = UiFactory::MakeObject(controllerParent, "PowerUpViewManager").AddComponent<PowerUpViewManager>();
    manager.oddColor = kOddRow;
    manager.evenColor = kEvenRow;
    for (size_t i = 0; i < kRowCount; ++i) manager.listPowerupViews.emplace_back(BuildRow(content, i, manager));

    // Placed where a fifth row would go, moved up by 40: 360 - 832 + 40 = -432. Being 120 high it
    // starts at -372, 10 units below the last row. Its handler is attached afterwards, for the
    // same reason as on the use buttons.
    popups::KitButton video = popups::MakeVideoButton(content, "Refill all boosts", {0, kRowTop - kRowStep * 4 + 40}, {},
                                                      {600, 120}, "RefillVideo");
    PowerUpVideo& refill = video.button.gameObject().AddComponent<PowerUpVideo>();
    video.bounce.completedAnimCallback.AddSceneListener([ref = engine::Ref<PowerUpVideo>(refill)] {
        if (PowerUpVideo* live = ref.Get()) live->OnWatchVideoClick();
    });
    manager.watchVideoButton = video.button;
    return manager;
}

PowerUpActivatorManager& BuildEffectIndicators(GameObject& hudRoot) {
    RegisterFeatureSprites();
    // The manager sits on this parent, which stays active while the single indicators below it are
    // switched off.
    GameObject& row = UiFactory::MakeObject(hudRoot, "EffectIndicators", {480, 130}, {-280, 640});
    PowerUpActivatorManager& manager = row.AddComponent<PowerUpActivatorManager>();
    constexpr std::array<std::pair<PowerUpType, const char*>, 3> kinds{{{PowerUpType::MiracleRain, "PowerUp_MiracleRain"},
                                                                         {PowerUpType::AntiBug, "PowerUp_AntiBug"},
                                                                         {PowerUpType::BeLikeBee, "PowerUp_BeLikeBee"}}};
    // Holders are 124 wide and 150 apart, at -160, -10 and 140, which leaves 26 between
    // neighbours.
    float x = -160;
    for (const auto& [kind, sprite] : kinds) {
        GameObject& holder = UiFactory::MakeObject(row, std::string("Indicator") + sprite, {124, 124}, {x, 0});
        x += 150;
        UiFactory::MakeImage(holder, "Back", {124, 124}, Color(0, 0, 0, 0.35f), engine::Sprites::Find(kIndicatorRingSprite))
            .SetRaycastTarget(false);
        UiFactory::MakeImage(holder, "Icon", {112, 112}, Color::White(), engine::Sprites::Find(sprite)).SetRaycastTarget(false);
        // The elapsed share darkens the icon clockwise, so the bright part drains as the effect runs.
        Image& elapsed = UiFactory::MakeImage(holder, "Elapsed", {112, 112}, Color(0.05f, 0.1f, 0.05f, 0.62f),
                                              engine::Sprites::Find(kIndicatorRingSprite));
        elapsed.SetType(engine::ImageType::Filled);
        elapsed.SetFillMethod(engine::FillMethod::Radial360);
        elapsed.SetFillOrigin(engine::FillOrigin::Top);
        elapsed.SetFillClockwise(true);
        // Nothing has elapsed at the start, so the icon is fully bright. The fill then grows
        // clockwise from the top.
        elapsed.SetFillAmount(0);
        elapsed.SetRaycastTarget(false);
        PowerUpActivator& indicator = holder.AddComponent<PowerUpActivator>();
        indicator.type = kind;
        indicator.progressImage = elapsed;
        manager.powerupActivators.emplace_back(indicator);
        // Hidden once its type, image and place in the manager's list are set, so an indicator is
        // complete before it can be shown.
        holder.SetActive(false);
    }
    return manager;
}

}  // namespace content::features
