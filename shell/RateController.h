#pragma once
// RateController: the rate prompt's decision point, and the one place that knows the rate flag and
// the application's store page. A game-scene component, published as `instance` when created.
//
// Rules:
// - "Rate_Show_Key" (a boolean preference stored as 1/0, default true) says whether the player has
//   yet to use a rate button; RateShow reads it, ClearRateShow clears it (written at once, flushed
//   by the next save-all). Once cleared, the settings popup stops drawing attention to its rate
//   button.
// - CheckAndShowRatePopup runs after the level-up bonus popup has closed without an interstitial,
//   while the flag is true. Above level LevelAllowShowPopupRate it draws a whole number in [0, 100)
//   and reads PercentShowRatePopup and StepRateShowRatePopup; it opens nothing, and ShowRatePopup
//   does nothing: the game never shows the rate prompt by itself.
// - OpenStorePage opens the store's web page of this application: kStoreWebAddress +
//   "/store/apps/details?id=" + kApplicationIdentifier, through the engine's safe URL opener.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BaseScene;

class RateController : public engine::Component {
public:
    static constexpr const char* Rate_Show_Key = "Rate_Show_Key";
    // Where the store page lives; configuration of this build.
    static constexpr const char* kStoreWebAddress = "https://play.google.com";
    static constexpr const char* kApplicationIdentifier = "com.example.grove";

    static engine::Ref<RateController> instance;

    engine::Ref<BaseScene> baseScene;

    static bool RateShow();
    static void ClearRateShow();
    static std::string StorePageUrl();
    static bool OpenStorePage();

    void Awake() override;
    void OnDestroy() override;

    void CheckAndShowRatePopup();
    void ShowRatePopup() {}
};
