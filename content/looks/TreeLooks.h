#pragma once
// TreeLooks: registers the looks of every tree species the catalogue ships, under the names the
// catalogue uses:
// - rig "Tree_<Name>_<step>" for steps 1 to 5 (see TreeRig.h for its animations and skins);
// - tab icon "Icon_<Name>_<step>" (TreeSprites.h);
// - card "Card_<Name>";
// where <Name> is the species' name with its hyphens dropped ("C-PAIN" is "CPAIN"). The gift trees
// (OLLY, OCTUS, C-PAIN) are in the same table. Call once at start-up; registering again replaces
// the entries.

#include <string>
#include <string_view>

namespace content::looks {

void RegisterTreeLooks();

std::string TreeRigName(std::string_view lookName, int step);
std::string TreeIconName(std::string_view lookName, int step);
std::string TreeCardName(std::string_view lookName);
// The pictures a rig draws: the tree itself and the glow round it.
std::string TreeBodySpriteName(std::string_view lookName, int step);
std::string TreeGlowSpriteName(std::string_view lookName, int step);

}  // namespace content::looks
