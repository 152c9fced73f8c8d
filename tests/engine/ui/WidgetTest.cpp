// Toggle, ToggleGroup, InputField and Dropdown driven through taps and keys.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::GameObject;
using engine::InputContentType;
using engine::InputField;
using engine::Toggle;
using testing::ElementsAre;
using testing_support::TestWorld;

struct WidgetScene {
    // The canvas is made from the world, so the world comes first. Derived scenes build on both,
    // which works because base members are ready before those of the derived struct.
    TestWorld test;
    GameObject& canvas = testing_support::MakeRootCanvas(test);

    engine::Input& input() { return test.world().GetSystem<engine::Input>(); }
};

// --- toggles --------------------------------------------------------------------------------------

struct ToggleScene : WidgetScene {
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
    // Stays null in an ungrouped scene and is passed to each toggle as it is, which leaves the
    // toggle on its own.
    engine::ToggleGroup* group = nullptr;

    explicit ToggleScene(bool grouped, bool allowSwitchOff = false) {
        if (grouped) {
            group = &canvas.AddComponent<engine::ToggleGroup>();
            // Set before any toggle joins and before the first frame, as it decides whether the
            // group starts by switching its first member on.
            group->allowSwitchOff = allowSwitchOff;
        }
        for (int i = 0; i < 3; ++i) {
            // Centres 300 apart with a height of 200 leave gaps of 100, so a tap on one toggle
            // cannot land on its neighbour.
            GameObject& object = testing_support::MakeRect(canvas, "Toggle" + std::to_string(i), {0, 300.0f * static_cast<float>(i)}, {200, 200});
            Toggle& toggle = object.AddComponent<Toggle>();
            toggle.SetGraphic(&engine::UiFactory::MakeImage(object, "Check", {50, 50}));
            toggle.SetGroup(group);
            // Attached before the first step below, so the change made by the group at the start
            // is recorded too. The index is captured by value because the loop variable is gone
            // when events arrive.
            toggle.onValueChanged.AddListener([this, i](bool on) { events.push_back(std::to_string(i) + (on ? " on" : " off")); });
            toggles.push_back(&toggle);
        }
        test.Step();
    }
    void Tap(int i) { testing_support::Tap(test, toggles[static_cast<size_t>(i)]->gameObject()); }
};

TEST(WidgetTest, AToggleFlipsOnClickAndShowsItsCheckMark) {
    ToggleScene scene(false);
    Toggle& toggle = *scene.toggles[0];
    EXPECT_FALSE(toggle.graphic()->enabled());
    scene.Tap(0);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(toggle.graphic()->enabled());
    scene.Tap(0);
    // Turns the toggle on silently, which gives the next call a value that is already set and the
    // tap after it something it must not switch off.
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetIsOn(true);  // no change, no event
    toggle.SetInteractable(false);
    scene.Tap(0);
    EXPECT_TRUE(toggle.isOn());
    // The two taps made while it was interactable are all that is reported.
    EXPECT_THAT(scene.events, ElementsAre("0 on", "0 off"));
}

TEST(WidgetTest, AToggleGroupKeepsOneOn) {
    ToggleScene scene(true);
    // A group that may not be all off starts with its first member on.
    EXPECT_TRUE(scene.toggles[0]->isOn());
    scene.Tap(2);
    scene.Tap(2);  // the one that is on cannot be clicked off
    // The group turns the old one off before the new one reports.
    EXPECT_THAT(scene.events, ElementsAre("0 on", "0 off", "2 on"));
    EXPECT_EQ(scene.group->ActiveToggles(), (std::vector<Toggle*>{scene.toggles[2]}));

    // With switching off allowed nothing is on at the start, and a second tap on the same toggle
    // turns it off again.
    ToggleScene loose(true, true);
    EXPECT_FALSE(loose.group->AnyTogglesOn());
    loose.Tap(1);
    loose.Tap(1);
    EXPECT_THAT(loose.events, ElementsAre("1 on", "1 off"));
}

// --- input fields ---------------------------------------------------------------------------------

