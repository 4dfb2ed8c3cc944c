#pragma once

#include "engine/routine/Routine.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The remote-configuration wrapper: remote values are written over Define rows at start-up, before the save
// loads, so every system starts with them. Only keys of the DefineLimits settings change, and only within their
// bounds; a remote "hard_version_aos" may not ask more than the "version_aos" in force.
class VsRemoteProp {
public:
    // Start-up waits for the fetch this long (real time); after that the table values stand.
    static constexpr double kFetchDeadlineSeconds = 5.0;

    struct Limit {
        int min = 0;
        int max = 0;
    };
    // assets/settings/DefineLimits.json: {"limits": {"<key>": {"min": 0, "max": 10}, ...}}. A broken entry is
    // left out with one log line.
    static std::map<std::string, Limit, std::less<>> ReadLimits(const nlohmann::json& document);
    static std::map<std::string, Limit, std::less<>> LoadLimits();

    // The routine start-up waits for. Without a service, or on a failure, the Define rows stay as shipped.
    static eng::Routine FetchRemote();
    // Applies one answer of remote values (a JSON object) to the Define table; answers how many rows changed.
    static int ApplyRemoteValues(std::string_view text, const std::map<std::string, Limit, std::less<>>& limits);

    // Nothing in the game reads remote values directly: these answer the defaults.
    static const std::vector<std::string>& getRemoteKeys();
    static bool isRemoteConfig(std::string_view key);
    static int getRemoteValueInt(std::string_view key);
    static float getRemoteValueFloat(std::string_view key);
    static std::string getRemoteValueStr(std::string_view key);
};
