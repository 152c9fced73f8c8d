/*
 * Walks the species table and registers a body, a glow, an icon and a rig for each growth step,
 * then one card per species. The name builders are the link between these entries, since a rig
 * finds its pictures by name.
 */
#include "content/looks/TreeLooks.h"

#include "content/looks/TreeLook.h"
#include "content/looks/TreeRig.h"
#include "content/looks/TreeSprites.h"
#include "engine/anim/Rigs.h"

namespace content::looks {
namespace {

// For example, "Tree_", "Maple" and 3 give "Tree_Maple_3".
std::string Stepped(std::string_view prefix, std::string_view lookName, int step) {
    return std::string(prefix) + std::string(lookName) + "_" + std::to_string(step);
}

}  // namespace

std::string TreeRigName(std::string_view lookName, int step) { return Stepped("Tree_", lookName, step); }
std::string TreeIconName(std::string_view lookName, int step) { return Stepped("Icon_", lookName, step); }
std::string TreeCardName(std::string_view lookName) { return "Card_" + std::string(lookName); }
std::string TreeBodySpriteName(std::string_view lookName, int step) { return Stepped("TreeBody_", lookName, step); }
std::string TreeGlowSpriteName(std::string_view lookName, int step) { return Stepped("TreeGlow_", lookName, step); }

void RegisterTreeLooks() {
    RegisterSharedTreeSprites();
    for (const TreeLook& look : TreeLookTable()) {
        for (int step = 1; step <= kGrowthSteps; ++step) {
            const std::string body = TreeBodySpriteName(look.name, step);
            const std::string glow = TreeGlowSpriteName(look.name, step);
            RegisterTreeBody(body, look, step);
            RegisterTreeGlow(glow, look, step);
            RegisterTreeIcon(TreeIconName(look.name, step), look, step);
            // The rig receives only the names of its body and glow and looks them up on its first
            // draw, so they must match the names registered above.
            engine::Rigs::Register(MakeTreeRig(look, step, TreeRigName(look.name, step), body, glow));
        }
        RegisterTreeCard(TreeCardName(look.name), look);
    }
}

}  // namespace content::looks
