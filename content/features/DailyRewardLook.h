#pragma once
// The daily reward's look: the fourteen gifts of the track, the sprites of its calendar (painted in
// DailyRewardSprites.cpp), the 14-day panel of the game scene, and the two popup templates that go
// with the daily reward and the away earnings.

namespace engine {
class GameObject;
class Templates;
}  // namespace engine

struct ItemDailyAsset;
class DailyRewardManager;

namespace content::features {

inline constexpr const char* kDayPlateSprite = "Daily/Plate";          // nine-slice, white: tint it
inline constexpr const char* kDayCoverSprite = "Daily/Cover";          // nine-slice cream plate of a day to come
inline constexpr const char* kDayFrameSprite = "Daily/Frame";          // nine-slice ring, white: tint it
inline constexpr const char* kDayTickSprite = "Daily/Tick";            // green badge with a check
inline constexpr const char* kGiftBoxSprite = "Daily/GiftBox";         // wrapped box with a bow
inline constexpr const char* kLockBoosterSprite = "Daily/LockBooster";  // violet plate of a power-up day
inline constexpr const char* kClaimX2OffSprite = "Daily/ClaimX2Off";   // grey pill
inline constexpr const char* kSeedSprite = "Daily/Seed";               // a sprouting seed, the tree gift

void RegisterDailyRewardSprites();

// The designed track: coins growing day by day, a power-up every few days, a gift tree on days 7
// and 14.
ItemDailyAsset DailyGifts();

// The full-screen 14-day panel under `parent` (switched off until the scheduler shows it).
DailyRewardManager& BuildDailyRewardPanel(engine::GameObject& parent);

}  // namespace content::features

namespace content::popups {

void RegisterDailyRewardPopupTemplate(engine::Templates& templates);
void RegisterOfflineGoldPopupTemplate(engine::Templates& templates);

}  // namespace content::popups
