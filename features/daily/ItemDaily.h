#pragma once
// ItemDaily: sits on each day cell of the daily-reward grid; indexDay is the cell's position among
// the grid's children (0 = day 1), set when the panel lays the grid out.

#include "engine/core/Component.h"

class ItemDaily : public engine::Component {
public:
    int indexDay = 0;
};
