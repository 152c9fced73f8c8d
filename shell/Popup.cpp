/*
 * Animates a popup in and takes it out of its scene exactly once, whether it ends by Close or by
 * plain destruction.
 */
#include "shell/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "shell/BaseScene.h"

void Popup::Start() {
    closing = false;
    transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    engine::Tweens::Scale(transform(), 1.0f, kScaleInSeconds).SetEase(engine::Ease::OutBack);
}

void Popup::Close() {
    if (closing) return;
    closing = true;
    Release();
    world().Destroy(gameObject());
}

void Popup::FadePanel(float time) {
    if (BaseScene* scene = parentScene.Get()) scene->FadePanel(*this, time);
}

void Popup::OnDestroy() { Release(); }

void Popup::Release() {
    if (released_) return;
    // Set before the calls below, so the OnDestroy that follows Close finds the work done.
    released_ = true;
    if (BaseScene* scene = parentScene.Get()) scene->ClosePopup(*this);
    onReleased();
}
