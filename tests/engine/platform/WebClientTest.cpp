/*
 * Runs WebClient against an HTTP server on the loopback interface and checks what arrives on both
 * sides. A test installs a handler with Answer, sends a request whose callback stores the
 * response, then calls Settle, which waits for the worker and steps the engine once. Callbacks run
 * inside that step, so results are read after it and not straight after sending. The tests cover
 * headers, bodies, redirects, timeouts, size limits, refused input, cancelling and shutdown.
 */
#include "engine/platform/WebClient.h"
#include "engine/core/Engine.h"

#include "support/engine/LoopbackHttpServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>

namespace eng {
namespace {

using Request = LoopbackHttpServer::Request;
using Reply = LoopbackHttpServer::Reply;

class WebClientTest : public ::testing::Test {
protected:
    WebClientTest()
        : server_([this](const Request& r) {
              // The lock is held while the handler runs, so Answer waits for a running handler
              // before it replaces it. A stall or delay is just data in the returned Reply and
              // takes place after the lock is released.
              std::lock_guard lock(handlerMutex_);
              return handler_(r);
          }) {}

    // Server threads read the handler while a test swaps it.
    void Answer(std::function<Reply(const Request&)> handler) {
        std::lock_guard lock(handlerMutex_);
        handler_ = std::move(handler);
    }

    // Lets the worker finish everything sent so far, then delivers it in one frame.
    void Settle() {
        // A failed ASSERT in a helper returns from the helper, not from the test, so the tests
        // still check got.has_value() before they use the response.
        ASSERT_TRUE(web_.WaitIdle(10.0));
        engine_.Step(1.0 / 60.0);
    }

    // The callback keeps a reference to out, so the optional must live until the response is
    // delivered or the request can no longer call back.
    WebCallback Into(std::optional<WebResponse>& out) {
        return [&out](const WebResponse& r) { out = r; };
    }

    // Limits of 0.3 s let the timeout cases finish quickly. They lie well below the 3 s delay that
    // one case uses.
    static WebRequestOptions Short() {
        WebRequestOptions o;
        o.connectTimeoutSeconds = 0.3;
        o.totalTimeoutSeconds = 0.3;
        return o;
    }

    // The order of these members matters. The mutex and handler come before the server whose
    // threads use them, and web_ comes after the engine it is fetched from. Destruction runs in
    // reverse, so the engine and its client go first, while the server still exists.
    std::mutex handlerMutex_;
    std::function<Reply(const Request&)> handler_ = [](const Request&) { return Reply{200, {}, "ok"}; };
    LoopbackHttpServer server_;
    Engine engine_;
    WebClient& web_ = engine_.Service<WebClient>();
};

TEST_F(WebClientTest, GetSendsHeadersAndReadsResponseHeadersWithoutCase) {
    ASSERT_TRUE(server_.Listening());
    Answer([](const Request& r) {
        Reply reply;
        // The client sends X-Token and the handler asks for x-token, so the lookup without case is
        // tested on the server side as well as on the response.
        reply.headers = {{"Date", "Tue, 15 Nov 1994 08:12:31 GMT"}, {"X-Echo", r.headers.Get("x-token")}};
        reply.body = r.method + " " + r.path;
        return reply;
    });
    std::optional<WebResponse> got;
    web_.Get(server_.Url("/time?q=1"), {{"X-Token", "abc 123"}}, {}, Into(got));
    Settle();
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->Succeeded()) << got->error;
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "GET /time?q=1");
    EXPECT_EQ(got->headers.Get("date"), "Tue, 15 Nov 1994 08:12:31 GMT");
    EXPECT_EQ(got->headers.Get("x-echo"), "abc 123");
    EXPECT_FALSE(got->truncated || got->timedOut || got->cancelled);
}

