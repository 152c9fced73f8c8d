#pragma once
// The rigs of the loader and the title screen:
// - "Loading": "loading" (1 s, one pass; the loader replays it): a ring of eight leaves whose glow
//   runs round once a pass, with a seedling in the middle that nods.
// - "Title": "start" (1.3 s): the letters of the game's name drop in one after another with a bounce;
//   "idle" (2.4 s, looping): the letters bob and sway out of step, the sprouting leaf swings.

namespace content {

inline constexpr const char* kLoadingRig = "Loading";
inline constexpr const char* kLoadingAnimation = "loading";
inline constexpr const char* kTitleRig = "Title";
inline constexpr const char* kTitleStartAnimation = "start";
inline constexpr const char* kTitleIdleAnimation = "idle";

void RegisterSceneRigs();

}  // namespace content
