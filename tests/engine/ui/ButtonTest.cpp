/*
 * Clicks a button in a small UI scene and checks which listeners are told, in which order, and how
 * the button tints its image. Each test builds its own scene, adds listeners that note their
 * calls, then taps through the pointer path or calls Click directly. A pointer press or release is
 * followed by a Step before its effect is checked, while a change of interactable shows in the
 * image colour at once.
 */
#include "engine/ui/Button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using testing::ElementsAre;
using testing_support::TestWorld;

// The object references depend on declaration order: the button's object needs the canvas, and the
// icon and the Button component need that object.
struct ButtonScene {
    TestWorld test;
    GameObject& canvas = testing_support::MakeRootCanvas(test);
    GameObject& object = testing_support::MakeRect(canvas, "Play", {0, 0}, {300, 120});
    GameObject& icon = testing_support::MakeRect(object, "Icon", {0, 0}, {60, 60});
    Button& button = object.AddComponent<Button>();
    std::vector<std::string> calls;

    ButtonScene() { test.Step(); }
    bool Tap() { return testing_support::Tap(test, object); }
};

TEST(ButtonTest, SceneListenersRunFirstThenRunTimeOnesInTheOrderAdded) {
    ButtonScene scene;
    scene.button.onClick.AddListener([&] { scene.calls.push_back("runtime 1"); });
    scene.button.onClick.AddSceneListener([&] { scene.calls.push_back("scene 1"); });
    scene.button.onClick.AddListener([&] { scene.calls.push_back("runtime 2"); });
    scene.button.onClick.AddSceneListener([&] { scene.calls.push_back("scene 2"); });
    EXPECT_TRUE(scene.Tap());
    EXPECT_THAT(scene.calls, ElementsAre("scene 1", "scene 2", "runtime 1", "runtime 2"));
}

TEST(ButtonTest, ListenersAddedOrRemovedDuringAClickCountFromTheNextClick) {
    ButtonScene scene;
    engine::ListenerId later = 0;
    engine::ListenerId first = 0;
    // The lambda reads first by reference when the click comes, after the assignment is done, so
    // it removes itself by its real id. Both the removal and the addition happen while the click
    // is still being sent out.
    first = scene.button.onClick.AddListener([&] {
        scene.calls.push_back("first");
        if (later == 0) later = scene.button.onClick.AddListener([&] { scene.calls.push_back("added"); });
        scene.button.onClick.RemoveListener(first);
    });
    scene.button.onClick.AddListener([&] { scene.calls.push_back("second"); });
    scene.Tap();
    EXPECT_THAT(scene.calls, ElementsAre("first", "second"));
    scene.calls.clear();
    scene.Tap();
    // In the first click "second" still ran although the listener ahead of it had just left. The
    // new listener joined at the end, hence "second" before "added".
    EXPECT_THAT(scene.calls, ElementsAre("second", "added"));
}

TEST(ButtonTest, FiresOnlyWhenInteractableAndActive) {
    struct Case {
        const char* name;
        bool interactable, componentEnabled;
        bool fires;
    };
    for (const Case c : {Case{"ready", true, true, true}, Case{"not interactable", false, true, false},
                         Case{"switched off", true, false, false}}) {
        SCOPED_TRACE(c.name);
        ButtonScene scene;
        int clicks = 0;
        scene.button.onClick.AddListener([&] { ++clicks; });
        scene.button.SetInteractable(c.interactable);
        scene.button.SetEnabled(c.componentEnabled);
        scene.Tap();
        // The tap above already clicked once through the pointer and this clicks directly, so a
        // working button counts 2 and a blocked one 0.
        EXPECT_EQ(scene.button.Click(), c.fires);
        EXPECT_EQ(clicks, c.fires ? 2 : 0);
    }
}

TEST(ButtonTest, AListenerLearnsWhatWasPressedAndAFailingListenerDoesNotStopTheOthers) {
    ButtonScene scene;
    GameObject* pressed = nullptr;
    GameObject* selected = nullptr;
    // Added first on purpose: the next listener can only run if this exception is caught before it
    // gets there.
    scene.button.onClick.AddListener([&] { throw std::runtime_error("boom"); });
    scene.button.onClick.AddListener([&] {
        pressed = scene.button.pressedObject();
        selected = scene.test.world().GetSystem<engine::EventSystem>().currentSelected();
    });
    engine::LogCapture log;
    // The tap lands on the icon, a child of the button. The button reports the icon as pressed,
    // but the selection goes to the button's own object.
    testing_support::Tap(scene.test, scene.icon);
    EXPECT_EQ(pressed, &scene.icon);
    EXPECT_EQ(selected, &scene.object);
    // The pressed object is there for listeners to read during the click and is cleared once it is
    // over.
    EXPECT_EQ(scene.button.pressedObject(), nullptr);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST(ButtonTest, AListenerWithADestroyedOwnerIsSkipped) {
    ButtonScene scene;
    GameObject& owner = scene.test.world().CreateObject("Owner");
    int calls = 0;
    scene.button.onClick.AddListener(owner, [&] { ++calls; });
    scene.test.world().Destroy(owner);
    scene.Tap();
    EXPECT_EQ(calls, 0);
    // The entry itself has left the list after the tap, not merely been passed over.
    EXPECT_EQ(scene.button.onClick.listenerCount(), 0u);
}

TEST(ButtonTest, PressTintsTheGraphicAndReleaseGivesItsColourBack) {
    ButtonScene scene;
    auto& image = *scene.object.GetComponent<engine::Image>();
    const Color own = Color::Bytes(100, 200, 50);
    image.SetColor(own);
    engine::Input& input = scene.test.world().GetSystem<engine::Input>();
    const engine::Vector2 at = testing_support::ScreenCentreOf(scene.test, scene.object);

    input.PointerDown(1, at.x, at.y);
    scene.test.Step();
    // The tint is the image's own colour multiplied by the state colour, so the own colour has to
    // come back unchanged on release.
    EXPECT_EQ(image.color(), own * scene.button.pressedColor);
    input.PointerUp(1, at.x, at.y);
    scene.test.Step();
    EXPECT_EQ(image.color(), own);

    scene.button.SetInteractable(false);
    EXPECT_EQ(image.color(), own * scene.button.disabledColor);
    const Color faded = own.WithAlpha(0.3f);  // game code changes the colour while it is tinted
    image.SetColor(faded);
    // Leaving the disabled state must not restore the colour from before the tint, because the
    // image has been given a new one since. The newer colour stays as it is.
    scene.button.SetInteractable(true);
    EXPECT_EQ(image.color(), faded);
}

}  // namespace
