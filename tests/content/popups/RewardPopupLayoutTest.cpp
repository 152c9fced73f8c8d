// The reward popup shared by the spin wheel and the bird's gift box, laid out as a player sees it:
// the description, the amount and the two claim buttons each keep their own place in the frame, and
// a power-up's duration stays inside its amount well.

#include <gtest/gtest.h>

#include <string>

#include "content/popups/SpinRewardPopupTemplate.h"
#include "engine/assets/Templates.h"
#include "engine/core/Core.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/spin/SpinRewardPopup.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

// World-space edges with y growing upwards. A value-initialised Box{} has all four edges at 0, so
// it is a point at the origin with no area.
struct Box {
    float left, bottom, right, top;
};

// Builds the box from two opposite corners: index 0 supplies left and bottom, index 2 right and
// top. That describes the part fully only while it is not rotated. The object must carry a
// RectTransform, because the pointer is used unchecked.
Box WorldBox(const engine::GameObject& object) {
    engine::Vector3 corners[4];
    object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: with a.right =
// 100 and b.left = 100, b.left < a.right is false.
bool Overlap(const Box& a, const Box& b) { return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top; }

TEST(RewardPopupLayoutTest, TheCoinAmountStaysClearOfTheDescriptionAndTheClaimButtons) {
    testing_support::TestWorld test;
    engine::GameObject& canvas = testing_support::MakeRootCanvas(test);
    content::popups::RegisterSpinRewardPopupTemplate(test.world().templates());
    const engine::Prefab* prefab = test.world().templates().Find(SpinRewardPopup::kPath);
    ASSERT_NE(prefab, nullptr);
    engine::GameObject& popup = test.world().Instantiate(*prefab, &canvas);
    test.Step();
    engine::Transform* frame = popup.transform().Find("Frame");
    ASSERT_NE(frame, nullptr);
    frame->Find("GoldDescription")->gameObject().SetActive(true);
    // A missing part is reported with EXPECT_NE because the fatal ASSERT macros return nothing and
    // cannot be used in a lambda that returns a Box. The test then carries on with an empty box,
    // and the streamed path tells which part was not found.
    auto box = [&](const char* path) {
        engine::Transform* part = frame->Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part != nullptr ? WorldBox(part->gameObject()) : Box{};
    };
    const Box amount = box("GoldDescription/Amount");
    EXPECT_FALSE(Overlap(amount, box("GoldDescription/Well"))) << "the amount runs into the description's well";
    EXPECT_FALSE(Overlap(amount, box("ClaimX2Button"))) << "the amount runs under the video button";
    EXPECT_FALSE(Overlap(box("ClaimX2Button"), box("ClaimButton")));
    const Box whole = WorldBox(frame->gameObject());
    const Box claim = box("ClaimButton");
    // Only the lower edge is compared, and strictly: a button whose bottom lies exactly on the
    // frame's bottom fails.
    EXPECT_GT(claim.bottom, whole.bottom) << "the claim button stays inside the frame";
}

TEST(RewardPopupLayoutTest, APowerUpsDurationFitsItsAmountWell) {
    testing_support::TestWorld test;
    engine::GameObject& canvas = testing_support::MakeRootCanvas(test);
    content::popups::RegisterSpinRewardPopupTemplate(test.world().templates());
    engine::GameObject& popup = test.world().Instantiate(*test.world().templates().Find(SpinRewardPopup::kPath), &canvas);
    test.Step();
    for (const char* kind : {"MiracleRainDescription", "BeLikeBeeDescription", "AntibugDescription"}) {
        SCOPED_TRACE(kind);
        engine::Transform* container = popup.transform().Find(std::string("Frame/") + kind);
        ASSERT_NE(container, nullptr);
        container->gameObject().SetActive(true);
        auto& value = *container->Find("Amount/Value")->gameObject().GetComponent<engine::Text>();
        value.SetText("20 seconds");
        // The preferred width belongs to the nominal font size, so it is scaled to the size the
        // text is really drawn at. For example, 300 units at size 40, drawn at size 30, take 300 *
        // 30 / 40 = 225 units, and that is what must fit the rect.
        const float width = value.preferredWidth() * static_cast<float>(value.fontSizeUsed()) / static_cast<float>(value.fontSize());
        EXPECT_LE(width, value.gameObject().GetComponent<engine::RectTransform>()->rect().width);
    }
}

}  // namespace
