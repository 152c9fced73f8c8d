/*
 * Shows a smoothed frame rate on the Text of its own object and records its extremes over a
 * measured stretch. The reset hook opens the stretch, Update feeds it, and the end hook closes it
 * and reports the figures.
 */
#include "shell/dev/FPS.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "features/powerups/PowerUpCollaborators.h"

namespace {

constexpr float kSmoothing = 0.1f;

std::string Whole(float value) { return std::to_string(static_cast<long long>(value)); }

}  // namespace

void FPS::InitInAwake() { _fpsText = GetComponent<engine::Text>(); }

void FPS::Start() {
    PowerUpCollaborators& hooks = PowerUpCollaborators::Get();
    resetHook_ = hooks.ResetCalculatorFps.Register([this] { ResetCalculatorFps(); });
    endHook_ = hooks.EndCalculatorFps.Register([this] { EndCalculatorFps(); });
}

void FPS::Update() {
    engine::Text* text = _fpsText.Get();
    // Without a Text nothing is measured either, so the extremes would stay at their reset values.
    if (text == nullptr) return;
    // Each frame moves the average a tenth of the way: from 0.020 s, a 0.030 s frame gives 0.021
    // s, shown as 48.
    _deltaTime += (engine::Time::DeltaTime() - _deltaTime) * kSmoothing;
    // Guards the division while no time has passed yet.
    if (_deltaTime <= 0.0f) return;
    const float value = std::ceil(1.0f / _deltaTime);
    if (_isCalculator) {
        _fpsMax = std::max(_fpsMax, value);
        _fpsMin = std::min(_fpsMin, value);
    }
    text->SetText(Whole(value));
}

void FPS::ResetCalculatorFps() {
    _fpsMax = 0.0f;
    // Starts high so the first lower rate replaces it; rates above 1000 leave it unchanged.
    _fpsMin = 1000.0f;
    _isCalculator = true;
}

void FPS::EndCalculatorFps() {
    _isCalculator = false;
    const std::string& name = gameObject().name();
    engine::Log::Info(name + "\t _fpsMax = " + Whole(_fpsMax));
    engine::Log::Info(name + "\t _fpsMin = " + Whole(_fpsMin));
    engine::Log::Info(name + "=========================");
    if (engine::Text* high = txtMax.Get()) high->SetText("MAX : " + Whole(_fpsMax));
    if (engine::Text* low = txtMin.Get()) low->SetText("MIN : " + Whole(_fpsMin));
}
