#pragma once
// VerticalLayoutGroup: its children in one column, top to bottom (see LinearLayoutGroup.h).

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace engine
