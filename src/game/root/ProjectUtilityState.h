#pragma once

#include "engine/core/Engine.h"

#include <string>

// What ProjectUtility remembers between calls: the unit words as last loaded and the country found by IP.
// The running engine keeps it, so a second engine (a test, a tool) starts with empty words and no country.
class ProjectUtilityState final : public eng::EngineService {
public:
    // The current engine's state; null when no engine runs.
    static ProjectUtilityState* Current() { return eng::Engine::CurrentService<ProjectUtilityState>(); }

    std::string str_seconds;
    std::string str_minute;
    std::string str_hour;
    std::string str_day;
    std::string ipCountryCode;
};
