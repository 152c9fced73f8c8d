#pragma once
// FlyAnimManager: the icon-reward effect. A copy of one reward icon flies in a straight line from
// where it was won to where the reward now shows (a power-up's effect indicator), shrinking on the
// way. A scene singleton: `instance` is set when it is created.
//
//   FlyAnimManager::instance->FlyTo(popup.rewardImage, from, indicatorPosition, hudRoot.transform(),
//                                   true, {});
//
// Rules:
// - The copy is the icon's look: a new object under `parent` with its own canvas on the "FlyAnim"
//   layer (above the popups), an image with the icon's sprite, colour, aspect setting and rect size,
//   scale one, placed at `start` (world).
// - It moves linearly (no easing) to `target` (world) in `timeToFly` seconds of game time; with
//   moveAndScale it also scales to 0.1 over the same time.
// - When the move ends the completion runs (if given) and the copy is destroyed. The copy's tweens
//   die with it: a copy destroyed early (its parent torn down) runs no completion.
// - A missing parent flies nothing and runs nothing; a non-positive timeToFly lands at once.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/Callback.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

class FlyAnimManager : public engine::Component {
public:
    static inline engine::Ref<FlyAnimManager> instance;

    static constexpr float kEndScale = 0.1f;
    static constexpr const char* kLayer = "FlyAnim";

    float timeToFly = 2.0f;

    void Awake() override;
    void OnDestroy() override;

    // Returns the flying copy (nullptr when nothing flies), so callers and tests can follow it.
    engine::GameObject* FlyTo(const engine::Image& icon, engine::Vector3 start, engine::Vector3 target,
                              engine::Transform* parent, bool moveAndScale, Callback<> completedCallback);
};
