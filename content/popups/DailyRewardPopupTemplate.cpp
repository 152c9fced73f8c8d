// "Popups/DailyRewardPopup" (DailyRewardPopup): the title ribbon, the gift's picture on its turning
// glow, and the five description containers (GoldDescription, CardDescription,
// MiracleRainDescription, BeLikeBeeDescription, AntibugDescription; hidden until the opening picks
// one). No buttons: the popup grants by itself.

#include "content/features/DailyRewardLook.h"
#include "content/features/FeatureLook.h"
#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "engine/assets/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "features/daily/DailyRewardPopup.h"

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

Container MakeContainer(GameObject& frame, const char* name, bool withAmount, const char* amountIcon) {
    GameObject& root = UiFactory::MakeObject(frame, name, {700, 300}, {0, -220});
    engine::Image& well = UiFactory::MakeImage(root, "Well", {720, 96}, Color::Bytes(104, 70, 44), engine::Sprites::Find(kInsetSprite), {0, 70});
    well.SetType(engine::ImageType::Sliced);
    well.SetRaycastTarget(false);
    Text& description = MakeBodyText(root, "", {0, 70}, {700, 80});
    description.SetColor(palette::Cream);
    description.SetRichText(true);
    Text* reward = withAmount ? &MakeAmountText(root, "", {0, -60}, 660, amountIcon) : nullptr;
    // Durations ("10 seconds") are longer than amounts: a smaller face keeps them in their well.
    if (reward != nullptr && amountIcon != kCoinSprite) reward->SetFontSize(64);
    root.SetActive(false);
    return {root, description, reward};
}

void BuildDailyRewardPopup(GameObject& root) {
    features::RegisterFeatureSprites();
    features::RegisterDailyRewardSprites();
    DailyRewardPopup& popup = root.AddComponent<DailyRewardPopup>();
    GameObject& frame = MakeFrame(root, {860, 960});
    MakeTitle(frame, "Daily Gift");
    Text& title = MakeBodyText(frame, "", {0, 310}, {780, 170});
    title.SetBold(true);
    title.SetFontSize(40);
    popup.tittleText = title;

    engine::Image& glow = UiFactory::MakeImage(frame, "RewardGlow", {400, 400}, palette::Glow, engine::Sprites::Find(kGlowSprite), {0, 90});
    glow.SetRaycastTarget(false);
    popup.rewardGlow = glow.gameObject();
    engine::Image& picture = UiFactory::MakeImage(frame, "RewardImage", {200, 200}, Color::White(), nullptr, {0, 90});
    picture.SetRaycastTarget(false);
    picture.transform().SetLocalScale({1.6f, 1.6f, 1});  // the gift pictures are drawn small: show them large
    popup.rewardImage = picture;

    const Container gold = MakeContainer(frame, "GoldDescription", true, kCoinSprite);
    popup.goldDescriptionContainer = gold.root;
    popup.goldDescriptionText = gold.description;
    popup.goldRewardText = *gold.reward;
    const Container card = MakeContainer(frame, "CardDescription", false, nullptr);
    popup.cardDescriptionContainer = card.root;
    popup.cardDescriptionText = card.description;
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

    popup.goldRewardSprite = engine::Sprites::Find("Reward_Gold");
    popup.antiBugRewardSprite = engine::Sprites::Find("Reward_AntiBug");
    popup.beLikebeeRewardSprite = engine::Sprites::Find("Reward_BeLikeBee");
    popup.miracleRainRewardSprite = engine::Sprites::Find("Reward_MiracleRain");
    popup.sPainTreeRewardSprite = engine::Sprites::Find(features::kSeedSprite);
    popup.ollyTreeRewardSprite = engine::Sprites::Find(features::kSeedSprite);
    popup.octusTreeRewardSprite = engine::Sprites::Find(features::kSeedSprite);
    picture.SetSprite(engine::Sprites::Find(features::kGiftBoxSprite));
}

}  // namespace

void RegisterDailyRewardPopupTemplate(engine::Templates& templates) {
    templates.Register(DailyRewardPopup::kPath, engine::Prefab{"DailyRewardPopup", BuildDailyRewardPopup});
}

}  // namespace content::popups
