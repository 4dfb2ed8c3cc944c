#include "game/battle/stage/BattleBalance.h"

#include "engine/base/Random.h"
#include "engine/base/RandomSource.h"
#include "game/battle/stage/BattleManager.h"
#include "game/data/BattleData.h"
#include "game/data/ManagerData.h"
#include "game/data/UserDataSystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/root/GameRoot.h"

#include <algorithm>
#include <map>

BattleBalance::Deck BattleBalance::ChapterDeck(int chapter) {
    // Grade 1 starters first; the recruit box brings grade 2 from chapter 2, grade 3 from chapter 4 and the
    // chapter rewards the legend by the last chapter. Levels follow the cards a chapter pays out.
    switch (std::clamp(chapter, 1, 6)) {
    case 1:
        return {{1, 2, 7, 8, 9}, 3, 0};
    case 2:
        return {{1, 2, 3, 4, 7}, 5, 1};
    case 3:
        return {{3, 4, 11, 12, 13}, 7, 2};
    case 4:
        return {{5, 6, 11, 12, 13}, 9, 3};
    case 5:
        return {{5, 6, 14, 15, 3}, 11, 4};
    default:
        return {{16, 5, 6, 14, 15}, 12, 5};
    }
}

BattleBalance::StageResult BattleBalance::PlayStage(GameRoot& root, BattleManager& battle, int stage, const Deck& deck,
                                                    int seeds) {
    StageResult result;
    result.stage = stage;
    if (root.UserData().CurMode == nullptr) {
        return result;
    }
    BattleData& record = root.UserData().CurMode->StageData.Battledata;
    ManagerSystem& managers = root.ManagerSystem();
    const BattleData savedRecord = record;
    std::map<int, ManagerData> savedManagers;
    for (int idx : deck.managers) {
        if (ManagerData* data = managers.GetManagerData(idx)) {
            savedManagers.emplace(idx, *data);
        }
    }
    for (int idx : deck.managers) {
        if (ManagerData* data = managers.GetManagerData(idx)) {
            data->Level = deck.level;
            data->Promote = deck.promote;
        }
    }
    record.Stage = stage;
    record.Battledeck = deck.managers;

    eng::RandomSource& before = eng::Random::Source();
    for (int seed = 1; seed <= seeds; ++seed) {
        eng::RandomSource source(static_cast<std::uint32_t>(seed));
        eng::Random::SetSource(&source);
        battle.Init();
        battle.StartBattle();
        // A skipped battle resolves within the call; only its closing pause and the result popup are left,
        // and stopping here keeps the stage from being cleared.
        battle.RequestBattleSkip();
        ++result.battles;
        if (!BattleManager::AnyAlive(battle.list_EnemyChar) && BattleManager::AnyAlive(battle.list_ManagerChar)) {
            ++result.wins;
        }
        result.longestTurn = std::max(result.longestTurn, battle.GetBattleTurn());
        battle.StopBattle();
    }
    eng::Random::SetSource(&before);

    record = savedRecord;
    for (const auto& [idx, data] : savedManagers) {
        if (ManagerData* now = managers.GetManagerData(idx)) {
            *now = data;
        }
    }
    return result;
}
