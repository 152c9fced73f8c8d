/*
 * Cleans incoming rigs and keeps them in one name-keyed map. Register drops repeated animations,
 * repairs the times of those left, then freezes the rig behind a shared const handle, which Find
 * later hands out. The repairs must come first, because nothing can edit the data through that
 * handle.
 */
#include "engine/anim/Rigs.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Built on first use, so registering from another file's static initialiser works too.
// `std::less<>` lets find take a string_view without building a string.
std::map<std::string, RigHandle, std::less<>>& Registry() {
    static std::map<std::string, RigHandle, std::less<>> registry;
    return registry;
}

void Tidy(RigAnimation& animation, const std::string& rigName) {
    const std::string where = "Rigs: animation \"" + animation.name + "\" of rig \"" + rigName + "\"";
    // The negated comparison also catches NaN, for which `duration < 0` would be false.
    if (!(animation.duration >= 0.0f)) {
        Log::Error(where + " has a bad duration; using 0");
        animation.duration = 0.0f;
    }
    for (RigEvent& event : animation.events) {
        if (!(event.time >= 0.0f)) {
            Log::Error(where + ": event \"" + event.name + "\" has a bad time; using 0");
            event.time = 0.0f;
        }
        // Runs after the duration is repaired: with duration 1.0 an event at 1.5 moves to 1.0, and
        // with a bad duration every later event moves to 0.
        if (event.time > animation.duration) {
            Log::Error(where + ": event \"" + event.name + "\" lies after the end; moved to the end");
            event.time = animation.duration;
        }
    }
    // Stable, so events sharing a time, including those just moved to the end, keep their listed
    // order.
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const RigEvent& x, const RigEvent& y) { return x.time < y.time; });
}

void DropDuplicateAnimations(RigData& rig) {
    std::vector<RigAnimation> kept;
    kept.reserve(rig.animations.size());
    for (RigAnimation& animation : rig.animations) {
        const bool seen = std::any_of(kept.begin(), kept.end(),
                                      [&](const RigAnimation& other) { return other.name == animation.name; });
        if (seen) {
            Log::Error("Rigs: rig \"" + rig.name + "\" names animation \"" + animation.name + "\" twice; keeping the first");
            continue;
        }
        kept.push_back(std::move(animation));
    }
    rig.animations = std::move(kept);
}

}  // namespace

RigHandle Rigs::Register(RigData rig) {
    if (rig.name.empty()) {
        Log::Error("Rigs: a rig without a name was not registered");
        return nullptr;
    }
    DropDuplicateAnimations(rig);
    for (RigAnimation& animation : rig.animations) Tidy(animation, rig.name);
    // Copied because `rig` is moved from on the next line.
    std::string name = rig.name;
    RigHandle handle = std::make_shared<const RigData>(std::move(rig));
    Registry()[std::move(name)] = handle;
    return handle;
}

RigHandle Rigs::Find(std::string_view name) {
    auto found = Registry().find(name);
    if (found == Registry().end()) {
        Log::Error("Rigs: no rig named \"" + std::string(name) + "\"");
        return nullptr;
    }
    return found->second;
}

bool Rigs::Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

}  // namespace engine
