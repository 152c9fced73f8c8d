/*
 * Registers a sample dialog under a path, draws a plain garden on a canvas, and leaves it to a
 * small component to ask the scene object for that dialog in its Start. By then the canvas, the
 * sound player and the template are all in place. The backdrop builder is also usable alone and
 * serves the settings test scenes.
 */
#include "content/dev/PopupTestScene.h"

#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "content/sound/SoundManagerClips.h"
#include "engine/assets/Templates.h"
#include "engine/core/Core.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "shell/BaseScene.h"
#include "shell/Popup.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
namespace popups = content::popups;

// Opens the sample dialog once the scene has started (templates load a frame later).
class OpenSampleOnStart : public engine::Component {
public:
    engine::Ref<BaseScene> scene;
    void Start() override {
        if (BaseScene* owner = scene.Get()) owner->OpenPopup<Popup>(kSamplePopupPath);
    }
};

}  // namespace

// Offsets count from the middle of the 1100 high frame and run downward, from the icon at 300 to
// the main button at -410, inside the frame's edges at 550 and -550.
void BuildSamplePopup(GameObject& root) {
    root.AddComponent<Popup>();
    GameObject& frame = popups::MakeFrame(root, {880, 1100});
    popups::MakeTitle(frame, "Tree Grown!");
    popups::MakeCloseButton(frame);
    popups::MakeIcon(frame, popups::kLeafSprite, {280, 280}, {0, 300});
    popups::MakeBodyText(frame, "Your Oak is fully grown and\nfilling the air with oxygen.", {0, 105});
    popups::MakeAmountText(frame, "+12.5k", {0, -55});
    popups::MakeVideoButton(frame, "Collect x3", {0, -235});
    popups::MakePrimaryButton(frame, "Collect", {0, -410});
}

// Order matters: later images cover earlier ones, so the sky comes first, the soil lies over the
// hill and the leaves stand over the soil.
void BuildGardenBackdrop(GameObject& canvas) {
    UiFactory::Stretch(*UiFactory::MakeImage(canvas, "Sky", {0, 0}, Color::Bytes(150, 214, 240)).rectTransform());
    UiFactory::MakeImage(canvas, "Hill", {1400, 1100}, Color::Bytes(132, 196, 88), nullptr, {0, -700});
    UiFactory::MakeImage(canvas, "Soil", {1100, 420}, Color::Bytes(150, 104, 60), nullptr, {0, -760});
    // Four leaves 260 apart, even about the middle: x is -390, -130, 130 and 390.
    for (int i = 0; i < 4; ++i) {
        popups::MakeIcon(canvas, popups::kLeafSprite, {190, 190}, {-390.0f + 260.0f * static_cast<float>(i), -520}, false);
    }
    UiFactory::MakeImage(canvas, "TopBar", {1080, 150}, Color::Bytes(70, 120, 40), nullptr, {0, 885});
}

void BuildPopupTestScene(engine::World& world) {
    world.GetSystem<engine::EventSystem>();
    GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
    BuildGardenBackdrop(canvas);
    BaseScene& scene = world.CreateObject("Scene").AddComponent<BaseScene>();
    scene.canvas = canvas;
    BuildSoundManager(world);
    world.templates().Register(kSamplePopupPath, engine::Prefab{"SamplePopup", BuildSamplePopup});
    // The scene is assigned after the component is added, which works because it is first read in
    // Start.
    world.CreateObject("Opener").AddComponent<OpenSampleOnStart>().scene = scene;
}

}  // namespace content
