// The HUD menu: the move-trees mode's entry and exit choreography (the tab panel first, refused
// closes, repeated or early taps leaving nothing displaced), the top buttons following the tutorial,
// the settings button's refusals, and the screen-aspect answers.

#include "shell/Menu.h"

#include <gtest/gtest.h>

#include "engine/assets/Templates.h"
#include "engine/input/Input.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "shell/GameSceneLinks.h"
#include "tests/shell/GameSceneFixture.h"

namespace {

using engine::GameObject;

class MenuTest : public shell_testing::GameSceneFixture {
public:
    void BuildMenu() {
        // Build has to come first: the canvas, scene and tab dereferenced below belong to the
        // fixture.
        Build();
        GameObject& hud = *canvas;
        menu = &hud.AddComponent<Menu>();
        menu->baseScene = *scene;
        menu->tabBar = *tab;
        menu->topBanner = testing_support::MakeRect(hud, "TopBanner", {0, 880}, {1080, 160});
        menu->dragAndDropImage = testing_support::MakeRect(hud, "Hint", {0, 1030}, {600, 100});
        menu->doneButton = testing_support::MakeRect(hud, "Done", {0, -1050}, {300, 120});
        box = &testing_support::MakeRect(hud, "Box", {400, -1050}, {120, 120});
        // The box starts inactive and at zero scale, so a later active box at scale 1 proves that
        // the menu both switched it on and grew it.
        box->transform().SetLocalScale({0, 0, 1});
        box->SetActive(false);
        menu->boxTreeButton = *box;
        // The order banner, hint, done button is the index order that Offsets uses for home;
        // change both together.
        for (GameObject* control : {menu->topBanner.Get(), menu->dragAndDropImage.Get(), menu->doneButton.Get()}) {
            home.push_back(Y(*control));
        }
        barHome = BarY();
        // These three hooks replace the mover with one flag, so the menu's question about the mode
        // follows its own activate and deactivate calls.
        GameSceneLinks::Get().IsMover = [this] { return moverOn; };
        GameSceneLinks::Get().MoverActivate = [this] { moverOn = true; };
        GameSceneLinks::Get().MoverDeactivate = [this] { moverOn = false; };
        test.Step();
    }
    static float Y(GameObject& object) { return object.transform().localPosition().y; }
    // The bar is read by its anchored position while the other controls use their local position.
    // The cast relies on the tab object carrying a RectTransform.
    float BarY() const { return static_cast<engine::RectTransform&>(tab->transform()).anchoredPosition().y; }
    // Where the three controls and the tab bar stand, relative to where they started.
    std::vector<float> Offsets() {
        return {Y(*menu->topBanner.Get()) - home[0], Y(*menu->dragAndDropImage.Get()) - home[1],
                Y(*menu->doneButton.Get()) - home[2], BarY() - barHome};
    }
    void Move() {
        menu->OnMoveButtonClick();
    }

