// The tutorial steps' shared techniques on a few plain objects: the title clamp keeps a title on
// screen at either edge (and a title wider than the screen at the left edge), the description goes
// to the target's height and keeps its x, and a highlight lifts its target above the dimming and
// gives back exactly what the target had.

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "features/tutorial/GuidedStep.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

struct ProbeStep : GuidedStep {
    void Activate() override {}
    void DeActivate() override { ClearTechniques(); }
    using GuidedStep::ClampTitle;
    using GuidedStep::Highlight;
    using GuidedStep::PlaceDescription;
    using GuidedStep::RemoveHighlights;
};

class GuidedStepTest : public ::testing::Test {
public:
    void SetUp() override {
        canvas = &testing_support::MakeRootCanvas(test);
        step = &testing_support::MakeRect(*canvas, "Step", {0, 0}, {1080, 1920}).AddComponent<ProbeStep>();
        test.Step();
    }
    engine::RectTransform& Rect(engine::GameObject& object) { return static_cast<engine::RectTransform&>(object.transform()); }
    // The title's left and right edges in canvas units.
    std::pair<float, float> Edges(engine::RectTransform& title) {
        engine::Vector3 corners[4];
        title.GetWorldCorners(corners);
        const engine::Vector3 left = canvas->transform().InverseTransformPoint(corners[0]);
        const engine::Vector3 right = canvas->transform().InverseTransformPoint(corners[2]);
        return {left.x, right.x};
    }

    testing_support::TestWorld test;
    engine::GameObject* canvas = nullptr;
    ProbeStep* step = nullptr;
};

TEST_F(GuidedStepTest, TheTitleClampPushesATitleFullyOnScreenAtEitherEdge) {
    const float half = canvas->GetComponent<engine::RectTransform>()->rect().width / 2;
    struct Case {
        float x, width, left, right;  // where the title starts, its width, where its edges end up
    };
    const Case cases[] = {
        {-half, 400, -half, -half + 400},         // near the left edge: shifted right
        {half - 50, 400, half - 400, half},       // near the right edge: shifted left
        {0, 400, -200, 200},                      // on screen: left alone
        {100, half * 3, -half, -half + half * 3},  // wider than the screen: kept at the left edge
    };
    engine::GameObject& box = testing_support::MakeRect(step->gameObject(), "Box", {0, 300}, {1080, 200}, false);
    for (const Case& c : cases) {
        engine::GameObject& title = testing_support::MakeRect(box, "Title", {c.x, 0}, {c.width, 100});
        step->ClampTitle(Rect(title), box.transform());
        const auto [left, right] = Edges(Rect(title));
        EXPECT_NEAR(left, c.left, 0.5f) << c.x;
        EXPECT_NEAR(right, c.right, 0.5f) << c.x;
        EXPECT_NEAR(Rect(title).anchoredPosition().y, 0.0f, 0.01f) << "y stays";
        test.world().DestroyImmediate(title);
    }
}

TEST_F(GuidedStepTest, TheDescriptionGoesToTheTargetsHeightPlusTheOffsetAndKeepsItsX) {
    engine::GameObject& holder = testing_support::MakeRect(*canvas, "Holder", {200, -500}, {400, 400}, false);
    engine::GameObject& target = testing_support::MakeRect(holder, "Target", {50, 120}, {100, 100});
    engine::GameObject& box = testing_support::MakeRect(step->gameObject(), "Box", {-30, 0}, {600, 150});
    step->PlaceDescription(box.transform(), target.transform(), 175);
    EXPECT_NEAR(Rect(box).anchoredPosition().x, -30.0f, 0.01f);
    EXPECT_NEAR(Rect(box).anchoredPosition().y, -500.0f + 120.0f + 175.0f, 0.5f);
}

TEST_F(GuidedStepTest, AHighlightLiftsItsTargetAndGivesBackExactlyWhatTheTargetHad) {
    engine::GameObject& plain = testing_support::MakeRect(*canvas, "Plain", {0, 0}, {100, 100});
    engine::GameObject& sorted = testing_support::MakeRect(*canvas, "Sorted", {0, 200}, {100, 100});
    engine::Canvas& own = sorted.AddComponent<engine::Canvas>();
    own.SetOverrideSorting(true);
    own.SetSortingLayerName("Popup");
    own.SetSortingOrder(7);
    test.Step();

    step->Highlight(plain);
    step->Highlight(sorted);
    step->Highlight(plain);  // twice: nothing more
    ASSERT_NE(plain.GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(plain.GetComponent<engine::Canvas>()->sortingLayerName(), "Tutorial");
    EXPECT_EQ(plain.GetComponent<engine::Canvas>()->sortingOrder(), 1);
    EXPECT_TRUE(plain.GetComponent<engine::Canvas>()->overrideSorting());
    EXPECT_EQ(sorted.GetComponent<engine::Canvas>(), &own) << "an existing canvas is reused";
    EXPECT_EQ(own.sortingLayerName(), "Tutorial");

    step->DeActivate();
    test.Step();
    EXPECT_EQ(plain.GetComponent<engine::Canvas>(), nullptr) << "what the step added goes";
    ASSERT_EQ(sorted.GetComponent<engine::Canvas>(), &own) << "what the target had stays";
    EXPECT_EQ(own.sortingLayerName(), "Popup");
    EXPECT_EQ(own.sortingOrder(), 7);
    EXPECT_TRUE(own.overrideSorting());
}

}  // namespace
