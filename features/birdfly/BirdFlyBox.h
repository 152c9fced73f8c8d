#pragma once
// BirdFlyBox: the gift box the bird drops, a pooled object of the pool "BirdFly".
//
// Rules:
// - Init(landingY, bird): fallingAnim loops on track 0, the state becomes Falling and the box
//   remembers where it lands and whom it reports to.
// - Every frame while Falling: above the landing height it moves down by moveSpeed x the frame's
//   duration (world units per second); at or below it, it stands exactly at that height, plays
//   openAnim once and becomes Open.
// - On the skeleton's event "particle" during openAnim (once per Init): the opening effect plays
//   (when there is one and it is not already playing), the gift-opening sound, and the bird is told
//   (BirdFlyManager::OnBoxOpened), which hands out the reward 2 s later. A box without an effect
//   still opens, so the bird's turn always ends.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

class BirdFlyManager;

class BirdFlyBox : public engine::Component {
public:
    enum class AnimState { Falling = 0, Open = 1 };

    std::string fallingAnim = "fall";
    std::string openAnim = "open";
    engine::Ref<engine::SkeletonAnimation> boxSkeleton;
    engine::Ref<engine::ParticleSystem> particle;
    float moveSpeed = 100;
    AnimState currentAnimState = AnimState::Falling;
    bool isRight = false;

    void Start() override;
    void Update() override;

    void Init(float landingY, BirdFlyManager& bird);

private:
    void OnSkeletonEvent(const std::string& animation, const std::string& event);

    float landingY_ = 0;
    engine::Ref<BirdFlyManager> bird_;
    bool giftOpened_ = false;
};
