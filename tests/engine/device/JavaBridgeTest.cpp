// The Java bridge: calls go to the registered stand-ins and are recorded; listener calls come back
// on the main thread at the start of a frame, in order, and never reach a proxy that is gone.

#include "engine/device/JavaBridge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/DesktopDevice.h"
#include "engine/device/DesktopJava.h"
#include "tests/support/TestWorld.h"

namespace {

// Keeps the method name and, if there are arguments, the first one in brackets; further arguments
// are not recorded.
class RecordingProxy : public engine::JavaProxy {
public:
    RecordingProxy() : engine::JavaProxy("test.Listener") {}
    void Invoke(const std::string& method, const engine::JavaArgs& args) override {
        heard.push_back(method + (args.empty() ? "" : "(" + args[0].Describe() + ")"));
    }
    std::vector<std::string> heard;
};

TEST(JavaBridgeTest, ListenerCallsArriveAtTheNextFrameInOrderAndSkipAProxyThatIsGone) {
    testing_support::TestWorld test;
    engine::JavaBridge& bridge = test.world().GetSystem<engine::JavaBridge>();
    auto kept = std::make_shared<RecordingProxy>();
    auto dropped = std::make_shared<RecordingProxy>();
    bridge.Deliver(kept, "first", {"a"});
    bridge.Deliver(dropped, "lost");
    bridge.Deliver(kept, "second");
    // This was the sole owner of the proxy. The queued call must not keep it alive, and delivery
    // has to notice that it is gone.
    dropped.reset();
    EXPECT_TRUE(kept->heard.empty()) << "nothing runs inside the caller";

    test.Step();
    EXPECT_EQ(kept->heard, (std::vector<std::string>{"first(\"a\")", "second"}));
    // A callback enters the record when it is delivered, not when it is queued, so the skipped one
    // leaves no trace there.
    EXPECT_EQ(bridge.CallsOf("lost").size(), 0u);
    ASSERT_EQ(bridge.CallsOf("second").size(), 1u);
    EXPECT_EQ(bridge.CallsOf("second")[0].kind, engine::JavaCallKind::Callback);
}

TEST(JavaBridgeTest, UnknownClassesAndMembersThrowAndEveryCallIsRecorded) {
    testing_support::TestWorld test;
    engine::JavaBridge& bridge = test.world().GetSystem<engine::JavaBridge>();
    // The four failures differ: an unknown class, an unknown method of a known class, an unknown
    // static field, and a call on an empty value instead of an object.
    EXPECT_THROW(bridge.CallStatic("no.such.Class", "run"), engine::JavaException);
    EXPECT_THROW(bridge.CallStatic(engine::DesktopJava::kHelperClass, "noSuchMethod"), engine::JavaException);
    EXPECT_THROW(bridge.GetStatic(engine::DesktopJava::kAdPositionClass, "SIDEWAYS"), engine::JavaException);
    EXPECT_THROW(bridge.Call(engine::JavaValue(), "show"), engine::JavaException);

    EXPECT_EQ(bridge.GetStatic(engine::DesktopJava::kAdPositionClass, "BOTTOM").Describe(), "BOTTOM");
    EXPECT_EQ(bridge.CurrentActivity().AsObject()->className, engine::DesktopJava::kActivityClass);
    // A call is recorded even if it throws, since a test may want to see what was attempted. The
    // first entry is the first failing call above, which also shows that creating the world made
    // no recorded calls.
    ASSERT_GE(bridge.Calls().size(), 5u);
    EXPECT_EQ(bridge.Calls()[0].Describe(), "no.such.Class.run()");
}

TEST(JavaBridgeTest, AToastShownThroughTheUiThreadReachesTheDevice) {
    testing_support::TestWorld test;
    engine::JavaBridge& bridge = test.world().GetSystem<engine::JavaBridge>();
    // The arguments are the context, left empty here, then the text and the length constant. The
    // result is a handle to the toast, and it is the later call of show on it that this test
    // relies on to display the text.
    const engine::JavaValue toast =
        bridge.CallStatic(engine::DesktopJava::kToastClass, "makeText",
                          {engine::JavaValue(), "Hello", bridge.GetStatic(engine::DesktopJava::kToastClass, "LENGTH_SHORT")});
    bridge.Call(toast, "show");
    engine::DesktopToasts& toasts = test.world().GetSystem<engine::DesktopDevice>().toasts();
    // Stops the test here if no toast is up, because the next line dereferences the result.
    ASSERT_TRUE(toasts.Current());
    EXPECT_EQ(*toasts.Current(), "Hello");
    // The extra 0.1 s takes the time clearly past the end of a short toast. It then leaves the
    // screen but stays in the history.
    test.StepSeconds(engine::DesktopToasts::kShortSeconds + 0.1);
    EXPECT_FALSE(toasts.Current());
    EXPECT_EQ(toasts.History().back(), "Hello");
}

}  // namespace
