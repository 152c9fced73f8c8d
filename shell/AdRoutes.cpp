/*
 * Forwards the shell's ad and exit requests to the service instance that exists at that moment.
 * The instance is looked up on each request and not kept, so a manager that appears or goes away
 * between calls is noticed.
 */
#include "shell/AdRoutes.h"

#include "ads/AdsGameManager.h"
#include "engine/log/Log.h"
#include "framework/GameSetting.h"
#include "publisher/OvHelperController.h"

namespace {

BaseCorvane::AdsGameManager* Ads(const char* request) {
    BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get();
    if (ads == nullptr) engine::Log::Info(std::string("AdRoutes: no ad manager; ") + request + " skipped");
    return ads;
}

}  // namespace

void AdRoutes::ShowBanner() {
    if (BaseCorvane::AdsGameManager* ads = Ads("banner show")) ads->ShowBanner();
}

void AdRoutes::HideBanner() {
    if (BaseCorvane::AdsGameManager* ads = Ads("banner hide")) ads->HideBanner();
}

float AdRoutes::BannerHeight() {
    // Looked up directly instead of through Ads(), so asking for the height without a manager
    // answers 0 and logs nothing.
    const BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get();
    return ads != nullptr ? ads->GetBannerHeight() : 0.0f;
}

bool AdRoutes::IsBannerShowed() { return GameSetting::isbannerShowed; }

void AdRoutes::ShowInterstitial(Callback<> completion) {
    if (BaseCorvane::AdsGameManager* ads = Ads("interstitial")) {
        ads->ShowInterstitial(std::move(completion));
    } else {
        // The caller goes on from this callback, so it has to run even when there is no manager to
        // show an ad.
        completion();
    }
}

void AdRoutes::OpenExitDialog(Callback<> confirm, Callback<> cancel) {
    if (MyApp::Utils::OvHelperController* publisher = MyApp::Utils::OvHelperController::Instance.Get()) {
        publisher->Exit(std::move(confirm), std::move(cancel));
    } else {
        engine::Log::Info("AdRoutes: no publisher exit dialog");
    }
}