TEST(WidgetTest, AnIntegerFieldWithLimitFourKeepsOnlyWhatFits) {
    struct Case {
        const char* given;
        const char* kept;
    };
    // The sign uses up one of the four places, so "-1234" keeps three digits. Refused characters
    // use none: "12a3" still yields "123". A minus is kept at the very front and dropped
    // elsewhere, as in "1-2".
    const Case cases[] = {
        {"1234", "1234"}, {"12345", "1234"}, {"-123", "-123"}, {"-1234", "-123"}, {"1-2", "12"},
        {"--1", "-1"},    {"abc", ""},       {"12a3", "123"},  {" 7 ", "7"},      {"", ""},
    };
    WidgetScene scene;
    GameObject& object = testing_support::MakeRect(scene.canvas, "Amount", {0, 0}, {400, 100});
    InputField& field = object.AddComponent<InputField>();
    field.SetContentType(InputContentType::IntegerNumber);
    field.SetCharacterLimit(4);
    for (const Case& c : cases) {
        field.SetText(c.given);
        EXPECT_EQ(field.text(), c.kept) << '"' << c.given << '"';
    }
    // The middle argument is the text so far and the last one the character to add: a point may
    // follow "-1", but "1.5" already has one.
    EXPECT_TRUE(InputField::Accepts(InputContentType::DecimalNumber, "-1", U'.'));
    EXPECT_FALSE(InputField::Accepts(InputContentType::DecimalNumber, "1.5", U'.'));
    EXPECT_TRUE(InputField::Accepts(InputContentType::Standard, "", U'é'));
    EXPECT_FALSE(InputField::Accepts(InputContentType::Standard, "", U'\n'));
}

struct FieldScene : WidgetScene {
    GameObject& object = testing_support::MakeRect(canvas, "Amount", {0, 0}, {400, 100});
    // A place to press outside the field; it carries no input field of its own.
    GameObject& other = testing_support::MakeRect(canvas, "Elsewhere", {0, 500}, {400, 100});
    InputField& field = object.AddComponent<InputField>();
    // Starts empty and is filled by the field once it is set as the text component, so its content
    // shows whether the field passes its text on.
    engine::Text& shown = engine::UiFactory::MakeText(object, "Text", "", 40, {380, 90});
    engine::Image& hint = engine::UiFactory::MakeImage(object, "Placeholder", {380, 90});
    std::vector<std::string> changes;
    std::vector<std::string> ends;

    FieldScene() {
        field.SetContentType(InputContentType::IntegerNumber);
        field.SetCharacterLimit(4);
        field.SetTextComponent(&shown);
        field.SetPlaceholder(&hint);
        field.onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
        field.onEndEdit.AddListener([this](const std::string& text) { ends.push_back(text); });
        test.Step();
    }
    void Type(const char* text) {
        // Typed text is handed to the input system and reaches the field in the frame that
        // follows, hence the step before anything is checked.
        input().TypeText(text);
        test.Step();
    }
    void Press(engine::Key key) {
        input().KeyDown(key);
        // A frame between down and up lets the press be seen on its own before the key is
        // released.
        test.Step();
        input().KeyUp(key);
        test.Step();
    }
};

TEST(WidgetTest, AFieldTakesTypingOnlyWhileFocusedAndEndsTheEditOnReturnOrAPressElsewhere) {
    FieldScene scene;
    scene.Type("9");
    EXPECT_EQ(scene.field.text(), "");  // not focused yet
    testing_support::Tap(scene.test, scene.object);
    EXPECT_TRUE(scene.field.isFocused());
    // Each accepted character is reported separately and the refused letter not at all, giving
    // "1", "12" and "123".
    scene.Type("12a3");
    // The 4 fills the last place; the 5 is over the limit and brings neither a change of text nor
    // an event.
    scene.Type("45");
    EXPECT_EQ(scene.field.text(), "1234");
    EXPECT_EQ(scene.shown.text(), "1234");
    EXPECT_FALSE(scene.hint.enabled());
    scene.Press(engine::Key::Backspace);
    scene.Press(engine::Key::Return);
    EXPECT_FALSE(scene.field.isFocused());
    // Return has ended the edit, so this digit must show up neither in the text nor in the
    // changes.
    scene.Type("7");
    EXPECT_THAT(scene.changes, ElementsAre("1", "12", "123", "1234", "123"));
    EXPECT_THAT(scene.ends, ElementsAre("123"));

    testing_support::Tap(scene.test, scene.object);
    testing_support::Tap(scene.test, scene.object);  // a second press on the focused field keeps it
    EXPECT_TRUE(scene.field.isFocused());
    testing_support::Tap(scene.test, scene.other);
    EXPECT_FALSE(scene.field.isFocused());
    // The second edit changed nothing and still reports its end. A third entry would mean that the
    // repeated press on the field had ended an edit as well.
    EXPECT_THAT(scene.ends, ElementsAre("123", "123"));

    scene.field.SetInteractable(false);
    testing_support::Tap(scene.test, scene.object);
    EXPECT_FALSE(scene.field.isFocused());
}

