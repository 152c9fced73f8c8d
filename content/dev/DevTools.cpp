/*
 * Puts together the developer interface in code: small builders make labels, buttons and input
 * fields, and the row functions connect these to the methods of the test components and hand the
 * widgets back through the components' public fields. Button callbacks look their target up on
 * each click instead of keeping a raw pointer. The boot builder makes the frame counter and the
 * test control. The game builder makes a control when there is none yet, then a canvas with the
 * TEST button and the panel that the row functions fill from top to bottom.
 */
#include "content/dev/DevTools.h"

#include <functional>
#include <string>

#include "content/Content.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "shell/dev/FPS.h"
#include "shell/dev/OptimizeManager.h"
#include "shell/dev/ReloadSceneOnKeyDown.h"
#include "shell/dev/ShowData.h"
#include "shell/dev/TestControl.h"
#include "shell/dev/TestDailyReward.h"
#include "shell/dev/TestInGame.h"
#include "shell/dev/TestMenu.h"
#include "shell/dev/TestNextDayForReward.h"
#include "shell/dev/TestScript.h"

namespace content::dev {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Text;
using engine::UiFactory;
using engine::Vector2;

const Color kPanel = Color::Bytes(24, 30, 40, 250);
const Color kButton = Color::Bytes(70, 130, 200);
const Color kField = Color::Bytes(245, 245, 240);
const Color kInk = Color::Bytes(30, 30, 30);

Text& Label(GameObject& parent, std::string name, std::string text, int size, Vector2 box, Vector2 at, Color color) {
    return UiFactory::MakeText(parent, std::move(name), std::move(text), size, box, color, engine::TextAnchor::MiddleCenter, at);
}

// Returns the object and not the button component, because callers go on to recolour its image,
// reach its caption or store it in a test component. The caption child must keep the name "Label",
// which LabelOf searches for.
GameObject& Button(GameObject& parent, std::string name, std::string text, Vector2 at, Vector2 size,
                   std::function<void()> onClick) {
    GameObject& object = UiFactory::MakeImage(parent, std::move(name), size, kButton, nullptr, at).gameObject();
    Label(object, "Label", std::move(text), 36, {size.x - 10, size.y}, {0, 0}, Color::White());
    object.AddComponent<engine::Button>().onClick.AddSceneListener(std::move(onClick));
    return object;
}

// The typed text and the hint are two labels in the same box; the field is told which is which, so
// the two setter calls must not be swapped.
engine::InputField& Field(GameObject& parent, std::string name, std::string hint, Vector2 at, Vector2 size) {
    GameObject& object = UiFactory::MakeImage(parent, std::move(name), size, kField, nullptr, at).gameObject();
    Text& shown = Label(object, "Text", "", 38, {size.x - 20, size.y}, {0, 0}, kInk);
    Text& placeholder = Label(object, "Placeholder", std::move(hint), 34, {size.x - 20, size.y}, {0, 0}, Color::Bytes(140, 140, 140));
    auto& field = object.AddComponent<engine::InputField>();
    field.SetTextComponent(&shown);
    field.SetPlaceholder(&placeholder);
    return field;
}

// Both lookups are dereferenced without a check, so pass just objects that came from Button, which
// gives them a "Label" child with a text.
Text& LabelOf(GameObject& button) { return *button.Find("Label")->GetComponent<Text>(); }

// Turns a member function without arguments into a click callback. The target is held as a Ref and
// fetched at the moment of the click, so a click does nothing once the Ref yields null.
template <class T>
std::function<void()> On(engine::Ref<T> target, void (T::*operation)()) {
    return [target, operation] {
        if (T* live = target.Get()) (live->*operation)();
    };
}

// The menu must exist before its rows: the callbacks refer to it, and the fields, the toggle and
// the dropdown are stored in it so that its methods can read what was entered.
void CheatRows(GameObject& panel, TestMenu& menu) {
    const engine::Ref<TestMenu> self(menu);
    menu.coinInputField = Field(panel, "CoinField", "coins", {-200, 440}, {420, 90});
    Button(panel, "AddCoin", "Add", {120, 440}, {180, 90}, On(self, &TestMenu::OnClickAddCoinButton));
    Button(panel, "SpendCoin", "Spend", {320, 440}, {180, 90}, On(self, &TestMenu::OnClickSpendCoinButton));
    menu.levelInputField = Field(panel, "LevelField", "levels to add", {-200, 320}, {420, 90});
    Button(panel, "AddLevel", "Add levels", {220, 320}, {380, 90}, On(self, &TestMenu::OnClickAddLevelButton));

    GameObject& toggleObject = UiFactory::MakeImage(panel, "FakeTimePlant", {90, 90}, kField, nullptr, {-370, 200}).gameObject();
    engine::Image& check = UiFactory::MakeImage(toggleObject, "Check", {60, 60}, Color::Bytes(60, 170, 80));
    // The check mark lies on top of the box that carries the toggle; without this it could take
    // the pointer hits meant for the box.
    check.SetRaycastTarget(false);
    auto& toggle = toggleObject.AddComponent<engine::Toggle>();
    toggle.SetGraphic(&check);
    // Written out by hand because On binds methods without arguments, while this one passes the
    // new toggle state along.
    toggle.onValueChanged.AddSceneListener([self](bool on) {
        if (TestMenu* live = self.Get()) live->OnFakeTimePlantToggleChanged(on);
    });
    menu.fakeTimePlantToggle = toggle;
    Label(panel, "FakeTimePlantLabel", "Every planting takes 1 s", 36, {600, 90}, {20, 200}, Color::White());

    GameObject& listObject = UiFactory::MakeImage(panel, "SpecialTrees", {420, 90}, kField, nullptr, {-200, 80}).gameObject();
    auto& list = listObject.AddComponent<engine::Dropdown>();
    list.SetCaptionText(&Label(listObject, "Label", "", 34, {400, 90}, {0, 0}, kInk));
    menu.listSpecialTreeDropdown = list;
    Button(panel, "UnlockSpecial", "Unlock", {120, 80}, {180, 90}, On(self, &TestMenu::UnlockSpecialTree));
    Button(panel, "UnlockAllSpecial", "All", {320, 80}, {180, 90}, On(self, &TestMenu::UnlockAllTreeSpecial));
}

// The component sits on an object of its own outside the panel, so hiding the panel or the view
// does not switch it off. The view starts hidden and is handed to a TestDailyReward on the panel.
void DailyRows(engine::World& world, GameObject& panel, Text& message) {
    GameObject& view = UiFactory::MakeObject(panel, "DailyTest", {940, 240}, {0, -100});
    view.SetActive(false);
    GameObject& owner = world.CreateObject("TestNextDayForReward");
    auto& daily = owner.AddComponent<TestNextDayForReward>();
    const engine::Ref<TestNextDayForReward> self(daily);
    // This button and the next share one position and size. Both are handed to the component,
    // which can then switch between them; while both are active, the one made later lies on top.
    daily.btnFake = Button(view, "Fake", "Next day", {-300, 60}, {300, 90}, On(self, &TestNextDayForReward::OnFake));
    daily.btnRemoveFake = Button(view, "RemoveFake", "Real day", {-300, 60}, {300, 90}, On(self, &TestNextDayForReward::OnRemoveFake));
    GameObject& notify = Button(view, "TestNotification", "Reminder test", {120, 60}, {440, 90},
                                On(self, &TestNextDayForReward::OnTestNotification));
    // The common button look is replaced by a white image, and the caption turns dark with it,
    // since its white text would vanish. The component receives the image and not the object, so
    // it has the tint at hand.
    notify.GetComponent<engine::Image>()->SetColor(Color::White());
    LabelOf(notify).SetColor(kInk);
    daily.btnTestNotification = *notify.GetComponent<engine::Image>();
    daily.fieldOfflineEarning = Field(view, "AwayField", "away minutes", {-200, -60}, {420, 90});
    // Decimal input lets a fraction of a minute be typed.
    daily.fieldOfflineEarning->SetContentType(engine::InputContentType::DecimalNumber);
    Button(view, "SetAway", "Set", {120, -60}, {180, 90}, On(self, &TestNextDayForReward::SetOfflineEarning));
    daily.messageText = message;
    panel.AddComponent<TestDailyReward>().viewDaily = view;
}

// Both components live on the panel itself. The board is a separate object passed in by the
// caller, so switching it off leaves these buttons in reach.
void ToolRows(GameObject& panel, GameObject& board) {
    auto& data = panel.AddComponent<ShowData>();
    Button(panel, "ShowData", "Log tuning", {-220, -300}, {380, 90}, On(engine::Ref<ShowData>(data), &ShowData::OnClick));
    auto& optimize = panel.AddComponent<OptimizeManager>();
    optimize.boardObj = board;
    Button(panel, "ShowHideBoard", "Board on/off", {220, -300}, {380, 90},
           On(engine::Ref<OptimizeManager>(optimize), &OptimizeManager::ShowHideBoard));
}

}  // namespace

