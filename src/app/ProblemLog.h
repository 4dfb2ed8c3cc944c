#pragma once

#include "engine/base/Log.h"

#include <mutex>
#include <string>

// While it lives, log lines still go where they went (stderr unless another sink was set), and the last
// warning or error is kept, to say why a start-up stopped.
class ProblemLog {
public:
    ProblemLog();
    ~ProblemLog();
    ProblemLog(const ProblemLog&) = delete;
    ProblemLog& operator=(const ProblemLog&) = delete;

    // The last warning or error; empty when there was none.
    std::string Last() const;

private:
    mutable std::mutex mutex_;
    std::string last_;
    eng::Log::Sink previous_;
};
