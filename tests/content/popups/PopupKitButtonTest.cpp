// The popup kit's buttons: each runs the action its template gives it and sounds exactly once per
// accepted tap, with the sound it was given (or none when its action plays its own).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/popups/PopupKit.h"
#include "content/sound/SoundManagerClips.h"
#include "engine/assets/Templates.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "framework/SoundManager.h"
#include "shell/BaseScene.h"
#include "shell/Popup.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

namespace popups = content::popups;
using engine::GameObject;

constexpr const char* kPath = "Popups/KitButtonPopup";

// A dialog that closes itself with its own sound, as the exit and settings dialogs do.
struct OwnClosingPopup : Popup {
    static inline int closes = 0;  // outlives the popup it counts for
    int shows = 0;
    void OnClose() {
        ++closes;
        if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayShowHidePopup();
        Close();
    }
    void OnShow() { ++shows; }
};

void BuildKitButtonPopup(GameObject& root) {
    OwnClosingPopup& popup = root.AddComponent<OwnClosingPopup>();
    GameObject& frame = popups::MakeFrame(root, {800, 1000});
    popups::MakeCloseButton(frame, {Callback<>(popup, &OwnClosingPopup::OnClose), popups::kSilent});
    popups::MakePrimaryButton(frame, "Show", {0, -150},
                              {Callback<>(popup, &OwnClosingPopup::OnShow), &SoundManager::PlayShowHidePopup});
    popups::MakeVideoButton(frame, "Quiet", {0, -350}, {{}, popups::kSilent});
    popups::MakePrimaryButton(frame, "Plain", {0, 150}, {}, {400, 140}, "PlainButton");
}

struct KitWorld {
    KitWorld() {
        GameObject& canvas = testing_support::MakeRootCanvas(test);
        scene = &test.world().CreateObject("Scene").AddComponent<BaseScene>();
        scene->canvas = canvas;
        sound = &content::BuildSoundManager(test.world());
        test.world().templates().Register(kPath, engine::Prefab{"KitButtonPopup", BuildKitButtonPopup});
        test.Step();
        scene->OpenPopup<OwnClosingPopup>(kPath);
        test.StepSeconds(0.4);  // loaded and scaled in
        popup = scene->currentPopups.back()->GetComponent<OwnClosingPopup>();
    }
    std::vector<std::string> Effects() {
        std::vector<std::string> names;
        const auto* record = test.world().GetSystem<engine::AudioSystem>().Record().Of(*sound->audioSource);
        if (record != nullptr) {
            for (const engine::AudioEvent& shot : record->OneShots()) names.push_back(shot.clip);
        }
        return names;
    }

    testing_support::TestWorld test;
    BaseScene* scene = nullptr;
    SoundManager* sound = nullptr;
    OwnClosingPopup* popup = nullptr;
};

TEST(PopupKitButton, EachTapPlaysTheButtonsOneSoundAndRunsItsOwnAction) {
    struct Case {
        const char* button;
        std::vector<std::string> effects;
        int closes;
        int shows;
        bool stillOpen;
    };
    const Case cases[] = {
        {"CloseButton", {"popup_show"}, 1, 0, false},  // the popup's own close and sound, not the kit's
        {"PrimaryButton", {"popup_show"}, 0, 1, true},
        {"VideoButton", {}, 0, 0, true},
        {"PlainButton", {"button"}, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        OwnClosingPopup::closes = 0;
        KitWorld kit;
        ASSERT_NE(kit.popup, nullptr);
        const engine::Ref<OwnClosingPopup> popup(*kit.popup);
        const std::string path = std::string("Canvas/KitButtonPopup/Frame/") + c.button;
        ASSERT_TRUE(testing_support::Tap(kit.test, path));
        testing_support::Tap(kit.test, path);  // a second tap while it bounces is refused
        kit.test.StepSeconds(0.3);
        EXPECT_EQ(kit.Effects(), c.effects);
        EXPECT_EQ(static_cast<bool>(popup), c.stillOpen);
        EXPECT_EQ(OwnClosingPopup::closes, c.closes);
        if (c.stillOpen) {
            EXPECT_EQ(popup->shows, c.shows);
        }
        EXPECT_EQ(kit.scene->currentPopups.size(), c.stillOpen ? 1u : 0u);
    }
}

}  // namespace
