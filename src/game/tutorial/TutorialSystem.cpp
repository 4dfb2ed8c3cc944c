/*
 * Answers whether a tutorial counts as cleared from two sources, the keys started in this run and
 * the save's list of key texts. TutoClear adds to that list, and StartTutorialReady hands the
 * start to the UI's pending actions. Without a GameRoot the save counts as empty and requests do
 * nothing.
 */
#include "game/tutorial/TutorialSystem.h"

#include "engine/core/BindToLife.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"

#include <algorithm>
#include <string>
#include <utility>

bool TutorialSystem::IsClearTuto(int key) const {
    return started_.count(key) != 0 || IsSavedClear(key);
}

bool TutorialSystem::IsSavedClear(int key) const {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return false;
    }
    const std::vector<std::string>& done = root->UserData().Tutorial;
    return std::find(done.begin(), done.end(), std::to_string(key)) != done.end();
}

void TutorialSystem::TutoClear(int key) {
    GameRoot* root = GameRoot::Instance();
    // Tests the save alone, not IsClearTuto: a tutorial merely started in this run must still be
    // recorded.
    if (root == nullptr || IsSavedClear(key)) {
        return;
    }
    root->UserData().Tutorial.push_back(std::to_string(key));
}

void TutorialSystem::StartTutorialReady(int key, std::function<bool()> isValid) {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr || IsClearTuto(key)) {
        return;
    }
    root->UISystem().OpenUIReady("Tutorial_" + std::to_string(key),
                                 eng::BindToLife(*this, [this, key, isValid = std::move(isValid)] {
                                     // An empty isValid means no condition, so the tutorial
                                     // starts.
                                     if (!isValid || isValid()) {
                                         StartTutorial(key);
                                     }
                                 }));
}
