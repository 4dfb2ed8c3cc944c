#pragma once

#include "game/root/GameSystem.h"

#include <functional>
#include <set>

// Tutorial scenarios. None is written yet, so no tutorial ever runs: a tutorial that is asked for ends at
// once (its callback runs), so nothing that waits for one is held up.
class TutorialSystem : public GameSystem {
public:
    // True while a scenario runs: with -1 for any, else only for that key.
    bool IsActive(int compareKey) const { return activeKey_ >= 0 && (compareKey < 0 || compareKey == activeKey_); }
    // True when the tutorial of that key was started or cleared before (this run: the saved list comes
    // with the scenarios).
    bool IsClearTuto(int key) const { return started_.count(key) != 0; }
    // A cleared tutorial is skipped unless forced; either way the callback runs at once.
    void StartTutorial(int key, std::function<void()> cb = {}, bool /*isForce*/ = false) {
        started_.insert(key);
        if (cb) {
            cb();
        }
    }
    // Empties the registry of tutorial targets (every game-type switch).
    void ClearRegisiter() {}
    // Ends a running tutorial and empties its waiting queue before a scene change.
    void ClearTutorialForSceneChange() { activeKey_ = -1; }

    // True while the running tutorial blocks touches.
    bool IsTouchLocked = false;

private:
    int activeKey_ = -1;
    std::set<int> started_;
};
