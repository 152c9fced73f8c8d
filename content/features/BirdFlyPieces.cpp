/*
 * Assembles the bonus bird's layer and connects its parts to BirdFlyManager. BuildBirdFly
 * registers the rigs, sets up the pool of gift boxes, then creates the manager and hands it the
 * bird, its skeleton and the marker transforms. Taps travel from the bird's button to the
 * manager's OnChildButtonClick. Boxes are made later from BuildGiftBox, which the pool receives as
 * its prefab.
 */
#include "content/features/BirdFlyPieces.h"

#include <array>

#include "content/features/BirdLooks.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "features/birdfly/BirdFlyBox.h"
#include "features/birdfly/BirdFlyManager.h"
#include "framework/ObjectPoolManager.h"
#include "framework/Pool.h"
#include "shell/BaseScene.h"

namespace content::features {
namespace {

using engine::Color;
using engine::GameObject;
using engine::UiFactory;

// Positions set on this canvas need the factor: kBirdRestX 7.0 becomes x = 700. The spread, bow
// and box speed go to their components unconverted, in world units.
constexpr float kWorldToCanvas = 100.0f;

// Paper confetti in one colour, thrown up and out when the lid pops.
engine::ParticleSettings Confetti(Color colour) {
    // Nothing is emitted until the system is played; then one burst throws 14 pieces, within the
    // cap of 20. A piece thrown straight up at 620 against gravity 900 climbs about 214 units and
    // peaks after 0.69 s, before even the shortest lifetime ends.
    engine::ParticleSettings settings;
    settings.duration = 0.6f;
    settings.looping = false;
    settings.playOnAwake = false;
    settings.startLifetime = {0.8f, 1.4f};
    settings.startSpeed = {260.0f, 620.0f};
    settings.startSize = {12.0f, 22.0f};
    settings.startColor = colour;
    settings.gravity = {0.0f, -900.0f};
    settings.rateOverTime = 0;
    settings.bursts = {{0.0f, 14}};
    settings.shape = engine::EmitterShape::Cone;
    settings.radius = 40.0f;
    settings.angle = 55.0f;
    settings.colorOverLifetimeEnd = Color::White().WithAlpha(0.0f);
    settings.maxParticles = 20;
    return settings;
}

// Runs as a prefab builder, so it registers the looks itself before Rigs::Find needs them. The rig
// is raised by 50 because the drawn box starts at y = -50, which puts its base at 0. The confetti
// at 90 is y = 40 in rig space, inside the lid's band of 32 to 60.
void BuildGiftBox(GameObject& root) {
    RegisterBirdLooks();
    auto& box = root.AddComponent<BirdFlyBox>();
    box.fallingAnim = kGiftFallAnimation;
    box.openAnim = kGiftOpenAnimation;
    box.moveSpeed = kBoxFallSpeed;
    // The rig stands on the object's origin, which lands on the row.
    GameObject& rig = UiFactory::MakeObject(root, "Rig", {10, 10}, {0, 50});
    auto& skeleton = rig.AddComponent<engine::SkeletonAnimation>();
    skeleton.Initialize(engine::Rigs::Find(kGiftBoxRig));
    box.boxSkeleton = skeleton;
    GameObject& burst = UiFactory::MakeObject(root, "Confetti", {10, 10}, {0, 90});
    box.particle = burst.AddComponent<engine::ParticleSystem>(Confetti(Color::Bytes(255, 212, 74)));
    constexpr std::array<Color, 3> kPaper{Color::Bytes(240, 90, 90), Color::Bytes(110, 200, 250), Color::Bytes(140, 220, 110)};
    // The paper systems are children of the golden one, and box.particle refers to the golden one
    // alone.
    for (const Color paper : kPaper) UiFactory::MakeObject(burst, "Paper").AddComponent<engine::ParticleSystem>(Confetti(paper));
}

void MakeBoxPool(GameObject& layer) {
    // The scene's board effects may have built the manager already (not awake yet, so not `instance`).
    ObjectPoolManager* pools = ObjectPoolManager::instance.Get();
    if (pools == nullptr) pools = layer.world().FindObjectOfType<ObjectPoolManager>(true);
    if (pools == nullptr) pools = &layer.world().CreateObject("ObjectPoolManager").AddComponent<ObjectPoolManager>();
    pools->birdFlyBoxPrefab = {"BirdFlyBox", BuildGiftBox};
    GameObject& poolObject = UiFactory::MakeObject(layer, BirdFlyManager::kPoolName);
    poolObject.SetActive(false);  // its templates are set before it wakes
    auto& pool = poolObject.AddComponent<Pool>();
    PoolOptions option;
    // Copied from the manager's field, so the prefab has to be stored there first.
    option.prefab = pools->birdFlyBoxPrefab;
    option.count = 2;
    pool._PoolOptions.push_back(option);
    poolObject.SetActive(true);
}

}  // namespace

BirdFlyManager& BuildBirdFly(engine::World& world, BaseScene& scene) {
    RegisterBirdLooks();
    GameObject& layer = UiFactory::MakeCanvas(world, "BirdFly", "Default", 20);
    MakeBoxPool(layer);

    GameObject& host = UiFactory::MakeObject(layer, "BirdFlyManager");
    BirdFlyManager& bird = host.AddComponent<BirdFlyManager>();
    bird.baseScene = scene;
    bird.yRandomPos = kBirdHeightSpread;
    bird.arcHeight = kBirdBow;
    bird.flyingAnim = kBirdFlyAnimation;
    bird.tapAnim = kBirdTapAnimation;

    GameObject& body = UiFactory::MakeRaycastReceiver(layer, "Bird", {260, 200}).gameObject();
    static_cast<engine::RectTransform&>(body.transform()).SetAnchoredPosition({kBirdRestX * kWorldToCanvas, 0});
    // The listener checks this Ref at each tap, so a tap after the manager is gone does nothing.
    engine::Ref<BirdFlyManager> owner(bird);
    body.AddComponent<engine::Button>().onClick.AddSceneListener([owner] {
        if (BirdFlyManager* live = owner.Get()) live->OnChildButtonClick();
    });
    GameObject& rig = UiFactory::MakeObject(body, "Rig", {10, 10}, {0, -10});
    auto& skeleton = rig.AddComponent<engine::SkeletonAnimation>();
    skeleton.Initialize(engine::Rigs::Find(kBirdRig));
    skeleton.SetAnimation(0, kBirdFlyAnimation, true);
    bird.birdChildRect = body.transform();
    bird.birdSkeleton = skeleton;
    // The spawn point is a child of the bird and travels with it, just under the body; the tap
    // target hangs on the layer and stays put while the bird moves.
    bird.boxSpawnPos = UiFactory::MakeObject(body, "BoxSpawn", {10, 10}, {0, -70}).transform();
    bird.tapTargetPosition = UiFactory::MakeObject(layer, "TapTarget", {10, 10}, {0, kBirdExitY * kWorldToCanvas}).transform();
    return bird;
}

}  // namespace content::features
