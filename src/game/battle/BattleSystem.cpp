/*
 * Stores the battle-view flag and, on leaving, looks up the Dungeon on the current stage to call
 * ShowDoor on it. Without a stage or a Dungeon only the flag changes.
 */
#include "game/battle/BattleSystem.h"

#include "game/root/ProjectUtility.h"
#include "game/world/FacilitySystem.h"
#include "game/world/Facility_Dungeon.h"
#include "game/world/InGameBaseStage.h"

void BattleSystem::SetBattleScene(bool isBattle) {
    IsBattleScene = isBattle;
    if (isBattle) {
        return;
    }
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    auto* dungeon = stage != nullptr
                        ? dynamic_cast<Facility_Dungeon*>(stage->GetFacility(FacilitySystem::FacilityType::Dungeon))
                        : nullptr;
    if (dungeon != nullptr) {
        dungeon->ShowDoor(false, false);
    }
}
