// The reward popup's gold and the wheel pointer's flick.

#include <gtest/gtest.h>

#include "features/spin/SpinRewardPopup.h"
#include "features/spin/SpinWheelView.h"

namespace {

TEST(SpinRewardGold, IsSixHundredTimesTheIncomeAtTheClaimTimesTheEarnedMultiplier) {
    struct Case {
        double income;
        bool multiplied;
        double multiplier;
        double credited;
    };
    for (const Case& c : {Case{10, false, 2, 6000}, Case{12, false, 2, 7200}, Case{10, true, 2, 12000}, Case{10, true, 3, 18000},
                          Case{0, true, 2, 0}}) {
        EXPECT_DOUBLE_EQ(SpinRewardPopup::GoldAmount(c.income, c.multiplied, c.multiplier), c.credited) << c.income << " x" << c.multiplier;
    }
}

TEST(SpinWheelPointer, LeansBackJustPastEachBorderAndStandsUprightOverTheSegments) {
    // 8 segments of 45 degrees: borders at 22.5 + k * 45.
    EXPECT_FLOAT_EQ(SpinWheelView::PointerLean(22.5f, 8), SpinWheelView::kPointerKick);
    EXPECT_FLOAT_EQ(SpinWheelView::PointerLean(22.5f + 45 * 7, 8), SpinWheelView::kPointerKick);
    EXPECT_FLOAT_EQ(SpinWheelView::PointerLean(0, 8), 0);     // a segment's centre under the pointer
    EXPECT_FLOAT_EQ(SpinWheelView::PointerLean(-45, 8), 0);   // negative angles fold the same way
    EXPECT_FLOAT_EQ(SpinWheelView::PointerLean(100, 0), 0);  // no segments: no flick
}

}  // namespace
