#pragma once

#include <string>

class ProblemLog;

// The game's start-up, checked after every frame: still going, complete, or stopped with a reason. It stops
// when the version check holds it (nothing more will happen until a newer build is installed) and when it is
// still going after kLimitSeconds of real time.
class StartUpWatch {
public:
    // Start-up waits on servers with time-outs of their own (the reference clock's is 5 s as shipped); one
    // still going after this long is stuck.
    static constexpr double kLimitSeconds = 120.0;

    enum class State { Running, Complete, Stopped };

    // now: real seconds, on the clock later checks read.
    StartUpWatch(const ProblemLog& problems, double now) : problems_(problems), start_(now) {}

    State Check(double now);
    // How long start-up took, once complete.
    double Seconds() const { return seconds_; }
    // Why it stopped, on one line.
    const std::string& Reason() const { return reason_; }

private:
    void Stop(std::string reason);

    const ProblemLog& problems_;
    double start_;
    State state_ = State::Running;
    double seconds_ = 0;
    std::string reason_;
};
