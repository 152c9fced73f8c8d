/*
 * Runs an endless scale pulse on the container, clearing older tweens first so two never fight
 * over it.
 */
#include "board/UnlockWithVideoButton.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void UnlockWithVideoButton::Start() {
    engine::GameObject* pulse = container.Get();
    if (pulse == nullptr) return;
    engine::Tweens::KillTarget(pulse->transform());
    engine::Tweens::Scale(pulse->transform(), 0.97f, 0.25f).SetLoops(-1, engine::LoopType::Yoyo);
}
