/*
 * Carries one box through its turn: Init resets it and gives it a landing height and a manager,
 * Update lowers it until it lands, and the skeleton event wired up in Start reports the opening
 * back. The state set by Init decides whether Update does anything.
 */
#include "features/birdfly/BirdFlyBox.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "features/birdfly/BirdFlyManager.h"
#include "framework/SoundManager.h"

void BirdFlyBox::Start() {
    if (engine::SkeletonAnimation* skeleton = boxSkeleton.Get()) {
        const engine::Ref<BirdFlyBox> self(*this);
        skeleton->onEvent = [self](const std::string& animation, const std::string& event) {
            if (BirdFlyBox* box = self.Get()) box->OnSkeletonEvent(animation, event);
        };
    }
}

void BirdFlyBox::Init(float landingY, BirdFlyManager& bird) {
    landingY_ = landingY;
    bird_ = engine::Ref<BirdFlyManager>(bird);
    // The same object can be given out again, so the flag is cleared here; left set, the next
    // opening would be ignored and the manager not told.
    giftOpened_ = false;
    currentAnimState = AnimState::Falling;
    if (engine::SkeletonAnimation* skeleton = boxSkeleton.Get()) {
        skeleton->SetMirror(isRight);
        skeleton->SetAnimation(0, fallingAnim, true);
    }
}

void BirdFlyBox::Update() {
    if (currentAnimState != AnimState::Falling) return;
    engine::Transform& place = transform();
    engine::Vector3 at = place.position();
    // Landing is tested before the step, so one step may overshoot: with landing height 0, y 1,
    // speed 100 and a 0.02 s frame, y becomes -1 and the next Update puts it back to 0.
    if (at.y <= landingY_) {
        at.y = landingY_;
        place.SetPosition(at);
        currentAnimState = AnimState::Open;
        if (engine::SkeletonAnimation* skeleton = boxSkeleton.Get()) skeleton->SetAnimation(0, openAnim, false);
        return;
    }
    at.y -= moveSpeed * engine::Time::DeltaTime();
    place.SetPosition(at);
}

void BirdFlyBox::OnSkeletonEvent(const std::string& animation, const std::string& event) {
    if (event != "particle" || animation != openAnim || giftOpened_) return;
    giftOpened_ = true;
    if (engine::ParticleSystem* effect = particle.Get(); effect != nullptr && !effect->isPlaying()) effect->Play(true);
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayBirdOpenGift();
    if (BirdFlyManager* bird = bird_.Get()) bird->OnBoxOpened(*this);
}
