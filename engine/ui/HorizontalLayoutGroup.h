#pragma once
// HorizontalLayoutGroup: its children in one row, left to right (see LinearLayoutGroup.h).

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

}  // namespace engine
