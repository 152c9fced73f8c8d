/*
 * Checks the registry that maps clip names to recipes, functions that return samples. Register
 * only stores the recipe; the first Find runs it, repairs bad samples and keeps the resulting clip
 * for later calls. The registry is shared by the whole process, so the fixture removes the test
 * names again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/Clips.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {

struct ClipsTest : testing::Test {
    // Runs after every test and removes all three names, including those the test never
    // registered.
    ~ClipsTest() override {
        for (const char* name : {"test.beep", "test.empty", "test.wild"}) Clips::Unregister(name);
    }
};

TEST_F(ClipsTest, FindSynthesisesOnceAndSharesTheClip) {
    int made = 0;
    // The recipe holds a reference to the local counter, so it must not be run once this test has
    // ended.
    Clips::Register("test.beep", [&made] {
        ++made;
        return std::vector<float>(AudioClip::kSampleRate / 4, 0.25f);
    });
    EXPECT_EQ(made, 0);  // nothing is made before it is asked for
    ClipHandle first = Clips::Find("test.beep");
    ClipHandle second = Clips::Find("test.beep");
    ASSERT_NE(first, nullptr);
    // Compares the handles, not the samples: both callers share one clip.
    EXPECT_EQ(first, second);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first->name(), "test.beep");
    EXPECT_DOUBLE_EQ(first->length(), 0.25);
    EXPECT_FLOAT_EQ(first->peak(), 0.25f);

    // A new recipe under the same name replaces the clip.
    Clips::Register("test.beep", [] { return std::vector<float>(AudioClip::kSampleRate, 0.5f); });
    EXPECT_DOUBLE_EQ(Clips::Find("test.beep")->length(), 1.0);
    EXPECT_DOUBLE_EQ(first->length(), 0.25);  // a handle already out keeps its clip
}

TEST_F(ClipsTest, UnknownNameOrEmptyRecipeGivesNullAndOneLogLine) {
    Clips::Register("test.empty", [] { return std::vector<float>{}; });
    for (const char* name : {"test.nowhere", "test.empty"}) {
        LogCapture log;
        EXPECT_EQ(Clips::Find(name), nullptr) << name;
        // An unknown name and a recipe without samples end alike: null, with one line that names
        // the clip.
        ASSERT_EQ(log.Lines().size(), 1u) << name;
        EXPECT_NE(log.Lines()[0].text.find(name), std::string::npos);
    }
}

TEST_F(ClipsTest, BadSamplesAreRepairedWithALogLine) {
    Clips::Register("test.wild", [] {
        return std::vector<float>{0.0f, std::numeric_limits<float>::quiet_NaN(), 3.0f, -std::numeric_limits<float>::infinity(), -2.0f};
    });
    LogCapture log;
    ClipHandle clip = Clips::Find("test.wild");
    ASSERT_NE(clip, nullptr);
    const std::vector<float> repaired(clip->samples().begin(), clip->samples().end());
    // NaN and infinity become silence, while finite values are clamped to -1..1. Negative infinity
    // therefore turns into 0, not -1.
    EXPECT_EQ(repaired, (std::vector<float>{0.0f, 0.0f, 1.0f, 0.0f, -1.0f}));
    EXPECT_TRUE(log.Contains("test.wild"));
}

}  // namespace