// --- dropdowns ------------------------------------------------------------------------------------

struct DropdownScene : WidgetScene {
    GameObject& object = testing_support::MakeRect(canvas, "Language", {0, 0}, {400, 100});
    engine::Dropdown& dropdown = object.AddComponent<engine::Dropdown>();
    engine::Text& caption = engine::UiFactory::MakeText(object, "Label", "", 40, {380, 90});
    // Holds the values reported through the event, so silent changes can be told apart from
    // announced ones.
    std::vector<int> chosen;

    DropdownScene() {
        // The label is created empty, so the first option's name in it comes from the dropdown.
        dropdown.SetCaptionText(&caption);
        dropdown.AddOptions({"English", "Chinese", "French"});
        dropdown.onValueChanged.AddListener([this](int value) { chosen.push_back(value); });
        test.Step();
    }
};

TEST(WidgetTest, ADropdownValueStaysInRangeAndTheCaptionFollowsIt) {
    DropdownScene scene;
    EXPECT_EQ(scene.caption.text(), "English");
    // Three options make 2 the highest index, so 7 is pulled back to it and reported as 2.
    scene.dropdown.SetValue(7);
    EXPECT_EQ(scene.dropdown.value(), 2);
    EXPECT_EQ(scene.caption.text(), "French");
    // Sets the value it already has, which must not be reported a second time.
    scene.dropdown.SetValue(2);
    scene.dropdown.SetValueWithoutNotify(1);
    EXPECT_EQ(scene.caption.text(), "Chinese");
    // The value is 1 at this point and a single option leaves only index 0, so the value has to
    // drop with the list. This correction is not reported, as the recorded events below show.
    scene.dropdown.SetOptions({{"Only"}});
    EXPECT_EQ(scene.dropdown.value(), 0);
    EXPECT_EQ(scene.caption.text(), "Only");
    EXPECT_THAT(scene.chosen, ElementsAre(2));
}

TEST(WidgetTest, ADropdownListChoosesWhatIsTappedAndABlockerTapClosesIt) {
    DropdownScene scene;
    testing_support::Tap(scene.test, scene.object);
    ASSERT_TRUE(scene.dropdown.IsExpanded());
    // The path shows that the open list sits directly under the canvas, not under the dropdown,
    // and that an item's name joins its index and its label.
    EXPECT_TRUE(testing_support::Tap(scene.test, "Canvas/Dropdown List/Item 2: French"));
    EXPECT_FALSE(scene.dropdown.IsExpanded());
    EXPECT_EQ(scene.dropdown.value(), 2);
    EXPECT_EQ(scene.caption.text(), "French");

    testing_support::Tap(scene.test, scene.object);
    ASSERT_TRUE(scene.dropdown.IsExpanded());
    // The list opens below the dropdown; a tap far above it lands on the blocker.
    EXPECT_EQ(testing_support::HitAt(scene.test, testing_support::CanvasToScreen(scene.test, {0, 600}))->name(), "Blocker");
    testing_support::TapAt(scene.test, 0, 600);
    EXPECT_FALSE(scene.dropdown.IsExpanded());
    EXPECT_EQ(scene.test.Find("Canvas/Dropdown List"), nullptr);
    // Closing through the blocker chooses nothing: the one entry is from the tap on French.
    EXPECT_THAT(scene.chosen, ElementsAre(2));

    testing_support::Tap(scene.test, scene.object);
    // The list is not a child of the dropdown's object, so it would not vanish along with it; the
    // dropdown has to close it when it is switched off.
    scene.object.SetActive(false);
    EXPECT_FALSE(scene.dropdown.IsExpanded());
}

}  // namespace
