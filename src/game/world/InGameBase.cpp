/*
 * Loads the mode's UI through the base, then starts the start-up queue.
 */
#include "game/world/InGameBase.h"

#include "game/root/GameRoot.h"
#include "game/world/InGameSystem.h"

void InGameBase::Load() {
    InGameMode::Load();
    if (GameRoot* root = GameRoot::Instance()) {
        root->InGameSystem().InitPopups();
    }
}
