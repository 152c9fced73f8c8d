// "Popups/OfflineGoldPopup" (OfflineGoldPopUp): "Welcome back!", a sleeping moon over the coins the
// garden made while the player was away, the amount in its well ("Frame/Amount/Value"), the amber
// video button for three times as much ("Frame/VideoButton") and the green collect button
// ("Frame/PrimaryButton").

#include "content/features/DailyRewardLook.h"
#include "content/features/FeatureLook.h"
#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "engine/assets/Templates.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "features/offline/OfflineGoldPopUp.h"

namespace content::popups {
namespace {

using engine::Color;
using engine::GameObject;
using engine::UiFactory;

void BuildOfflineGoldPopup(GameObject& root) {
    features::RegisterFeatureSprites();
    OfflineGoldPopUp& popup = root.AddComponent<OfflineGoldPopUp>();
    GameObject& frame = MakeFrame(root, {860, 1080});
    MakeTitle(frame, "Welcome back!");
    engine::Image& glow = UiFactory::MakeImage(frame, "Glow", {360, 360}, palette::Glow, engine::Sprites::Find(kGlowSprite), {0, 230});
    glow.SetRaycastTarget(false);
    MakeIcon(frame, "Reward_Gold", {220, 220}, {0, 230}, false);
    MakeBodyText(frame, "Your garden kept growing while you were away", {0, 40}, {720, 120});
    popup.coinText = MakeAmountText(frame, "0", {0, -100}, 620, kCoinSprite);
    KitButton video = MakeVideoButton(frame, "Collect x3", {0, -250}, {Callback<>(popup, &OfflineGoldPopUp::OnWatchVideoX3Completed)}, {560, 140});
    popup.x3Button = video.button.gameObject();
    MakePrimaryButton(frame, "Collect", {0, -400}, {Callback<>(popup, &OfflineGoldPopUp::Collect), &SoundManager::PlayCollectOxy}, {560, 130});
}

}  // namespace

void RegisterOfflineGoldPopupTemplate(engine::Templates& templates) {
    templates.Register(OfflineGoldPopUp::kPath, engine::Prefab{"OfflineGoldPopup", BuildOfflineGoldPopup});
}

}  // namespace content::popups
