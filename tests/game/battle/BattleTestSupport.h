#pragma once

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/stage/BattleManager.h"
#include "game/data/BattleData.h"
#include "game/data/ManagerData.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/world/WorldTestSupport.h"
#include "support/engine/ScriptedRandomSource.h"

#include <ostream>
#include <string>
#include <vector>

// Readable failures: one step as "turn 3: M1 -> E2 20 crit".
inline void PrintTo(const BattleStepRecord& r, std::ostream* os) {
    *os << "turn " << r.turn << ": " << (r.actorIsEnemy ? "E" : "M") << r.actorIdx << " -> "
        << (r.targetIsEnemy ? "E" : "M") << r.targetIdx << " " << r.damage.ToString() << (r.isCritical ? " crit" : "")
        << (r.isEvasion ? " miss" : "") << (r.targetDied ? " dies" : "");
}

namespace battletest {

// One enemy of a test stage.
struct Foe {
    int idx;
    int hp;
    int atk;
};

// The idle world's fixture with a battle engine of its own (no Dungeon: the engine is driven directly), small
// tables a test writes, and a random source the test scripts or seeds.
class BattleFixture : public worldtest::WorldFixture {
public:
    void SetUp() override {
        WorldFixture::SetUp();
        eng::Random::SetSource(&random);
        // No chance rolls unless a test asks for them.
        UseTable("Manager_Ability", "_type,_critical_chance,_evasion_chance\n1,0,0\n2,0,0\n3,0,0\n");
        UseTable("Manager_Skill_Info", kSkillHeader);
        UseTable("Enemy_Info", "_idx,_grade,_type,_skill,_prefab\n");
        engineObject = eng::GameObject::Create("BattleManager");
        battle = engineObject->AddComponent<BattleManager>();
        battle->cb_StepResolved = [this](const BattleStepRecord& r) { steps.push_back(r); };
    }
    void TearDown() override {
        eng::Random::SetSource(nullptr);
        WorldFixture::TearDown();
    }

    static constexpr const char* kSkillHeader =
        "_idx,_signature_bool,_skill_type,_skill_type_2,_atk_type,_target_type,_target_type_2,_skill_max_lv,"
        "_apply_time,_apply_time_2,_percent,_value,_value_2,_name,_desc,_desc_short,_icon,_sound,_sound_signiture\n";

    BattleSystem& Battles() { return root->BattleSystem(); }
    BattleData& Record() { return Stage().Battledata; }
    ManagerSystem& Managers() { return root->ManagerSystem(); }

    void Frames(int count, double dt = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(dt);
            engine.Step(dt);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Managers: rows "idx,grade,type,skills" with the level table of the shipped data.
    void UseManagers(const std::vector<std::string>& rows) {
        std::string csv = "_idx,_name,_comment,_grade,_type,_facility_matching,_promote_hurdle_level,_promote_stat_up,"
                          "_promote_need_card_type,_promote_need_card_value,_promote_need_coin_value,_max_promote,"
                          "_skill,_skill_1_level_step,_skill_2_level_step,_skill_3_level_step\n";
        for (const std::string& r : rows) {
            csv += r + "\n";
        }
        UseTable("Manager_Info", csv);
    }
    // A manager row of grade 1, weapon 1, with its skills and every skill slot at level 1 from level 1.
    static std::string ManagerRow(int idx, const std::string& skills = "", int grade = 1) {
        return std::to_string(idx) + ",n,c," + std::to_string(grade) + ",1,3,3|5,5|8|8,1|1,2|4,50|120,3," + skills +
               ",1,1,1";
    }
    void UseSkills(const std::vector<std::string>& rows) {
        std::string csv = kSkillHeader;
        for (const std::string& r : rows) {
            csv += r + "\n";
        }
        UseTable("Manager_Skill_Info", csv);
    }
    void UseEnemies(const std::vector<std::string>& rows) {
        std::string csv = "_idx,_grade,_type,_skill,_prefab\n";
        for (const std::string& r : rows) {
            csv += r + "\n";
        }
        UseTable("Enemy_Info", csv);
    }
    // Stage rows: one per stage, enemies in slot order; every stage pays 10 LuckyCoin.
    void UseStages(const std::vector<std::vector<Foe>>& stages) {
        std::string csv = "_idx,_enemy_idx,_enemy_hp,_enemy_atk,_stage_reward_type,_stage_reward_idx,"
                          "_stage_reward_value\n";
        for (size_t s = 0; s < stages.size(); ++s) {
            std::string idx, hp, atk;
            for (const Foe& f : stages[s]) {
                idx += (idx.empty() ? "" : "|") + std::to_string(f.idx);
                hp += (hp.empty() ? "" : "|") + std::to_string(f.hp);
                atk += (atk.empty() ? "" : "|") + std::to_string(f.atk);
            }
            csv += std::to_string(s + 1) + "," + idx + "," + hp + "," + atk + ",1,15,10\n";
        }
        UseTable("Stage_Info", csv);
    }
    void Own(int idx, int level) {
        ManagerData* data = Managers().GetManagerData(idx);
        data->Level = level;
    }
    void Deck(std::vector<int> deck) { Record().Battledeck = std::move(deck); }

    // Places both line-ups as entering the battle area does.
    void Place() { battle->Init(); }
    InGameBattleChar* Manager(size_t i) { return battle->list_ManagerChar.at(i).Get(); }
    InGameBattleChar* Enemy(size_t i) { return battle->list_EnemyChar.at(i).Get(); }

    // Starts, skips at once and lets the finish run.
    void RunSkipped() {
        battle->StartBattle();
        battle->RequestBattleSkip();
        Seconds(1.5);
    }
    // Starts and plays frames until the battle is over.
    bool RunAnimated(double maxSeconds = 600.0) {
        battle->StartBattle();
        for (int i = 0; i < static_cast<int>(maxSeconds * 60.0) && battle->isBattleStart; ++i) {
            Frames(1);
        }
        return !battle->isBattleStart;
    }
    int LastTurn() const {
        int turn = 0;
        for (const BattleStepRecord& r : steps) {
            turn = std::max(turn, r.turn);
        }
        return turn;
    }
    int EventCount(const std::string& name) const {
        int count = 0;
        for (const auto& e : analytics.events) {
            count += e.name == name ? 1 : 0;
        }
        return count;
    }

    enginetest::ScriptedRandomSource random;
    eng::GameObject* engineObject = nullptr;
    BattleManager* battle = nullptr;
    std::vector<BattleStepRecord> steps;
};

} // namespace battletest
