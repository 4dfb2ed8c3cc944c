/*
 * Filters each log line by level, appends it to an optional file and passes it to one process-wide
 * sink. Write does the filtering and file output under a single mutex, then calls a copy of the
 * sink after releasing it. ScopedLogCapture works by swapping itself in through SetSink and
 * putting the earlier sink back when it dies.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace eng {
namespace {

// The mutex guards all the other fields.
struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
    std::ofstream file;
};

// Built on first use, so logging also works from the initializers of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

void DefaultSink(LogLevel level, std::string_view message) {
    // The explicit length is needed because a string_view may not end in a null byte.
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
}

} // namespace

const char* ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    Sink sink;
    {
        std::lock_guard lock(state.mutex);
        // Relies on the enumerators being declared from least to most severe. Lines dropped here
        // miss the file as well.
        if (level < state.minimum) {
            return;
        }
        if (state.file.is_open()) {
            state.file << '[' << ToString(level) << "] " << message << '\n';
            state.file.flush();
        }
        // The copy keeps the callable alive if another thread replaces it during the call. Sinks
        // can run on several threads at once and must do their own locking.
        sink = state.sink;
    }
    // The sink runs outside the lock so it may log or swap sinks itself.
    if (sink) {
        sink(level, message);
    } else {
        DefaultSink(level, message);
    }
}

Log::Sink Log::SetSink(Sink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto previous = std::move(state.sink);
    state.sink = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.minimum = level;
}

bool Log::SetFile(const std::string& path) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // The old file is closed before the new one is tried, so a failed open leaves file logging
    // off.
    state.file.close();
    if (path.empty()) {
        return true;
    }
    state.file.open(path, std::ios::app);
    return state.file.is_open();
}

std::string Log::Quote(std::string_view value, std::size_t maxBytes) {
    std::size_t keep = std::min(value.size(), maxBytes);
    // For "aé" (3 bytes) and maxBytes 2, value[2] is a continuation byte, so keep drops to 1 and
    // the result is 'a...' (3 bytes).
    if (keep < value.size()) {
        // Never end inside a UTF-8 sequence: back up over continuation bytes to the lead byte, and drop it.
        while (keep > 0 && (static_cast<unsigned char>(value[keep]) & 0xC0u) == 0x80u) {
            --keep;
        }
    }
    std::string out;
    out.reserve(keep + 32);
    out += '\'';
    for (std::size_t i = 0; i < keep; ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable.
        out += c < 0x20u || c == 0x7Fu ? '?' : static_cast<char>(c);
    }
    if (keep < value.size()) {
        out += "...' (" + std::to_string(value.size()) + " bytes)";
    } else {
        out += '\'';
    }
    return out;
}

ScopedLogCapture::ScopedLogCapture() {
    // The sink holds this and doesn't forward to the previous one.
    previous_ = Log::SetSink([this](LogLevel level, std::string_view message) {
        std::lock_guard lock(mutex_);
        entries_.push_back({level, std::string(message)});
    });
}

ScopedLogCapture::~ScopedLogCapture() {
    // Nested captures must end in reverse order of creation, or an outer sink is restored at the
    // wrong time.
    Log::SetSink(std::move(previous_));
}

std::vector<LogEntry> ScopedLogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

int ScopedLogCapture::Count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& e : entries_) {
        // A line counts once however often it contains the text; an empty text matches every line.
        n += e.message.find(text) != std::string::npos ? 1 : 0;
    }
    return n;
}

int ScopedLogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& e : entries_) {
        // Matches this exact level, not the ones above it.
        n += e.level == level ? 1 : 0;
    }
    return n;
}

void ScopedLogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

} // namespace eng
