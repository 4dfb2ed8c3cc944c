#pragma once

#include "game/root/GameSystem.h"

#include <functional>
#include <set>

// Tutorial scenarios. None is written yet, so no tutorial ever runs: a tutorial that is asked for ends at
// once (its callback runs), so nothing that waits for one is held up. A tutorial counts as cleared once it was
// started in this run (the scenarios are not written, so that is not saved) or recorded as completed in the
// save.
class TutorialSystem : public GameSystem {
public:
    // True while a scenario runs: with -1 for any, else only for that key.
    virtual bool IsActive(int compareKey) const {
        return activeKey_ >= 0 && (compareKey < 0 || compareKey == activeKey_);
    }
    // True when the tutorial of that key was started in this run or recorded as completed.
    bool IsClearTuto(int key) const;
    // Records the tutorial as completed in the save; a second record changes nothing.
    void TutoClear(int key);
    // A cleared tutorial is skipped unless forced; either way the callback runs at once.
    virtual void StartTutorial(int key, std::function<void()> cb = {}, bool /*isForce*/ = false) {
        started_.insert(key);
        if (cb) {
            cb();
        }
    }
    // Unless it is cleared, queues the tutorial as the pending screen action "Tutorial_{key}": it starts once
    // popups may open, if isValid still holds then.
    virtual void StartTutorialReady(int key, std::function<bool()> isValid);
    // Empties the registry of tutorial targets (every game-type switch).
    void ClearRegisiter() {}
    // Ends a running tutorial and empties its waiting queue before a scene change.
    void ClearTutorialForSceneChange() { activeKey_ = -1; }

    // True while the running tutorial blocks touches.
    bool IsTouchLocked = false;
    // True while a tutorial runs.
    bool IsTuto = false;

private:
    bool IsSavedClear(int key) const;

    int activeKey_ = -1;
    std::set<int> started_;
};