// The counter is built hidden and handed to the control. The control's fields are filled after
// AddComponent returns, so code that runs inside that call does not see them yet.
void BuildBootDevTools(engine::World& world) {
    GameObject& canvas = UiFactory::MakeCanvas(world, "FpsCanvas", "FlyAnim", 200);
    Text& counter = UiFactory::MakeText(canvas, "FPS", "", 34, {160, 60}, Color::Bytes(255, 240, 120),
                                        engine::TextAnchor::MiddleLeft, {-440, 700});
    counter.gameObject().AddComponent<FPS>();
    counter.gameObject().SetActive(false);
    auto& control = world.CreateObject("TestControl").AddComponent<TestControl>();
    control.isTestAll = DeveloperTools();
    control.fps = counter.gameObject();
}

// The control made here gets just its test-all switch. Its fps field stays unset, because the
// counter is built by BuildBootDevTools, which a direct start in this scene does not go through.
void BuildGameDevTools(engine::World& world, GameObject& board, engine::ScrollRect& boardScroll) {
    // Started straight in this scene (--scene), a developer run has no test control from the first
    // scene yet: make one here, before the test canvas asks it.
    if (DeveloperTools() && !TestControl::Instance) world.CreateObject("TestControl").AddComponent<TestControl>().isTestAll = true;
    GameObject& canvas = UiFactory::MakeCanvas(world, "TestCanvas", "Popup", 80);
    // Hidden from the start, with everything below built into the hidden canvas.
    canvas.SetActive(false);
    canvas.AddComponent<ReloadSceneOnKeyDown>();
    canvas.AddComponent<TestScript>().scrollRect = boardScroll;
    auto& menu = canvas.AddComponent<TestMenu>();
    // The menu is added before its button because the callback needs it; the caption is then given
    // back to the menu, so the menu can change the button's text.
    GameObject& button = Button(canvas, "TestButton", "TEST", {-440, 600}, {170, 80}, On(engine::Ref<TestMenu>(menu), &TestMenu::OnClickTestMenu));
    menu.testMenuButtonText = LabelOf(button);

    GameObject& panel = UiFactory::MakeImage(canvas, "TestMenuPanel", {960, 1100}, kPanel, nullptr, {0, 0}).gameObject();
    panel.SetActive(false);
    menu.testMenuPanel = panel;
    CheatRows(panel, menu);
    // One message line serves both the cheat rows and the daily rows: the menu and the daily
    // component hold the same text, so whichever writes last is what shows.
    Text& message = Label(panel, "Message", "", 36, {900, 80}, {0, -440}, Color::Bytes(255, 220, 120));
    menu.messageText = message;
    DailyRows(world, panel, message);
    ToolRows(panel, board);
    // Sits on an object outside the canvas and gets the canvas as a field, so it stays active
    // while the canvas is hidden and can show it.
    world.CreateObject("TestInGame").AddComponent<TestInGame>().canvasTest = canvas;
}

}  // namespace content::dev
