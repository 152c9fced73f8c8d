/*
 * Builds the popup that shows a spin reward and registers it as a template. The builder fixes the
 * layout and stores the parts that vary with the reward in the SpinRewardPopup component. That
 * component is added first, since the description builder and both claim buttons need it.
 */
#include "content/popups/SpinRewardPopupTemplate.h"

#include "content/features/FeatureLook.h"
#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "content/popups/RewardDescriptions.h"
#include "engine/assets/Templates.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "features/spin/SpinRewardPopup.h"

namespace content::popups {
namespace {

using engine::Color;
using engine::GameObject;
using engine::UiFactory;

void BuildSpinRewardPopup(GameObject& root) {
    features::RegisterFeatureSprites();
    SpinRewardPopup& popup = root.AddComponent<SpinRewardPopup>();
    GameObject& frame = MakeFrame(root, {860, 1080});
    popup.tittleText = MakeTitle(frame, "Reward");

    engine::Image& glow = UiFactory::MakeImage(frame, "RewardGlow", {440, 440}, palette::Glow, engine::Sprites::Find(kGlowSprite), {0, 230});
    glow.SetRaycastTarget(false);
    popup.rewardGlow = glow.gameObject();
    // Glow, card frame and picture share the centre {0, 230} and are made from back to front. The
    // 200 wide picture leaves 25 on each side inside the 250 wide card frame, which starts hidden.
    GameObject& card = UiFactory::MakeImage(frame, "CardFrame", {250, 320}, palette::Gold.WithAlpha(0.6f), engine::Sprites::Find(kInsetSprite),
                                            {0, 230}).gameObject();
    card.SetActive(false);
    popup.cardRewardImageObj = card;
    // Made without a sprite, as the template knows no reward yet; the popup reaches the image
    // through rewardImage.
    engine::Image& picture = UiFactory::MakeImage(frame, "RewardImage", {200, 200}, Color::White(), nullptr, {0, 230});
    picture.SetRaycastTarget(false);
    popup.rewardImage = picture;

    RewardDescriptions::Build(frame, popup, {{700, 260}, {0, -60}, {0, -40}, 520, false, false});  // its amount clear of Claim x2

    MakePrimaryButton(frame, "Claim", {0, -420}, {Callback<>(popup, &SpinRewardPopup::OnClaim), kSilent}, {520, 140}, "ClaimButton");
    // Centres 160 apart and heights of 140 leave a gap of 20 to the Claim button.
    KitButton video = MakeVideoButton(frame, "Claim x2", {0, -260}, {Callback<>(popup, &SpinRewardPopup::OnVideoX2ButtonClick)},
                                      {520, 140}, "ClaimX2Button");
    popup.claimX2ButtonObj = video.button.gameObject();
}

}  // namespace

void RegisterSpinRewardPopupTemplate(engine::Templates& templates) {
    templates.Register(SpinRewardPopup::kPath, engine::Prefab{"SpinRewardPopup", BuildSpinRewardPopup});
}

}  // namespace content::popups
