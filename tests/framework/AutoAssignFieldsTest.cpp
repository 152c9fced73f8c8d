/*
 * Checks that a component's marked reference fields are filled from the objects below it when
 * AutoAssignFields starts. RowLabels supplies the marks, SetComponent names the component to fill,
 * and the first world step does the search. Both the resulting references and the exact log lines
 * are compared, so each capture is opened just before that step. The second test covers the two
 * ways of having no component: none was set, or the one set has been destroyed.
 */
#include "framework/AutoAssignFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::GameObject;
using testing_support::TestWorld;

// A row whose labels are found rather than wired; one field is private, one finds nothing.
class RowLabels : public engine::Component {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Button> plantButton;
    engine::Ref<engine::Toggle> missingToggle;

    // Each mark pairs a member pointer with the name used in the log. The list has to be built
    // inside the class, because &RowLabels::icon names a private field.
    static std::vector<AutoAssignAttribute> AutoAssignMarks() {
        return {AutoAssignAttribute::Mark<&RowLabels::nameText>("nameText"),
                AutoAssignAttribute::Mark<&RowLabels::icon>("icon"),
                AutoAssignAttribute::Mark<&RowLabels::plantButton>("plantButton"),
                AutoAssignAttribute::Mark<&RowLabels::missingToggle>("missingToggle")};
    }
    engine::Image* iconImage() const { return icon.Get(); }

private:
    engine::Ref<engine::Image> icon;
};

std::vector<std::string> Texts(const engine::LogCapture& capture) {
    std::vector<std::string> texts;
    for (const auto& line : capture.Lines()) texts.push_back(line.text);
    return texts;
}

// Icon must be the first Image found although its parent is inactive. Title and Hidden are
// therefore made with false as the last argument: an Image on either would be met before Icon's.
TEST(AutoAssignFieldsTest, StartFillsEachMarkedFieldWithTheFirstMatchBelowInactiveOnesIncluded) {
    TestWorld test;
    GameObject& canvas = testing_support::MakeRootCanvas(test);
    GameObject& row = testing_support::MakeRect(canvas, "Row", {}, {600, 200}, false);
    GameObject& title = testing_support::MakeRect(row, "Title", {}, {300, 80}, false);
    auto& name = title.AddComponent<engine::Text>();
    GameObject& hidden = testing_support::MakeRect(row, "Hidden", {}, {100, 100}, false);
    hidden.SetActive(false);
    GameObject& iconObject = testing_support::MakeRect(hidden, "Icon", {}, {100, 100});
    GameObject& plant = testing_support::MakeRect(row, "Plant", {}, {200, 100});
    auto& button = plant.AddComponent<engine::Button>();
    testing_support::MakeRect(row, "Second", {}, {200, 100}).AddComponent<engine::Button>();  // not the first

    auto& labels = row.AddComponent<RowLabels>();
    row.AddComponent<AutoAssignFields>().SetComponent(labels);
    engine::LogCapture capture;
    test.Step();

    EXPECT_EQ(labels.nameText.Get(), &name);
    EXPECT_EQ(labels.iconImage(), iconObject.GetComponent<engine::Image>());
    EXPECT_EQ(labels.plantButton.Get(), &button);
    EXPECT_EQ(labels.missingToggle.Get(), nullptr);
    // The lines follow the order of the marks, not of the hierarchy, and a mark without a match
    // still gets its line, with null as the source.
    EXPECT_THAT(Texts(capture), testing::ElementsAre("Component = Row (RowLabels)",
                                                     "Assign Title (Text) => nameText",
                                                     "Assign Icon (Image) => icon",
                                                     "Assign Plant (Button) => plantButton",
                                                     "Assign null => missingToggle"));
}

TEST(AutoAssignFieldsTest, WithoutAComponentNothingIsLoggedOrFilled) {
    TestWorld test;
    GameObject& canvas = testing_support::MakeRootCanvas(test);
    GameObject& row = testing_support::MakeRect(canvas, "Row", {}, {600, 200});
    row.AddComponent<AutoAssignFields>();
    GameObject& other = testing_support::MakeRect(canvas, "Other", {}, {600, 200});
    auto& gone = other.AddComponent<RowLabels>();
    // This second AutoAssignFields points at a component whose object is destroyed before the
    // first step, so it must notice that its target is gone rather than fill it.
    row.AddComponent<AutoAssignFields>().SetComponent(gone);
    test.world().Destroy(other);
    engine::LogCapture capture;
    test.Step();
    EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
