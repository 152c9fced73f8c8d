#pragma once
// TreeLook: how one tree species looks — its silhouette, its colours and the glow it shows while
// boosted. The table of every species the catalogue ships lives in TreeLooks.cpp; TreeArt paints a
// look at each of its five growth steps.

#include <span>
#include <string_view>

#include "engine/render/Color.h"

namespace content::looks {

enum class TreeShape {
    Broadleaf,  // a trunk under a rounded crown of leaf clusters
    Vase,       // limbs fanning out from a low fork into a wide, flat-bottomed crown
    Dome,       // a tall rounded crown narrowing to its top
    Birch,      // slender white stems with dark marks under a light, airy crown
    Willow,     // a dome with curtains of hanging twigs
    Conifer,    // stacked triangular tiers, optionally snow-capped
    Tiered,     // wide flat layers on a straight trunk
    Cypress,    // one tall narrow flame of foliage
    Baobab,     // a fat bottle trunk with a small flat crown
    Sequoia,    // a tall bare trunk holding clouds of foliage high up
    Ginkgo,     // a golden fan that widens upwards
    Blossom,    // a round crown covered in flowers
    Palm,       // a curved ringed trunk with fronds
    Cactus,     // a ribbed column with arms, in a pot
};

struct TreePalette {
    engine::Color bark;
    engine::Color barkDark;
    engine::Color leafLight;
    engine::Color leafDark;
    engine::Color accent;   // fruit, flowers, marks, snow
    engine::Color accent2;  // a second accent (flower centres, pot)
    engine::Color glow;     // the shine round the tree while boosted
};

struct TreeLook {
    std::string_view name;  // the species' name as the catalogue's look names spell it
    TreeShape shape = TreeShape::Broadleaf;
    TreePalette palette;
    float crownWidth = 1.0f;   // crown width against the common size
    float crownHeight = 1.0f;  // crown height against the common size
    bool magical = false;      // special and gift trees: glinting spots painted in
    int fruitFrom = 4;         // the first step that bears fruit or flowers (where the shape has them)
};

inline constexpr int kGrowthSteps = 5;

// Every species the shipped catalogue names, in catalogue order.
std::span<const TreeLook> TreeLookTable();

}  // namespace content::looks
