/*
 * Provides the scene that the shell tests derive from. A test calls Build(), which stores the
 * tutorial state first, then creates the managers, the sound player, the canvas, the popup owner,
 * the bootstrap and the tab bar, and finally runs one frame. The test world owns all these
 * objects, and the fixture keeps plain pointers that are null until Build() has run. Panels,
 * badges and buttons share one index, so a test can tap button i and ask whether panel i is open.
 */
#pragma once
// A small game scene for the shell's tests: the timer pump, the wallet, the tuning, the tutorial
// (finished unless a test says otherwise), a sound player with a button and a badge clip, a popup
// owner, the bootstrap, and a tab bar with its four panels, buttons and badges, built the way the
// game scene builds them but without looks.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Excute.h"
#include "framework/GameConfigManager.h"
#include "framework/GameController.h"
#include "framework/SoundManager.h"
#include "shell/BaseScene.h"
#include "shell/Bootstrap.h"
#include "shell/NotificationCenter.h"
#include "shell/Tab.h"
#include "shell/TabButtonClick.h"
#include "shell/TutorialManager.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace shell_testing {

// Every call makes a new clip with the same short, non-empty samples, so tests tell sounds apart
// by comparing handles, not content.
inline engine::ClipHandle MakeClip(const std::string& name) {
    return std::make_shared<engine::AudioClip>(name, std::vector<float>(2205, 0.1f));
}

class GameSceneFixture : public ::testing::Test {
public:
    // The order is a contract: index i is also cast to Tab::TabState and picks the panel and badge
    // fields in MakeTabBar().
    static constexpr std::array<const char*, 4> kPanels{"TreePanel", "PowerUpPanel", "SpinPanel", "SpecialPanel"};

    // tutorialDone: the stored tutorial state the scene starts with (no step showing).
    void Build(bool tutorialDone = true) {
        // The prefs are filled before the TutorialManager exists, so it finds them however early
        // it reads them.
        test.prefs().SetInt(TutorialManager::Tutorial_Show_Key, 0);
        // For false nothing is written, so the key stays absent unless the test stored it
        // beforehand.
        if (tutorialDone) test.prefs().SetInt("Tutorial_Done_Key", 1);
        // These overwrite whatever a test stored earlier; a test that wants a button hidden does
        // so after Build().
        for (const char* key : {TutorialManager::PowerUp_Button_Show_Key, TutorialManager::Spin_Button_Show_Key,
                                TutorialManager::SpecialTree_Button_Show_Key, TutorialManager::Top_Banner_Button_Show_Key}) {
            test.prefs().SetInt(key, 1);
        }
        engine::World& world = test.world();
        world.CreateObject("Excute").AddComponent<Excute>();
        world.CreateObject("GameConfigManager").AddComponent<GameConfigManager>();
        world.CreateObject("GameController").AddComponent<GameController>();
        tutorial = &world.CreateObject("TutorialManager").AddComponent<TutorialManager>();
        MakeSound();
        // The canvas must exist before the scene is given it and before MakeTabBar() hangs the bar
        // on it.
        canvas = &testing_support::MakeRootCanvas(test);
        scene = &world.CreateObject("Scene").AddComponent<BaseScene>();
        scene->canvas = *canvas;
        bootstrap = &world.CreateObject("Bootstrap").AddComponent<Bootstrap>();
        MakeTabBar();
        test.Step();
    }

    void MakeSound() {
        engine::GameObject& object = test.world().CreateObject("SoundManager");
        sound = &object.AddComponent<SoundManager>();
        sound->audioSource = test.world().CreateObject("Effects", &object).AddComponent<engine::AudioSource>();
        sound->button = MakeClip("button");
        sound->noti_For_Tab = MakeClip("badge");
        sound->click_Tab = MakeClip("click_tab");
        sound->show_Hide_Tab = MakeClip("show_tab");
        sound->show_Hide_Popup = MakeClip("popup");
    }