    Menu* menu = nullptr;
    GameObject* box = nullptr;
    std::vector<float> home;
    float barHome = 0;
    bool moverOn = false;
};

// Same order as Offsets: banner, hint, done button, tab bar. The banner goes from 880 up to 1080,
// the hint from 1030 down to 880, the done button from -1050 up to -812, and the bar 500 down. The
// vectors are compared with plain equality, so a slide must land exactly on its end value.
const std::vector<float> kInMode{200, -150, 238, -500};
const std::vector<float> kAtHome{0, 0, 0, 0};

TEST_F(MenuTest, EnteringAndLeavingTheModeMovesEveryControlInAndBackExactly) {
    BuildMenu();
    Move();
    EXPECT_FALSE(menu->IsMovingTreeAnimated()) << "no panel open: the tab bar goes at once";
    EXPECT_TRUE(moverOn);
    // Longer than the whole entry, because a done tap during the entry is refused and the second
    // half of the test would then check nothing.
    test.StepSeconds(1.3);
    EXPECT_EQ(Offsets(), kInMode);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_FLOAT_EQ(box->transform().localScale().x, 1.0f);

    menu->OnDoneButtonClick();
    test.StepSeconds(1.1);
    EXPECT_EQ(Offsets(), kAtHome);
    EXPECT_FALSE(moverOn);
    EXPECT_FALSE(box->activeSelf());
}

TEST_F(MenuTest, WithAPanelOpenThePanelSlidesDownBeforeTheTabBarLeaves) {
    BuildMenu();
    tab->OnClick(Tab::TabState::Tree);
    test.StepSeconds(0.6);
    test.StepSeconds(0.15);  // past the debounce of the tab
    Move();
    EXPECT_TRUE(menu->IsMovingTreeAnimated());
    // Half of the 0.6 seconds granted to the closing panel: the panel is moving and the bar must
    // not have started yet.
    test.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(BarY(), barHome) << "the bar waits for the panel";
    EXPECT_TRUE(tab->IsAnimated());
    test.StepSeconds(0.3);
    EXPECT_EQ(tab->tabState, Tab::TabState::Hide);
    EXPECT_FALSE(menu->IsMovingTreeAnimated());
    // The bar starts only after the panel is down, so it needs this further time of its own.
    test.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(BarY() - barHome, -500.0f);
}

TEST_F(MenuTest, APanelThatRefusesToCloseDoesNotLeaveTheTabButtonsBlocked) {
    BuildMenu();
    tab->OnClick(Tab::TabState::Spin);
    test.StepSeconds(0.75);
    // A spinning wheel makes the tab refuse to close, so no closing callback will come. The menu
    // must then drop its animated flag at once and send the bar away without waiting for the
    // panel.
    GameSceneLinks::Get().Spinning = [] { return true; };
    Move();
    EXPECT_FALSE(menu->IsMovingTreeAnimated());
    test.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(BarY() - barHome, -500.0f);
}

// A tap accepted in the middle of a slide could take a half-way position as its start or home, and
// the error would remain after the slide. The exact offsets at both ends would show it.
TEST_F(MenuTest, RepeatedOrEarlyTapsLeaveNothingDisplaced) {
    BuildMenu();
    Move();
    test.StepSeconds(0.3);
    menu->OnDoneButtonClick();  // during the entry: refused
    Move();                     // while the mode is on: refused
    // Together with the 0.3 seconds above this makes 1.2 seconds since the first tap, enough for
    // the entry to finish undisturbed.
    test.StepSeconds(0.9);
    EXPECT_EQ(Offsets(), kInMode);
    menu->OnDoneButtonClick();
    test.StepSeconds(0.1);
    menu->OnDoneButtonClick();  // while leaving: refused
    test.StepSeconds(0.2);
    Move();  // while leaving: refused
    // Leaving has had 1.5 seconds by now. Had the refused move tap been accepted, the controls
    // would be on their way back in instead of at home.
    test.StepSeconds(1.2);
    EXPECT_EQ(Offsets(), kAtHome);
    test.StepSeconds(0.2);
    Move();  // once home again, the mode can start anew
    test.StepSeconds(1.1);
    EXPECT_EQ(Offsets(), kInMode);
}

TEST_F(MenuTest, TheTopButtonsFollowTheTutorialFlag) {
    BuildMenu();
    engine::Button& setting = testing_support::MakeRect(*canvas, "Setting", {300, 880}, {100, 100}).AddComponent<engine::Button>();
    menu->settingButton = setting;
    // The flag is set before the event goes out, so a handler reading it on the event finds the
    // new value.
    tutorial->SetTopBannerButtonShow(false);
    EventDispacher<>::Dispatch(EventName::On_Button_Show);
    EXPECT_FALSE(setting.interactable());
    tutorial->SetTopBannerButtonShow(true);
    EventDispacher<>::Dispatch(EventName::On_Button_Show);
    EXPECT_TRUE(setting.interactable());
}

TEST_F(MenuTest, SettingsOpensNothingDuringASpinAPendingRewardOrTheDebounce) {
    BuildMenu();
    int opened = 0;
    // A bare Popup registered under the menu's own path is enough here, since the test only counts
    // openings through the hook below.
    test.world().templates().Register(Menu::kSettingPopupPath, engine::Prefab{"SettingPopup", [](GameObject& root) {
                                          root.AddComponent<Popup>();
                                      }});
    GameSceneLinks::Get().SettingPopupOpened = [&opened](Popup&) { ++opened; };
    GameSceneLinks::Get().Spinning = [] { return true; };
    menu->OnSettingButtonClick();
    // Each reason is cleared before the next is set, so every refused tap has a single cause.
    GameSceneLinks::Get().Spinning = nullptr;
    GameSceneLinks::Get().WaitingToShowRewardPopup = [] { return true; };
    menu->OnSettingButtonClick();
    GameSceneLinks::Get().WaitingToShowRewardPopup = nullptr;
    // The click debounce is shared between buttons: a click accepted under another name also holds
    // back the settings button.
    ASSERT_TRUE(Bootstrap::TryClick("Move"));
    menu->OnSettingButtonClick();
    // Lets the debounce run out, and gives a popup that had wrongly been asked for time to appear
    // before the count is checked.
    test.StepSeconds(0.3);
    EXPECT_EQ(opened, 0);
    menu->OnSettingButtonClick();
    test.StepSeconds(0.1);
    EXPECT_EQ(opened, 1);
}

TEST_F(MenuTest, TheScreenAspectAnswers) {
    BuildMenu();
    struct Case {
        int width, height;
        float aspect;
        bool isDefault, longer;
    };
    // The aspect is width over height, rounded to two digits: 1080/1920 = 0.5625 gives 0.56, the
    // default. Smaller values count as longer screens. 1200/1920 = 0.625 gives 0.62, not 0.63, and
    // is neither default nor longer.
    for (const Case& row : {Case{1080, 1920, 0.56f, true, false}, Case{1080, 2160, 0.5f, false, true},
                            Case{1080, 2340, 0.46f, false, true}, Case{1200, 1920, 0.62f, false, false}}) {
        engine::Input::Current().SetScreenSize(row.width, row.height);
        EXPECT_FLOAT_EQ(Menu::CurrentScreenAspect(), row.aspect) << row.width << "x" << row.height;
        EXPECT_EQ(Menu::DefaultScreenAspect(), row.isDefault);
        EXPECT_EQ(Menu::ScreenLonger(), row.longer);
    }
    struct RoundCase {
        float value;
        int digits;
        float expected;
    };
    // Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where std::round would
    // give 3 and 4. The -2.6 row shows that values off the half still go to the nearest number.
    for (const RoundCase& row : {RoundCase{0.5625f, 2, 0.56f}, RoundCase{2.5f, 0, 2.0f}, RoundCase{3.5f, 0, 4.0f},
                                 RoundCase{-2.5f, 0, -2.0f}, RoundCase{-2.6f, 0, -3.0f}}) {
        EXPECT_FLOAT_EQ(Menu::Round(row.value, row.digits), row.expected) << row.value;
    }
}

}  // namespace
