/*
 * Feeds pointer and wheel input into a small UI tree and checks which objects receive which
 * events, and in what order. Recorder components on the objects write each event they handle into
 * one shared journal, which the tests compare with an expected list. A press is resolved to the
 * front-most graphic under the pointer, and from there each event type climbs to the nearest
 * enabled object that handles it. Movement past a threshold turns the press into a drag, which
 * takes the click away from the pressed object unless that object is the drag target itself. Input
 * takes effect when the world steps, so several events may be queued for one Step.
 */
#include "engine/ui/EventSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/Journal.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::EventType;
using engine::GameObject;
using engine::Input;
using engine::PointerEventData;
using engine::Vector2;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::Journal;
using testing_support::TestWorld;

// Writes "label.Event" for each event it handles; which events depends on the interfaces mixed in.
class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

protected:
    void Write(const char* event) { journal_.push_back(label_ + "." + event); }

private:
    Journal& journal_;
    std::string label_;
};

// Kept apart from the down and up recorder so that an object can handle clicks alone, as the badge
// does, or have its click handler switched off while the press handler stays on.
class ClickRecorder : public Recorder, public engine::IPointerClickHandler {
public:
    using Recorder::Recorder;
    void OnPointerClick(PointerEventData&) override { Write("Click"); }
};

class PressRecorder : public Recorder, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    using Recorder::Recorder;
    void OnPointerDown(PointerEventData&) override { Write("Down"); }
    void OnPointerUp(PointerEventData&) override { Write("Up"); }
};

// Takes part in all four stages of a drag, so the journal shows where each one falls among the
// button's own events.
class DragRecorder : public Recorder,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    using Recorder::Recorder;
    void OnInitializePotentialDrag(PointerEventData&) override { Write("Potential"); }
    void OnBeginDrag(PointerEventData&) override { Write("BeginDrag"); }
    // Keeps the latest delta because the journal holds only names; a test can then check how far
    // the drag moved.
    void OnDrag(PointerEventData& data) override {
        Write("Drag");
        lastDelta = data.delta;
    }
    void OnEndDrag(PointerEventData&) override { Write("EndDrag"); }
    Vector2 lastDelta;
};

class ScrollRecorder : public Recorder, public engine::IScrollHandler {
public:
    using Recorder::Recorder;
    void OnScroll(PointerEventData& data) override {
        Write("Scroll");
        delta = data.scrollDelta;
    }
    Vector2 delta;
};

// A list ("List", a drag handler) holding a button ("List/Button": down, up and click) whose label
// ("List/Button/Label") is the graphic in front; beside it a bare click-only badge ("Badge").
struct EventScene {
    // Canvas points have their origin at the centre. The button spans x from -200 to 200 and y
    // from -100 to 100, the list reaches 600 up and down, and the badge covers y from 700 to 900,
    // clear of the list. (500, -900) hits nothing.
    TestWorld test;
    Journal journal;
    GameObject& canvas = testing_support::MakeRootCanvas(test);
    GameObject& list = testing_support::MakeRect(canvas, "List", {0, 0}, {800, 1200});
    GameObject& button = testing_support::MakeRect(list, "Button", {0, 0}, {400, 200});
    GameObject& label = testing_support::MakeRect(button, "Label", {0, 0}, {200, 100});
    GameObject& badge = testing_support::MakeRect(canvas, "Badge", {0, 800}, {200, 200});

    EventScene() {
        list.AddComponent<DragRecorder>(journal, "List");
        // Both recorders on the button use the same label, so their entries read as coming from
        // one object.
        button.AddComponent<PressRecorder>(journal, "Button");
        button.AddComponent<ClickRecorder>(journal, "Button");
        badge.AddComponent<ClickRecorder>(journal, "Badge");
        test.Step();
    }
    Input& input() { return test.world().GetSystem<Input>(); }
    Vector2 At(Vector2 canvasPoint) { return testing_support::CanvasToScreen(test, canvasPoint); }
    void Down(Vector2 canvasPoint) { Feed(engine::PointerPhase::Down, canvasPoint); }
    void Move(Vector2 canvasPoint) { Feed(engine::PointerPhase::Move, canvasPoint); }
    void Up(Vector2 canvasPoint) { Feed(engine::PointerPhase::Up, canvasPoint); }
    // Takes canvas units and steps after each event, so a press, a move and a release fall in
    // separate frames. Tests that need several events in one frame call the input directly.
    void Feed(engine::PointerPhase phase, Vector2 canvasPoint) {
        const Vector2 at = At(canvasPoint);
        if (phase == engine::PointerPhase::Down) input().PointerDown(1, at.x, at.y);
        if (phase == engine::PointerPhase::Move) input().PointerMove(1, at.x, at.y);
        if (phase == engine::PointerPhase::Up) input().PointerUp(1, at.x, at.y);
        test.Step();
    }
};

