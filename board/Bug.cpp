/*
 * Drives a bug through its life as a chain of tweens in which each completion starts the next
 * stage: Init flies in and leads to StartPatrol, while Died falls and leads to Lie, which waits,
 * fades and ends in ReturnToPool. The avatar transform carries the position, its child the body's
 * tilt, and the skeleton the animation and alpha. StopFlight clears running tweens before a new
 * stage takes over the same transforms. Callbacks hold a Ref and look the bug up again before
 * touching it.
 */
#include "board/Bug.h"

#include <array>

#include "board/BugPoint.h"
#include "board/EffectPool.h"
#include "board/PlantTreeView.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/random/RandomSource.h"
#include "engine/tween/Tweens.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/SoundManager.h"
#include "framework/TaskUtil.h"

namespace {

// Closed joins the last point back to the first, as the looping patrol needs; the fly-in and the
// fall pass false because they end at their point.
engine::PathOptions FlightPath(bool closed) {
    engine::PathOptions options;
    options.closed = closed;
    options.lookAhead = 0.01f;
    options.resolution = 10;
    return options;
}

constexpr std::array<engine::Ease, 8> kPatrolEases = {
    engine::Ease::InSine,  engine::Ease::InOutSine, engine::Ease::OutSine,  engine::Ease::InQuad,
    engine::Ease::OutQuad, engine::Ease::InCubic,   engine::Ease::OutCubic, engine::Ease::Linear};

}  // namespace

engine::RandomSource& Bug::Random() {
    // A function-local static is built on first use, so the seeding runs once and later calls
    // continue the same sequence.
    static engine::RandomSource source = [] {
        engine::RandomSource seeded;
        seeded.SeedFromTime();
        return seeded;
    }();
    return source;
}

void Bug::Awake() {
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get(); skeleton && !skeleton->IsInitialized()) {
        engine::Log::Warning("Bug: its skeleton has no rig");
    }
    paths.clear();
    for (BugPoint* point : gameObject().GetComponentsInChildren<BugPoint>()) paths.push_back(point->Pos(Random()));
}

void Bug::Start() {
    EventDispacher<PlantTreeView*>::AddListener(EventName::Box_Tree, Callback<PlantTreeView*>(*this, &Bug::OnBoxTree));
}

void Bug::OnDestroy() {
    EventDispacher<PlantTreeView*>::RemoveListener(EventName::Box_Tree, Callback<PlantTreeView*>(*this, &Bug::OnBoxTree));
}

void Bug::OnEnable() { RandomSkin(); }

void Bug::RandomSkin() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (skeleton == nullptr || !skeleton->IsInitialized() || skinNames.empty()) return;
    // The index relies on the integer Range leaving out its upper bound: with 3 skins it must give
    // 0, 1 or 2.
    skeleton->SetSkin(skinNames[static_cast<size_t>(Random().Range(0, static_cast<int>(skinNames.size())))]);
}

void Bug::Init(PlantTreeView& view) {
    animState = BugAnimState::Spawning;
    plantTreeView = view;
    engine::Transform* avatar = childAvatar.Get();
    if (avatar == nullptr) return;
    // A reused bug still has the zero alpha its last fade ended on and may carry old tweens, so
    // both are cleared before the new flight.
    StopFlight();
    if (engine::Transform* body = childOfChildAvatar.Get()) body->SetLocalRotation(90.0f);
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (skeleton != nullptr) skeleton->SetAlpha(1.0f);
    const float side = Random().Value01() >= 0.5f ? -1000.0f : 1000.0f;
    childPos = {side, Random().Range(-200.0f, 200.0f), 0.0f};
    avatar->SetLocalPosition(childPos);
    const engine::Vector3 landing{static_cast<float>(Random().Range(-100, 100)),
                                  static_cast<float>(Random().Range(-100, 100)), 0.0f};
    engine::Ref<Bug> self(*this);
    engine::Tweens::Path(*avatar, {landing}, kFlyInSeconds, FlightPath(false)).OnComplete([self] {
        if (Bug* live = self.Get()) live->StartPatrol();
    });
    if (skeleton != nullptr && skeleton->IsInitialized()) skeleton->SetAnimation(0, flyAnim, true);
}

