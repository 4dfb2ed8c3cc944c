#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/WebRequest.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

// HTTP requests for the game (reference clock, country lookup, ad configuration). Transfers run on one
// worker thread; every callback runs on the main thread, in the Input phase of a later Step, so game
// code never sees another thread. Only http:// and https:// addresses are fetched; anything else fails
// on the next Step without touching the network. Shutting the engine down cancels what is in flight,
// waits for the worker, and runs no further callbacks.
class WebClient : public EngineService {
public:
    WebClient();
    ~WebClient() override;
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Each returns the request's id (never 0), or 0 after shutdown, when the callback will never run.
    WebRequestId Send(WebRequest request, WebCallback callback);
    WebRequestId Get(std::string url, WebHeaders headers, WebRequestOptions options, WebCallback callback);
    WebRequestId Post(std::string url, WebHeaders headers, std::string body, std::string contentType,
                      WebRequestOptions options, WebCallback callback);
    WebRequestId PostJson(std::string url, const nlohmann::json& body, WebCallback callback, WebHeaders headers = {},
                          WebRequestOptions options = {});

    // Stops a request whose callback has not run yet; the callback then gets a response with
    // cancelled = true on a later Step. False when the id is unknown or already delivered.
    bool Cancel(WebRequestId id);
    // Blocks until the worker has finished every request sent so far (the next Step delivers them), or
    // until timeoutSeconds of real time pass. True when idle. For tests and tools, not for frames.
    bool WaitIdle(double timeoutSeconds);
    // Requests whose callbacks have not run yet.
    std::size_t PendingCount() const { return pending_.size(); }

    // Real seconds, for the deadlines callers keep on requests. Not frame time: a headless run steps as fast
    // as it can, so frames say nothing about how long a server has had to answer.
    double Seconds();
    // Tests that move real time by hand; null goes back to the steady clock.
    void SetDeadlineClock(Clock* clock) { deadlineClock_ = clock; }

    static bool IsFetchableUrl(std::string_view url);
    static constexpr int kMaxConcurrentTransfers = 4;

    // Replies arrive after input is routed.

    static constexpr int kFrameOrder = 300;

    void OnPhase(FramePhase phase) override;
    void OnShutdown() override;

private:
    struct Worker;
    struct Pending {
        WebCallback callback;
        bool cancelled = false;
    };

    void Deliver();
    void Shutdown();
    void FailSoon(WebRequestId id, std::string error);

    std::unique_ptr<Worker> worker_;
    SteadyClock steadyClock_;
    Clock* deadlineClock_ = nullptr;
    std::unordered_map<WebRequestId, Pending> pending_;
    WebRequestId nextId_ = 1;
    bool shutDown_ = false;
};

} // namespace eng
