/*
 * Builds the sound player's object tree and connects its clip fields to the registered sounds.
 * BuildSoundManager creates the object, gives it four child sources, then calls
 * SetSoundManagerClips, which can also be called by itself on an existing player. Clips are looked
 * up by name, so the strings here must match the table in Sounds.cpp exactly; the compiler cannot
 * catch a misspelling.
 */
#include "content/sound/SoundManagerClips.h"

#include "content/sound/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/World.h"
#include "framework/SoundManager.h"

namespace content {
namespace {

// Each source sits on its own child object of the owner, so its loop setting is independent of the
// others.
engine::Ref<engine::AudioSource> MakeSource(engine::World& world, engine::GameObject& owner, const char* name, bool loop) {
    engine::AudioSource& source = world.CreateObject(name, &owner).AddComponent<engine::AudioSource>();
    source.SetLoop(loop);
    return source;
}

}  // namespace

SoundManager& BuildSoundManager(engine::World& world, engine::GameObject* parent) {
    engine::GameObject& object = world.CreateObject("SoundManager", parent);
    SoundManager& sound = object.AddComponent<SoundManager>();
    sound.audioSource = MakeSource(world, object, "Effects", false);
    sound.backGroundSound = MakeSource(world, object, "Music", true);
    sound.boosterAudioSource = MakeSource(world, object, "Booster", true);
    sound.birdLoopAudioSource = MakeSource(world, object, "BirdLoop", true);
    SetSoundManagerClips(sound);
    return sound;
}

void SetSoundManagerClips(SoundManager& sound) {
    // Registration has to come before the lookups below, which search by the registered names.
    // Repeating it is harmless, since names already present are skipped.
    RegisterSounds();
    auto clip = [](const char* name) { return engine::Clips::Find(name); };
    sound.button = clip("button");
    sound.buttonX10 = clip("reward");
    sound.button_Upgrade = clip("upgrade");
    sound.click_Tab = clip("tab");
    // Several fields share a clip: this one repeats the tab sound, and "reward" serves three
    // fields.
    sound.show_Hide_Tab = clip("tab");
    sound.spin = clip("spin");
    // This recipe is cut to exactly kSpinSeconds, so another clip here would change the length the
    // spin is timed by.
    sound.spin_Item_Rewarded = clip("spin_reward");
    sound.spin_Item_Again = clip("reward");
    sound.collect_Oxy = clip("collect_coins");
    sound.tap_Tree_Has_Bug = clip("bug_tap");
    sound.noti_For_Tab = clip("coin");  // heard nowhere else, so a row of badges sounds once
    sound.move_Tree = clip("plant");
    sound.active_Bug = clip("bug_kill");
    sound.tap_To_Tree = clip("tap_tree");
    sound.txt_X3 = clip("tree_grown");
    sound.progress_Level_Up_completed = clip("level_up");
    sound.show_Hide_Popup = clip("popup_show");
    sound.unlock_Board = clip("unlock");
    sound.bird_fly_when_by_tap = clip("popup_hide");
    sound.bird_open_gift = clip("reward");
    sound.bird_sing = clip("bird_song");
    // From here down the clips are ones the sound table marks as looping, unlike bird_song above.
    sound.music_Background_Day = clip("music_day");
    sound.music_Background_Night = clip("music_night");
    sound.bird_bg = clip("bird");
    sound.booster_Rain_Active = clip("booster_rain");
    sound.booster_Anti_Active = clip("booster");
    sound.booster_Be_Like_Bee_Active = clip("booster_bee");
    sound.all_Booster_Active = clip("booster_mix");
}

}  // namespace content
