/*
 * Keeps the day or night theme in step with the local clock through a routine begun in Start.
 * ChangedTheme stores the theme before it dispatches, so a listener that reads the setting sees
 * the new value.
 */
#include "shell/ThemeController.h"

#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/time/WallTime.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameSetting.h"

engine::Ref<ThemeController> ThemeController::instance;

namespace {

const engine::StaticState::Registration resetThemeController([] { ThemeController::instance.Reset(); });

constexpr int kAutomaticMode = 0;

}  // namespace

void ThemeController::Awake() { instance = *this; }

void ThemeController::Start() { StartRoutine(IEAutoCheck(*this)); }

void ThemeController::OnDestroy() {
    if (instance.Id() == Id()) instance.Reset();
}

engine::Routine ThemeController::IEAutoCheck(engine::Ref<ThemeController> self) {
    // The reference is tested again after each wait, so the loop ends once the component is gone,
    // and the mode is read afresh on each pass.
    while (self) {
        if (GameSetting::ThemeModeSetting() == kAutomaticMode) self->Check();
        co_await engine::WaitForSeconds(kCheckSeconds);
    }
}

void ThemeController::ChangedTheme(int currentTheme) {
    GameSetting::SetCurrentTheme(currentTheme);
    EventDispacher<int>::Dispatch(EventName::Theme_Changed, currentTheme);
}

void ThemeController::Check() {
    const bool nightWanted = IsNightHour(engine::WallTime::LocalHour(world().clock()));
    const int stored = GameSetting::CurrentTheme();
    // A stored value other than kNight counts as day: at 18:00 with 0 stored, false differs from
    // true and night is set.
    if ((stored == kNight) == nightWanted) return;
    ChangedTheme(nightWanted ? kNight : kDay);
}