void Bug::StartPatrol() {
    animState = BugAnimState::Flying;
    engine::Transform* avatar = childAvatar.Get();
    if (avatar == nullptr) return;
    avatar->SetLocalRotation(0.0f);
    const engine::Ease ease = kPatrolEases[static_cast<size_t>(Random().Range(0, static_cast<int>(kPatrolEases.size())))];
    // With -1 loops the patrol never completes, so it has no follow-up stage and runs until its
    // tweens are killed.
    engine::Tweens::Path(*avatar, paths, kLapSeconds, FlightPath(true))
        .SetEase(ease)
        .SetLoops(-1)
        .SetDelay(Random().Range(0.0f, 2.0f));
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayActivateBug();
}

void Bug::Hit() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayTapTreeHasBug();
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get(); skeleton && skeleton->IsInitialized()) {
        // Track 1 plays the tap reaction over the flight loop, which keeps running on track 0.
        skeleton->SetAnimation(1, scaleAnim, false);
    }
}

void Bug::Died(engine::Vector3 point) {
    animState = BugAnimState::Died;
    // This must come before the tilt and the fall: the endless patrol would otherwise keep moving
    // the avatar that the fall tween moves.
    StopFlight();
    engine::Transform* avatar = childAvatar.Get();
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (skeleton != nullptr && skeleton->IsInitialized()) skeleton->SetAnimation(0, hitAnim, false);
    if (engine::Transform* body = childOfChildAvatar.Get()) body->SetLocalRotation(-90.0f);
    // Without an avatar there is no fall whose completion could lead to Lie, so the bug goes back
    // at once.
    if (avatar == nullptr) return ReturnToPool();
    engine::Ref<Bug> self(*this);
    engine::Tweens::Path(*avatar, {point}, kFallSeconds, FlightPath(false)).OnComplete([self] {
        if (Bug* live = self.Get()) live->Lie();
    });
}

void Bug::Lie() {
    // Levels both transforms: the body still has the -90 turn from Died, and following the path
    // may have turned the avatar.
    if (engine::Transform* avatar = childAvatar.Get()) avatar->SetLocalRotation(0.0f);
    if (engine::Transform* body = childOfChildAvatar.Get()) body->SetLocalRotation(0.0f);
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (skeleton == nullptr) return ReturnToPool();
    if (skeleton->IsInitialized()) skeleton->SetAnimation(0, diedAnim, false);
    engine::Ref<Bug> self(*this);
    TaskUtil::Schedule(*this, Callback<>([self] {
                           Bug* live = self.Get();
                           engine::SkeletonAnimation* fading = live ? live->skeletonAnimation.Get() : nullptr;
                           if (fading == nullptr) return;
                           // Hosting the fade on the skeleton lets StopFlight cancel it there.
                           // From Died to the pool takes 2 s of falling, 1 s of lying and 2 s of
                           // fading, 5 s in all.
                           engine::Tweens::To<float>(
                               *fading, [fading] { return fading->alpha(); }, [fading](float a) { fading->SetAlpha(a); },
                               0.0f, kFadeSeconds)
                               .OnComplete([self] {
                                   if (Bug* done = self.Get()) done->ReturnToPool();
                               });
                       }),
                       kLieSeconds);
}

void Bug::DiedWhenMoveTreeToBox() {
    animState = BugAnimState::Died;
    StopFlight();
    ReturnToPool();
}

void Bug::OnBoxTree(PlantTreeView* view) {
    // The comparison works throughout the dying stages because plantTreeView is kept until
    // ReturnToPool resets it.
    if (animState == BugAnimState::Died && view != nullptr && plantTreeView.Is(view)) DiedWhenMoveTreeToBox();
}

// Two hosts need clearing: the avatar carries the path tweens and the skeleton the fade.
void Bug::StopFlight() {
    if (engine::Transform* avatar = childAvatar.Get()) {
        engine::Tweens::KillTarget(*avatar);
        avatar->SetLocalRotation(0.0f);
    }
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get()) engine::Tweens::KillTarget(*skeleton);
}

void Bug::ReturnToPool() {
    plantTreeView.Reset();
    // The view reference is dropped in either case, but an inactive bug is not handed to the pool
    // a second time.
    if (!gameObject().activeSelf()) return;
    EffectPool::Return(gameObject(), kPoolName);
}
