#pragma once
// FPS: the developer frame counter. Shows the smoothed frames per second on its own text and, while
// Miracle Rain runs, measures the highest and lowest value (the power-ups call ResetCalculatorFps when
// it starts and EndCalculatorFps when it ends, through their collaborator hooks, which it answers
// from Start until destroyed). Singleton: the first copy is kept across scene loads.
//
// Rules, every frame while its text exists:
// - _deltaTime += (frame game time − _deltaTime) × 0.1; value = ceil(1 / _deltaTime). While the
//   smoothed time is not above 0 (a first frame of zero length) nothing is computed or shown.
// - While measuring, _fpsMax keeps the largest value and _fpsMin the smallest; the text shows the value.
// - ResetCalculatorFps: max 0, min 1000, measuring on. EndCalculatorFps: measuring off; logs
//   "<name>\t _fpsMax = <max>", "<name>\t _fpsMin = <min>", "<name>=========================" and
//   writes "MAX : <max>" and "MIN : <min>" into txtMax and txtMin when they are set.

#include "board/HookRegistration.h"
#include "engine/core/Ref.h"
#include "framework/Singleton.h"

namespace engine {
class Text;
}

class FPS : public Singleton<FPS> {
public:
    engine::Ref<engine::Text> _fpsText;
    float _deltaTime = 0.0f;
    float _fpsMax = 0.0f;
    float _fpsMin = 1000.0f;
    bool _isCalculator = false;
    engine::Ref<engine::Text> txtMax;
    engine::Ref<engine::Text> txtMin;

    void Start() override;
    void Update() override;

    void ResetCalculatorFps();
    void EndCalculatorFps();

protected:
    void InitInAwake() override;

private:
    HookRegistration resetHook_;
    HookRegistration endHook_;
};