TEST_F(WebClientTest, PostJsonDeliversTheBodyAndContentType) {
    Answer([](const Request&) { return Reply{201, {{"Content-Type", "application/json"}}, R"({"cap":3})"}; });
    // The name holds a non-ASCII character in UTF-8. The check at the end compares parsed JSON,
    // since key order and spacing in the text carry no meaning.
    const nlohmann::json body = {{"segment", "whale"}, {"days", 12}, {"name", "\xec\x95\x88"}};
    std::optional<WebResponse> got;
    web_.PostJson(server_.Url("/ads/config"), body, Into(got), {{"Authorization", "Bearer t"}});
    Settle();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->status, 201);
    EXPECT_EQ(nlohmann::json::parse(got->body)["cap"], 3);
    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/ads/config");
    EXPECT_EQ(requests[0].headers.Get("content-type"), "application/json");
    EXPECT_EQ(requests[0].headers.Get("authorization"), "Bearer t");
    EXPECT_EQ(nlohmann::json::parse(requests[0].body), body);
}

TEST_F(WebClientTest, RedirectsAreFollowedOnlyWhenAsked) {
    Answer([this](const Request& r) {
        // Just /old redirects; the target /new falls through to the final reply, so the chain is
        // one hop long.
        if (r.path == "/old") {
            return Reply{302, {{"Location", server_.Url("/new")}, {"X-Hop", "first"}}, "moved"};
        }
        return Reply{200, {{"X-Final", "yes"}}, "here"};
    });
    for (bool follow : {false, true}) {
        SCOPED_TRACE(follow);
        WebRequestOptions options;
        options.followRedirects = follow;
        std::optional<WebResponse> got;
        web_.Get(server_.Url("/old"), {}, options, Into(got));
        Settle();
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->status, follow ? 200 : 302);
        EXPECT_EQ(got->body, follow ? "here" : "moved");
        // Only the last response's headers are reported.
        EXPECT_EQ(got->headers.Has("X-Hop"), !follow);
        EXPECT_EQ(got->headers.Has("X-Final"), follow);
    }
}

TEST_F(WebClientTest, CallbacksRunOnTheMainThreadOnlyDuringAStep) {
    Answer([](const Request& r) { return Reply{200, {}, r.path}; });
    // Three more requests than can run at once, so some have to wait for a free slot and must
    // still be delivered.
    constexpr int kRequests = WebClient::kMaxConcurrentTransfers + 3;
    std::vector<std::string> bodies;
    std::vector<std::thread::id> threads;
    std::vector<int> frames;
    for (int i = 0; i < kRequests; ++i) {
        web_.Get(server_.Url("/" + std::to_string(i)), {}, {}, [&](const WebResponse& r) {
            bodies.push_back(r.body);
            threads.push_back(std::this_thread::get_id());
            frames.push_back(Time::FrameCount());
        });
    }
    ASSERT_TRUE(web_.WaitIdle(10.0));
    EXPECT_TRUE(bodies.empty()) << "finished work waits for the next frame";
    engine_.Step(1.0 / 60.0);
    ASSERT_EQ(bodies.size(), static_cast<size_t>(kRequests));
    // Concurrent transfers may finish in varying order. Text order matches number order just for
    // single digits, since "/10" sorts before "/2", so the loop below relies on kRequests being at
    // most 10.
    std::sort(bodies.begin(), bodies.end());
    for (int i = 0; i < kRequests; ++i) {
        EXPECT_EQ(bodies[i], "/" + std::to_string(i));
        EXPECT_EQ(threads[i], std::this_thread::get_id());
        // The engine is new and has been stepped once, so every callback must have run in that
        // first frame, however many requests finished.
        EXPECT_EQ(frames[i], 1);
    }
    EXPECT_EQ(web_.PendingCount(), 0u);
}

