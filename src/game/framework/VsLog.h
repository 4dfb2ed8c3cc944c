#pragma once

#include <string_view>

// The game's log calls; they go to the engine log at info, warning and error level.
class VsLog {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};
