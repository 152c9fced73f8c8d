#pragma once
// The recipe of every game sound, grouped by the file that makes it. Each returns a finished clip:
// mono, at the engine's sample rate, normalised to its own peak level (effects 0.4 to 0.7, the music
// loops at most 0.3). One-shots start and end at silence; loops join seamlessly and start at a quiet
// zero crossing.

#include "content/sound/Synth.h"

namespace content::sound {

// InterfaceSounds.cpp
Samples ButtonSound();
Samples PopupShowSound();
Samples PopupHideSound();
Samples TabSound();

// RewardSounds.cpp
Samples CoinSound();
Samples CollectCoinsSound();
Samples LevelUpSound();
Samples UpgradeSound();
Samples UnlockSound();
Samples RewardSound();
Samples SpinRewardSound();

// SpinSound.cpp
inline constexpr double kSpinSeconds = 3.5;  // the wheel's spin lasts as long as this clip
Samples SpinSound();

// GardenSounds.cpp
Samples PlantSound();
Samples TreeGrownSound();
Samples TapTreeSound();
Samples BugTapSound();
Samples BugKillSound();
Samples BirdSongSound();

// LoopSounds.cpp
Samples BoosterLoop();
Samples MixBoosterLoop();
Samples RainLoop();
Samples BeeLoop();
Samples BirdWingsLoop();

// Music.cpp
Samples DayMusic();
Samples NightMusic();

}  // namespace content::sound
