#pragma once
// TestControl: the developer test switches, read by the ad manager and the analytics facade when they
// start, and the switch of the whole engine log. Lives in the first scene, created before them, and
// is kept across scene loads (Singleton: later copies remove their object).
//
// Rules:
// - When created (InitInAwake): with isTestAll, srcDebug and fps are switched on (when set); then the
//   engine log is enabled exactly when isLog is set (off silences everything, errors included).
// - TestAll() / TestDaily() answer the switches of the live instance; with no test control they are
//   false, so no creation order can switch test mode on.
// - Destroying the live instance clears it; a removed copy leaves the live one in place.
// - A player's build keeps every switch off and isLog on; the desktop program's --dev option turns
//   isTestAll on.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Singleton.h"

class TestControl : public Singleton<TestControl> {
public:
    bool isTestAll = false;
    bool isTestDaily = false;
    engine::Ref<engine::GameObject> srcDebug;
    engine::Ref<engine::GameObject> fps;
    bool isLog = true;

    static bool TestAll();
    static bool TestDaily();

    void OnDestroy() override { ClearInstance(); }

protected:
    void InitInAwake() override;
};