    // Needs canvas to be set, and fills close, center, tab and the three arrays. The parts are
    // wired by hand in the way the scene's references would be.
    void MakeTabBar() {
        engine::GameObject& bar = testing_support::MakeRect(*canvas, "TabBar", {0, -860}, {1080, 200}, false);
        engine::GameObject& container = testing_support::MakeRect(bar, "Container", {0, -600}, {1080, 900}, false);
        close = &testing_support::MakeRect(container, "CloseButton", {460, 400}, {100, 100});
        close->AddComponent<engine::Button>();
        close->SetActive(false);
        center = &test.world().CreateObject("NotificationCenter").AddComponent<NotificationCenter>();
        tab = &bar.AddComponent<Tab>();
        tab->containerRect = static_cast<engine::RectTransform&>(container.transform());
        tab->closeButton = *close;
        // Pointers to the reference fields, listed in kPanels order, let the loop below wire four
        // differently named fields by index.
        std::array<engine::Ref<engine::GameObject>*, 4> panelFields{&tab->treeTabObj, &tab->powerUpTabObj, &tab->spinTabObj,
                                                                    &tab->specialTreeTabObj};
        std::array<engine::Ref<engine::GameObject>*, 4> badgeFields{
            &center->treeNotificationObject, &center->powerupNotificationObject, &center->spinNotificationObject,
            &center->specialTreeNotificationObject};
        for (size_t i = 0; i < kPanels.size(); ++i) {
            panels[i] = &testing_support::MakeRect(container, kPanels[i], {0, 0}, {1080, 900});
            *panelFields[i] = *panels[i];
            // The buttons sit 270 apart, at x = -405, -135, 135 and 405. Being 250 wide, they
            // leave gaps of 20, so a tap on one cannot land on its neighbour.
            engine::GameObject& button =
                testing_support::MakeRect(bar, std::string("Button") + std::to_string(i), {-405.0f + 270.0f * static_cast<float>(i), 0}, {250, 180});
            TabButtonClick& click = button.AddComponent<TabButtonClick>();
            click.state = static_cast<Tab::TabState>(i);
            click.tab = *tab;
            click.button = button.AddComponent<engine::Button>();
            // Dereferenced without a check: the rect has an Image because MakeRect() was called
            // without the final false, so keep it that way for the buttons.
            click.image = *button.GetComponent<engine::Image>();
            // The listener holds a checked reference, not a raw pointer, so a click that arrives
            // after the component is destroyed does nothing.
            click.button.Get()->onClick.AddSceneListener([ref = engine::Ref<TabButtonClick>(click)] {
                if (TabButtonClick* b = ref.Get()) b->OnClick();
            });
            buttons[i] = &click;
            badges[i] = &testing_support::MakeRect(button, "Badge", {100, 70}, {50, 50}, false);
            // Badges start hidden, so one that shows later was switched on by the code under test.
            badges[i]->SetActive(false);
            *badgeFields[i] = *badges[i];
        }
    }

    bool Open(size_t panel) const { return panels[panel]->activeSelf(); }
    // Counts from 0 to 4, so a test can check that opening one panel closed the others.
    int OpenCount() const {
        int count = 0;
        for (size_t i = 0; i < kPanels.size(); ++i) count += Open(i) ? 1 : 0;
        return count;
    }
    // Goes through the UI driver to the button's object instead of calling OnClick() directly, so
    // the listener wiring is exercised too.
    void TapButton(size_t i) { testing_support::Tap(test, buttons[i]->gameObject()); }

    // Declared first and so destroyed last among these members; the pointers below own nothing.
    testing_support::TestWorld test;
    engine::GameObject* canvas = nullptr;
    BaseScene* scene = nullptr;
    Bootstrap* bootstrap = nullptr;
    TutorialManager* tutorial = nullptr;
    SoundManager* sound = nullptr;
    NotificationCenter* center = nullptr;
    Tab* tab = nullptr;
    engine::GameObject* close = nullptr;
    std::array<engine::GameObject*, 4> panels{};
    std::array<engine::GameObject*, 4> badges{};
    std::array<TabButtonClick*, 4> buttons{};
};

}  // namespace shell_testing
