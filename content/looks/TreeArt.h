#pragma once
// TreeArt: paints a tree species at one of its growth steps, and says how big it is. Step 1 is a
// sapling a little under 100 units tall with a handful of leaves; every step adds height, width and
// leaf clusters, and the later steps bring the species' fruit, flowers, cones or snow. Units are
// canvas units, the trunk's foot at the origin.

#include "content/looks/TreeBrush.h"
#include "content/looks/TreeLook.h"

namespace content::looks {

struct TreeSize {
    float height = 0.0f;     // foot to crown top
    float halfWidth = 0.0f;  // half the crown's width
    // The painted area around the foot: everything the step draws lies inside it.
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
};

// step is 1 to kGrowthSteps (clamped).
TreeSize SizeOf(const TreeLook& look, int step);
void PaintTree(TreeBrush& brush, const TreeLook& look, int step);

}  // namespace content::looks
