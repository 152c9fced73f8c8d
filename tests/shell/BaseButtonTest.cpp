// The button bounce: its shape and timing through a real tap, taps during a bounce, and the
// conditions under which buttons refuse taps.

#include "shell/BaseButton.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "framework/GameSetting.h"
#include "shell/ClickGate.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

// One button is wired as a scene would do it: a click calls AnimClick, and the end of the bounce
// raises completedAnimCallback, which the fixture counts in actions.
class BaseButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& canvas = testing_support::MakeRootCanvas(test);
        engine::GameObject& object = testing_support::MakeRect(canvas, "Claim", {0, 0}, {300, 120});
        // The uneven scale shows that the bounce works from the button's own resting scale and not
        // from 1.
        object.transform().SetLocalScale({2.0f, 1.0f, 1.0f});
        bounce = &object.AddComponent<BaseButton>();
        // The listener holds a reference that reads as null once the component is destroyed, so a
        // late click does nothing.
        engine::Ref<BaseButton> bound(*bounce);
        object.AddComponent<engine::Button>().onClick.AddSceneListener([bound] {
            if (BaseButton* button = bound.Get()) button->AnimClick();
        });
        bounce->completedAnimCallback.AddSceneListener([this] { ++actions; });
        test.Step();
    }
    engine::Vector3 Scale() const { return bounce->transform().localScale(); }

    testing_support::TestWorld test;
    BaseButton* bounce = nullptr;
    int actions = 0;
};

TEST_F(BaseButtonTest, TapSwellsTheButtonThenSettlesAndRunsTheActionOnce) {
    ASSERT_TRUE(testing_support::Tap(test, "Canvas/Claim"));  // clicked on the release frame
    EXPECT_TRUE(bounce->isAnimRun);
    test.StepSeconds(0.1);
    // Halfway through, x and y are at 1.2 times their resting values (2 to 2.4, 1 to 1.2) and z is
    // 0. The settled check below expects z back at 1.
    EXPECT_EQ(Scale(), engine::Vector3(2.4f, 1.2f, 0.0f));
    EXPECT_EQ(actions, 0);
    test.StepSeconds(0.1);
    EXPECT_EQ(Scale(), engine::Vector3(2.0f, 1.0f, 1.0f));
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(bounce->isAnimRun);
    // The extra wait would expose a callback that repeats after the bounce has ended.
    test.StepSeconds(0.5);
    EXPECT_EQ(actions, 1);
}

TEST_F(BaseButtonTest, TapsDuringABounceAreIgnored) {
    bounce->percentScale = 150;
    bounce->AnimClick();
    // Three frames are about 0.05 seconds, well inside the 0.2 second bounce, so both the direct
    // call and the real tap land while it runs.
    test.Step(3);
    bounce->AnimClick();
    testing_support::Tap(test, "Canvas/Claim");
    test.StepSeconds(0.5);
    EXPECT_EQ(actions, 1);
    // Ending at exactly the resting scale shows that no second bounce took the swollen size as its
    // base.
    EXPECT_EQ(Scale(), engine::Vector3(2.0f, 1.0f, 1.0f));
    bounce->AnimClick();  // once it has settled the button answers again
    test.StepSeconds(0.25);
    EXPECT_EQ(actions, 2);
}

TEST_F(BaseButtonTest, RefusesTapsWhileClicksAreBlocked) {
    struct Row {
        const char* why;
        bool allowClick;
        bool grownPending;
        bool birdClicking;
    };
    // Each row sets one blocking condition and leaves the other two open, so every condition has
    // to block by itself.
    for (const Row row : {Row{"board-unlock video", false, false, false}, Row{"grown popup pending", true, true, false},
                          Row{"bird being tapped", true, false, true}}) {
        SCOPED_TRACE(row.why);
        GameSetting::IsAllowClickButton = row.allowClick;
        GameSetting::WaittingToShowGrowPopup = row.grownPending;
        // The flag is copied into the query, which therefore does not depend on the loop's row.
        ClickGate::SetBirdClickingQuery([clicking = row.birdClicking] { return clicking; });
        testing_support::Tap(test, "Canvas/Claim");
        // Calling AnimClick directly as well shows that the refusal does not rest on the tap's
        // route through the UI.
        bounce->AnimClick();
        test.Step(2);
        EXPECT_FALSE(bounce->isAnimRun);
        EXPECT_EQ(Scale(), engine::Vector3(2.0f, 1.0f, 1.0f));
        test.StepSeconds(0.3);
        EXPECT_EQ(actions, 0);
    }
    // These settings are static and outlast the button, so they are put back. The same button then
    // has to answer, which proves that the refusals left nothing stuck.
    GameSetting::IsAllowClickButton = true;
    GameSetting::WaittingToShowGrowPopup = false;
    ClickGate::SetBirdClickingQuery(nullptr);
    bounce->AnimClick();
    test.StepSeconds(0.25);
    EXPECT_EQ(actions, 1);
}

TEST_F(BaseButtonTest, DestroyedButtonDropsItsPendingAction) {
    bounce->AnimClick();
    test.Step(3);
    // The button goes in mid-bounce, and the wait runs past the moment when its action would have
    // been due.
    test.world().Destroy(bounce->gameObject());
    test.StepSeconds(0.3);
    EXPECT_EQ(actions, 0);
}

}  // namespace
