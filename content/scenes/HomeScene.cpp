// The title screen: a sunny meadow, the painted title with its start and idle animations, the play
// button.

#include "content/hud/HudLook.h"
#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "content/scenes/SceneRigs.h"
#include "content/scenes/Scenes.h"
#include "engine/anim/Rigs.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Core.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/HomeSceneMenu.h"
#include "shell/HomeTittleAnim.h"
#include "shell/LoadingEvent.h"
#include "shell/TutorialCheckHomeScene.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::UiFactory;

// Places one decorative image. Raycasts are off, so scenery never takes a tap meant for the play
// button. The image is returned for callers that adjust it further, as the sky does.
engine::Image& Picture(GameObject& parent, std::string name, const char* sprite, engine::Vector2 size, engine::Vector2 at,
                       Color tint = Color::White()) {
    engine::Image& image = UiFactory::MakeImage(parent, std::move(name), size, tint, engine::Sprites::Find(sprite), at);
    image.SetRaycastTarget(false);
    return image;
}

// Lays the scenery from back to front: sky, sun, clouds, hills, meadow, trees. The HUD sprites
// must already be registered, since each picture looks its sprite up by name.
void BuildMeadow(GameObject& canvas) {
    engine::Image& sky = Picture(canvas, "Sky", hud::kSkySprite, {0, 0}, {});
    // The sky is made with size zero and gets its real size here, by filling the canvas.
    UiFactory::Stretch(*sky.rectTransform());
    Picture(canvas, "Sun", hud::kSunSprite, {520, 520}, {330, 640});
    GameObject& clouds = UiFactory::MakeObject(canvas, "Clouds", {1080, 400}, {0, 520});
    Picture(clouds, "Cloud", hud::kCloudSprite, {340, 170}, {-330, 40});
    Picture(clouds, "CloudSmall", hud::kCloudSprite, {240, 120}, {280, -120}, Color(1, 1, 1, 0.85f));
    // Moves the parent object, so both clouds drift together: 40 units across in 6 seconds, then
    // back, a 12 second cycle that repeats without end.
    engine::Tweens::MoveLocal(clouds.transform(), {40, 0, 0}, 6.0f).SetRelative().SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
    // The tints get lighter towards the front: this hill is the darkest, the next one paler, and
    // the meadow keeps its plain colours.
    Picture(canvas, "HillBack", hud::kHillSprite, {1600, 700}, {-380, -520}, Color::Bytes(200, 236, 170));
    Picture(canvas, "HillMiddle", hud::kHillSprite, {1500, 640}, {460, -600}, Color::Bytes(226, 246, 200));
    engine::Image& meadow = Picture(canvas, "Meadow", hud::kMeadowSprite, {1400, 620}, {0, -800});
    (void)meadow;
    // A few trees on the meadow.
    const engine::Vector2 trees[] = {{-380, -450}, {-230, -520}, {300, -480}, {430, -420}};
    // Paired with trees by index: Tree1 stands at {-230, -520} and is 170 square. The loop counts
    // trees, so a new position needs a size here too.
    const float sizes[] = {230, 170, 200, 150};
    for (size_t i = 0; i < std::size(trees); ++i) {
        Picture(canvas, "Tree" + std::to_string(i), hud::kTreeIconSprite, {sizes[i], sizes[i]}, trees[i]);
    }
}

}  // namespace

void BuildHomeScene(engine::World& world) {
    world.GetSystem<engine::EventSystem>();
    // Sprites and rigs are registered before BuildMeadow and the title look them up.
    hud::RegisterHudSprites();
    RegisterSceneRigs();
    // An unfinished first game starts over from scratch.
    world.CreateObject("TutorialCheckHomeScene").AddComponent<TutorialCheckHomeScene>();
    GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
    BuildMeadow(canvas);

    GameObject& title = UiFactory::MakeObject(canvas, "Title", {900, 320}, {0, 380});
    engine::SkeletonAnimation& titleAnim = title.AddComponent<engine::SkeletonAnimation>();
    titleAnim.Initialize(engine::Rigs::Find(kTitleRig));
    // Receives the skeleton and the names of both animations; the builder itself starts neither.
    HomeTittleAnim& tittle = title.AddComponent<HomeTittleAnim>();
    tittle.tittleAnim = titleAnim;
    tittle.tittleStartAnim = kTitleStartAnimation;
    tittle.tittleIdleAnim = kTitleIdleAnimation;
    engine::Text& subtitle = UiFactory::MakeText(canvas, "Subtitle", "Plant a forest, breathe the air", 46, {900, 70},
                                                 Color::Bytes(46, 96, 28), engine::TextAnchor::MiddleCenter, {0, 170});
    subtitle.SetBold(true);

    // Made before the play button, whose callback is bound to this object.
    HomeSceneMenu& menu = world.CreateObject("HomeSceneMenu").AddComponent<HomeSceneMenu>();
    popups::KitButton play = popups::MakePrimaryButton(canvas, "PLAY", {0, -170}, {Callback<>(menu, &HomeSceneMenu::TapToPlay)},
                                                       {560, 190}, "PlayButton");
    // A slow pulse that invites the tap: 560 wide grows to about 594 in 0.8 seconds and shrinks
    // back in the same time.
    engine::Tweens::Scale(play.button.transform(), 1.06f, 0.8f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);

    // Created last, as in the game scene, when the rest of the screen is in place.
    world.CreateObject("LoadingEvent").AddComponent<LoadingEvent>();
}

}  // namespace content
