#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

const char* ToString(LogLevel level);

// The engine's log. Every layer writes here; the sink decides where lines go (stderr by default,
// a file with --log, a capture in tests). Safe to call from any thread.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink and returns the previous one; an empty sink restores the default.
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped before they reach the sink.
    static void SetMinimumLevel(LogLevel level);
    // Also appends every line to this file (empty path stops it). False when the file can't be opened.
    static bool SetFile(const std::string& path);

    // A value from data or a server as it goes into a line: in quotes, cut to its first maxBytes (at a
    // character boundary, with its full length said) and with control characters shown as '?', so one
    // bad 20 MB cell or header can't become a 20 MB line or forge lines of its own.
    static constexpr std::size_t kQuotedBytes = 80;
    static std::string Quote(std::string_view value, std::size_t maxBytes = kQuotedBytes);
};

struct LogEntry {
    LogLevel level;
    std::string message;
};

// Collects every log line written while it lives, for tests. Nesting is allowed: the innermost
// capture receives the lines, and the previous sink is restored on destruction.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    // Number of captured lines containing the text (at any level, or at the given one).
    int Count(std::string_view text) const;
    int Count(LogLevel level) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    Log::Sink previous_;
};

} // namespace eng
