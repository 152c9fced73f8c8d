#include "content/popups/SpinRewardPopupTemplate.h"

#include "content/features/FeatureLook.h"
#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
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
using engine::Text;
using engine::UiFactory;

struct Container {
    GameObject& root;
    Text& description;
    Text* reward;
};

// One kind's description: a line of text and, for amounts, the big value in its well beneath.
Container MakeContainer(GameObject& frame, const char* name, bool withAmount, const char* amountIcon) {
    GameObject& root = UiFactory::MakeObject(frame, name, {700, 260}, {0, -110});
    // A dark well under the line, so its light highlight colours read.
    engine::Image& well = UiFactory::MakeImage(root, "Well", {720, 96}, Color::Bytes(104, 70, 44), engine::Sprites::Find(kInsetSprite), {0, 70});
    well.SetType(engine::ImageType::Sliced);
    well.SetRaycastTarget(false);
    Text& description = MakeBodyText(root, "", {0, 70}, {700, 80});
    description.SetColor(palette::Cream);
    Text* reward = withAmount ? &MakeAmountText(root, "", {0, -40}, 520, amountIcon) : nullptr;
    root.SetActive(false);
    return {root, description, reward};
}

void BuildSpinRewardPopup(GameObject& root) {
    features::RegisterFeatureSprites();
    SpinRewardPopup& popup = root.AddComponent<SpinRewardPopup>();
    GameObject& frame = MakeFrame(root, {860, 1080});
    popup.tittleText = MakeTitle(frame, "Reward");

    engine::Image& glow = UiFactory::MakeImage(frame, "RewardGlow", {440, 440}, palette::Glow, engine::Sprites::Find(kGlowSprite), {0, 230});
    glow.SetRaycastTarget(false);
    popup.rewardGlow = glow.gameObject();
    GameObject& card = UiFactory::MakeImage(frame, "CardFrame", {250, 320}, palette::Gold.WithAlpha(0.6f), engine::Sprites::Find(kInsetSprite),
                                            {0, 230}).gameObject();
    card.SetActive(false);
    popup.cardRewardImageObj = card;
    engine::Image& picture = UiFactory::MakeImage(frame, "RewardImage", {200, 200}, Color::White(), nullptr, {0, 230});
    picture.SetRaycastTarget(false);
    popup.rewardImage = picture;

    const Container gold = MakeContainer(frame, "GoldDescription", true, kCoinSprite);
    popup.goldDescriptionContainer = gold.root;
    popup.goldDescriptionText = gold.description;
    popup.goldRewardText = *gold.reward;
    const Container cardText = MakeContainer(frame, "CardDescription", false, nullptr);
    popup.cardDescriptionContainer = cardText.root;
    popup.cardDescriptionText = cardText.description;
    const Container rain = MakeContainer(frame, "MiracleRainDescription", true, "PowerUp_MiracleRain");
    popup.miracleRainDescriptionContainer = rain.root;
    popup.miracleRainDescriptionText = rain.description;
    popup.miracleRainRewardText = *rain.reward;
    const Container bee = MakeContainer(frame, "BeLikeBeeDescription", true, "PowerUp_BeLikeBee");
    popup.beLikeBeeDescriptionContainer = bee.root;
    popup.beLikeBeeDescriptionText = bee.description;
    popup.beLikeBeeRewardText = *bee.reward;
    const Container bug = MakeContainer(frame, "AntibugDescription", true, "PowerUp_AntiBug");
    popup.antibugDescriptionContainer = bug.root;
    popup.antiBugDescriptionText = bug.description;
    popup.antiBugRewardText = *bug.reward;

    MakePrimaryButton(frame, "Claim", {0, -420}, {Callback<>(popup, &SpinRewardPopup::OnClaim), kSilent}, {520, 140}, "ClaimButton");
    KitButton video = MakeVideoButton(frame, "Claim x2", {0, -260}, {Callback<>(popup, &SpinRewardPopup::OnVideoX2ButtonClick)},
                                      {520, 140}, "ClaimX2Button");
    popup.claimX2ButtonObj = video.button.gameObject();
}

}  // namespace

void RegisterSpinRewardPopupTemplate(engine::Templates& templates) {
    templates.Register(SpinRewardPopup::kPath, engine::Prefab{"SpinRewardPopup", BuildSpinRewardPopup});
}

}  // namespace content::popups
