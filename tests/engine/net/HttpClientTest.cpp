// The HTTP client against a loopback server: answers, error statuses, the size cap, refused
// connections and refused addresses, and delivery on the main thread only to a live requester.

#include "engine/net/HttpClient.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::LoopbackServer;

// Has no behaviour of its own; it is the component a request belongs to, and destroying its object
// is what cancels delivery.
struct Requester : engine::Component {};

class HttpClientTest : public ::testing::Test {
protected:
    // Sets the answer for each path. Both huge bodies have 100 * 1024 = 102400 bytes, over the
    // client's limit of 65536. The second is sent without Content-Length, so its size shows only
    // as the bytes come in.
    HttpClientTest()
        : server([](const std::string& path) -> LoopbackServer::Reply {
              if (path == "/currentTime") return {200, R"({"timestamp":1781524800000})"};
              if (path == "/broken") return {500, "oops"};
              if (path == "/huge") return {200, std::string(100 * 1024, 'x')};
              if (path == "/hugeUnsized") return {200, std::string(100 * 1024, 'x'), false};
              return {404, ""};
          }),
          requester(test.world().CreateObject("Requester").AddComponent<Requester>()) {}

    // Steps frames until the handler ran or five real seconds passed.
    std::optional<engine::HttpResponse> Fetch(const std::string& url) {
        // Shared with the handler, because a late answer may still be delivered after Fetch has
        // given up and returned.
        auto result = std::make_shared<std::optional<engine::HttpResponse>>();
        engine::HttpClient::Get(url, requester, [result](const engine::HttpResponse& response) { *result = response; });
        EXPECT_FALSE(result->has_value()) << "the handler ran inside Get";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The deadline is in real time because the server answers from its own thread; the steps
        // are what let the client deliver, and the short sleep leaves the server time to work.
        while (!result->has_value() && std::chrono::steady_clock::now() < deadline) {
            test.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return *result;
    }

    // The order matters: requester is made from test, and members are destroyed in reverse, so the
    // server outlives the world that sends requests to it.
    LoopbackServer server;
    testing_support::TestWorld test;
    Requester& requester;
};

TEST_F(HttpClientTest, ResultsForEachKindOfAnswer) {
    // ok means that a complete answer came back, not that the status was a good one: a 500 has ok
    // true and keeps its body. Failures have status 0 and an empty body.
    struct Case {
        std::string url;
        bool ok;
        long status;
        std::string body;
        std::string errorPart;
    };
    const Case cases[] = {
        {server.Url("/currentTime"), true, 200, R"({"timestamp":1781524800000})", ""},
        {server.Url("/broken"), true, 500, "oops", ""},
        {server.Url("/huge"), false, 0, "", "larger than 65536 bytes"},
        {server.Url("/hugeUnsized"), false, 0, "", "larger than 65536 bytes"},
        {"http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/currentTime", false, 0, "", ""},
        {"ftp://127.0.0.1/currentTime", false, 0, "", "not an http or https address"},
        {"", false, 0, "", "no address"},
    };
    for (const Case& c : cases) {
        const std::optional<engine::HttpResponse> response = Fetch(c.url);
        ASSERT_TRUE(response.has_value()) << c.url;
        EXPECT_EQ(response->ok, c.ok) << c.url;
        EXPECT_EQ(response->status, c.status) << c.url;
        EXPECT_EQ(response->body, c.body) << c.url;
        // An error text is there exactly when ok is false, so the refused connection must give
        // some message too, though its wording is left open.
        EXPECT_EQ(response->error.empty(), c.ok) << c.url;
        EXPECT_NE(response->error.find(c.errorPart), std::string::npos) << c.url << ": " << response->error;
    }
    // Of the seven cases, only the first four reach this server; the closed port, the ftp address
    // and the missing address do not.
    EXPECT_EQ(server.RequestCount(), 4);
}

TEST_F(HttpClientTest, ADestroyedRequesterGetsNothing) {
    bool called = false;
    engine::HttpClient::Get(server.Url("/currentTime"), requester, [&](const engine::HttpResponse&) { called = true; });
    // Destroyed before any step, so the answer cannot have been delivered yet.
    test.world().Destroy(requester.gameObject());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The server counts a request before it sends the reply, so reaching 1 does not mean that the
    // answer has arrived; the frames after this loop give it time.
    while (server.RequestCount() == 0 && std::chrono::steady_clock::now() < deadline) {
        test.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (int frame = 0; frame < 25; ++frame) {  // the answer lands in one of these frames' queue pass
        test.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Shows that the request really went out; otherwise the silent handler would prove nothing.
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_FALSE(called);
}

TEST(HttpClientWorldGone, AResultArrivingAfterTheWorldIsGoneIsDropped) {
    LoopbackServer server([](const std::string&) -> LoopbackServer::Reply { return {200, "late"}; });
    bool called = false;
    {
        // The world lives only inside this block and is gone right after Get, while the server
        // outside it goes on to answer.
        testing_support::TestWorld test;
        Requester& requester = test.world().CreateObject("Requester").AddComponent<Requester>();
        engine::HttpClient::Get(server.Url("/"), requester, [&](const engine::HttpResponse&) { called = true; });
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server.RequestCount() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // There is no world left to step, so the test just waits for the reply to arrive and be
    // dropped.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(called);
}

}  // namespace
