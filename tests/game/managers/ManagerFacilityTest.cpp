#include "engine/base/Log.h"
#include "game/data/FacilityData.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/root/ProjectUtility.h"
#include "game/world/rules/FacilitySystem.h"

#include "game/managers/ManagerTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

using managertest::ManagerFixture;
using Stat = ManagerSystem::E_PROMOTE_STAT;
using Entry = ManagerSystem::SkillEntry;

constexpr int kQuarry = 6;

class ManagerFacilityTest : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        // One quarry value of 1000 a cycle.
        UseTable("Facility_Upgrade", "_idx,_rank,_level_count,_gain_currency_value\n6,1,5,1000|1000|1000|1000|1000\n");
    }
    // A manager of one grade whose level and promotion add m and p percent, and the bonus it makes.
    int Bonus(int m, int p) {
        UseManagers("_idx,_grade,_facility_matching,_promote_stat_up\n1,1,6," + std::to_string(p) + "|0|0\n",
                    "_grade,_level,_currency_mutiple_value\n1,1," + std::to_string(m) + "\n");
        Own(1, 1, 1);
        return Managers().GetCurrencyMultipleValue(1, -1, -1);
    }
};

TEST_F(ManagerFacilityTest, LevelAndPromotionBonusesMultiplyAndTruncate) {
    struct Case {
        int m, p, bonus;
    };
    const Case cases[] = {
        {0, 0, 0}, {50, 20, 80}, {10, 5, 15}, {-100, 50, -100}, {2000000000, 100, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.m) + " and " + std::to_string(c.p));
        EXPECT_EQ(Bonus(c.m, c.p), c.bonus);
    }
    // No row for the level: no bonus; the preview of a level and a promotion reads their rows.
    EXPECT_EQ(Bonus(40, 10), 54);
    EXPECT_EQ(Managers().GetCurrencyMultipleValue(1, 2, -1), 0);
    EXPECT_EQ(Managers().GetCurrencyMultipleValue(1, 1, 3), 82);
    EXPECT_EQ(Managers().GetPromoteStatUp(1, Stat::CURRENCY, 2), 20);
    EXPECT_EQ(Managers().GetPromoteStatUp(1, Stat::HP, 2), 0);
    EXPECT_EQ(Managers().GetPromoteStatUp(99, Stat::CURRENCY, 2), 0);
}

TEST_F(ManagerFacilityTest, IncomeWithAndWithoutAManager) {
    FacilityData& quarry = Open(kQuarry, 1, 1, 1);
    EXPECT_EQ(Facilities().GetFacilityCurrencyValue(kQuarry), 1000);
    EXPECT_EQ(Bonus(50, 20), 80);
    quarry.Manageridx.SetValue(1);
    EXPECT_EQ(Facilities().GetFacilityCurrencyValue(kQuarry), 1800);
    EXPECT_TRUE(Managers().IsEquipManager(1));
    EXPECT_TRUE(Managers().CanEquipManager(kQuarry));
    EXPECT_EQ(Managers().GetEquipableFacilityManagers(kQuarry), (std::vector<int>{1}));
    EXPECT_FALSE(Managers().IsEmptyManager());
    EXPECT_EQ(Managers().GetOwnedManagers(), (std::vector<int>{1}));
    // The assignment replaces the facility's manager; 0 clears it.
    Managers().EquipManager(kQuarry, 0);
    EXPECT_EQ(quarry.Manageridx.Value(), 0);
    EXPECT_EQ(Facilities().GetFacilityCurrencyValue(kQuarry), 1000);
    EXPECT_FALSE(Managers().IsEquipManager(1));
    Managers().EquipManager(kQuarry, 1);
    EXPECT_EQ(quarry.Manageridx.Value(), 1);
    // A closed facility's manager does not count as working.
    quarry.Isopen.SetValue(false);
    EXPECT_FALSE(Managers().IsEquipManager(1));
    // No record, nothing happens.
    Managers().EquipManager(999, 1);
}

class ManagerSkillTest : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        // Manager 1: skill 10 with steps 1, 20, 40 (three levels), skill 11 with steps 0, 10, and an empty slot;
        // manager 2: skill 12 stops at its second step; manager 3 names a skill without a row.
        UseManagers(
            "_idx,_grade,_facility_matching,_skill,_skill_1_level_step,_skill_2_level_step,_skill_3_level_step\n"
            "1,1,3,10|11|0,1|20|40,0|10,5\n"
            "2,3,3,12|13,1|20|-1,1\n"
            "3,1,3,77,1,,\n",
            "_grade,_level\n1,1\n");
        UseTable("Manager_Skill_Info", "_idx,_signature_bool,_skill_max_lv,_value,_value_2,_percent,_apply_time\n"
                                       "10,0,3,1.5|2.0,,20|25|30,2|-1\n"
                                       "11,0,2,,,,\n"
                                       "12,0,3,,,,\n"
                                       "13,1,1,-1,,,\n");
        UseTable("Enemy_Info", "_idx,_skill\n101,10|0|13\n");
    }
};

