#include "sdk/JsonLinesAnalyticsSink.h"

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"

#include <nlohmann/json.hpp>

#include <fstream>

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
    if (!path.empty()) {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        if (out) {
            out << ToJsonLine(event) << '\n';
            written = static_cast<bool>(out);
        }
    }
    if (!written && !reportedFailure_) {
        reportedFailure_ = true;
        eng::Log::Warning("[Analytics] can't append to " + fileName_ +
                          " in the data folder; events are not logged there");
    }
}

} // namespace sdk
