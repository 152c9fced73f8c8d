/*
 * Keeps flags as name/value pairs in the order they were first set and finds them by an exact,
 * case-sensitive scan; setting a known name overwrites its pair, so a name appears at most once.
 */
#include "engine/anim/AnimatorFlags.h"

#include <algorithm>

namespace engine {

void AnimatorFlags::SetBool(std::string_view name, bool value) {
    auto found = std::find_if(flags_.begin(), flags_.end(), [&](const auto& flag) { return flag.first == name; });
    if (found != flags_.end()) {
        found->second = value;
    } else {
        flags_.emplace_back(std::string(name), value);
    }
}

bool AnimatorFlags::GetBool(std::string_view name) const {
    auto found = std::find_if(flags_.begin(), flags_.end(), [&](const auto& flag) { return flag.first == name; });
    // The end check must come first, since `found` cannot be dereferenced for an absent name.
    return found != flags_.end() && found->second;
}

bool AnimatorFlags::HasBool(std::string_view name) const {
    return std::any_of(flags_.begin(), flags_.end(), [&](const auto& flag) { return flag.first == name; });
}

}  // namespace engine
