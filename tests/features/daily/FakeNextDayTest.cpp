// The developer's fake next day: with its switch on, the daily reward is offered although today's
// gift was claimed already, but never past the fourteenth day; without the panel nothing changes.

#include <gtest/gtest.h>

#include "features/daily/DailyRewardController.h"
#include "features/daily/DailyRewardTrack.h"
#include "shell/dev/TestNextDayForReward.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(FakeNextDay, OffersTheNextGiftTodayWhileADayIsLeft) {
    struct Case {
        bool panel, fake;
        int countDay;
        bool offered;
    };
    const Case cases[] = {{false, false, 0, false}, {true, false, 0, false}, {true, true, 0, true},
                          {true, true, 12, true},   {true, true, 13, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.panel << c.fake << " day " << c.countDay);
        testing_support::TestWorld test;
        DailyRewardTrack::RecordClaim(test.prefs(), test.clock());  // claimed today
        test.prefs().SetInt(DailyRewardTrack::KEY_COUNT_DAY, c.countDay);
        if (c.panel) {
            engine::GameObject& object = test.world().CreateObject("TestNextDayForReward");
            object.SetActive(false);
            object.AddComponent<TestNextDayForReward>().isFake = c.fake;
            object.SetActive(true);
        }
        auto& scheduler = test.world().CreateObject("DailyRewardController").AddComponent<DailyRewardController>();
        test.Step();
        EXPECT_EQ(scheduler._canShow, c.offered);
    }
}

}  // namespace
