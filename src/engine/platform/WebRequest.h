#pragma once

#include "engine/platform/WebHeaders.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace eng {

using WebRequestId = std::uint64_t;

struct WebRequestOptions {
    // Both time-outs always apply: a request can never hang the game. Values that are not positive
    // fall back to the defaults; larger ones are cut to the maxima.
    double connectTimeoutSeconds = 5.0;
    double totalTimeoutSeconds = 10.0;
    // Bodies beyond this are cut off (the response says truncated) and the transfer stops.
    std::size_t maxResponseBytes = 1024 * 1024;
    bool followRedirects = false;

    static constexpr double kDefaultConnectTimeout = 5.0;
    static constexpr double kDefaultTotalTimeout = 10.0;
    static constexpr double kMaxConnectTimeout = 60.0;
    static constexpr double kMaxTotalTimeout = 300.0;
    static constexpr std::size_t kMaxResponseBytesLimit = 64 * 1024 * 1024;
};

enum class WebMethod { Get, Post };

struct WebRequest {
    WebMethod method = WebMethod::Get;
    std::string url;
    WebHeaders headers;
    std::string body;
    std::string contentType;
    WebRequestOptions options;
};

struct WebResponse {
    // The HTTP status, or 0 when no response arrived (bad address, refused, timed out, cancelled).
    long status = 0;
    WebHeaders headers;
    std::string body;
    // Empty when the whole response arrived.
    std::string error;
    bool timedOut = false;
    bool truncated = false;
    bool cancelled = false;

    // A complete 2xx answer.
    bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

using WebCallback = std::function<void(const WebResponse&)>;

} // namespace eng
