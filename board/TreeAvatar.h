#pragma once
// TreeAvatar: one growth look of a tree species, in the catalogue asset. A species shows its avatars in
// order as its level rises (Tree::Icon, Tree::AvatarSkeleton).

#include <string>

struct TreeAvatar {
    std::string icon;               // sprite name of the tab and box rows
    std::string skeletonDataAsset;  // rig name of the planted tree
    float spawnOxigenPos = -50.0f;  // height at which the floating yield texts appear
};
