// The fetch button and the social component of the analytics kit.

#include "ads/FetchData.h"

#include <gtest/gtest.h>

#include "ads/MyFacebook.h"
#include "ads/MyFirebase.h"
#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(FetchDataTest, TheButtonFetchesOnlyWhenTheFacadeAllowsRemoteValues) {
    testing_support::TestWorld test;
    FetchData& button = test.world().CreateObject("Fetch").AddComponent<FetchData>();
    // The log line is the sign of a fetch that this test looks for, so the capture must be in
    // place before the first click.
    engine::LogCapture log;
    button.OnClick();  // no facade: nothing
    MyFirebase& facade = test.world().CreateObject("Firebase").AddComponent<MyFirebase>();
    button.OnClick();  // the facade has not started: remote values are off
    // Covers both clicks so far, the one without a facade and the one before it started.
    EXPECT_FALSE(log.Contains("Fetching data..."));
    test.Step();
    button.OnClick();
    EXPECT_TRUE(facade.GetValueFromRemoteConfig);
    EXPECT_TRUE(log.Contains("Fetching data..."));
}

TEST(FetchDataTest, TheSocialComponentIsAPersistentSingleton) {
    testing_support::TestWorld test;
    MyFacebook& first = test.world().CreateObject("Facebook").AddComponent<MyFacebook>();
    // Held through a Ref because the copy is expected to be removed during the step: the Ref then
    // tests false, where a plain reference would dangle.
    engine::Ref<MyFacebook> copy(test.world().CreateObject("Copy").AddComponent<MyFacebook>());
    test.Step();
    EXPECT_TRUE(MyFacebook::Instance.Is(&first));
    EXPECT_FALSE(copy);
    // The object was created in the ordinary way, so being in the persistent scene shows that the
    // singleton moved it there.
    EXPECT_EQ(first.gameObject().scene(), &test.world().persistentScene());
    test.world().Destroy(first.gameObject());
    // Lets the destruction finish before the instance is checked.
    test.Step();
    EXPECT_FALSE(MyFacebook::Instance);
}

}  // namespace
