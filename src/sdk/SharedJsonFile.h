#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// Fields of JSON that a player or another data folder wrote. Nothing here throws: a field that is missing, of
// another type or out of range reads as absent.
namespace field {
std::optional<std::string> String(const nlohmann::json& object, std::string_view key, std::size_t maxSize = 4096);
std::optional<std::int64_t> Integer(const nlohmann::json& object, std::string_view key, std::int64_t min,
                                    std::int64_t max);
// Letters and digits only, 1 to maxSize of them (user ids, hashes as hex).
bool IsAlnum(std::string_view text, std::size_t maxSize = 128);
} // namespace field

// A JSON object file in the machine's cloud folder, which every data folder on the machine reads and changes.
// A change runs under an exclusive flock on "<file>.lock" (released with the process, so a crash never leaves
// it held) and is written through a temporary name of its own, so two processes never lose each other's
// changes or see half a file. Reading never throws: a missing file is an empty object; a damaged one (not
// JSON, too big, too deep) is an empty object with one log line, and is set aside as "<file>.damaged" before
// a change writes over it; a pipe, folder or link in its place is never opened nor replaced.
class SharedJsonFile {
public:
    static constexpr std::size_t kMaxBytes = 4u * 1024u * 1024u;
    static constexpr int kMaxDepth = 16;
    // Longest wait for another process's change.
    static constexpr int kLockWaitMs = 10000;

    // what names the file in log lines ("[SignIn] accounts").
    SharedJsonFile(std::filesystem::path path, std::string what);

    nlohmann::json Read() const;
    // Reads the object under the lock and lets change edit it; writes it back when change answers true.
    // False (and one log line) when the lock can't be had, something other than a file is in the way, or
    // the write fails; change is then not called or its edit is not kept.
    bool Update(const std::function<bool(nlohmann::json&)>& change);

private:
    enum class Load { Ok, Missing, Damaged, Refused };
    Load ReadInto(nlohmann::json& out, std::string& error) const;

    std::filesystem::path path_;
    std::string what_;
};

} // namespace sdk
