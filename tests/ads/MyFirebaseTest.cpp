// The analytics facade: its registration rules and the names it keeps.

#include "ads/MyFirebase.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "tests/support/TestWorld.h"

namespace {

// Runs the analytics facade as a component in a TestWorld. Tests create it through Make and then
// look at the static Instance, the static list of recorded names, or a flag on the component.
// Because that state is static, it outlives a single facade, and the tests check when it is
// replaced or emptied.
class MyFirebaseTest : public ::testing::Test {
protected:
    MyFirebase& Make(const char* name) { return test.world().CreateObject(name).AddComponent<MyFirebase>(); }

    testing_support::TestWorld test;
};

TEST_F(MyFirebaseTest, TheNewestFacadeIsRegisteredAndOnlyItsDestructionClearsIt) {
    MyFirebase& first = Make("First");
    EXPECT_TRUE(MyFirebase::Instance.Is(&first));
    MyFirebase& second = Make("Second");
    EXPECT_TRUE(MyFirebase::Instance.Is(&second));

    // Destroying the older facade must leave the registration alone, because it already points to
    // the second one.
    test.world().Destroy(first.gameObject());
    test.Step();
    EXPECT_TRUE(MyFirebase::Instance.Is(&second));
    test.world().Destroy(second.gameObject());
    test.Step();
    EXPECT_FALSE(MyFirebase::Instance);
}

TEST_F(MyFirebaseTest, ItSurvivesSceneLoadsAndSetsTheRemoteConfigFlagWhenItStarts) {
    MyFirebase& facade = Make("Firebase");
    EXPECT_EQ(facade.gameObject().scene(), &test.world().persistentScene());
    // The flag is still false after AddComponent; the first Step sets it.
    EXPECT_FALSE(facade.GetValueFromRemoteConfig);
    test.Step();
    EXPECT_TRUE(facade.GetValueFromRemoteConfig);
}

TEST_F(MyFirebaseTest, NamesAreKeptInOrderUpToTheCap) {
    MyFirebase& facade = Make("Firebase");
    facade.SendLogEvent("TAP_BUG");
    facade.SendLogEvent("UNLOCK_LEVEL_0002");
    ASSERT_EQ(MyFirebase::RecordedEvents().size(), 2u);
    EXPECT_EQ(MyFirebase::RecordedEvents()[0], "TAP_BUG");
    EXPECT_EQ(MyFirebase::RecordedEvents()[1], "UNLOCK_LEVEL_0002");

    // Two names are already stored, so the loop passes the cap by two. The size stays at the cap
    // and the front is N0, so the oldest names gave way.
    for (size_t i = 0; i < MyFirebase::kMaxRecordedEvents; ++i) facade.SendLogEvent("N" + std::to_string(i));
    EXPECT_EQ(MyFirebase::RecordedEvents().size(), MyFirebase::kMaxRecordedEvents);
    EXPECT_EQ(MyFirebase::RecordedEvents().front(), "N0");

    testing_support::TestWorld next;  // a new World starts with nothing recorded
    EXPECT_TRUE(MyFirebase::RecordedEvents().empty());
}

TEST_F(MyFirebaseTest, InitializeFetchesAndReportsReady) {
    MyFirebase& facade = Make("Firebase");
    engine::LogCapture log;
    facade.InitializeFirebase();
    EXPECT_TRUE(log.Contains("Fetching data..."));
    EXPECT_TRUE(log.Contains("RemoteConfig configured and ready!"));
}

}  // namespace
