/*
 * Looks the chapter up through the game root on each call, so no copy goes stale.
 */
#include "game/world_ui/MissionSystem.h"

#include "game/data/UserDataSystem.h"
#include "game/root/GameRoot.h"

int MissionSystem::GetChapter() const {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr || root->UserData().CurMode == nullptr) {
        return 1;
    }
    return root->UserData().CurMode->StageData.Missiondata.Chapter.Value();
}
