#include "sdk/JsonLinesAnalyticsSink.h"

#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"
#include "engine/platform/DataFolder.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <string_view>
#include <unistd.h>

namespace sdk {

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::string fileName) : fileName_(std::move(fileName)) {}

std::string JsonLinesAnalyticsSink::ToJsonLine(const AnalyticsEvent& event) {
    nlohmann::ordered_json line;
    line["utc"] = event.utc.ToString("yyyy-MM-dd HH:mm:ss");
    line["event"] = event.name;
    line["type"] = event.type;
    nlohmann::ordered_json params = nlohmann::ordered_json::array();
    for (const AnalyticsParameter& p : event.parameters) {
        nlohmann::ordered_json value;
        std::visit([&value](const auto& v) { value = v; }, p.value);
        params.push_back(nlohmann::ordered_json::array({p.key, value}));
    }
    line["params"] = std::move(params);
    // Invalid UTF-8 in a key or text is replaced rather than thrown on: a log line must never stop the game.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonLinesAnalyticsSink::Send(const AnalyticsEvent& event) {
    const std::filesystem::path path = eng::DataFolder::Resolve(fileName_);
    bool written = false;
    std::string error;
    // Never a plain stream: one opened on a pipe in the file's place would wait for a reader for ever.
    const int fd = path.empty() ? -1 : eng::RegularFile::OpenForAppending(path, error);
    if (fd >= 0) {
        const std::string line = ToJsonLine(event) + '\n';
        std::string_view rest = line;
        written = true;
        while (!rest.empty()) {
            const ssize_t n = ::write(fd, rest.data(), rest.size());
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                written = false;
                break;
            }
            rest.remove_prefix(static_cast<std::size_t>(n));
        }
        ::close(fd);
    }
    if (!written && !reportedFailure_) {
        reportedFailure_ = true;
        eng::Log::Warning("[Analytics] can't append to " + fileName_ + " in the data folder" +
                          (error.empty() ? std::string() : " (" + error + ")") + "; events are not logged there");
    }
}

} // namespace sdk
