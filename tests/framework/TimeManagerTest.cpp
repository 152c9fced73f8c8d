// The server-time query against a loopback server: a usable answer, and every way it can fail.

#include "framework/TimeManager.h"

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::LoopbackServer;

// Serves one canned reply per path. The part before "/currentTime" selects the kind of failure,
// and a path not listed gets a 404.
LoopbackServer::Reply Answer(const std::string& path) {
    // The timestamp is in milliseconds. The extra 999 must be cut off, not rounded up: the test
    // expects 1781524800 seconds.
    if (path == "/currentTime") return {200, R"({"timestamp":1781524800999})"};
    // The body is usable, so the status code alone has to make this one fail.
    if (path == "/error/currentTime") return {500, R"({"timestamp":1781524800000})"};
    if (path == "/empty/currentTime") return {200, ""};
    // Leading spaces are legal in JSON and the object after them is well formed, so only the size
    // limit can reject this reply.
    if (path == "/huge/currentTime") return {200, std::string(100 * 1024, ' ') + R"({"timestamp":1})"};
    // This is 2147483648 seconds, one more than a signed 32-bit integer can hold.
    if (path == "/late/currentTime") return {200, R"({"timestamp":2147483648000})"};
    if (path == "/negative/currentTime") return {200, R"({"timestamp":-5})"};
    if (path == "/fraction/currentTime") return {200, R"({"timestamp":1.5})"};
    if (path == "/missing/currentTime") return {200, R"({"time":5})"};
    if (path == "/text/currentTime") return {200, "now"};
    return {404, ""};
}

TEST(TimeManager, AnswersAndFailures) {
    // One server answers for the whole table, so it is declared outside the loop and outlives each
    // row's manager.
    LoopbackServer server(&Answer);
    struct Case {
        std::string api;
        bool ready;
        std::string reason;  // a part of the failure's own line
    };
    const Case cases[] = {
        {server.Url("/currentTime"), true, ""},
        {server.Url("/error/currentTime"), false, "answered 500"},
        {server.Url("/empty/currentTime"), false, "the answer is empty"},
        {server.Url("/huge/currentTime"), false, "larger than"},
        {server.Url("/late/currentTime"), false, "out of range"},
        {server.Url("/negative/currentTime"), false, "out of range"},
        {server.Url("/fraction/currentTime"), false, "no whole \"timestamp\""},
        {server.Url("/missing/currentTime"), false, "no whole \"timestamp\""},
        {server.Url("/text/currentTime"), false, "not a JSON object"},
        {"http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/currentTime", false, "no answer"},
        {"", false, "no address"},
    };
    for (const Case& c : cases) {
        // A new world per row, so that neither the manager nor its clock offset carries over to
        // the next.
        testing_support::TestWorld test;
        // 1781524800 is 12:00:00 UTC on 2026-06-15. With two hours of offset the logged date must
        // read 14:00:00, which shows that local time is printed while `timestamp` stays in UTC
        // seconds.
        test.clock().SetLocalOffsetSeconds(2 * 3600);
        engine::LogCapture log;
        TimeManager& manager = test.world().CreateObject("TimeManager").AddComponent<TimeManager>();
        // The address and the callback are set after AddComponent but before the first Step, so
        // the test relies on the query not starting until a frame runs.
        manager.API = c.api;
        int callbacks = 0;
        manager.callback = [&callbacks] { ++callbacks; };
        // The reply travels over a real socket, so the loop waits in real time and steps the world
        // to let the manager notice it. The deadline turns a callback that never comes into a
        // failed check instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (callbacks == 0 && std::chrono::steady_clock::now() < deadline) {
            test.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Extra frames give a second callback the chance to show up before the count is checked.
        test.Step(3);
        EXPECT_EQ(callbacks, 1) << c.api;
        EXPECT_EQ(manager.timeReady, c.ready) << c.api;
        // The callback is dropped once it has run, after a failure as well as after a success.
        EXPECT_TRUE(manager.callback.IsEmpty());
        if (c.ready) {
            EXPECT_EQ(manager.timestamp, 1781524800);
            EXPECT_TRUE(log.Contains("Get TimeManager SUCCESS"));
            EXPECT_TRUE(log.Contains("TimeManager date : 2026-06-15 14:00:00"));
        } else {
            EXPECT_TRUE(log.Contains(c.reason)) << c.api;
            EXPECT_TRUE(log.Contains("Get TimeManager FAIL")) << c.api;
            EXPECT_FALSE(log.Contains("SUCCESS")) << c.api;
        }
    }
}

TEST(TimeManager, OnlyTheRegisteredInstanceClearsItself) {
    testing_support::TestWorld test;
    TimeManager& first = test.world().CreateObject("TimeManager").AddComponent<TimeManager>();
    engine::GameObject& copy = test.world().CreateObject("TimeManagerCopy");
    copy.AddComponent<TimeManager>();
    engine::LogCapture log;
    test.Step();
    // The second manager is reported under its object's name, and the first one stays registered.
    EXPECT_TRUE(log.Contains("TimeManagerCopy"));
    EXPECT_TRUE(TimeManager::Instance.Is(&first));
    test.world().Destroy(first.gameObject());
    test.Step();
    // Destroying the registered manager leaves Instance empty; the copy does not move into its
    // place.
    EXPECT_FALSE(TimeManager::Instance);
}

}  // namespace
