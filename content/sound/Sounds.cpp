/*
 * Holds the one table that ties each sound's name and flags to the function that synthesises it.
 * RegisterSounds passes names and recipes to engine::Clips, while SoundList exposes just the
 * descriptions, so a new sound needs only a new row and a larger array size.
 */
#include "content/sound/Sounds.h"

#include <array>

#include "content/sound/Recipes.h"
#include "engine/audio/Clips.h"

namespace content {
namespace {

using sound::Samples;

struct SoundEntry {
    SoundInfo info;
    Samples (*recipe)();
};

// The size must match the rows: too many fail to compile, while too few leave trailing entries
// with a null name and recipe.
constexpr std::array<SoundEntry, 25> kSounds = {{
    {{"button", false, false}, sound::ButtonSound},
    {{"popup_show", false, false}, sound::PopupShowSound},
    {{"popup_hide", false, false}, sound::PopupHideSound},
    {{"tab", false, false}, sound::TabSound},
    {{"coin", false, false}, sound::CoinSound},
    {{"collect_coins", false, false}, sound::CollectCoinsSound},
    {{"level_up", false, false}, sound::LevelUpSound},
    {{"plant", false, false}, sound::PlantSound},
    {{"tree_grown", false, false}, sound::TreeGrownSound},
    {{"tap_tree", false, false}, sound::TapTreeSound},
    {{"upgrade", false, false}, sound::UpgradeSound},
    {{"bug_tap", false, false}, sound::BugTapSound},
    {{"bug_kill", false, false}, sound::BugKillSound},
    {{"unlock", false, false}, sound::UnlockSound},
    {{"spin", false, false}, sound::SpinSound},
    {{"spin_reward", false, false}, sound::SpinRewardSound},
    {{"reward", false, false}, sound::RewardSound},
    {{"booster", true, false}, sound::BoosterLoop},
    {{"booster_mix", true, false}, sound::MixBoosterLoop},
    {{"booster_rain", true, false}, sound::RainLoop},
    {{"booster_bee", true, false}, sound::BeeLoop},
    {{"bird", true, false}, sound::BirdWingsLoop},
    {{"bird_song", false, false}, sound::BirdSongSound},
    {{"music_day", true, true}, sound::DayMusic},
    {{"music_night", true, true}, sound::NightMusic},
}};

// A span needs its SoundInfo values side by side, but in kSounds they alternate with recipe
// pointers, so they are copied out once, in table order.
const std::array<SoundInfo, kSounds.size()> kInfos = [] {
    std::array<SoundInfo, kSounds.size()> infos{};
    for (size_t i = 0; i < kSounds.size(); ++i) infos[i] = kSounds[i].info;
    return infos;
}();

}  // namespace

std::span<const SoundInfo> SoundList() { return kInfos; }

void RegisterSounds() {
    for (const SoundEntry& entry : kSounds) {
        // The recipe is passed as a function pointer and not called here. A name that is already
        // registered keeps its existing entry.
        if (!engine::Clips::Has(entry.info.name)) engine::Clips::Register(entry.info.name, entry.recipe);
    }
}

}  // namespace content
