/*
 * Puts a sink in front of the current one, which notes the last line above routine level and
 * passes every line on. The destructor puts the earlier sink back.
 */
#include "app/ProblemLog.h"

#include <cstdio>
#include <string_view>
#include <utility>

ProblemLog::ProblemLog() {
    eng::Log::Sink previous = eng::Log::SetSink([this](eng::LogLevel level, std::string_view message) {
        eng::Log::Sink forward;
        {
            std::lock_guard lock(mutex_);
            if (level != eng::LogLevel::Info) {
                last_.assign(message);
            }
            forward = previous_;
        }
        // The sink is called on a copy with the mutex released, so one that calls Last() can't
        // deadlock.
        if (forward) {
            forward(level, message);
        } else {
            // The log's own default: one line on stderr.
            std::fprintf(stderr, "[%s] %.*s\n", eng::ToString(level), static_cast<int>(message.size()), message.data());
        }
    });
    std::lock_guard lock(mutex_);
    previous_ = std::move(previous);
}

ProblemLog::~ProblemLog() {
    eng::Log::Sink previous;
    {
        std::lock_guard lock(mutex_);
        previous = std::move(previous_);
    }
    eng::Log::SetSink(std::move(previous));
}

std::string ProblemLog::Last() const {
    std::lock_guard lock(mutex_);
    return last_;
}
