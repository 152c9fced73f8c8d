#pragma once
// AdRoutes: the one way the shell reaches the ad manager (AdsGameManager) and the publisher's exit
// dialog (OvHelperController::Exit). Each call below is the single place its request goes through.
//
// When the service is not in the game (a scene started on its own, tests):
// - ShowBanner / HideBanner log and do nothing; BannerHeight is 0; IsBannerShowed reads
//   GameSetting::isbannerShowed (which only the ad side sets);
// - ShowInterstitial logs and runs the completion at once (as with no interstitial loaded);
// - OpenExitDialog logs and does nothing (neither action runs).

#include "framework/Callback.h"

class AdRoutes {
public:
    static void ShowBanner();
    static void HideBanner();
    // Banner height in screen pixels, as the ad manager reports it.
    static float BannerHeight();
    static bool IsBannerShowed();
    // Shows an interstitial when one is loaded and runs `completion` when it closes, or at once.
    static void ShowInterstitial(Callback<> completion);
    // The publisher's exit dialog: `confirm` when the player confirms, `cancel` when not.
    static void OpenExitDialog(Callback<> confirm, Callback<> cancel = {});
};
