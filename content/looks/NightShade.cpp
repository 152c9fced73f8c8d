/*
 * Keeps one object's active state in step with the theme: start-up subscribes and applies the
 * current theme, theme events switch the object, and destruction unsubscribes.
 */
#include "content/looks/NightShade.h"

#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameSetting.h"
#include "shell/ThemeController.h"

namespace content::looks {

void NightShade::Start() {
    EventDispacher<int>::AddListener(EventName::Theme_Changed, Callback<int>(*this, &NightShade::OnChangedTheme));
    // Applied by hand so the shade is right before an event arrives.
    OnChangedTheme(GameSetting::CurrentTheme());
}

void NightShade::OnDestroy() {
    EventDispacher<int>::RemoveListener(EventName::Theme_Changed, Callback<int>(*this, &NightShade::OnChangedTheme));
}

void NightShade::OnChangedTheme(const int& theme) {
    engine::GameObject* layer = shade.Get();
    if (layer == nullptr) return;
    if (theme == ThemeController::kNight) layer->SetActive(true);
    if (theme == ThemeController::kDay) layer->SetActive(false);
}

}  // namespace content::looks
