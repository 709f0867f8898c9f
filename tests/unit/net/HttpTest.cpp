#include "engine/net/Http.h"
#include "engine/net/Reachability.h"

#include "unit/net/TestHttpServer.h"

#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

// Polls like the app loop would until the predicate holds; the bound only keeps a broken build from hanging.
template <class Pred> bool PollUntil(HttpClient& client, Pred pred) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class HttpTest : public ::testing::Test {
protected:
    // Sends and polls to completion; the callback must run exactly once.
    HttpResponse Run(HttpRequest request) {
        std::optional<HttpResponse> response;
        int calls = 0;
        m_client.Send(std::move(request), [&](const HttpResponse& r) {
            response = r;
            ++calls;
        });
        EXPECT_EQ(m_client.InFlight(), 1u);
        EXPECT_TRUE(PollUntil(m_client, [&] { return response.has_value(); }));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(m_client.InFlight(), 0u);
        return response.value_or(HttpResponse{});
    }

    testutil::TestHttpServer m_server;
    HttpClient m_client;
};

TEST_F(HttpTest, GetReturnsStatusAndBody) {
    HttpResponse r = Run({.url = m_server.Url("/hello")});
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "hi");
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(r.Ok());
}

TEST_F(HttpTest, ErrorStatusIsNotATransportError) {
    HttpResponse r = Run({.url = m_server.Url("/status/404")});
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.error, "");
    EXPECT_FALSE(r.Ok());
}

TEST_F(HttpTest, MethodsSendBodyAndHeaders) {
    const std::string json = R"({"name":"サバイバー","score":12})";
    for (const char* method : {"POST", "PUT", "DELETE"}) {
        SCOPED_TRACE(method);
        HttpResponse r =
            Run({.method = method,
                 .url = m_server.Url("/echo"),
                 .headers = {{"Content-Type", "application/json"}, {"X-App-Id", "driftblade-dev"}},
                 .body = json});
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body, std::string(method) + " " + json);
        const testutil::RecordedRequest seen = m_server.Recorded().back();
        EXPECT_EQ(seen.method, method);
        EXPECT_EQ(seen.body, json);
        EXPECT_EQ(seen.headers.at("content-type"), "application/json");
        EXPECT_EQ(seen.headers.at("x-app-id"), "driftblade-dev");
    }
}

TEST_F(HttpTest, BodyWithNulBytesIsSentWhole) {
    const std::string body("a\0b", 3);
    HttpResponse r = Run({.method = "POST", .url = m_server.Url("/echo"), .body = body});
    EXPECT_EQ(m_server.Recorded().back().body, body);
}

TEST_F(HttpTest, TimeOutGivesStatusZeroAndAnError) {
    HttpResponse r = Run({.url = m_server.Url("/stall"), .timeoutSeconds = 0.2});
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpTest, RefusedConnectionGivesStatusZeroAndAnError) {
    const int port = testutil::TestHttpServer::ClosedPort();
    HttpResponse r = Run({.url = "http://127.0.0.1:" + std::to_string(port) + "/hello"});
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpTest, BadRequestsFailThroughTheCallback) {
    for (const char* url : {"", "not a url", "file:///etc/passwd", "ftp://127.0.0.1/x"}) {
        SCOPED_TRACE(url);
        HttpResponse r = Run({.url = url});
        EXPECT_EQ(r.status, 0);
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(r.body, "");
    }
}

TEST_F(HttpTest, CancelledRequestNeverCallsBack) {
    bool called = false;
    const auto stalled =
        m_client.Send({.url = m_server.Url("/stall")}, [&](const HttpResponse&) { called = true; });
    const auto early =
        m_client.Send({.url = m_server.Url("/hello")}, [&](const HttpResponse&) { called = true; });
    // One cancelled before any Poll, one while in flight.
    EXPECT_TRUE(m_client.Cancel(early));
    m_client.Poll();
    EXPECT_TRUE(m_client.Cancel(stalled));
    EXPECT_FALSE(m_client.Cancel(stalled));
    EXPECT_EQ(m_client.InFlight(), 0u);
    // A later request still completes, and the cancelled ones stay silent.
    EXPECT_EQ(Run({.url = m_server.Url("/hello")}).status, 200);
    EXPECT_FALSE(called);
}

