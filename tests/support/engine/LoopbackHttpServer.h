#pragma once

#include "engine/platform/WebHeaders.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace eng {

// A small HTTP/1.1 server on 127.0.0.1 and a free port, for tests of code that talks to web servers.
// Each connection is answered on its own thread by the handler and then closed. The destructor stops
// everything promptly, including connections that are delaying or stalling.
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        WebHeaders headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        WebHeaders headers{};
        std::string body{};
        // Waits this long before answering.
        double delaySeconds = 0;
        // Never answers; the connection stays open until the server stops.
        bool stall = false;
        // When non-zero, sends this many filler bytes as the body instead of body.
        std::size_t hugeBodyBytes = 0;
    };

    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    bool Listening() const { return port_ != 0; }
    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by path.
    std::string Url(std::string_view path = "/") const;
    // Every request received so far, in arrival order.
    std::vector<Request> Requests() const;

private:
    void AcceptLoop();
    void Serve(int fd);
    bool ReadRequest(int fd, Request& out);
    void SendReply(int fd, const Reply& reply);
    // Waits for fd to be ready (or only for the stop signal when fd < 0). False when stopping or timed out.
    bool WaitFor(int fd, short events, int timeoutMs);
    bool SendAll(int fd, std::string_view bytes);

    Handler handler_;
    int listenFd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptThread_;
    mutable std::mutex mutex_;
    std::vector<std::thread> connections_;
    std::vector<Request> requests_;
};

} // namespace eng