TEST_F(WebClientTest, TransportFailuresEndWithinTheirBounds) {
    struct Case {
        const char* label;
        Reply reply;
        std::string url;
        bool timedOut;
    };
    // The first two cases reach the server but exceed the 0.3 s limit. In the third the connection
    // itself fails, which is an error too but must not be reported as a timeout.
    const Case cases[] = {
        {"server never answers", Reply{.stall = true}, server_.Url("/stall"), true},
        {"server answers too late", Reply{.body = "late", .delaySeconds = 3.0}, server_.Url("/slow"), true},
        {"nobody listens", Reply{}, "http://127.0.0.1:1/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Answer([&c](const Request&) { return c.reply; });
        std::optional<WebResponse> got;
        web_.Get(c.url, {}, Short(), Into(got));
        Settle();
        ASSERT_TRUE(got.has_value());
        // A status of 0 means that no response was completed. Callers tell the reasons apart by
        // the flags and the error text.
        EXPECT_EQ(got->status, 0);
        EXPECT_EQ(got->timedOut, c.timedOut);
        EXPECT_FALSE(got->error.empty());
        EXPECT_TRUE(got->body.empty());
    }
}

TEST_F(WebClientTest, OversizedBodiesAreCutAndReported) {
    struct Case {
        std::size_t bodyBytes;
        std::size_t limit;
        bool truncated;
    };
    // 10 MiB against a limit of 64 KiB is cut to 65536 bytes. The other two pin down the boundary:
    // 1000 bytes with a limit of 1000 is complete, while 1001 is cut to 1000 and flagged.
    const Case cases[] = {{10 * 1024 * 1024, 64 * 1024, true}, {1000, 1000, false}, {1001, 1000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bodyBytes);
        Answer([&c](const Request&) { return Reply{.hugeBodyBytes = c.bodyBytes}; });
        WebRequestOptions options;
        options.maxResponseBytes = c.limit;
        std::optional<WebResponse> got;
        web_.Get(server_.Url("/big"), {}, options, Into(got));
        Settle();
        ASSERT_TRUE(got.has_value());
        // A cut response keeps its real status and the bytes up to the limit, with the error text
        // set as well, so a status of 200 alone doesn't prove a complete body.
        EXPECT_EQ(got->status, 200);
        EXPECT_EQ(got->truncated, c.truncated);
        EXPECT_EQ(got->body.size(), std::min(c.bodyBytes, c.limit));
        EXPECT_EQ(got->error.empty(), !c.truncated);
    }
}

TEST_F(WebClientTest, RefusedRequestsFailOnTheNextStepWithoutTouchingTheNetwork) {
    const std::string ports = server_.Url("/").substr(7); // "127.0.0.1:port/"
    struct Case {
        std::string url;
        WebHeaders headers;
    };
    // Unsupported schemes, URLs without a host, a header value that would start a new header line,
    // and a header name with a space.
    const Case cases[] = {
        {"file:///etc/passwd", {}},
        {"ftp://" + ports, {}},
        {"javascript:alert(1)", {}},
        {"http://", {}},
        {"", {}},
        {server_.Url("/"), {{"X-Ok", "1\r\nX-Injected: 1"}}},
        {server_.Url("/"), {{"Bad Name", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::optional<WebResponse> got;
        // Even a refused request gets a nonzero id, and its callback doesn't run inside Get.
        // Callers can thus handle refusal and network failure in the same callback.
        EXPECT_NE(web_.Get(c.url, c.headers, {}, Into(got)), 0u);
        EXPECT_FALSE(got.has_value());
        // There is no WaitIdle first: the refusal must be ready for the very next step.
        engine_.Step(1.0 / 60.0);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->status, 0);
        EXPECT_FALSE(got->error.empty());
    }
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(WebClientTest, CancelAndShutdownStopStalledRequests) {
    Answer([](const Request&) { return Reply{.stall = true}; });
    std::optional<WebResponse> got;
    const WebRequestId id = web_.Get(server_.Url("/stall"), {}, {}, Into(got));
    EXPECT_TRUE(web_.Cancel(id));
    // The first Cancel already settled the request, so a second one reports false even though the
    // callback hasn't run yet. The callback still comes, once, in the next step, with cancelled
    // set.
    EXPECT_FALSE(web_.Cancel(id));
    Settle();
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->cancelled);
    EXPECT_FALSE(web_.Cancel(id));

    // A second engine going away mid-transfer joins its worker and never calls back, neither for the
    // stalled request nor for one that finished but was not delivered yet.
    int calls = 0;
    Answer([](const Request& r) { return r.path == "/stall" ? Reply{.stall = true} : Reply{}; });
    {
        Engine other;
        auto& web = other.Service<WebClient>();
        web.Get(server_.Url("/done"), {}, {}, [&](const WebResponse&) { ++calls; });
        // The first request is finished here, but no step follows, so its callback is still
        // waiting when the engine goes away.
        ASSERT_TRUE(web.WaitIdle(10.0));
        web.Get(server_.Url("/stall"), {}, {}, [&](const WebResponse&) { ++calls; });
    }
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace eng
