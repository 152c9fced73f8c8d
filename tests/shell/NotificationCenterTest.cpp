// The tab badges: showing asks for the badge sound on every call (the sound player keeps quiet when
// it was the last effect), hiding plays nothing, an unknown kind does nothing at all, and badges may
// be raised by feature rows only once the tutorial is finished.

#include "shell/NotificationCenter.h"

#include <gtest/gtest.h>

#include "board/TreeManager.h"
#include "tests/shell/GameSceneFixture.h"

namespace {

using Type = NotificationCenter::NotificationType;

class NotificationCenterTest : public shell_testing::GameSceneFixture {};

TEST_F(NotificationCenterTest, ShowingAsksForTheBadgeSoundEveryTimeAndHidingIsSilent) {
    Build();
    struct Step {
        bool show;
        Type type;
        bool badgeSoundAfter;          // the badge sound is the last effect afterwards
    };
    const Step steps[] = {
        {true, Type::PowerupNotification, true},
        {true, Type::PowerupNotification, true},  // already shown: asked again, sounds again
        {false, Type::PowerupNotification, false},
    };
    for (const Step& step : steps) {
        sound->PlaySoundButton();  // the last effect before each call
        center->UpdateNotification(step.show, step.type);
        EXPECT_EQ(sound->currentAudioClick == sound->noti_For_Tab, step.badgeSoundAfter);
        EXPECT_EQ(badges[1]->activeSelf(), step.show);
    }
}

TEST_F(NotificationCenterTest, AKindOutsideTheFourDoesNothingAtAll) {
    Build();
    sound->PlaySoundButton();
    center->UpdateNotification(true, static_cast<Type>(7));
    EXPECT_EQ(sound->currentAudioClick, sound->button);
    for (engine::GameObject* badge : badges) EXPECT_FALSE(badge->activeSelf());
}

TEST_F(NotificationCenterTest, FeatureBadgesWaitForTheEndOfTheTutorial) {
    Build(/*tutorialDone=*/false);
    EXPECT_FALSE(NotificationCenter::CanShowNotification());
    tutorial->SetTutorialDone(true);
    EXPECT_TRUE(NotificationCenter::CanShowNotification());
}

TEST_F(NotificationCenterTest, TheCataloguesSpecialTreeBadgeReachesTheSpecialTab) {
    Build();
    ASSERT_TRUE(TreeManager::collaborators.ShowSpecialTreeNotification.IsSet());
    TreeManager::collaborators.ShowSpecialTreeNotification();
    EXPECT_TRUE(badges[3]->activeSelf());
}

}  // namespace
