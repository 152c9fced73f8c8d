#pragma once
// Bug: the pest that flies around a planted tree (pool "Bug"). It only shows the bug: whether a tree
// carries one is the tree's flag, and TreeBugs decides when a bug comes and goes.
//
// Rules:
// - Created: the patrol is the Pos of every active BugPoint below it, in hierarchy order, drawn once
//   per pooled copy. Each time it comes out of the pool it wears a uniformly drawn skin of skinNames.
// - Init(view): Spawning; it appears opaque at a random side of the screen (x = -1000 or 1000,
//   y in [-200, 200]) and flies in over 2 s along a curve to a random point near the tree, looping
//   flyAnim. Then it patrols: Flying, a closed curve through the patrol points, 5 s a lap for ever,
//   with one of eight eases drawn once, after a delay in [0, 2] s; the activation sound plays.
// - Hit(): the bug-tap sound and scaleAnim once on track 1.
// - Died(point): Died; its flight stops, hitAnim plays, it tumbles over (body turned -90) and falls
//   along a curve to `point` in 2 s, lies there playing diedAnim, fades out over 2 s after 1 s and
//   goes back to the pool, forgetting its tree view.
// - DiedWhenMoveTreeToBox(): Died, flight stopped, back to the pool at once. "Box_Tree" for its own
//   tree view does the same to a bug that is already dying.
// - Every delay and tween is hosted by the bug or its transforms: going back to the pool ends them.

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class PlantTreeView;

namespace engine {
class RandomSource;
}

class Bug : public engine::Component {
public:
    enum class BugAnimState { Flying = 0, Died = 1, Spawning = 2 };

    static constexpr const char* kPoolName = "Bug";
    static constexpr float kFlyInSeconds = 2.0f;
    static constexpr float kLapSeconds = 5.0f;
    static constexpr float kFallSeconds = 2.0f;
    static constexpr float kLieSeconds = 1.0f;
    static constexpr float kFadeSeconds = 2.0f;

    std::string flyAnim = "fly";
    std::string hitAnim = "hit";
    std::string diedAnim = "died";
    std::string scaleAnim = "scale";
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::vector<std::string> skinNames;
    engine::Ref<engine::Transform> childAvatar;
    engine::Ref<engine::Transform> childOfChildAvatar;
    std::vector<engine::Vector3> paths;
    BugAnimState animState = BugAnimState::Spawning;
    engine::Vector3 childPos;
    engine::Ref<PlantTreeView> plantTreeView;

    // The source every bug draws from (its skin, flight, patrol); tests seed it.
    static engine::RandomSource& Random();

    void Init(PlantTreeView& view);
    void Hit();
    void Died(engine::Vector3 point);
    void DiedWhenMoveTreeToBox();
    void RandomSkin();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void StartPatrol();
    void Lie();
    void ReturnToPool();
    void StopFlight();
    void OnBoxTree(PlantTreeView* view);
};
