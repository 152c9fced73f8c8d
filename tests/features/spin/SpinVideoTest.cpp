// The video spin over the real ad manager and the desktop SDK stand-in: a watched video turns the
// wheel and shows a popup that is not a free spin; a skipped one resumes the reload.

#include <vector>

#include <gtest/gtest.h>

#include "ads/AdsGameManager.h"
#include "board/TreeManager.h"
#include "features/spin/SpinCollaborators.h"
#include "features/spin/SpinManager.h"
#include "tests/features/powerups/PowerUpFixture.h"
#include "tests/publisher/PublisherFixture.h"

namespace {

class SpinVideoTest : public testing_support::PublisherFixture {
protected:
    void SetUp() override {
        StartAds();
        Place<BaseCorvane::AdsGameManager>("AdsGameManager");
        scene = std::make_unique<powerup_test::Scene>(test);
        TreeManager::InitInstance();
        popup = SpinCollaborators::Get().OpenRewardPopup.Register([this](const SpinRewardItem&, bool spinFree) { opened.push_back(spinFree); });
        spin = &Place<SpinManager>("Spin");
        test.Step();
        SpinItem bee;
        bee.type = SpinType::ActiveBeLikeBee;
        bee.weight = 1;
        wheel.spinItem = {bee};
        spin->spinData = &wheel;
        GameSetting::SetFakeSpecialTree(false);
        GameSetting::WriteBool(test.prefs(), SpinManager::FirstSpinKey, false);
        spin->Spin();
        Settle();
        ASSERT_EQ(spin->spinState, SpinManager::SpinState::RemainingWithVideo);
        test.AdvanceClock(5.5);  // 14.5 s of the reload left
    }
    void Settle() { test.StepSeconds(spin->timeToSpin + SpinManager::kResultDelay + 0.1); }

    std::unique_ptr<powerup_test::Scene> scene;
    SpinManager* spin = nullptr;
    SpinData wheel;
    std::vector<bool> opened;
    HookRegistration popup;
};

TEST_F(SpinVideoTest, AWatchedVideoTurnsTheWheelForAResultThatIsNotFree) {
    spin->SpinFromVideo();
    ASSERT_TRUE(device().ads().Shown());
    EXPECT_FALSE(spin->timer->isActive);  // the reload stands still while the video plays
    WatchToTheEnd();
    test.Step(2);
    EXPECT_TRUE(spin->Spinning());
    CloseCard();
    Settle();
    EXPECT_EQ(opened, (std::vector<bool>{true, false}));
    EXPECT_TRUE(spin->timer->isActive);
}

TEST_F(SpinVideoTest, ASkippedVideoResumesTheReloadWithoutASpin) {
    spin->SpinFromVideo();
    test.StepSeconds(0.3);
    CloseCard();
    test.StepSeconds(0.3);
    EXPECT_FALSE(spin->Spinning());
    EXPECT_EQ(opened.size(), 1u);
    ASSERT_TRUE(spin->timer->isActive);
    test.AdvanceClock(0.5);
    EXPECT_NEAR(spin->timer->GetTimeLeftSeconds(), 15.5, 0.01);  // 15 whole seconds again, less 0.5, + 1
}

}  // namespace