TEST(EventSystemTest, EachEventTypeBubblesToItsOwnNearestHandler) {
    EventScene scene;
    EXPECT_TRUE(testing_support::Tap(scene.test, "Canvas/List/Button/Label"));
    // The label handles nothing: down, up and click bubble to the button; the list above it is told a
    // drag may start.
    EXPECT_THAT(scene.journal, ElementsAre("Button.Down", "List.Potential", "Button.Up", "Button.Click"));
}

// The canvas is 1080 × 1920 pixels here, so one canvas unit is one pixel and the threshold is 10.
struct GestureCase {
    const char* name;
    std::vector<Vector2> path;  // press at the first point, move through the rest, release at the last
    std::vector<std::string> expected;
};

// The wobble of (6, 6) is about 8.5 pixels long and stays under the threshold, while 30 is well
// past it. When a drag begins the button gets its Up at once and its click is lost. A release at a
// new position sends one last Drag before EndDrag, so the path with two moves gives three Drags.
TEST(EventSystemTest, ClickOnlyWithoutADragAndCaptureWhereverThePointerGoes) {
    const std::vector<GestureCase> cases = {
        {"a wobble under the threshold still clicks",
         {{0, 0}, {6, 6}, {6, 6}},
         {"Button.Down", "List.Potential", "Button.Up", "Button.Click"}},
        {"a drag over the button goes to the list, and no click follows",
         {{0, 0}, {0, 30}, {0, 60}, {0, 0}},
         {"Button.Down", "List.Potential", "List.BeginDrag", "Button.Up", "List.Drag", "List.Drag", "List.Drag",
          "List.EndDrag"}},
        {"the drag stays with the list when the pointer leaves it, up included",
         {{0, 0}, {0, 700}, {0, 900}},
         {"Button.Down", "List.Potential", "List.BeginDrag", "Button.Up", "List.Drag", "List.Drag", "List.EndDrag"}},
        {"a press with no drag handler above never drags: released off the badge, nothing clicks",
         {{0, 800}, {300, 800}, {300, 800}},
         {}},
        {"... and released back over it, it clicks however far it went",
         {{0, 800}, {300, 800}, {0, 800}},
         {"Badge.Click"}},
        {"a press on nothing sends nothing", {{500, -900}, {0, 0}, {0, 0}}, {}},
    };
    for (const GestureCase& gesture : cases) {
        SCOPED_TRACE(gesture.name);
        EventScene scene;
        scene.Down(gesture.path.front());
        // Stops before the last point, which belongs to the release alone: a path of three points
        // makes one move.
        for (size_t i = 1; i + 1 < gesture.path.size(); ++i) scene.Move(gesture.path[i]);
        scene.Up(gesture.path.back());
        EXPECT_EQ(scene.journal, gesture.expected);
    }
}

TEST(EventSystemTest, APressKeepsItsDataFromDownToRelease) {
    EventScene scene;
    const PointerEventData* seen = nullptr;
    scene.Down({0, 0});
    // The pointer to the data is fetched once and read again after the move, which relies on the
    // event system keeping the same object for as long as the finger is down.
    seen = scene.test.world().GetSystem<engine::EventSystem>().PointerData(1);
    ASSERT_NE(seen, nullptr);
    // Three different objects come out of one press: the graphic that was hit, the nearest one
    // handling the press, and the nearest one handling a drag.
    EXPECT_EQ(seen->rawPointerPress.Get(), &scene.label);
    EXPECT_EQ(seen->pointerPress.Get(), &scene.button);
    EXPECT_EQ(seen->pointerDrag.Get(), &scene.list);
    scene.Move({0, 40});
    EXPECT_TRUE(seen->dragging);
    EXPECT_EQ(seen->pointerPress.Get(), nullptr);  // let go when the drag began
    // Stays at the point of the press, in screen pixels, however far the pointer has moved since.
    EXPECT_EQ(seen->pressPosition, scene.At({0, 0}));
    scene.Up({0, 40});
    // The release ends the data's life in the event system, so this asks again by pointer id
    // instead of reading the earlier pointer.
    EXPECT_EQ(scene.test.world().GetSystem<engine::EventSystem>().PointerData(1), nullptr);
}