TEST_F(ManagerSkillTest, SkillLevelsFollowTheManagerLevelAlongTheSteps) {
    struct Case {
        int level;
        int slot0, slot1, slot2;
        int next10;
    };
    const Case cases[] = {
        {0, 0, 1, 0, 20}, {1, 1, 1, 0, 20}, {19, 1, 2, 1, 20}, {20, 2, 2, 1, 40}, {25, 2, 2, 1, 40}, {40, 3, 2, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Own(1, c.level);
        EXPECT_EQ(Managers().GetManagerSkillLevel(1, 0), c.slot0);
        EXPECT_EQ(Managers().GetManagerSkillLevel(1, 1), c.slot1);
        EXPECT_EQ(Managers().GetManagerSkillLevel(1, 2), c.slot2);
        EXPECT_EQ(Managers().GetRequiredManagerLevelForSkill(1, 10), c.next10);
    }
    EXPECT_EQ(Managers().GetManagerSkillLevel(1, 3), 0);
    // Skill 11 reaches its top level at 10.
    Own(1, 10);
    EXPECT_EQ(Managers().GetRequiredManagerLevelForSkill(1, 11), -1);
    // A step list ended by -1.
    Own(2, 30);
    EXPECT_EQ(Managers().GetManagerSkillLevel(2, 0), 2);
    EXPECT_EQ(Managers().GetRequiredManagerLevelForSkill(2, 12), -1);
    EXPECT_EQ(Managers().GetRequiredManagerLevelForSkill(2, 99), -1);
}

TEST_F(ManagerSkillTest, BattleEntriesLeaveOutLockedAndEmptySlots) {
    Own(1, 5);
    EXPECT_EQ(Managers().GetBattleSkillEntries(1), (std::vector<Entry>{{10, 1}, {11, 1}}));
    Own(1, 0);
    EXPECT_EQ(Managers().GetBattleSkillEntries(1), (std::vector<Entry>{{11, 1}}));
    // Enemy skills always have level 1.
    EXPECT_EQ(Managers().GetEnemyBattleSkillEntries(101), (std::vector<Entry>{{10, 1}, {13, 1}}));
    EXPECT_TRUE(Managers().GetEnemyBattleSkillEntries(999).empty());
    EXPECT_EQ(Managers().GetManagerSkillSlot(1, 11), 1);
    EXPECT_EQ(Managers().GetManagerSkillSlot(1, 0), -1);
    EXPECT_EQ(Managers().GetManagerSkillSlot(1, 12), -1);
    ASSERT_NE(Managers().GetManagerSignatureSkillInfo(2), nullptr);
    EXPECT_EQ(Managers().GetManagerSignatureSkillInfo(2)->_idx, 13);
    EXPECT_EQ(Managers().GetManagerSignatureSkillInfo(1), nullptr);
    EXPECT_EQ(Managers().GetSkillInfo(0), nullptr);
}

// A per-level list read at the level: 0 below level 1, the last entry past the end, 0 for a negative entry.
TEST_F(ManagerSkillTest, PerLevelReadsAtZeroWithinAndPastTheList) {
    const Manager_Skill_InfoData* skill = Managers().GetSkillInfo(10);
    ASSERT_NE(skill, nullptr);
    struct Case {
        int level;
        float value, percent;
        int turns;
    };
    const Case cases[] = {{0, 0.f, 0.f, 0}, {1, 1.5f, 20.f, 2}, {2, 2.f, 25.f, 0}, {9, 2.f, 30.f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_FLOAT_EQ(ManagerSystem::GetSkillValue(skill, c.level), c.value);
        EXPECT_FLOAT_EQ(ManagerSystem::GetSkillPercent(skill, c.level), c.percent);
        EXPECT_FLOAT_EQ(ManagerSystem::GetSkillProcChance(skill, c.level), c.percent);
        EXPECT_EQ(ManagerSystem::GetSkillApplyTurn(skill, c.level), c.turns);
        EXPECT_FLOAT_EQ(ManagerSystem::GetSkillValue2(skill, c.level), 0.f);
        EXPECT_EQ(ManagerSystem::GetSkillApplyTurn2(skill, c.level), 0);
    }
    EXPECT_FLOAT_EQ(ManagerSystem::GetSkillValue(Managers().GetSkillInfo(13), 1), 0.f);
    EXPECT_FLOAT_EQ(ManagerSystem::GetSkillValue(nullptr, 1), 0.f);
}

// Skill texts are patterns from the data: a broken one yields its text and a log line, never a throw.
TEST_F(ManagerSkillTest, ABrokenSkillTextIsShownAsItStands) {
    UseTable("Localize", "_idx,_ko,_en,_ja,_es,_ru,_vi\nstr_bad,{0,{0 and {9},{0,{0,{0,{0\n");
    UseTable("Manager_Skill_Info", "_idx,_skill_max_lv,_value,_desc,_desc_short\n10,3,1.5,str_bad,str_bad\n");
    eng::ScopedLogCapture log;
    std::string text;
    EXPECT_NO_THROW(text = ProjectUtility::GetSkillDesc(10, 1, false));
    EXPECT_FALSE(text.empty());
}

} // namespace

namespace {

// The shipped roster: manager 1 carries skill 1 (guard) in its first slot, whose steps are manager levels
// 1, 4, 8, 10 and 12 (the grade's top).
class ShippedSkillGrowthTest : public ManagerFixture {};

TEST_F(ShippedSkillGrowthTest, TheFirstSlotGrowsAtEachOfItsFiveSteps) {
    const Manager_Skill_InfoData* guard = Managers().GetSkillInfo(1);
    ASSERT_NE(guard, nullptr);
    ASSERT_EQ(Managers().GetManagerSkillSlot(1, 1), 0);
    struct Case {
        int managerLevel;
        int skillLevel;
        int nextAt;
        float value;
    };
    // Both sides of every boundary.
    const Case cases[] = {{1, 1, 4, 15.f},  {3, 1, 4, 15.f},   {4, 2, 8, 20.f},   {7, 2, 8, 20.f},  {8, 3, 10, 25.f},
                          {9, 3, 10, 25.f}, {10, 4, 12, 30.f}, {11, 4, 12, 30.f}, {12, 5, -1, 35.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("manager level " + std::to_string(c.managerLevel));
        Own(1, c.managerLevel);
        const int level = Managers().GetManagerSkillLevel(1, 0);
        EXPECT_EQ(level, c.skillLevel);
        EXPECT_EQ(Managers().GetRequiredManagerLevelForSkill(1, 1), c.nextAt);
        EXPECT_FLOAT_EQ(ManagerSystem::GetSkillValue(guard, level), c.value);
    }
}

// Every slot of every shipped manager reaches the fifth level of its skill by the grade's top level, one level
// per step, and every level reads a value of its own.
TEST_F(ShippedSkillGrowthTest, EverySlotReachesItsFifthLevelAtTheTop) {
    const Table<Manager_InfoData>* managers = Tables::Instance()->GetTable<Manager_InfoData>();
    const Table<Manager_UpgradeData>* levels = Tables::Instance()->GetTable<Manager_UpgradeData>();
    ASSERT_NE(managers, nullptr);
    ASSERT_NE(levels, nullptr);
    for (const Manager_InfoData& row : managers->mDataList) {
        int top = 0;
        for (const Manager_UpgradeData& level : levels->mDataList) {
            if (level._grade == row._grade) {
                top = std::max(top, level._level);
            }
        }
        for (size_t slot = 0; slot < row._skill.size(); ++slot) {
            const Manager_Skill_InfoData* skill = Managers().GetSkillInfo(row._skill[slot]);
            ASSERT_NE(skill, nullptr) << "manager " << row._idx << " slot " << slot;
            EXPECT_EQ(skill->_skill_max_lv, 5) << "skill " << skill->_idx;
            int previous = 0;
            for (int level = 1; level <= top; ++level) {
                Own(row._idx, level);
                const int now = Managers().GetManagerSkillLevel(row._idx, static_cast<int>(slot));
                EXPECT_TRUE(now == previous || now == previous + 1)
                    << "manager " << row._idx << " slot " << slot << " at level " << level;
                previous = now;
            }
            EXPECT_EQ(previous, 5) << "manager " << row._idx << " slot " << slot << " at level " << top;
        }
    }
}

// The skill table offers a wide choice, each skill with five levels of its own values.
TEST_F(ShippedSkillGrowthTest, TheTableHoldsTwentySkillsOfFiveLevels) {
    const Table<Manager_Skill_InfoData>* skills = Tables::Instance()->GetTable<Manager_Skill_InfoData>();
    ASSERT_NE(skills, nullptr);
    EXPECT_GE(skills->mDataList.size(), 20u);
    for (const Manager_Skill_InfoData& skill : skills->mDataList) {
        EXPECT_EQ(skill._skill_max_lv, 5) << "skill " << skill._idx;
        EXPECT_EQ(skill._value.size(), 5u) << "skill " << skill._idx;
        EXPECT_EQ(skill._percent.size(), 5u) << "skill " << skill._idx;
        EXPECT_EQ(skill._apply_time.size(), 5u) << "skill " << skill._idx;
    }
}

} // namespace
