/*
 * Registers the game's sounds once for the suite, measures each clip, and then holds the results
 * against rules on naming, loudness, edges, length and uniqueness. SetUpTestSuite fills one shared
 * list that pairs each listed sound's info with its clip and two figures computed from the
 * samples. The tests read that list and leave it unchanged, so they can run in any order. A listed
 * name without a clip stays in the list with a null handle, which the first test reports; the
 * others use the clip directly and need every name to have one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/sound/Sounds.h"
#include "engine/audio/Clips.h"

using engine::ClipHandle;
using engine::Clips;

namespace {

// Both figures stay 0 when no clip was found. For the samples 0.5, -0.5, 0.5 the rms is 0.5 and
// the largest step is 1.
struct Measured {
    content::SoundInfo info;
    ClipHandle clip;
    float rms = 0.0f;
    float largestStep = 0.0f;  // between neighbouring samples
};

// Every clip is made once for the whole suite: synthesis is the slow part.
class SoundsTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        content::RegisterSounds();
        for (const content::SoundInfo& info : content::SoundList()) {
            Measured m{info, Clips::Find(info.name)};
            if (m.clip) {
                const auto samples = m.clip->samples();
                double squares = 0.0;
                for (size_t i = 0; i < samples.size(); ++i) {
                    // Summed in double, because a long clip adds up a great many small squares and
                    // a float total would lose precision as it grows.
                    squares += static_cast<double>(samples[i]) * samples[i];
                    if (i > 0) m.largestStep = std::max(m.largestStep, std::fabs(samples[i] - samples[i - 1]));
                }
                m.rms = static_cast<float>(std::sqrt(squares / static_cast<double>(samples.size())));
            }
            measured().push_back(m);
        }
    }
    // The list is a function-local static, created on first use and shared by all tests, because
    // GoogleTest makes a new fixture object for each one.
    static std::vector<Measured>& measured() {
        static std::vector<Measured> all;
        return all;
    }
};

TEST_F(SoundsTest, EveryNameTheGameUsesIsRegisteredOnce) {
    const std::set<std::string> expected = {"button", "popup_show", "popup_hide", "tab", "coin", "collect_coins",
                                            "level_up", "plant", "tree_grown", "tap_tree", "upgrade", "bug_tap",
                                            "bug_kill", "unlock", "spin", "spin_reward", "reward", "booster", "booster_mix",
                                            "booster_rain", "booster_bee", "bird", "bird_song", "music_day", "music_night"};
    std::set<std::string> listed;
    for (const Measured& m : measured()) {
        // insert reports false in second when the name is already in the set, which is how a
        // duplicate shows up.
        EXPECT_TRUE(listed.insert(m.info.name).second) << "listed twice: " << m.info.name;
        ASSERT_NE(m.clip, nullptr) << m.info.name;
        EXPECT_GT(m.clip->length(), 0.0) << m.info.name;
    }
    // Comparing whole sets catches both directions: a sound the game needs but the list lacks, and
    // a listed sound that is not expected here.
    EXPECT_EQ(listed, expected);

    const ClipHandle before = Clips::Find("coin");
    content::RegisterSounds();  // again: keeps what was made
    // Handles are compared, not samples, so a clip made anew with identical content would fail.
    EXPECT_EQ(Clips::Find("coin"), before);
}

TEST_F(SoundsTest, LevelsStayUnderTheCeilingAndMusicSitsBelowTheEffects) {
    float quietestEffectPeak = 1.0f;
    float loudestMusicPeak = 0.0f;
    std::vector<float> effectRms;
    for (const Measured& m : measured()) {
        EXPECT_LE(m.clip->peak(), 0.8f) << m.info.name;
        EXPECT_GE(m.clip->peak(), 0.2f) << m.info.name << " is nearly silent";
        if (m.info.music) {
            loudestMusicPeak = std::max(loudestMusicPeak, m.clip->peak());
        } else {
            quietestEffectPeak = std::min(quietestEffectPeak, m.clip->peak());
            effectRms.push_back(m.rms);
        }
    }
    EXPECT_LT(loudestMusicPeak, quietestEffectPeak);
    // nth_element sorts only as far as needed to put the middle value in place. With an even count
    // this is the upper of the two middle ones: 0.1, 0.2, 0.3, 0.4 gives index 2, so 0.3.
    std::nth_element(effectRms.begin(), effectRms.begin() + static_cast<std::ptrdiff_t>(effectRms.size() / 2), effectRms.end());
    const float medianEffectRms = effectRms[effectRms.size() / 2];
    for (const Measured& m : measured()) {
        if (m.info.music) {
            EXPECT_LT(m.rms, medianEffectRms) << m.info.name;
        }
    }
}

TEST_F(SoundsTest, OneShotsStartAndEndInSilenceAndLoopsJoinWithoutASeam) {
    for (const Measured& m : measured()) {
        const auto samples = m.clip->samples();
        const float first = samples.front();
        const float last = samples.back();
        if (!m.info.loops) {
            EXPECT_LE(std::fabs(first), 1e-3f) << m.info.name;
            EXPECT_LE(std::fabs(last), 1e-3f) << m.info.name;
            continue;
        }
        // A loop starts at a quiet zero crossing, and stepping from its last sample round to its
        // first is no bigger a jump than the sound makes anywhere inside.
        EXPECT_LE(std::fabs(first) + std::fabs(last), 0.02f) << m.info.name;
        // With first = 0.005 and last = -0.006, the wrap is a jump of 0.011, which passes only if
        // some neighbouring samples inside the clip differ by at least as much.
        EXPECT_LE(std::fabs(first - last), m.largestStep) << m.info.name;
    }
}

TEST_F(SoundsTest, LengthsFitWhatTheGameDoesWithThem) {
    for (const Measured& m : measured()) {
        const double length = m.clip->length();
        const std::string name = m.info.name;
        // The order of the branches matters: spin is caught by name before the general 1.5 s
        // limit, which its 3 to 4 s would break. Loops that are not music match no branch unless
        // named here, so their length is free.
        if (m.info.music) {
            EXPECT_GE(length, 20.0) << name;
            EXPECT_LE(length, 30.0) << name;
        } else if (name == "spin") {
            EXPECT_GE(length, 3.0);  // it sets the wheel's spin time
            EXPECT_LE(length, 4.0);
        } else if (name == "tap_tree" || name == "button" || name == "bug_tap") {
            EXPECT_LE(length, 0.15) << name << " plays on every tap";
        } else if (!m.info.loops) {
            EXPECT_LE(length, 1.5) << name;
        }
    }
}

TEST_F(SoundsTest, NoTwoSoundsAreTheSame) {
    for (size_t a = 0; a < measured().size(); ++a) {
        for (size_t b = a + 1; b < measured().size(); ++b) {
            const auto x = measured()[a].clip->samples();
            const auto y = measured()[b].clip->samples();
            // Sizes are compared first because this form of std::equal takes no end for the second
            // range and would read past a shorter one.
            EXPECT_FALSE(x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin()))
                << measured()[a].info.name << " and " << measured()[b].info.name;
        }
    }
}

}  // namespace
