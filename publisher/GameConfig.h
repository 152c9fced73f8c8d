#pragma once
// MyApp::Utils::GameConfig: the publisher's configuration flags, read from the SDK's JSON text
// (the game's own tuning is ::GameConfig in framework/, a different thing).
//
// Rules:
// - The first GameConfig made is kept and survives scene loads with its flags at their defaults; a
//   different later one destroys its object.
// - 0.1 s of game time after it starts it reads OvHelper's GetConfig(); a non-empty text is parsed
//   as JSON and the integer members set the flags: BONUS "bonus", BANNER "banner", SHOW_AD
//   "show_ad" (true when the member is greater than 0) and PACK "pack" (the number; 70 when
//   missing). Text that is not a JSON object logs an error line and leaves the defaults.
// - Nothing in the game reads the flags.

#include <string>

#include "publisher/Singleton.h"

namespace MyApp::Utils {

class GameConfig : public Singleton<GameConfig> {
public:
    static constexpr int kDefaultPack = 70;

    bool BONUS = false;
    int PACK = kDefaultPack;
    bool BANNER = false;
    bool SHOW_AD = false;

    void Awake() override;
    void Start() override;

    // Sets the flags from a configuration text (the rules above).
    void Apply(const std::string& configText);
};

}  // namespace MyApp::Utils
