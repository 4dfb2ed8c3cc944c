// The worst skipped battle (five a side, three skills each, a standoff to turn 49) and one animated frame with
// ten fighters, their bars and twenty projectiles.
#include "engine/assets/AssetService.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/stage/BattleManager.h"
#include "game/data/ManagerData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/ui_common/EffectSystem.h"

#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr const char* kSkills =
    "_idx,_signature_bool,_skill_type,_skill_type_2,_atk_type,_target_type,_target_type_2,_skill_max_lv,_apply_time,"
    "_apply_time_2,_percent,_value,_value_2,_name,_desc,_desc_short,_icon,_sound,_sound_signiture\n"
    // Battle start: a crit-rate buff on all allies; attack wave: a heal over time and a small hit at all enemies.
    "1,0,7,0,1,5,0,1,-1,,100,10,,n,d,s,,,\n"
    "2,0,1,0,2,3,0,1,1,,0,5,,n,d,s,,,\n"
    "3,0,3,0,2,2,0,1,-1,,0,1,,n,d,s,,,\n";

// A game root over the shipped tables with a battle engine of its own: five managers and five enemies that
// cannot hurt each other much, each with three skills.
class BattleRig : public benchsupport::GameRig {
public:
    BattleRig() : GameRig({.name = "battle"}) {
        if (!ok) {
            return;
        }
        Tables& tables = *Tables::Instance();
        tables.LoadTableText("Manager_Skill_Info", kSkills, "bench");
        std::string info = "_idx,_grade,_type,_skill,_skill_1_level_step,_skill_2_level_step,_skill_3_level_step\n";
        std::string enemies = "_idx,_grade,_type,_skill,_prefab\n";
        for (int i = 1; i <= 5; ++i) {
            info += std::to_string(i) + ",1," + std::to_string(1 + i % 3) + ",1|2|3,1,1,1\n";
            enemies +=
                std::to_string(i) + ",1," + std::to_string(1 + i % 3) + ",1|2|3,Enemy_" + std::to_string(i) + "\n";
        }
        tables.LoadTableText("Manager_Info", info, "bench");
        tables.LoadTableText("Enemy_Info", enemies, "bench");
        tables.LoadTableText(
            "Stage_Info",
            "_idx,_enemy_idx,_enemy_hp,_enemy_atk,_stage_reward_type,_stage_reward_idx,"
            "_stage_reward_value\n1,1|2|3|4|5,9000000|9000000|9000000|9000000|9000000,1|1|1|1|1,1,15,1\n",
            "bench");
        root->InitGameSystem();
        for (int i = 1; i <= 5; ++i) {
            root->ManagerSystem().GetManagerData(i)->Level = 1;
        }
        root->UserData().CurMode->StageData.Battledata.Battledeck = {1, 2, 3, 4, 5};
        battle = eng::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
        battle->Init();
        ok = battle->list_ManagerChar.size() == 5 && battle->list_EnemyChar.size() == 5;
    }

    BattleManager* battle = nullptr;
};

// The whole rule work of a skipped standoff: set-up, 49 turns of skill waves and attacks, the outcome.
// Budget: median under 2 ms.
void BM_SkippedStandoffBattle(benchmark::State& state) {
    BattleRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables, no save or no line-up");
        return;
    }
    eng::RandomSource seeded(99);
    eng::Random::SetSource(&seeded);
    for (auto _ : state) {
        rig.battle->SyncBattleChar();
        rig.battle->SetStageEnemy();
        rig.battle->isBattleSkipMode = true;
        rig.battle->battleTurn = 1;
        rig.battle->RunSkillWaveSync(BattleManager::CastType::BATTLE_START, false);
        bool victory = false;
        while (rig.battle->battleTurn < BattleManager::BattleTurnMax) {
            if (!rig.battle->BeginTurnCombat(victory)) {
                break;
            }
            rig.battle->RunSignatureSkillSync();
            rig.battle->RunSkillWaveSync(BattleManager::CastType::ON_ATTACK, true);
            if (!rig.battle->ContinueTurnCombatAfterSkill(0, 0, victory)) {
                break;
            }
            rig.battle->SetBuffMinTurn();
            ++rig.battle->battleTurn;
        }
        benchmark::DoNotOptimize(victory);
        rig.battle->isBattleSkipMode = false;
    }
    state.counters["turns"] = rig.battle->battleTurn;
    eng::Random::SetSource(nullptr);
}
BENCHMARK(BM_SkippedStandoffBattle)->Unit(benchmark::kMillisecond);

// One animated frame of the battle's game logic: ten fighters with their bars and buffs updating, and twenty
// projectiles in flight. Budget: under 1 ms.
void BM_AnimatedBattleFrame(benchmark::State& state) {
    BattleRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables, no save or no line-up");
        return;
    }
    EffectSystem& effects = rig.root->EffectSystem();
    rig.battle->StartBattle();
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (frame++ % 30 == 0) {
            for (int i = 0; i < 20; ++i) {
                effects.ShowBattleRifleEffect({500.f - 2.f, -100.f + i * 0.1f, 0.f}, {502.f, -100.f, 0.f}, 0.5f, 0.8f,
                                              1.f);
            }
        }
        state.ResumeTiming();
        rig.engine.Step(1.0 / 60.0);
    }
    rig.battle->StopBattle();
}
BENCHMARK(BM_AnimatedBattleFrame)->Unit(benchmark::kMicrosecond);

} // namespace
