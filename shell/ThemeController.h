#pragma once
// ThemeController: decides whether the game scene is drawn by day or by night, and announces every
// change on the bus as "Theme_Changed" (int: 0 day, 1 night). A game-scene component, published as
// `instance` when created and cleared when the published one is destroyed.
//
// Rules:
// - The current theme is GameSetting::CurrentTheme ("CurrentThemeKey"), kept across runs; the mode
//   is GameSetting::ThemeModeSetting ("ThemeModeKey": 0 automatic, 1 always day, 2 always night).
// - Automatic mode follows the local clock: night is wanted from 18:00 to 05:59, day from 06:00 to
//   17:59 (IsNightHour).
// - When it starts, and then every 5 s of game time for as long as it lives, it runs Check when the
//   mode is automatic; in the fixed modes it does nothing (the settings popup applies a fixed theme
//   itself, through ChangedTheme).
// - Check compares the wanted theme with the stored one and, when they differ, calls ChangedTheme
//   with the other theme; when they agree nothing happens (no event).
// - ChangedTheme(theme) stores the theme and raises "Theme_Changed" with it, whatever it was before.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class ThemeController : public engine::Component {
public:
    static constexpr int kDay = 0;
    static constexpr int kNight = 1;
    static constexpr float kCheckSeconds = 5.0f;

    static engine::Ref<ThemeController> instance;

    static bool IsNightHour(int localHour) { return localHour >= 18 || localHour < 6; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ChangedTheme(int currentTheme);
    void Check();

private:
    static engine::Routine IEAutoCheck(engine::Ref<ThemeController> self);
};
