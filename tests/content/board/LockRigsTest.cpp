// The row template's padlock and the HUD's level-up flourish: wired to rigs that answer the
// animations their views play, and the opening draws the lock away by its end.

#include <gtest/gtest.h>

#include "board/BoardItemView.h"
#include "board/LevelView.h"
#include "content/board/BoardTemplates.h"
#include "content/board/LockRigs.h"
#include "content/hud/Hud.h"
#include "engine/anim/Rigs.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "shell/Menu.h"
#include "tests/support/TestWorld.h"

namespace {

// Builds a pose with only track 0 filled in. Progress is time over duration, capped at 1, so a
// time equal to the duration gives the finished pose. The duration must not be zero.
engine::RigPose PoseAt(const char* animation, float time, float duration) {
    engine::RigPose pose;
    engine::RigTrackPose& track = pose.tracks[0];
    track.active = true;
    track.animation = animation;
    track.time = time;
    track.duration = duration;
    track.progress = std::min(1.0f, time / duration);
    return pose;
}

// Draws the rig directly from a hand-made pose into a fresh list, so the count belongs to this rig
// alone and no frames need to be stepped.
size_t VerticesDrawn(const engine::RigHandle& rig, const engine::RigPose& pose) {
    engine::DrawList list;
    rig->draw(pose, list);
    return list.Vertices().size();
}

TEST(LockRigs, TheRowsPadlockPlaysAnOpeningThatTakesTimeAndLeavesNothingBehind) {
    testing_support::TestWorld test;
    engine::GameObject* rowObject = nullptr;
    {
        engine::World::BuildScope building(test.world());
        engine::GameObject& canvas = engine::UiFactory::MakeCanvas(test.world(), "Canvas");
        rowObject = &engine::UiFactory::MakeObject(canvas, "Row");
        content::board::BuildBoardRow(*rowObject);
    }
    // The row is read only after the build scope has closed, once construction is complete.
    const BoardItemView& row = *rowObject->GetComponent<BoardItemView>();
    ASSERT_TRUE(row.lockObjectAnim && row.lockObjectAnim->IsInitialized()) << "the lock has its skeleton";
    const engine::RigHandle& rig = row.lockObjectAnim->rig();
    // The animation names come from the view's own fields, so a rename on either the view or the
    // rig side makes the lookup return null and fails the test.
    const engine::RigAnimation* idle = rig->FindAnimation(row.idleLockAnim);
    const engine::RigAnimation* open = rig->FindAnimation(row.activeLockAnim);
    ASSERT_NE(idle, nullptr);
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(idle->loop);
    // The opening must not loop, or it would never rest at the empty final pose checked at the
    // end.
    EXPECT_FALSE(open->loop);
    EXPECT_GE(open->duration, 0.5f) << "long enough to be seen before the row is bought";
    EXPECT_FALSE(row.lockObjectAnim->gameObject().transform().parent()->gameObject().GetComponent<engine::Image>())
        << "the padlock is not on the panel the opening hides";

    engine::RigPose before;  // the idle loop has not started yet: the lock still hangs there
    EXPECT_GT(VerticesDrawn(rig, before), 0u);
    EXPECT_GT(VerticesDrawn(rig, PoseAt("idle", 1.0f, idle->duration)), 0u);
    EXPECT_GT(VerticesDrawn(rig, PoseAt("open", open->duration * 0.5f, open->duration)), 0u);
    // The rig itself has to draw nothing at progress 1. Half way through it still draws, so the
    // lock goes during the second half and not at the start.
    EXPECT_EQ(VerticesDrawn(rig, PoseAt("open", open->duration, open->duration)), 0u);
}

TEST(LockRigs, TheLevelUpButtonOfTheGameHudLoopsItsFlourish) {
    testing_support::TestWorld test;
    LevelView* view = nullptr;
    {
        engine::World::BuildScope building(test.world());
        engine::GameObject& canvas = engine::UiFactory::MakeCanvas(test.world(), "Canvas");
        Menu& menu = canvas.AddComponent<Menu>();
        content::hud::BuildTopBanner(canvas, menu);
        view = canvas.GetComponentInChildren<LevelView>(true);
    }
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->leveUpSkeletonAnimation && view->leveUpSkeletonAnimation->IsInitialized());
    const engine::RigHandle& rig = view->leveUpSkeletonAnimation->rig();
    // The flourish is looked up through the view's field, while the pose below names it literally,
    // so the two names have to agree.
    const engine::RigAnimation* flourish = rig->FindAnimation(view->levelUpAnimation);
    ASSERT_NE(flourish, nullptr);
    EXPECT_GT(VerticesDrawn(rig, PoseAt("level up", 0.4f, flourish->duration)), 0u);
    // A pose with no animation must draw nothing here. This is the opposite of the padlock, which
    // has to be visible in that same empty pose.
    EXPECT_EQ(VerticesDrawn(rig, engine::RigPose{}), 0u) << "nothing round the button until the bar is full";
}

}  // namespace
