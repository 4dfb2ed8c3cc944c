#pragma once

#include <string>
#include <string_view>

namespace eng {

class PrefsStore;

// Static access to the current engine's preferences, for game code that reads and writes them from
// anywhere. Without an engine every read gives its default and writes are dropped (one log line).
class Prefs {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

    // The current engine's store, or null without an engine.
    static PrefsStore* Store();
};

} // namespace eng