TEST_F(HttpTest, CallbacksMaySendAndCancel) {
    int done = 0;
    std::string second;
    engine::HttpRequestId other = 0;
    m_client.Send({.url = m_server.Url("/hello")}, [&](const HttpResponse&) {
        ++done;
        m_client.Cancel(other);
        m_client.Send({.method = "POST", .url = m_server.Url("/echo"), .body = "again"},
                      [&](const HttpResponse& r) {
                          ++done;
                          second = r.body;
                      });
    });
    other = m_client.Send({.url = m_server.Url("/stall")}, [&](const HttpResponse&) { done += 100; });
    ASSERT_TRUE(PollUntil(m_client, [&] { return done >= 2; }));
    EXPECT_EQ(done, 2);
    EXPECT_EQ(second, "POST again");
    EXPECT_EQ(m_client.InFlight(), 0u);
}

TEST_F(HttpTest, DestroyingTheClientWithTransfersInFlightIsSafe) {
    bool called = false;
    {
        HttpClient client;
        client.Send({.url = m_server.Url("/stall")}, [&](const HttpResponse&) { called = true; });
        client.Send({.url = m_server.Url("/hello")}, [&](const HttpResponse&) { called = true; });
        client.Poll();
    }
    EXPECT_FALSE(called);
}

// The answer of one check, polled for like any request; nullopt while none came.
std::optional<bool> CheckAndPoll(engine::Reachability& check, HttpClient& client) {
    std::optional<bool> answer;
    check.Check([&](bool reachable) { answer = reachable; });
    // Never inside the call: the old check blocked its caller for the whole connect time-out.
    EXPECT_FALSE(answer.has_value()) << "answered inside Check";
    EXPECT_TRUE(PollUntil(client, [&] { return answer.has_value(); }));
    return answer;
}

TEST(ReachabilityTest, BackendAnswersOrNotInALaterPoll) {
    testutil::TestHttpServer server;
    HttpClient client;
    engine::BackendReachability up(server.Url("/parse"), 1.5, 10.0, &client);
    EXPECT_EQ(CheckAndPoll(up, client), true);
    EXPECT_EQ(up.Last(), true);
    engine::BackendReachability down(
        "http://127.0.0.1:" + std::to_string(testutil::TestHttpServer::ClosedPort()) + "/parse", 1.5, 10.0,
        &client);
    EXPECT_EQ(CheckAndPoll(down, client), false);
    engine::BackendReachability nonsense("not a url", 1.5, 10.0, &client);
    EXPECT_EQ(CheckAndPoll(nonsense, client), false);
}

TEST(ReachabilityTest, AnswerIsKeptUntilInvalidated) {
    testutil::TestHttpServer server;
    HttpClient client;
    engine::BackendReachability check(server.Url("/parse"), 1.5, 3600.0, &client);
    ASSERT_EQ(CheckAndPoll(check, client), true);
    server.Stop();
    EXPECT_EQ(CheckAndPoll(check, client), true);
    EXPECT_EQ(client.InFlight(), 0u) << "a kept answer sends nothing";
    check.Invalidate();
    EXPECT_EQ(CheckAndPoll(check, client), false);
}

TEST(ReachabilityTest, ChecksUnderWayShareOneProbeAndDieWithTheChecker) {
    testutil::TestHttpServer server;
    HttpClient client;
    int answers = 0;
    {
        engine::BackendReachability check(server.Url("/parse"), 1.5, 10.0, &client);
        check.Check([&](bool) { ++answers; });
        check.Check([&](bool) { ++answers; });
        EXPECT_EQ(client.InFlight(), 1u);
        EXPECT_TRUE(PollUntil(client, [&] { return answers == 2; }));
        check.Invalidate();
        check.Check([&](bool) { ++answers; });
    }
    for (int i = 0; i < 50; ++i)
        client.Poll();
    EXPECT_EQ(answers, 2) << "no callback after the checker is gone";
}

TEST(ReachabilityTest, FakeAnswersWhatItIsToldInALaterPoll) {
    HttpClient client;
    engine::FakeReachability fake(false, &client);
    EXPECT_EQ(CheckAndPoll(fake, client), false);
    fake.SetReachable(true);
    EXPECT_EQ(CheckAndPoll(fake, client), true);
    EXPECT_EQ(fake.Checks(), 2);
    EXPECT_EQ(fake.Last(), true);
}

} // namespace
