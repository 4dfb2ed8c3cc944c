#pragma once

#include "game/tutorial/rules/TutorialSystem.h"

namespace gametest {

// A tutorial system in which one scenario is running (the scenarios themselves are not written yet).
class RunningTutorialSystem final : public TutorialSystem {
public:
    explicit RunningTutorialSystem(int running) : running_(running) {}
    bool IsActive(int compareKey) const override { return compareKey < 0 || compareKey == running_; }

private:
    int running_;
};

} // namespace gametest
