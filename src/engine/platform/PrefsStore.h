#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// Key-value player preferences kept in one JSON file. Values are typed (int, float, string); reading a
// key as another type, or a key that is absent, gives the default. Changes stay in memory until Save().
// Loading drops a temporary file left by a write that never finished, and sets a corrupt file (not JSON,
// too large, nested too deep) aside as "<file>.corrupt" before anything could overwrite it. A file that
// can't be opened, or something other than a file in its place, is left as it is and never saved over.
class PrefsStore {
public:
    // An empty path keeps the values in memory only.
    explicit PrefsStore(std::filesystem::path file);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file atomically when something changed. False (and a log line) when the write failed;
    // the changes stay pending for the next Save.
    bool Save();
    bool HasUnsavedChanges() const { return dirty_; }
    const std::filesystem::path& File() const { return file_; }

    // Larger files are treated as corrupt rather than read into memory.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

private:
    void Load();
    // what: the fault, naming the file.
    void SetAside(const std::string& what);
    const nlohmann::json* Find(std::string_view key) const;
    bool CheckKey(std::string_view key) const;

    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
    bool dirty_ = false;
    // Set when a corrupt file could not be moved aside: saving would destroy it, so we don't.
    bool readOnly_ = false;
};

} // namespace eng
