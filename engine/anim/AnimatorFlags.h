#pragma once
// AnimatorFlags: the named boolean parameters of an animator ("UnlockAnim", "isLeft"). It only keeps
// them: nothing moves when they change. A flag never set reads false.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AnimatorFlags : public Component {
public:
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    bool HasBool(std::string_view name) const;

private:
    std::vector<std::pair<std::string, bool>> flags_;  // a handful per animator: a list beats a map
};

}  // namespace engine
