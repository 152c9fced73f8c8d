// The tree looks: every look the shipped catalogue names is registered and paints something, and
// the tree rigs answer the animations a tree view plays — sway, the boost glow, the tap bounce.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/TreeResources.h"
#include "content/looks/TreeLooks.h"
#include "content/looks/TreeSprites.h"
#include "engine/anim/Rigs.h"
#include "engine/log/Log.h"
#include "engine/render/Sprites.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::RigPose;
using engine::RigTrackPose;

RigTrackPose Track(const char* animation, float time, float duration, bool loop, int loopCount = 0) {
    RigTrackPose track;
    track.active = true;
    track.animation = animation;
    track.time = time;
    track.duration = duration;
    track.progress = time / duration;
    track.loop = loop;
    track.loopCount = loopCount;
    return track;
}

// True when the sprite exists and has at least one visible pixel.
bool Painted(const std::string& name) {
    const engine::Sprite* sprite = engine::Sprites::Find(name);
    if (sprite == nullptr) return false;
    const engine::Bitmap* pixels = engine::Sprites::Pixels(sprite->texture);
    if (pixels == nullptr) return false;
    // Pixels are four values each with alpha last, so the scan reads indices 3, 7, 11 and so on,
    // and stops at the first that is not zero.
    for (size_t i = 3; i < pixels->rgba.size(); i += 4) {
        if (pixels->rgba[i] > 0) return true;
    }
    return false;
}

TEST(TreeLooks, EveryLookTheShippedCatalogueNamesIsRegisteredAndPainted) {
    testing_support::TestWorld test;
    content::looks::RegisterTreeLooks();
    const std::unique_ptr<TreeResources> catalogue = TreeResources::Load(TreeResources::kPath);
    ASSERT_NE(catalogue, nullptr);
    // The capture starts after registration and loading, so the empty-log check at the end covers
    // only the lookups made in the loop.
    engine::LogCapture log;
    // Failures are collected instead of asserted one by one, so a single run names every missing
    // or blank look.
    std::vector<std::string> missing;
    for (const auto& tree : catalogue->trees) {
        if (!Painted(tree->cardRewardIcon)) missing.push_back(tree->cardRewardIcon);
        // A tree without avatars would pass the inner loop without a single check, so the list
        // must not be empty.
        ASSERT_FALSE(tree->treeAvatars.empty()) << tree->name;
        for (const TreeAvatar& avatar : tree->treeAvatars) {
            if (!Painted(avatar.icon)) missing.push_back(avatar.icon);
            // Has is asked first, so an unregistered name ends up in the missing list without Find
            // being called for it.
            const engine::RigHandle rig = engine::Rigs::Has(avatar.skeletonDataAsset) ? engine::Rigs::Find(avatar.skeletonDataAsset) : nullptr;
            if (rig == nullptr || !rig->draw) {
                missing.push_back(avatar.skeletonDataAsset);
                // The animation checks below dereference the rig, so an avatar without a usable
                // one is skipped once its name is recorded.
                continue;
            }
            for (const char* animation : {"idle", "buffed", "tap mix"}) {
                if (rig->FindAnimation(animation) == nullptr) missing.push_back(avatar.skeletonDataAsset + " " + animation);
            }
        }
    }
    std::string list;
    for (const std::string& name : missing) list += " \"" + name + "\"";
    EXPECT_TRUE(missing.empty()) << "not registered or blank:" << list;
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

// Draws a rig for one pose into a fresh list.
class TreeRigDrawing : public ::testing::Test {
protected:
    // The test world is a member and so is built before this body runs, which means the looks are
    // registered with a world already in place.
    TreeRigDrawing() { content::looks::RegisterTreeLooks(); }

    static RigPose Playing(const char* animation, float progress, bool loop, const char* skin = "default") {
        RigPose pose;
        pose.skin = skin;
        // Time and progress are kept consistent over a 2.6 second animation: progress 0.3 becomes
        // 0.78 seconds.
        pose.tracks[0] = Track(animation, progress * 2.6f, 2.6f, loop);
        return pose;
    }
    engine::DrawList Draw(const std::string& rigName, const RigPose& pose) const {
        engine::DrawList list;
        // The rig name must already be registered, since the result of Find is used directly.
        engine::Rigs::Find(rigName)->draw(pose, list);
        return list;
    }
    // The strongest alpha of the vertices drawn with Maple's step-3 glow (0 when there is none).
    static float GlowAlpha(const engine::DrawList& list) {
        const engine::TextureHandle glow = engine::Sprites::Find(content::looks::TreeGlowSpriteName("Maple", 3))->texture;
        float alpha = 0.0f;
        for (const engine::DrawCommand& command : list.Commands()) {
            // Only commands using the glow texture count, so the opaque trunk and crown cannot
            // raise the result.
            if (!(command.texture == glow)) continue;
            // A command covers a range of indices, and each index leads to a vertex, so the alpha
            // is read through both lists.
            for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
                alpha = std::max(alpha, list.Vertices()[list.Indices()[i]].color.a);
            }
        }
        return alpha;
    }
    static float Top(const engine::DrawList& list) {
        // Starts far below anything drawn, so the first vertex replaces it. An empty list returns
        // this value unchanged.
        float top = -1e9f;
        for (const engine::Vertex& vertex : list.Vertices()) top = std::max(top, vertex.position.y);
        return top;
    }

    testing_support::TestWorld test;
};

