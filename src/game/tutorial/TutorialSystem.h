#pragma once

#include "game/root/GameSystem.h"

#include <functional>

// Tutorial scenarios. None is written yet, so no tutorial ever runs: a tutorial that is asked for ends at
// once (its callback runs), so nothing that waits for one is held up. Which tutorials were completed is kept
// in the save.
class TutorialSystem : public GameSystem {
public:
    // True while a scenario runs: with -1 for any, else only for that key.
    bool IsActive(int compareKey) const { return activeKey_ >= 0 && (compareKey < 0 || compareKey == activeKey_); }
    // True when the tutorial of that key was completed (recorded in the save).
    bool IsClearTuto(int key) const;
    // Records the tutorial as completed; a second record changes nothing.
    void TutoClear(int key);
    virtual void StartTutorial(int /*key*/, std::function<void()> cb = {}, bool /*isForce*/ = false) {
        if (cb) {
            cb();
        }
    }
    // Unless it is completed, queues the tutorial as the pending screen action "Tutorial_{key}": it starts
    // once popups may open, if isValid still holds then.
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
    int activeKey_ = -1;
};
