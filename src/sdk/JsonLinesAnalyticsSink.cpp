#include "sdk/JsonLinesAnalyticsSink.h"

#include "engine/platform/DataFolder.h"

#include <nlohmann/json.hpp>

namespace sdk {

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::string fileName)
    : fileName_(std::move(fileName)), writer_("[Analytics] " + fileName_, &JsonLinesAnalyticsSink::ToJsonLine) {}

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
    // The file is chosen here, on the main thread, which owns the environment the data folder comes from.
    writer_.AddToDataFile(fileName_, event);
}

} // namespace sdk
