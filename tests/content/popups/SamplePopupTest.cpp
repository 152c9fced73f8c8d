// A sample dialog built from the popup kit, opened through the popup stack in a small test scene
// with the real sound player: its buttons bounce and sound, its close button closes it, and an
// offscreen frame of it over its dim panel is saved as a PNG to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "content/dev/PopupTestScene.h"
#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "content/sound/SoundManagerClips.h"
#include "engine/assets/Templates.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "framework/SoundManager.h"
#include "shell/BaseScene.h"
#include "shell/Popup.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

namespace popups = content::popups;
using engine::Color;
using engine::GameObject;
using engine::UiFactory;

constexpr const char* kSamplePath = content::kSamplePopupPath;
using content::BuildGardenBackdrop;
using content::BuildSamplePopup;

class SamplePopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (withRenderer) {
            std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateOffscreen(540, 960);
            ASSERT_NE(renderer, nullptr);
            test.world().GetSystem<engine::DrawSystem>().SetRenderer(std::move(renderer));
        }
        GameObject& canvas = testing_support::MakeRootCanvas(test);
        BuildGardenBackdrop(canvas);
        scene = &test.world().CreateObject("Scene").AddComponent<BaseScene>();
        scene->canvas = canvas;
        sound = &content::BuildSoundManager(test.world());
        test.world().templates().Register(kSamplePath, engine::Prefab{"SamplePopup", BuildSamplePopup});
        test.Step();
    }
    Popup* Open() {
        EXPECT_TRUE(scene->OpenPopup<Popup>(kSamplePath));
        test.Step();
        if (scene->currentPopups.empty()) return nullptr;
        return scene->currentPopups.back()->GetComponent<Popup>();
    }
    std::vector<std::string> Effects() {
        std::vector<std::string> names;
        const auto* record = test.world().GetSystem<engine::AudioSystem>().Record().Of(*sound->audioSource);
        if (record != nullptr) {
            for (const engine::AudioEvent& shot : record->OneShots()) names.push_back(shot.clip);
        }
        return names;
    }

    bool withRenderer = false;
    testing_support::TestWorld test;
    BaseScene* scene = nullptr;
    SoundManager* sound = nullptr;
};

TEST_F(SamplePopupTest, EveryClipOfTheSoundPlayerIsOneOfTheGamesSounds) {
    engine::ClipHandle SoundManager::*const fields[] = {
        &SoundManager::button, &SoundManager::buttonX10, &SoundManager::button_Upgrade, &SoundManager::click_Tab,
        &SoundManager::show_Hide_Tab, &SoundManager::spin, &SoundManager::spin_Item_Rewarded,
        &SoundManager::spin_Item_Again, &SoundManager::collect_Oxy, &SoundManager::tap_Tree_Has_Bug,
        &SoundManager::noti_For_Tab, &SoundManager::move_Tree, &SoundManager::active_Bug, &SoundManager::tap_To_Tree,
        &SoundManager::txt_X3, &SoundManager::progress_Level_Up_completed, &SoundManager::show_Hide_Popup,
        &SoundManager::unlock_Board, &SoundManager::bird_fly_when_by_tap, &SoundManager::bird_open_gift,
        &SoundManager::bird_sing, &SoundManager::music_Background_Day, &SoundManager::music_Background_Night,
        &SoundManager::bird_bg, &SoundManager::booster_Rain_Active, &SoundManager::booster_Anti_Active,
        &SoundManager::booster_Be_Like_Bee_Active, &SoundManager::all_Booster_Active};
    for (engine::ClipHandle SoundManager::*field : fields) EXPECT_NE(sound->*field, nullptr);
    EXPECT_NE(sound->noti_For_Tab, sound->button);  // the badge sound must differ from the common effects
    EXPECT_NE(sound->noti_For_Tab, sound->tap_To_Tree);
    EXPECT_TRUE(sound->backGroundSound->loop());
    EXPECT_TRUE(sound->boosterAudioSource->loop());
    EXPECT_TRUE(sound->birdLoopAudioSource->loop());
    EXPECT_FALSE(sound->audioSource->loop());
}

TEST_F(SamplePopupTest, CloseButtonBouncesSoundsAndClosesTheDialog) {
    Popup* popup = Open();
    ASSERT_NE(popup, nullptr);
    test.StepSeconds(0.4);  // scaled in
    const engine::Ref<GameObject> dialog(popup->gameObject());
    ASSERT_TRUE(testing_support::Tap(test, "Canvas/SamplePopup/Frame/CloseButton"));
    EXPECT_EQ(Effects(), std::vector<std::string>{"button"});
    EXPECT_TRUE(dialog);  // the bounce plays first
    test.StepSeconds(0.21);
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(scene->currentPopups.empty());
    EXPECT_TRUE(scene->currentPanels.empty());
}

TEST_F(SamplePopupTest, ActionButtonsBounceWithoutClosing) {
    ASSERT_NE(Open(), nullptr);
    test.StepSeconds(0.4);
    int collected = 0;
    GameObject& collect = test.Get("Canvas/SamplePopup/Frame/PrimaryButton");
    collect.GetComponent<BaseButton>()->completedAnimCallback.AddListener([&collected] { ++collected; });
    ASSERT_TRUE(testing_support::Tap(test, collect));
    ASSERT_TRUE(testing_support::Tap(test, "Canvas/SamplePopup/Frame/VideoButton"));
    test.StepSeconds(0.3);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(Effects().size(), 2u);
    EXPECT_EQ(scene->currentPopups.size(), 1u);
}

class SamplePopupScreenshotTest : public SamplePopupTest {
protected:
    SamplePopupScreenshotTest() { withRenderer = true; }
};

// Saves the sample dialog over its dim panel as a PNG (in the temporary folder, or where
// GROVE_SCREENSHOT_DIR says) and checks the frame's main colours where they must be.
TEST_F(SamplePopupScreenshotTest, SampleDialogOverItsDimPanel) {
    ASSERT_NE(Open(), nullptr);
    test.StepSeconds(0.5);
    const char* folder = std::getenv("GROVE_SCREENSHOT_DIR");
    const std::filesystem::path path =
        std::filesystem::path(folder != nullptr ? folder : std::filesystem::temp_directory_path().string()) /
        "popup_kit_sample.png";
    std::filesystem::remove(path);
    auto& drawing = test.world().GetSystem<engine::DrawSystem>();
    drawing.RequestScreenshot(path.string());
    test.Step();
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const engine::Bitmap frame = drawing.renderer().ReadPixels();
    ASSERT_EQ(frame.width, 540);

    // Canvas point (origin at the centre, 1920 high) to a pixel of the 540 × 960 frame.
    auto at = [&frame](float x, float y) {
        return frame.Get(static_cast<int>(270 + x / 2), static_cast<int>(480 - y / 2));
    };
    const Color card = at(-300, 150);  // the cream card, clear of any piece on it
    EXPECT_GT(card.r, 0.9f);
    EXPECT_GT(card.g, 0.85f);
    EXPECT_LT(card.b, 0.92f);
    const Color sky = at(-500, 650);  // the sky behind, dimmed to about a fifth
    EXPECT_LT(sky.r + sky.g + sky.b, 0.6f);
    EXPECT_GT(sky.b, sky.r);
    const Color primary = at(-200, -410 + 40 - 30);  // the green button's face
    EXPECT_GT(primary.g, primary.r);
    EXPECT_GT(primary.g, primary.b);
    std::cout << "sample popup screenshot: " << path.string() << "\n";
}

}  // namespace
