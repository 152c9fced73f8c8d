/*
 * Builds the bonus popups and the flying coin as object trees under a given root, and wires the
 * scene that uses them. A builder first adds the popup component, then stores the made buttons,
 * texts and images in its fields and binds the clicks to its methods, so the popup's logic never
 * has to build its own view. Registration ties the builders to template paths, and the scene setup
 * registers them before it creates the coin layer and the opener.
 */
#include "content/popups/BonusPopupTemplates.h"

#include "board/BonusPopupOpener.h"
#include "board/LevelUpBonusPopUp.h"
#include "board/TreeGrownPopup.h"
#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "engine/assets/Templates.h"
#include "engine/core/Core.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "framework/FlyViewManager.h"
#include "shell/Menu.h"
#include "shell/RateController.h"

namespace content::popups {
namespace {

using engine::GameObject;
using engine::Color;
using engine::UiFactory;

// Seconds the card stays after a collect before it fades: long enough for the coins to land
// before anything that follows the popup (an interstitial) covers the screen.
constexpr float kWaitBeforeFade = 1.0f;

// What both cards share; returns the frame.
GameObject& BuildBonusCard(GameObject& root, BonusPopup& popup, const char* title, const char* body, const char* icon) {
    // Works on the BonusPopup base alone, so the same buttons and callbacks serve both popups. The
    // component must already be on the root, because its fields are filled here.
    popup.waitTimeBeforeFade = kWaitBeforeFade;
    GameObject& frame = MakeFrame(root, {860, 1020}, {0, 200});  // high enough for the gift offer to clear a banner
    MakeTitle(frame, title);
    MakeIcon(frame, icon, {260, 260}, {0, 270});
    MakeBodyText(frame, body, {0, 70});
    popup.earningText = MakeAmountText(frame, "0", {0, -90});
    // The popup keeps the button's game object rather than the kit's wrapper, so it can handle the
    // video button as a whole.
    popup.videoButton = MakeVideoButton(frame, "Collect x3", {0, -260},
                                        {Callback<>(popup, &BonusPopup::OnWatchVideoX3Completed)})
                            .button.gameObject();
    MakePrimaryButton(frame, "Collect", {0, -430}, {Callback<>(popup, &BonusPopup::Collect)});
    return frame;
}

// Measured from their centres, the card ends at 200 - 510 = -310 and the offer starts at -480 +
// 150 = -330, which leaves a gap of 20 units. Moving or resizing either one needs the other
// checked.
void BuildGiftOffer(GameObject& root, LevelUpBonusPopUp& popup) {
    engine::Image& offer = UiFactory::MakeImage(root, "GiftOffer", {760, 300}, Color::White(),
                                                engine::Sprites::Find(kFrameSprite), {0, -480});
    // The panel itself takes no taps; the gift button on it has its own click target.
    offer.SetRaycastTarget(false);
    popup.bg2 = offer.gameObject();
    MakeIcon(offer.gameObject(), kLeafSprite, {170, 170}, {-250, 0});
    MakeBodyText(offer.gameObject(), "A gift tree\nfor one video!", {20, 60}, {420, 120});
    KitButton gift = MakeVideoButton(offer.gameObject(), "Get tree", {70, -60},
                                     {Callback<>(popup, &LevelUpBonusPopUp::OnSpecialRewardClick)}, {420, 120}, "GiftButton");
    popup.btnSpecialReward = gift.button.GetComponent<engine::Image>();
    // The result of Find is used unchecked, so the kit's video button must keep a child named
    // "PlayIcon".
    popup.iconAdsSpecialReward = gift.button.gameObject().transform().Find("PlayIcon")->gameObject().GetComponent<engine::Image>();
    // The offer's off look (after the gift was taken): a recessed well and a leaf in place of the
    // play mark; the scene's on look is the amber pill with its play mark.
    popup.spriteSpecialRewardOn = engine::Sprites::Find(kButtonSprite);
    popup.spriteIconAdsSpecialRewardOn = engine::Sprites::Find(kPlayVideoSprite);
    popup.btnSpecialReward->SetSprite(engine::Sprites::Find(kInsetSprite));
    popup.iconAdsSpecialReward->SetSprite(engine::Sprites::Find(kLeafSprite));
    // Hidden only once it is complete, so showing the offer later takes no more building; bg2 is
    // the popup's handle on it.
    offer.gameObject().SetActive(false);
}

}  // namespace

void BuildTreeGrownPopup(GameObject& root) {
    TreeGrownPopup& popup = root.AddComponent<TreeGrownPopup>();
    BuildBonusCard(root, popup, "Tree Grown!", "Your tree has grown.\nHere is your harvest.", kLeafSprite);
}

// The card goes in first and the offer second, both directly under the root, so the offer is the
// later sibling and is not part of the frame.
void BuildLevelUpBonusPopup(GameObject& root) {
    LevelUpBonusPopUp& popup = root.AddComponent<LevelUpBonusPopUp>();
    BuildBonusCard(root, popup, "Level Up!", "The air is cleaner.\nYour level-up bonus:", kCoinSprite);
    BuildGiftOffer(root, popup);
}

void BuildFlyCoin(GameObject& root) {
    UiFactory::MakeImage(root, "Coin", {90, 90}, Color::White(), engine::Sprites::Find(kCoinSprite)).SetRaycastTarget(false);
}

void RegisterBonusPopups(engine::Templates& templates) {
    // The builders look their sprites up by name, so the kit's sprites are registered before any
    // template can be built.
    RegisterPopupKitSprites();
    templates.Register(TreeGrownPopup::Path, engine::Prefab{"TreeGrownPopup", BuildTreeGrownPopup});
    templates.Register(LevelUpBonusPopUp::Path, engine::Prefab{"LevelUpBonusPopup", BuildLevelUpBonusPopup});
}

void InstallBonusRewards(engine::World& world, GameObject& popupCanvas, BaseScene& scene, Menu& menu) {
    RegisterBonusPopups(world.templates());
    GameObject& flyLayer = UiFactory::MakeSortingCanvas(popupCanvas, "FlyAnim", "FlyAnim", 0);
    // The cast is unchecked and relies on the canvas object having a RectTransform.
    UiFactory::Stretch(static_cast<engine::RectTransform&>(flyLayer.transform()));
    FlyViewManager& fly = flyLayer.AddComponent<FlyViewManager>();
    // The coin is handed over as a prefab directly and needs no template path.
    fly.flyObj = engine::Prefab{kFlyCoinName, BuildFlyCoin};

    BonusPopupOpener& opener = world.CreateObject("BonusPopupOpener").AddComponent<BonusPopupOpener>();
    opener.baseScene = scene;
    // The target may be empty; then coinFlyTarget keeps its default and the rest of the setup
    // still runs.
    if (GameObject* target = menu.coinFlyTargetObject.Get()) opener.coinFlyTarget = target->transform();
    opener.coinFlyText = menu.coinFlyTargetText;
    // A controller is created only when there is no instance yet; an existing one is left as it
    // is, with the baseScene it already has.
    if (!RateController::instance) world.CreateObject("RateController").AddComponent<RateController>().baseScene = scene;
}

}  // namespace content::popups
