#pragma once

#include "game/tutorial/rules/TutorialSystem.h"

#include <functional>
#include <utility>

namespace gametest {

// The tutorial system of a harness that did not ask for tutorials: every request counts as seen at once and
// its callback runs, so the many tests that play as a new player are not held by a tutorial's mask.
class QuietTutorialSystem final : public TutorialSystem {
public:
    void StartTutorial(int key, std::function<void()> cb, bool /*isForce*/) override {
        TutoClear(key);
        if (cb) {
            cb();
        }
    }
    void StartTutorialReady(int key, std::function<bool()> /*isValid*/) override { TutoClear(key); }
};

} // namespace gametest
