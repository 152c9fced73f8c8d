/*
 * Checks where layout groups put their children and how large a fitted group becomes. Each scene
 * has a 500 × 300 group under a root canvas; a test adds a layout component and children, lets a
 * step or an explicit rebuild run the layout, and then compares rects measured from the group's
 * top-left corner. Children are matched to expected rects by the order in which they were added.
 * Rows and columns share one table of cases, while the grid and the nested, fitted list have tests
 * of their own.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::GameObject;
using engine::LayoutElement;
using engine::RectTransform;
using engine::Vector2;
using testing_support::TestWorld;

// The cast is unchecked, so the object must have been made with a RectTransform.
RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

// A child's rect measured from its parent's top-left corner, y downwards: {x, y, width, height}.
struct Placed {
    float x, y, width, height;
};

// Going through world corners and back into the parent's space cancels the canvas scale. Corner 1
// is the top left and corner 3 the bottom right. In a frame of x −250..250 and y −150..150, a
// top-left corner at (−245, 130) comes out as {5, 20}. Width and height hold only for a child that
// isn't rotated against its parent.
Placed PlacedIn(GameObject& parent, GameObject& child) {
    engine::Vector3 corners[4];
    RectOf(child).GetWorldCorners(corners);
    const Vector2 topLeft = RectOf(parent).InverseTransformPoint(corners[1]).XY();
    const Vector2 bottomRight = RectOf(parent).InverseTransformPoint(corners[3]).XY();
    const engine::Rect frame = RectOf(parent).rect();
    return {topLeft.x - frame.xMin(), frame.yMax() - topLeft.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
}

void ExpectPlaced(GameObject& parent, GameObject& child, Placed expected) {
    const Placed seen = PlacedIn(parent, child);
    SCOPED_TRACE(child.name());
    EXPECT_NEAR(seen.x, expected.x, 0.01f);
    EXPECT_NEAR(seen.y, expected.y, 0.01f);
    EXPECT_NEAR(seen.width, expected.width, 0.01f);
    EXPECT_NEAR(seen.height, expected.height, 0.01f);
}

// The pointers in children don't own the objects. A child's index there is also the number in its
// name and its place in a case's expected list.
struct LayoutScene {
    TestWorld test;
    GameObject& canvas = testing_support::MakeRootCanvas(test);
    GameObject& group = testing_support::MakeRect(canvas, "Group", {0, 0}, {500, 300}, false);
    std::vector<GameObject*> children;

    GameObject& Add(Vector2 size) {
        GameObject& child = testing_support::MakeRect(group, "Child" + std::to_string(children.size()), {0, 0}, size, false);
        children.push_back(&child);
        return child;
    }
    // Adds the component on first use and returns the same one afterwards, so a case can set
    // several values on one child.
    LayoutElement& Element(size_t index) {
        LayoutElement* element = children[index]->GetComponent<LayoutElement>();
        return element != nullptr ? *element : children[index]->AddComponent<LayoutElement>();
    }
};

struct LinearCase {
    const char* name;
    std::function<void(LayoutScene&)> build;
    std::vector<Placed> expected;
};

TEST(LayoutGroupTest, RowsAndColumnsPlaceTheirChildrenAsConfigured) {
    const std::vector<LinearCase> cases = {
        {"column, children keep their sizes, from the top-left inside the padding",
         [](LayoutScene& s) {
             auto& column = s.group.AddComponent<engine::VerticalLayoutGroup>();
             // The first value is the left inset and the third the top one. The second child then
             // starts at 20 + 50 + 10 = 80.
             column.padding = {5, 0, 20, 0};
             column.spacing = 10;
             column.childForceExpandWidth = column.childForceExpandHeight = false;
             s.Add({100, 50});
             s.Add({80, 40});
         },
         {{5, 20, 100, 50}, {5, 80, 80, 40}}},
        {"row centred when nothing is flexible",
         [](LayoutScene& s) {
             auto& row = s.group.AddComponent<engine::HorizontalLayoutGroup>();
             // The children take 200 of 500, so the row starts at 150; each is centred in the
             // height by itself, the first at (300 − 50) / 2 = 125.
             row.childAlignment = engine::TextAnchor::MiddleCenter;
             row.childForceExpandWidth = row.childForceExpandHeight = false;
             s.Add({100, 50});
             s.Add({100, 100});
         },
         {{150, 125, 100, 50}, {250, 100, 100, 100}}},
        {"row with controlled widths: preferred sizes, and the rest to the flexible child",
         [](LayoutScene& s) {
             auto& row = s.group.AddComponent<engine::HorizontalLayoutGroup>();
             // After the spacing 490 is left. The preferred sizes take 200, and the other 290 goes
             // to the second child, making it 390 wide. Force expand is still on for the height,
             // so both fill the 300.
             row.spacing = 10;
             row.childControlWidth = row.childControlHeight = true;
             row.childForceExpandWidth = false;
             s.Add({1, 1});
             s.Add({1, 1});
             s.Element(0).preferredWidth = 100;
             s.Element(1).preferredWidth = 100;
             s.Element(1).flexibleWidth = 1;
         },
         {{0, 0, 100, 300}, {110, 0, 390, 300}}},
        {"row too narrow for the preferred sizes shrinks them towards their minimums",
         [](LayoutScene& s) {
             auto& row = s.group.AddComponent<engine::HorizontalLayoutGroup>();
             row.childControlWidth = true;
             row.childForceExpandWidth = row.childForceExpandHeight = false;
             for (int i = 0; i < 2; ++i) {
                 s.Add({1, 40});
                 // The minimums take 400 of the 500 and the preferred sizes would take 800. The
                 // 100 to spare covers a quarter of that difference, so each child gets 200 + 200
                 // / 4 = 250.
                 s.Element(static_cast<size_t>(i)).minWidth = 200;
                 s.Element(static_cast<size_t>(i)).preferredWidth = 400;
             }
         },
         {{0, 0, 250, 40}, {250, 0, 250, 40}}},
        {"force expand shares the room equally among children that keep their size",
         [](LayoutScene& s) {
             auto& row = s.group.AddComponent<engine::HorizontalLayoutGroup>();
             // The spare 300 gives each child a slot of 250. The alignment centres it there: (250
             // − 100) / 2 = 75, and 250 + 75 = 325 for the second.
             row.childAlignment = engine::TextAnchor::UpperCenter;
             row.childForceExpandHeight = false;
             s.Add({100, 50});
             s.Add({100, 50});
         },
         {{75, 0, 100, 50}, {325, 0, 100, 50}}},
        {"inactive children and ignoreLayout ones are left out",
         [](LayoutScene& s) {
             auto& column = s.group.AddComponent<engine::VerticalLayoutGroup>();
             column.childForceExpandWidth = column.childForceExpandHeight = false;
             s.Add({100, 50});
             // Its all-zero entry in the expected list is never compared; it only keeps the later
             // entries at their children's indices. The third child moves up to y 50.
             s.Add({100, 50}).SetActive(false);
             s.Add({100, 50});
             s.Add({100, 50});
             s.Element(3).ignoreLayout = true;
             RectOf(*s.children[3]).SetAnchoredPosition({0, 0});  // stays where it was put: the centre
         },
         {{0, 0, 100, 50}, {0, 0, 0, 0}, {0, 50, 100, 50}, {200, 125, 100, 50}}},
    };
    for (const LinearCase& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutScene scene;
        c.build(scene);
        // The layout runs during the step, so positions are read only after it.
        scene.test.Step();
        for (size_t i = 0; i < c.expected.size(); ++i) {
            if (!scene.children[i]->activeSelf()) continue;
            ExpectPlaced(scene.group, *scene.children[i], c.expected[i]);
        }
    }
}

TEST(LayoutGroupTest, GridFillsRowsFromTheStartCornerInCellsOfOneSize) {
    LayoutScene scene;
    RectOf(scene.group).SetSizeDelta({330, 300});
    auto& grid = scene.group.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {100, 80};
    grid.spacing = {10, 5};
    // The children's own 30 × 30 is replaced by the cell size.
    for (int i = 0; i < 5; ++i) scene.Add({30, 30});
    scene.test.Step();
    // 330 holds three 100-wide columns with 10 between them.
    ExpectPlaced(scene.group, *scene.children[0], {0, 0, 100, 80});
    ExpectPlaced(scene.group, *scene.children[2], {220, 0, 100, 80});
    ExpectPlaced(scene.group, *scene.children[3], {0, 85, 100, 80});
    ExpectPlaced(scene.group, *scene.children[4], {110, 85, 100, 80});

    grid.startCorner = engine::GridCorner::LowerRight;
    grid.constraint = engine::GridConstraint::FixedColumnCount;
    grid.constraintCount = 2;
    // Applies the new settings at once, without a step. The used block is 210 × 250, so the first
    // cell is at x 110, y 2 × 85 = 170. The fifth child starts the third row up, again on the
    // right, at y 0.
    engine::LayoutGroup::Rebuild(RectOf(scene.group));
    // Two columns, three rows; the first cell is the bottom-right one of the used block.
    ExpectPlaced(scene.group, *scene.children[0], {110, 170, 100, 80});
    ExpectPlaced(scene.group, *scene.children[4], {110, 0, 100, 80});
    EXPECT_FLOAT_EQ(grid.SizesOnAxis(1).preferred, 3 * 80 + 2 * 5);
}

TEST(LayoutGroupTest, AFitterSizesAListToItsRowsWhateverOrderTheyWereMadeIn) {
    LayoutScene scene;
    // The inner column is made before the outer one: the pass still goes from the top down.
    GameObject& inner = scene.Add({400, 10});
    auto& innerColumn = inner.AddComponent<engine::VerticalLayoutGroup>();
    innerColumn.spacing = 4;
    innerColumn.childForceExpandHeight = false;
    for (int i = 0; i < 3; ++i) {
        GameObject& row = testing_support::MakeRect(inner, "Row", {0, 0}, {50, 30}, false);
        (void)row;
    }
    auto& outer = scene.group.AddComponent<engine::VerticalLayoutGroup>();
    outer.padding = {0, 0, 10, 10};
    // Lets the outer column write the inner one's height; otherwise inner would keep the 10 it was
    // made with.
    outer.childControlHeight = true;
    outer.childForceExpandHeight = false;
    auto& fitter = scene.group.AddComponent<engine::ContentSizeFitter>();
    fitter.verticalFit = engine::FitMode::PreferredSize;
    scene.test.Step();
    // Inner: three rows of 30 with 4 between = 98; the outer list adds its padding.
    ExpectPlaced(scene.group, inner, {0, 10, 400, 98});
    EXPECT_NEAR(RectOf(scene.group).rect().height, 118.0f, 0.01f);

    scene.Add({400, 10});
    // Index 1 is the child just added, because the rows inside inner were made without Add. With
    // no spacing set on the outer column, the height grows from 118 to 168.
    scene.Element(1).preferredHeight = 50;
    scene.test.Step();
    EXPECT_NEAR(RectOf(scene.group).rect().height, 168.0f, 0.01f);
}

}  // namespace
