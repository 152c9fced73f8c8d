// The clips the sound player is given: each booster loop is a sound of its own, so every change of
// the booster set is heard.

#include "content/sound/SoundManagerClips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "framework/SoundManager.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(SoundManagerClips, TheFourBoosterLoopsAreFourDifferentSounds) {
    testing_support::TestWorld test;
    SoundManager& sound = test.world().CreateObject("SoundManager").AddComponent<SoundManager>();
    content::SetSoundManagerClips(sound);
    const std::array<const engine::ClipHandle*, 4> loops = {&sound.booster_Anti_Active, &sound.booster_Rain_Active,
                                                            &sound.booster_Be_Like_Bee_Active, &sound.all_Booster_Active};
    for (size_t a = 0; a < loops.size(); ++a) {
        ASSERT_NE(*loops[a], nullptr) << a;
        for (size_t b = a + 1; b < loops.size(); ++b) {
            const auto x = (*loops[a])->samples();
            const auto y = (*loops[b])->samples();
            EXPECT_FALSE(x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin()))
                << (*loops[a])->name() << " and " << (*loops[b])->name();
        }
    }
}

}  // namespace
