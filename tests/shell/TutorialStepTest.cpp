// The step base: its default answer and the fades of its own image.

#include "shell/TutorialStep.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace {

// Fills in just the two methods it has to, so CanShow and the animations come from the base class.
struct PlainStep : TutorialStep {
    void Activate() override {}
    void DeActivate() override {}
};

class TutorialStepTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the world must stay first, then the object, then
    // its components.
    TutorialStepTest()
        : object(test.world().CreateObjectWith<engine::RectTransform>("Step")),
          image(object.AddComponent<engine::Image>()),
          step(object.AddComponent<PlainStep>()) {}

    testing_support::TestWorld test;
    engine::GameObject& object;
    engine::Image& image;
    PlainStep& step;
};

TEST_F(TutorialStepTest, TheBaseCannotShowAndSaysSo) {
    engine::LogCapture log;
    EXPECT_FALSE(step.CanShow());
    EXPECT_TRUE(log.Contains("can show at parent"));
}

TEST_F(TutorialStepTest, ShowFadesTheImageInFromNothing) {
    step.AnimationShow();
    // The alpha drops to zero within the call itself, so the old image does not flash for a frame.
    EXPECT_EQ(image.color().a, 0.0f);
    test.StepSeconds(0.25);
    test.Step();
    // The fade ends at a partly transparent image, not at an alpha of 1.
    EXPECT_FLOAT_EQ(image.color().a, 0.78431374f);
}

TEST_F(TutorialStepTest, HideFadesOutThenRunsTheCallback) {
    int done = 0;
    step.AnimationHide([&done] { ++done; });
    // Three frames of 1/60 s make 0.05 s, which is still inside the fade, so the callback must not
    // have run.
    test.Step(3);
    EXPECT_EQ(done, 0);
    test.StepSeconds(0.1);
    test.Step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(image.color().a, 0.0f);
}

// With no image there is nothing to fade, so the callback runs inside the call. A caller waiting
// for it would otherwise never continue.
TEST(TutorialStepWithoutImage, HideStillRunsTheCallback) {
    testing_support::TestWorld test;
    PlainStep& step = test.world().CreateObject("Step").AddComponent<PlainStep>();
    int done = 0;
    step.AnimationHide([&done] { ++done; });
    EXPECT_EQ(done, 1);
}

}  // namespace
