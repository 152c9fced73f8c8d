#include "shell/AdRoutes.h"

#include "engine/log/Log.h"
#include "framework/GameSetting.h"

void AdRoutes::ShowBanner() { engine::Log::Info("AdRoutes: no ad manager; banner not shown"); }

void AdRoutes::HideBanner() { engine::Log::Info("AdRoutes: no ad manager; banner not hidden"); }

float AdRoutes::BannerHeight() { return 0.0f; }

bool AdRoutes::IsBannerShowed() { return GameSetting::isbannerShowed; }

void AdRoutes::ShowInterstitial(Callback<> completion) {
    engine::Log::Info("AdRoutes: no ad manager; no interstitial");
    completion();
}

void AdRoutes::OpenExitDialog(Callback<> /*confirm*/, Callback<> /*cancel*/) {
    engine::Log::Info("AdRoutes: no publisher exit dialog");
}
