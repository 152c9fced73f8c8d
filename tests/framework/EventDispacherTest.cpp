/*
 * Checks the event bus, which keeps a list of handlers per event name in a separate table for each
 * argument type. Handlers are added and removed by equality, and a dispatch calls the list as it
 * stood at the start, leaving out receivers destroyed since. Plain Listener objects and
 * ListeningComponent objects write their labels to a shared journal, whose order shows what ran.
 * The tables are static and outlive a single dispatch, so the fixture creates a new world for each
 * test.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "framework/Callback.h"
#include "framework/EventDispacher.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::TestWorld;

namespace {

using Journal = std::vector<std::string>;

// A plain receiver: its handlers write its label into the journal.
struct Listener {
    Journal* journal;
    std::string label;
    void OnEvent() { journal->push_back(label); }
    void OnOther() { journal->push_back(label + "'"); }
    void OnValue(double value) { journal->push_back(label + "=" + std::to_string(static_cast<int>(value))); }
};

// A component receiver that registers in Start and (optionally) forgets to unregister.
struct ListeningComponent : engine::Component {
    Journal* journal = nullptr;
    std::string label;
    // The handler is bound to the component itself, which is how the bus can tell that its
    // receiver has been destroyed. Nothing here unregisters it.
    void Start() override { EventDispacher<>::AddListener("Ping", Callback<>(*this, &ListeningComponent::OnPing)); }
    void OnPing() { journal->push_back(label); }
};

struct EventDispacherTest : testing::Test {
    TestWorld test;  // a new World starts every bus table empty
    Journal journal;
    Listener a{&journal, "A"};
    Listener b{&journal, "B"};

    // Builds a new Callback on each call, so a removal through it works by equality and not by
    // keeping the one that was added.
    Callback<> Handler(Listener& who) { return Callback<>(who, &Listener::OnEvent); }

    ListeningComponent& MakeComponent(const std::string& label) {
        auto& made = test.world().CreateObject(label).AddComponent<ListeningComponent>();
        made.journal = &journal;
        made.label = label;
        return made;
    }
};

// Each script is a list of "+X" (add a fresh handler of X) and "-X" (remove a fresh one), then one
// dispatch; `heard` is what that dispatch calls.
struct Script {
    std::vector<std::string> steps;
    std::vector<std::string> heard;
};

// Removal searches from the end. For +A +B +A -A the second A goes and A, B are heard; taking the
// first would give B, A.
TEST_F(EventDispacherTest, AddAppendsAndRemoveTakesOffTheLastEqualHandler) {
    const std::vector<Script> scripts = {
        {{"+A", "+B"}, {"A", "B"}},                    // registration order
        {{"+B", "+A"}, {"B", "A"}},
        {{"+A", "+A"}, {"A", "A"}},                    // added twice, called twice
        {{"+A", "+A", "-A"}, {"A"}},                   // one removal leaves one copy
        {{"+A", "+B", "+A", "-A"}, {"A", "B"}},        // the last equal one goes
        {{"+A", "-B"}, {"A"}},                         // never added: nothing changes
        {{"-A"}, {}},                                  // unknown name: nothing changes
        {{"+A", "-A"}, {}},                            // last handler gone: nothing runs
        {{"+A", "-A", "-A", "+B"}, {"B"}},
    };
    for (size_t i = 0; i < scripts.size(); ++i) {
        const Script& script = scripts[i];
        // Each script gets its own event name, since handlers left by one script stay in the table
        // for the rest of the test.
        const std::string name = "Ping" + std::to_string(i);
        journal.clear();
        for (const std::string& step : script.steps) {
            Listener& who = step[1] == 'A' ? a : b;
            if (step[0] == '+') EventDispacher<>::AddListener(name, Handler(who));
            if (step[0] == '-') EventDispacher<>::RemoveListener(name, Handler(who));
        }
        EventDispacher<>::Dispatch(name);
        EXPECT_EQ(journal, script.heard) << testing::PrintToString(script.steps);
        EXPECT_EQ(EventDispacher<>::HasEvent(name), !script.heard.empty()) << "an empty name is dropped";
    }
}

// Two handlers bound to the same object and method are equal even when built separately. A closure
// has no such identity to compare, so it equals itself and its copies, but not another closure
// with the same body.
TEST_F(EventDispacherTest, HandlersAreEqualByObjectAndOperationClosuresOnlyToThemselves) {
    Listener otherA{&journal, "A2"};
    const auto closure = Callback<>([this] { journal.push_back("closure"); });
    EventDispacher<>::AddListener("Ping", Handler(a));
    EventDispacher<>::AddListener("Ping", closure);

    EventDispacher<>::RemoveListener("Ping", Callback<>(a, &Listener::OnOther));         // same object, other operation
    EventDispacher<>::RemoveListener("Ping", Handler(otherA));                           // other object, same operation
    EventDispacher<>::RemoveListener("Ping", Callback<>([this] { journal.push_back("closure"); }));  // a look-alike
    EventDispacher<>::Dispatch("Ping");
    EXPECT_THAT(journal, ElementsAre("A", "closure"));

    journal.clear();
    EventDispacher<>::RemoveListener("Ping", Handler(a));  // built afresh
    // Copying keeps the closure's identity, so whoever wants to remove a closure later must keep
    // the original or a copy of it.
    Callback<> copy = closure;
    EventDispacher<>::RemoveListener("Ping", copy);
    EventDispacher<>::Dispatch("Ping");
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(EventDispacher<>::HasEvent("Ping"));
}

// One name is used with three argument types. If the tables were shared, a dispatch would reach
// handlers of another type, or a removal would lower the wrong count.
TEST_F(EventDispacherTest, EachArgumentTypeHasItsOwnTable) {
    EventDispacher<double>::AddListener("On_Coin_Changed", Callback<double>(a, &Listener::OnValue));
    EventDispacher<int>::AddListener("On_Coin_Changed", Callback<int>([this](int) { journal.push_back("int"); }));
    EventDispacher<>::AddListener("On_Coin_Changed", Handler(b));

    EventDispacher<int>::Dispatch("On_Coin_Changed", 5);
    EventDispacher<double>::Dispatch("On_Coin_Changed", 7.0);
    EventDispacher<>::Dispatch("On_Coin_Changed");
    EventDispacher<float>::Dispatch("On_Coin_Changed", 1.0f);  // nobody: nothing happens
    EXPECT_THAT(journal, ElementsAre("int", "A=7", "B"));

    // This closure is not the one registered, so the int handler stays and its count is still 1
    // below.
    EventDispacher<int>::RemoveListener("On_Coin_Changed", Callback<int>([](int) {}));
    EventDispacher<double>::RemoveListener("On_Coin_Changed", Callback<double>(a, &Listener::OnValue));
    EXPECT_EQ(EventDispacher<double>::ListenerCount("On_Coin_Changed"), 0u);
    EXPECT_EQ(EventDispacher<int>::ListenerCount("On_Coin_Changed"), 1u);
}

// The first dispatch works on adds B, removes, A. Meanwhile the table grows to adds B, removes, A,
// B and shrinks to adds B, B, which is what the second dispatch runs. That one appends another B,
// again too late to be heard.
TEST_F(EventDispacherTest, ADispatchRunsTheListThatStoodWhenItBegan) {
    Callback<> addsB([this] {
        journal.push_back("adds B");
        EventDispacher<>::AddListener("Ping", Handler(b));
    });
    // Declared before it is assigned so that the closure can capture the variable by reference and
    // remove itself through it.
    Callback<> removesItselfAndA;
    removesItselfAndA = Callback<>([&] {
        journal.push_back("removes");
        EventDispacher<>::RemoveListener("Ping", removesItselfAndA);
        EventDispacher<>::RemoveListener("Ping", Handler(a));
    });
    EventDispacher<>::AddListener("Ping", addsB);
    EventDispacher<>::AddListener("Ping", removesItselfAndA);
    EventDispacher<>::AddListener("Ping", Handler(a));

    EventDispacher<>::Dispatch("Ping");
    EXPECT_THAT(journal, ElementsAre("adds B", "removes", "A")) << "A was removed meanwhile but comes later";

    journal.clear();
    EventDispacher<>::Dispatch("Ping");
    EXPECT_THAT(journal, ElementsAre("adds B", "B")) << "the B added by this dispatch waits for the next";
}

// The exception ends up in the log and does not reach the caller of Dispatch. B is skipped that
// time but stays registered, as the second dispatch shows.
TEST_F(EventDispacherTest, AThrowingHandlerStopsThatDispatchOnly) {
    engine::LogCapture log;
    bool fail = true;
    EventDispacher<>::AddListener("Ping", Handler(a));
    // fail is captured by reference, so clearing it later turns the same registered handler
    // harmless.
    EventDispacher<>::AddListener("Ping", Callback<>([&] {
        if (fail) throw std::runtime_error("boom");
    }));
    EventDispacher<>::AddListener("Ping", Handler(b));

    EventDispacher<>::Dispatch("Ping");
    EXPECT_THAT(journal, ElementsAre("A"));
    EXPECT_TRUE(log.Contains("boom"));

    fail = false;
    journal.clear();
    EventDispacher<>::Dispatch("Ping");
    EXPECT_THAT(journal, ElementsAre("A", "B"));
}

// Destroy takes effect for the bus at once, while the object's memory goes in a later step. The
// test dispatches on both sides of that step; kept is heard each time and the dead entry no longer
// counts.
TEST_F(EventDispacherTest, ADestroyedListenerIsNeverCalledAndIsDropped) {
    MakeComponent("kept");
    ListeningComponent& forgetful = MakeComponent("forgetful");
    test.Step();  // both register in Start
    ASSERT_EQ(EventDispacher<>::ListenerCount("Ping"), 2u);

    test.world().Destroy(forgetful.gameObject());  // never unregisters
    EventDispacher<>::Dispatch("Ping");             // before the memory goes
    test.Step();
    EventDispacher<>::Dispatch("Ping");             // after
    EXPECT_THAT(journal, ElementsAre("kept", "kept"));
    EXPECT_EQ(EventDispacher<>::ListenerCount("Ping"), 1u);

    // Destroyed by an earlier handler of the same dispatch: skipped at once.
    engine::Ref<engine::GameObject> victim;
    // Registered before victim exists, so it runs ahead of the victim's handler. The victim is
    // still in the list being run when it is destroyed, so each entry has to be checked right
    // before its call.
    EventDispacher<>::AddListener("Ping", Callback<>([&] {
        if (victim) test.world().Destroy(*victim);
    }));
    victim = MakeComponent("victim").gameObject();
    test.Step();  // registers after the destroyer
    journal.clear();
    EventDispacher<>::Dispatch("Ping");
    EXPECT_THAT(journal, ElementsAre("kept"));
}

}  // namespace
