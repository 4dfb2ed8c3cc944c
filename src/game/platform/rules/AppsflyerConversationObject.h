#pragma once

#include "engine/core/Behaviour.h"
#include "game/platform/rules/ConversionInfo.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>

// Receives the attribution service's conversion callbacks (on the root's "AppsflyerCallback" child), keeps
// the conversion in the stored preferences and hands it on.
class AppsflyerConversationObject : public eng::Behaviour {
public:
    std::function<void(const ConversionInfo&)> UserSegmentAction;

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

    // A member's text, "" when absent or null (numbers and booleans as their JSON text).
    static std::string GetValue(const nlohmann::json& dictionary, std::string_view key);
};
