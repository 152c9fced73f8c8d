#pragma once
// The bug's rig: a round little beetle seen from above (head towards -y), with two flapping wings.
// Animations "fly" (loop), "hit", "died", "scale" (the squash of a tap, track 1); one skin per shell
// colour. Registered once per process.

#include <string>
#include <vector>

namespace content::board {

inline constexpr const char* kBugRig = "Bug";

const std::vector<std::string>& BugSkins();
void RegisterBugLooks();

}  // namespace content::board