// The threshold is 10 pixels at a height of 1920 and shrinks in proportion: 960 gives 5 and 1280
// about 6.67. A height of 384 would give 2, so the floor of 3 applies.
TEST(EventSystemTest, DragThresholdScalesWithScreenHeightWithAFloorOfThreePixels) {
    EXPECT_FLOAT_EQ(engine::EventSystem::DragThresholdFor(1920), 10.0f);
    EXPECT_FLOAT_EQ(engine::EventSystem::DragThresholdFor(960), 5.0f);
    EXPECT_FLOAT_EQ(engine::EventSystem::DragThresholdFor(384), 3.0f);

    struct Size {
        int width, height;
        float threshold;
    };
    for (const Size size : {Size{1080, 1920, 10.0f}, Size{720, 1280, 20.0f / 3.0f}}) {
        SCOPED_TRACE(size.height);
        // Half a pixel on either side of the threshold is enough to switch between a click and a
        // drag.
        for (const float pixels : {size.threshold - 0.5f, size.threshold + 0.5f}) {
            EventScene scene;
            scene.input().SetScreenSize(size.width, size.height);
            // The new size has to be stepped through before the button's centre is measured, or
            // the press could be aimed with the old layout.
            scene.test.Step();
            const Vector2 from = testing_support::ScreenCentreOf(scene.test, scene.button);
            scene.input().PointerDown(1, from.x, from.y);
            scene.input().PointerMove(1, from.x, from.y + pixels);
            scene.input().PointerUp(1, from.x, from.y + pixels);
            // Down, move and up are all handled in this one step, so a quick flick within a frame
            // must still be told from a tap.
            scene.test.Step();
            const bool dragged = std::find(scene.journal.begin(), scene.journal.end(), "List.BeginDrag") != scene.journal.end();
            const bool clicked = std::find(scene.journal.begin(), scene.journal.end(), "Button.Click") != scene.journal.end();
            EXPECT_EQ(dragged, pixels > size.threshold) << pixels << " px";
            EXPECT_EQ(clicked, !dragged) << pixels << " px";
        }
    }
}

