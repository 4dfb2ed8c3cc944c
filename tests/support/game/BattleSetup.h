#pragma once

#include "game/battle/rules/BattleSystem.h"
#include "game/data/FacilityData.h"
#include "game/framework/UISystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/world/rules/FacilitySystem.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

namespace gametest {

// Where every battle test starts: the game booted into the idle world, its loading cover gone and the
// start-up popups closed, with the Dungeon built (rank 1) so the battle area and its screens can open.
inline ::testing::AssertionResult BootWithTheDungeonBuilt(GameHarness& game) {
    if (!game.Boot()) {
        return ::testing::AssertionFailure() << "the game did not boot";
    }
    const bool covered = game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf();
    });
    if (!covered) {
        return ::testing::AssertionFailure() << "the idle world never showed from under the loading cover";
    }
    for (int i = 0; i < 10 && game.Root().UISystem().GetOpenPopupCount() > 0; ++i) {
        game.Root().UISystem().ClosePopupAll();
        game.StepSeconds(1);
    }
    FacilityData* dungeon = game.Root().FacilitySystem().GetFacilityData(BattleSystem::kDungeonFacility);
    if (dungeon == nullptr) {
        return ::testing::AssertionFailure() << "the stage has no Dungeon";
    }
    dungeon->Isopen.SetValue(true);
    dungeon->Rank = 1;
    return ::testing::AssertionSuccess();
}

} // namespace gametest
