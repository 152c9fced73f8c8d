// "Popups/DailyRewardPopup" (DailyRewardPopup): the title ribbon, the gift's picture on its turning
// glow, and the five description containers (GoldDescription, CardDescription,
// MiracleRainDescription, BeLikeBeeDescription, AntibugDescription; hidden until the opening picks
// one). No buttons: the popup grants by itself.

#include "content/features/DailyRewardLook.h"
#include "content/features/FeatureLook.h"
#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "content/popups/RewardDescriptions.h"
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

// Both feature sprite sets are registered first because the lookups further down go by name. The
// kit's own sprites need no call here: MakeFrame registers them before the glow asks for
// kGlowSprite.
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

    // Made before the picture, so it lies behind it. The popup keeps the glow's whole object, but
    // the picture only as an image.
    engine::Image& glow = UiFactory::MakeImage(frame, "RewardGlow", {400, 400}, palette::Glow, engine::Sprites::Find(kGlowSprite), {0, 90});
    glow.SetRaycastTarget(false);
    popup.rewardGlow = glow.gameObject();
    // Starts with no sprite and gets one at the end of the builder. With the scale below, its 200
    // units show as 320, which leaves 40 units of the 400-unit glow on each side.
    engine::Image& picture = UiFactory::MakeImage(frame, "RewardImage", {200, 200}, Color::White(), nullptr, {0, 90});
    picture.SetRaycastTarget(false);
    picture.transform().SetLocalScale({1.6f, 1.6f, 1});  // the gift pictures are drawn small: show them large
    popup.rewardImage = picture;

    RewardDescriptions::Build(frame, popup, {{700, 300}, {0, -220}, {0, -60}, 660, true, true});

    popup.goldRewardSprite = engine::Sprites::Find("Reward_Gold");
    popup.antiBugRewardSprite = engine::Sprites::Find("Reward_AntiBug");
    popup.beLikebeeRewardSprite = engine::Sprites::Find("Reward_BeLikeBee");
    popup.miracleRainRewardSprite = engine::Sprites::Find("Reward_MiracleRain");
    // The three tree fields take the same seed sprite, so the picture alone does not tell which
    // tree was given.
    popup.sPainTreeRewardSprite = engine::Sprites::Find(features::kSeedSprite);
    popup.ollyTreeRewardSprite = engine::Sprites::Find(features::kSeedSprite);
    popup.octusTreeRewardSprite = engine::Sprites::Find(features::kSeedSprite);
    // The gift box is the picture until another sprite is set, for instance one of the reward
    // sprites stored above.
    picture.SetSprite(engine::Sprites::Find(features::kGiftBoxSprite));
}

}  // namespace

// Hands over the builder itself, under the path that the popup class declares, so the path is
// written in one place.
void RegisterDailyRewardPopupTemplate(engine::Templates& templates) {
    templates.Register(DailyRewardPopup::kPath, engine::Prefab{"DailyRewardPopup", BuildDailyRewardPopup});
}

}  // namespace content::popups