// The blocker covers the whole canvas and has no click handler, and neither does the canvas above
// it. A tap it catches therefore leaves the journal empty, and an entry from the badge proves that
// the tap got past it.
TEST(EventSystemTest, TheFrontMostGraphicTakesTheHitAndBlocksWhatIsBehindIt) {
    struct Case {
        const char* name;
        bool blockerIsTarget;
        const char* blockerLayer;  // the blocker's own canvas; nullptr: none (same canvas, later in the tree)
        const char* badgeLayer;
        bool badgeClicks;
        // Normal size by default, so only the two cases about a collapsed image have to give a
        // scale.
        engine::Vector3 blockerScale{1.0f, 1.0f, 1.0f};
    };
    const Case cases[] = {
        {"an alpha-0 image over the badge catches the tap", true, nullptr, nullptr, false},
        {"... unless it is not a raycast target", false, nullptr, nullptr, true},
        {"a later sorting layer wins whatever the tree order", true, "Popup", "Tutorial", false},
        {"the badge's own later layer puts it in front of the blocker", true, "Tutorial", "Popup", true},
        {"an image scaled to nothing covers nothing", true, nullptr, nullptr, true, {0.0f, 0.0f, 1.0f}},
        {"... also on one axis", true, nullptr, nullptr, true, {1.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventScene scene;
        // The blocker is made first when canvases decide, last when the tree order does.
        GameObject& blocker = testing_support::MakeRect(scene.canvas, "Blocker", {0, 0}, {1080, 1920});
        // First in the tree puts the blocker behind the badge, so when it still wins, only its
        // sorting layer can be the reason.
        if (c.badgeLayer != nullptr) blocker.transform().SetAsFirstSibling();
        auto* image = blocker.GetComponent<engine::Image>();
        // Fully transparent, yet it still counts as a hit: visibility does not decide this, the
        // raycast target flag does.
        image->SetColor(engine::Color::Clear());
        image->SetRaycastTarget(c.blockerIsTarget);
        blocker.transform().SetLocalScale(c.blockerScale);
        for (auto [object, layer] : {std::pair{&blocker, c.blockerLayer}, std::pair{&scene.badge, c.badgeLayer}}) {
            if (layer == nullptr) continue;
            auto& canvas = object->AddComponent<engine::Canvas>();
            // Without the override the nested canvas would not sort by a layer of its own, and the
            // layer name set next would decide nothing.
            canvas.SetOverrideSorting(true);
            canvas.SetSortingLayerName(layer);
        }
        scene.test.Step();
        testing_support::Tap(scene.test, scene.badge);
        EXPECT_EQ(scene.journal, c.badgeClicks ? Journal{"Badge.Click"} : Journal{});
    }
}

// The popup canvas sorts in front of the scene's canvas, and within a canvas a child comes before
// its parent. Passing a canvas drops the hits from the other one; the badge is absent because it
// does not cover the centre.
TEST(EventSystemTest, RaycastAllListsEveryTargetFrontFirstAndCanKeepToOneCanvas) {
    EventScene scene;
    GameObject& popup = engine::UiFactory::MakeCanvas(scene.test.world(), "Popup", "Popup", 0);
    testing_support::MakeRect(popup, "Dim", {0, 0}, {1080, 1920});
    scene.test.Step();
    auto& events = scene.test.world().GetSystem<engine::EventSystem>();
    std::vector<std::string> names;
    for (const auto& hit : events.RaycastAll(scene.At({0, 0}))) names.push_back(hit.gameObject->name());
    EXPECT_THAT(names, ElementsAre("Dim", "Label", "Button", "List"));
    names.clear();
    for (const auto& hit : events.RaycastAll(scene.At({0, 0}), scene.canvas)) names.push_back(hit.gameObject->name());
    EXPECT_THAT(names, ElementsAre("Label", "Button", "List"));
}

// Only the button's click recorder is off. Down and up still go to the button, while the click
// climbs past the list, which has no click handler, to the canvas.
TEST(EventSystemTest, InactiveAndDisabledHandlersAreSkippedWhenBubbling) {
    EventScene scene;
    scene.button.GetComponent<ClickRecorder>()->SetEnabled(false);
    scene.badge.SetActive(false);
    scene.canvas.AddComponent<ClickRecorder>(scene.journal, "Canvas");
    testing_support::Tap(scene.test, scene.button);
    testing_support::TapAt(scene.test, 0, 800);  // where the badge was: the canvas has no graphic
    EXPECT_THAT(scene.journal, ElementsAre("Button.Down", "List.Potential", "Button.Up", "Canvas.Click"));
}

TEST(EventSystemTest, ATargetDestroyedOrDeactivatedMidDragReceivesNothingMore) {
    for (const bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        EventScene scene;
        scene.Down({0, 0});
        // Forty pixels are past the threshold, so the list is already being dragged when it is
        // taken away.
        scene.Move({0, 40});
        if (destroy) {
            scene.test.world().Destroy(scene.list);
        } else {
            scene.list.SetActive(false);
        }
        // Cleared after the list is gone, so the check covers only what later moves and the
        // release send.
        scene.journal.clear();
        scene.Move({0, 80});
        if (!destroy) scene.list.SetActive(true);  // coming back does not bring the press back
        scene.Move({0, 120});
        scene.Up({0, 120});
        EXPECT_THAT(scene.journal, IsEmpty());
    }
}

// Multi-touch starts switched off. The second finger's press and its release are both dropped, so
// the badge sees no click although it was touched and let go.
TEST(EventSystemTest, WithMultiTouchOffASecondFingerIsIgnoredUntilAllAreUp) {
    EventScene scene;
    const Vector2 button = scene.At({0, 0});
    const Vector2 badge = scene.At({0, 800});
    scene.input().PointerDown(1, button.x, button.y);
    scene.input().PointerDown(2, badge.x, badge.y);
    scene.test.Step();
    scene.input().PointerUp(2, badge.x, badge.y);
    scene.input().PointerUp(1, button.x, button.y);
    scene.test.Step();
    EXPECT_THAT(scene.journal, ElementsAre("Button.Down", "List.Potential", "Button.Up", "Button.Click"));

    scene.journal.clear();
    scene.input().SetMultiTouchEnabled(true);
    scene.input().PointerDown(1, button.x, button.y);
    scene.input().PointerDown(2, badge.x, badge.y);
    scene.input().PointerUp(2, badge.x, badge.y);
    scene.input().PointerUp(1, button.x, button.y);
    scene.test.Step();
    // With multi-touch on each finger has its own press, and queued events are handled in order:
    // finger 2 is released first, so the badge's click comes before the button's up.
    EXPECT_THAT(scene.journal,
                ElementsAre("Button.Down", "List.Potential", "Badge.Click", "Button.Up", "Button.Click"));
}

// The wheel needs no press. The hit is on the label and the event climbs to the list, the nearest
// scroll handler; over empty canvas the second turn goes nowhere, so the recorded delta remains
// -2.
TEST(EventSystemTest, TheWheelScrollsWhateverIsUnderThePointer) {
    EventScene scene;
    auto& scroll = scene.list.AddComponent<ScrollRecorder>(scene.journal, "List");
    const Vector2 over = scene.At({0, 0});
    // The wheel event carries no position here, so the mouse has to be moved into place before it.
    scene.input().PointerMove(engine::kMousePointerId, over.x, over.y);
    scene.input().Scroll(-2.0f);
    scene.test.Step();
    const Vector2 away = scene.At({500, -900});
    scene.input().PointerMove(engine::kMousePointerId, away.x, away.y);
    scene.input().Scroll(1.0f);
    scene.test.Step();
    EXPECT_THAT(scene.journal, ElementsAre("List.Scroll"));
    EXPECT_EQ(scroll.delta, (Vector2{0, -2}));
}

// A child that hands its drags to the parent: every drag handler there gets them, enabled ones only.
class Forwarder : public engine::Component, public engine::IDragHandler {
public:
    // Sends the event to the parent object directly with the same data, so the parent's handlers
    // see the same delta as this one.
    void OnDrag(PointerEventData& data) override {
        engine::ExecuteEvents::Execute(gameObject().parent(), EventType::Drag, data);
    }
};

// The forwarder handles Drag alone, so the list gets no BeginDrag. Both enabled recorders on the
// list are called in the order they were added, and the disabled one is left out.
TEST(EventSystemTest, AChildCanForwardItsDragToEveryDragHandlerOfItsParent) {
    EventScene scene;
    scene.button.AddComponent<Forwarder>();
    scene.list.AddComponent<DragRecorder>(scene.journal, "Second");
    scene.list.AddComponent<DragRecorder>(scene.journal, "Off").SetEnabled(false);
    scene.Down({0, 0});
    scene.journal.clear();
    scene.Move({0, 40});
    // The forwarder on the button is the drag target now (the button keeps its press, being the drag
    // target itself), so the list gets only what is forwarded.
    EXPECT_THAT(scene.journal, ElementsAre("List.Drag", "Second.Drag"));
    // GetComponent gives the recorder labelled "List" here; one canvas unit is one pixel, so the
    // move of 40 arrives as a delta of 40.
    EXPECT_NEAR(scene.list.GetComponent<DragRecorder>()->lastDelta.y, 40.0f, 1e-3f);
}

TEST(EventSystemTest, SelectionFollowsPressesOnSelectables) {
    // Selects itself on pointer down and writes nothing for the press, so the journal shows only
    // the selection changes and the clicks from the badge's own click recorder.
    struct Selectee : Recorder, engine::ISelectHandler, engine::IDeselectHandler, engine::IPointerDownHandler {
        using Recorder::Recorder;
        void OnSelect() override { Write("Select"); }
        void OnDeselect() override { Write("Deselect"); }
        void OnPointerDown(PointerEventData&) override {
            world().GetSystem<engine::EventSystem>().SetSelected(&gameObject());
        }
    };
    EventScene scene;
    scene.badge.AddComponent<Selectee>(scene.journal, "Badge");
    testing_support::Tap(scene.test, scene.badge);
    testing_support::Tap(scene.test, scene.badge);  // already selected: nothing new
    testing_support::TapAt(scene.test, 500, -900);  // a press on nothing deselects
    // Select comes before the first Click because it happens on the press, and a click waits for
    // the release.
    EXPECT_THAT(scene.journal, ElementsAre("Badge.Select", "Badge.Click", "Badge.Click", "Badge.Deselect"));
}

}  // namespace
