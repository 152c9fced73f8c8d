#pragma once
// A developer scene for the daily reward and the away earnings (start it with --scene
// DailyRewardTest): the real game scene with the services the loader would have made, over a save
// that has the tutorial behind it, five days of the track claimed on an earlier date and a leaving
// moment three hours ago. One tree grows on the board, so the Scarecrow pays: the away popup opens
// first (collect, or x3 with a rewarded video), and once it has closed the 14-day panel comes up with
// day 6 highlighted. It writes those values into the save of the data folder it runs on.

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kDailyRewardTestScene = "DailyRewardTest";
inline constexpr int kDailyRewardTestClaimedDays = 5;
inline constexpr double kDailyRewardTestAwayHours = 3;

void BuildDailyRewardTestScene(engine::World& world);

}  // namespace content