TEST_F(TreeRigDrawing, GlowsWhileBoostedOrWithTheGlowSkinAndFadesWithTheMix) {
    struct Case {
        const char* what;
        RigPose pose;
        bool glows;
    };
    // Idle is half mixed in over the earlier boosted animation, so part of the glow must still
    // show although the current animation has none.
    RigPose mixing = Playing("idle", 0.1f, true);
    mixing.tracks[0].mixWeight = 0.5f;
    mixing.tracks[0].previousAnimation = "buffed";
    mixing.tracks[0].previousTime = 0.3f;
    RigPose tapWhileIdle = Playing("idle", 0.3f, true);
    tapWhileIdle.tracks[1] = Track("tap mix", 0.1f, 0.35f, false);
    // The boosted animation behaves differently by loop flag: looping it stays lit, while the
    // single flourish shines half way and must be dark at progress 1. The glow skin lights even
    // the idle animation, and a tap on track 1 must not.
    const std::vector<Case> cases = {
        {"idle", Playing("idle", 0.3f, true), false},
        {"idle with a tap on track 1", tapWhileIdle, false},
        {"boosted loop", Playing("buffed", 0.3f, true), true},
        {"idle with the glow skin", Playing("idle", 0.3f, true, "glow"), true},
        {"boosted flourish half way", Playing("buffed", 0.5f, false), true},
        {"boosted flourish at its end", Playing("buffed", 1.0f, false), false},
        {"mixing from boosted to idle", mixing, true},
    };
    const float full = GlowAlpha(Draw("Tree_Maple_3", Playing("buffed", 0.3f, true)));
    for (const Case& c : cases) {
        const float alpha = GlowAlpha(Draw("Tree_Maple_3", c.pose));
        // The small threshold stands in for zero, so a barely visible remainder still counts as
        // dark.
        EXPECT_EQ(alpha > 0.02f, c.glows) << c.what << ": glow alpha " << alpha;
    }
    // Half of the full alpha is expected. The 0.75 bound leaves room above that, yet still fails
    // if the mix weight is ignored.
    EXPECT_LT(GlowAlpha(Draw("Tree_Maple_3", mixing)), full * 0.75f) << "a half-done mix shows about half the glow";
}

TEST_F(TreeRigDrawing, ATapSquashesTheTreeAndSettlesBackToRest) {
    const RigPose rest = Playing("idle", 0.0f, true);
    const float restTop = Top(Draw("Tree_Cedar_5", rest));
    RigPose tapped = rest;
    tapped.tracks[1] = Track("tap mix", 0.07f, 0.35f, false);
    // At a fifth of the tap the top must be more than 10 units below rest, so a barely visible
    // squash is not enough.
    EXPECT_LT(Top(Draw("Tree_Cedar_5", tapped)), restTop - 10.0f);
    tapped.tracks[1] = Track("tap mix", 0.35f, 0.35f, false, 1);  // finished: holds its last pose
    // The finished tap stays on track 1, so its last pose must add nothing to the idle one.
    EXPECT_NEAR(Top(Draw("Tree_Cedar_5", tapped)), restTop, 0.01f);
}

TEST_F(TreeRigDrawing, EveryGrowthStepStandsTallerAndIdleTreesSway) {
    for (const char* species : {"Sprout", "Willow", "Frostpine", "OCTUS", "CPAIN"}) {
        float previous = 0.0f;
        for (int step = 1; step <= 5; ++step) {
            const std::string rig = content::looks::TreeRigName(species, step);
            const float top = Top(Draw(rig, Playing("idle", 0.0f, true)));
            // Every step must gain more than 25 units on the one before, starting from 0, so the
            // fifth step ends above 125.
            EXPECT_GT(top, previous + 25.0f) << rig;
            previous = top;
        }
    }
    // The crown's top corner moves over an idle loop while the foot stays put.
    const engine::DrawList a = Draw("Tree_Birch_4", Playing("idle", 0.0f, true));
    const engine::DrawList b = Draw("Tree_Birch_4", Playing("idle", 0.25f, true));
    // Equal vertex counts make the last vertex the same corner in both lists, which the next
    // comparison relies on.
    ASSERT_EQ(a.Vertices().size(), b.Vertices().size());
    EXPECT_GT(std::abs(a.Vertices().back().position.x - b.Vertices().back().position.x), 2.0f);
}

TEST_F(TreeRigDrawing, ScrollingMovesATreeWithoutChangingItsSway) {
    RigPose pose = Playing("idle", 0.3f, true);
    const engine::DrawList before = Draw("Tree_Ash_3", pose);
    // Only the pose's transform changes, while the animation time stays the same. A sway derived
    // from the tree's position on screen would shift the x values and fail below.
    pose.transform.ty += 4.5f;  // the board scrolled
    const engine::DrawList after = Draw("Tree_Ash_3", pose);
    ASSERT_EQ(before.Vertices().size(), after.Vertices().size());
    for (size_t i = 0; i < before.Vertices().size(); ++i) {
        EXPECT_FLOAT_EQ(after.Vertices()[i].position.x, before.Vertices()[i].position.x) << i;
        // Each vertex must rise by exactly the scrolled 4.5, within float rounding, so the tree
        // moves as a rigid whole.
        EXPECT_NEAR(after.Vertices()[i].position.y, before.Vertices()[i].position.y + 4.5f, 1e-4f) << i;
    }
}

}  // namespace
