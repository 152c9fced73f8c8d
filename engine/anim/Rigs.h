#pragma once
// Rigs: the process-wide registry of rig assets by name (rigs are the same for every World, like
// sprites). content/ registers them at start-up; game code looks them up to initialise skeletons.
//
// Rules:
// - Register checks and tidies the rig: events are sorted by time, negative durations and event times
//   become 0, a second animation of the same name is dropped; each fix is logged. A rig without a
//   name is refused (logged, nullptr).
// - Registering a name again replaces the entry; handles already given out keep the old data.
// - Find returns a shared handle; two handles are the same rig exactly when they point at the same
//   data (compare them with ==). An unknown name logs an error and returns nullptr.
// - Main thread only.

#include <memory>
#include <string_view>

#include "engine/anim/RigData.h"

namespace engine {

using RigHandle = std::shared_ptr<const RigData>;

class Rigs {
public:
    static RigHandle Register(RigData rig);
    static RigHandle Find(std::string_view name);
    static bool Has(std::string_view name);
};

}  // namespace engine
