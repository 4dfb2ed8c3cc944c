/*
 * Serves HTTP on the loopback address: one thread accepts connections, and each connection gets a
 * thread that reads one request, records it, asks the handler for a reply, sends it and closes.
 * Waiting on a socket goes through WaitFor, which also watches a pipe; the destructor writes one
 * byte to that pipe and so ends the waits at once. mutex_ guards the recorded requests and the
 * list of connection threads. Setup stops at the first failing call and leaves port_ at 0, which
 * is how Listening() knows.
 */
#include "support/engine/LoopbackHttpServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace eng {
namespace {

// Checked before each receive, so a head can pass it by one 8192-byte buffer: at most 73728 bytes
// are held.
constexpr std::size_t kMaxHeadBytes = 64 * 1024;
constexpr std::size_t kMaxBodyBytes = 16 * 1024 * 1024;

const char* ReasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) {
        return;
    }
    const int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname reads back which one it was.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 16) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        return;
    }
    port_ = ntohs(addr.sin_port);
    // Started last, because the thread reads the descriptors set above.
    acceptThread_ = std::thread([this] { AcceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stopping_ = true;
    if (wakeWrite_ >= 0) {
        // Never read: the pipe stays readable, so every waiting thread sees it.
        [[maybe_unused]] ssize_t n = ::write(wakeWrite_, "x", 1);
    }
    // Once the accept thread has ended, nothing adds to connections_, so the list taken below is
    // complete.
    if (acceptThread_.joinable()) {
        acceptThread_.join();
    }
    std::vector<std::thread> connections;
    {
        // Only the swap is done under the lock. Serve takes mutex_ to record its request, so
        // joining while holding it could deadlock.
        std::lock_guard lock(mutex_);
        connections.swap(connections_);
    }
    // A handler that is still running is waited for; the pipe only ends waits made through
    // WaitFor.
    for (auto& t : connections) {
        t.join();
    }
    // Closed last, since the threads poll these descriptors until they are joined.
    for (int fd : {listenFd_, wakeRead_, wakeWrite_}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool LoopbackHttpServer::WaitFor(int fd, short events, int timeoutMs) {
    pollfd fds[2] = {{wakeRead_, POLLIN, 0}, {fd, events, 0}};
    for (;;) {
        const int n = ::poll(fds, fd >= 0 ? 2 : 1, timeoutMs);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // The stop signal wins even when fd is ready as well.
        if (n <= 0 || stopping_ || (fds[0].revents & POLLIN) != 0) {
            return false;
        }
        // Any event counts, including POLLERR and POLLHUP, which poll reports unasked; the
        // caller's next recv or send then meets the error.
        return fd >= 0 && fds[1].revents != 0;
    }
}

void LoopbackHttpServer::AcceptLoop() {
    while (!stopping_) {
        if (!WaitFor(listenFd_, POLLIN, -1)) {
            return;
        }
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        // The client may have gone between the poll and the accept, so wait for the next one.
        if (fd < 0) {
            continue;
        }
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, fd] { Serve(fd); });
    }
}

bool LoopbackHttpServer::ReadRequest(int fd, Request& out) {
    std::string data;
    char buffer[8192];
    size_t headEnd = std::string::npos;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        // The 10 seconds apply to each wait, not to the whole request.
        if (data.size() > kMaxHeadBytes || !WaitFor(fd, POLLIN, 10000)) {
            return false;
        }
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
                continue;
            }
            return false;
        }
        data.append(buffer, static_cast<size_t>(n));
    }
    std::string_view head(data.data(), headEnd);
    size_t lineEnd = head.find("\r\n");
    std::string_view requestLine = head.substr(0, lineEnd);
    // In "GET / HTTP/1.1" the spaces are at 3 and 5, so the method is "GET" and the path is the
    // one character at 4.
    const size_t sp1 = requestLine.find(' ');
    const size_t sp2 = requestLine.find(' ', sp1 + 1);
    if (sp1 == std::string_view::npos || sp2 == std::string_view::npos) {
        return false;
    }
    out.method = std::string(requestLine.substr(0, sp1));
    out.path = std::string(requestLine.substr(sp1 + 1, sp2 - sp1 - 1));
    while (lineEnd != std::string_view::npos) {
        // lineEnd is still the end of the previous line here. The last header has no line break
        // inside head, so it runs to the end of head and finishes the loop.
        const size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        std::string_view line = head.substr(start, lineEnd == std::string_view::npos ? head.npos : lineEnd - start);
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos) {
            out.headers.Add(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
        }
    }
    // Text without digits parses as 0, and then no body is awaited.
    const size_t length = static_cast<size_t>(std::strtoull(out.headers.Get("Content-Length").c_str(), nullptr, 10));
    if (length > kMaxBodyBytes) {
        return false;
    }
    // The receive that completed the head may already have brought some of the body.
    out.body = data.substr(headEnd + 4);
    while (out.body.size() < length) {
        if (!WaitFor(fd, POLLIN, 10000)) {
            return false;
        }
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
                continue;
            }
            return false;
        }
        out.body.append(buffer, static_cast<size_t>(n));
    }
    // Drops bytes that came after the declared length.
    out.body.resize(length);
    return true;
}

bool LoopbackHttpServer::SendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        if (!WaitFor(fd, POLLOUT, 10000)) {
            return false;
        }
        // MSG_NOSIGNAL turns a client that hung up into an error return; otherwise SIGPIPE could
        // end the test process.
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) {
                continue;
            }
            return false;
        }
        // send may take only part of the bytes; the rest goes out on the next round.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

void LoopbackHttpServer::SendReply(int fd, const Reply& reply) {
    if (reply.stall) {
        WaitFor(-1, 0, -1);
        return;
    }
    if (reply.delaySeconds > 0 && std::isfinite(reply.delaySeconds)) {
        // 0.25 s becomes 250 ms. Without a descriptor WaitFor answers false both on time-out and
        // on stop, so stopping_ tells the two apart.
        if (WaitFor(-1, 0, static_cast<int>(reply.delaySeconds * 1000.0)) || stopping_) {
            return;
        }
    }
    const size_t bodySize = reply.hugeBodyBytes > 0 ? reply.hugeBodyBytes : reply.body.size();
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + ReasonPhrase(reply.status) + "\r\n";
    for (const auto& [name, value] : reply.headers.All()) {
        head += name + ": " + value + "\r\n";
    }
    // A length set by the handler is sent as it stands, even when it differs from the real body
    // size.
    if (!reply.headers.Has("Content-Length")) {
        head += "Content-Length: " + std::to_string(bodySize) + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    if (!SendAll(fd, head)) {
        return;
    }
    if (reply.hugeBodyBytes == 0) {
        SendAll(fd, reply.body);
        return;
    }
    const std::string filler(64 * 1024, 'x');
    for (size_t sent = 0; sent < bodySize;) {
        // 100000 bytes go out as 65536 and then 34464.
        const size_t n = std::min(filler.size(), bodySize - sent);
        // The client hangs up once it has seen enough; that ends the loop.
        if (!SendAll(fd, std::string_view(filler).substr(0, n))) {
            return;
        }
        sent += n;
    }
}

void LoopbackHttpServer::Serve(int fd) {
    Request request;
    if (ReadRequest(fd, request)) {
        {
            // Recorded before the handler runs, so requests whose reply stalls or is delayed also
            // show up in Requests().
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        // Called without the lock and possibly on several threads at once: a handler may call
        // Requests(), but must guard its own shared state.
        Reply reply = handler_ ? handler_(request) : Reply{404, {}, "no handler"};
        SendReply(fd, reply);
    }
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

} // namespace eng
