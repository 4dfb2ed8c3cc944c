#pragma once

#include "engine/assets/AssetService.h"
#include "engine/base/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/data/SniperData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/root/TimerSystem.h"
#include "game/sniper/rules/SniperPassSystem.h"
#include "game/sniper/rules/SniperSystem.h"
#include "sdk/PlatformServices.h"
#include "support/game/RecordingAnalyticsSink.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace snipertest {

using CID = ConfigEnums::CurrencyID;

// The sniper settings of the fixture: 5 tickets at 10 minutes each, three ad refills with a 30-minute
// cool-down, refills for 5 gems more each, nodes for 10 gems, three keys a visit, three ad keys coming back
// every 10 minutes, key refills for 10 gems more each up to 30.
inline constexpr const char* kDefine = "sniper_entry_currency_max,5,1\n"
                                       "sniper_entry_currency_cooltime,600,1\n"
                                       "sniper_entry_add_ads_max,3,1\n"
                                       "sniper_entry_add_ads_cooltime,1800,1\n"
                                       "sniper_entry_add_dia_value,5,1\n"
                                       "sniper_node_dia_open_vaule,10,1\n"
                                       "sniper_reward_base_open_value,3,1\n"
                                       "sniper_reward_add_ads_open_value,3,1\n"
                                       "sniper_reward_add_ads_open_cooltime,600,1\n"
                                       "sniper_reward_add_dia_open_value,10,1\n"
                                       "sniper_reward_add_dia_open_max_value,30,1\n";

// Twelve stages: bonus stages 3 and 5, a boss with gems at 5 and 10, stage 4 with a value list longer than its
// index list, stage 11 with no points at all; a few templates that name their background chapter.
inline constexpr const char* kStages =
    "_idx,_enemy_value,_enemy_area,_enemy_atk,_enemy_hp,_enemy_accuracy,_bonus_bool,_stage_reward_type,"
    "_stage_reward_idx,_stage_reward_value,_hostage_reduced_reward,_prefab\n"
    "1,2|0,1|2,5|10,40|200,50,0,1|1,26|27,30|10,20,Stage_Sniper_01_1\n"
    "2,2|0,1|2,5|10,40|200,50,0,1|1,26|27,30|10,20,\n"
    "3,3|0,1|2|3,6|12,50|250,55,1,1|1,26|27,35|12,20,\n"
    "4,3|0,1|2|3,6|12,50|250,55,0,1|1|1,26|27,40|14|999,20,Stage_Sniper_x_1\n"
    "5,3|1,1|2|3,7|30,60|600,60,1,1|1|1,27|26|1,16|45|20,20,Stage_Sniper_99999999999_2\n"
    "6,4|0,1|2|3,8|16,70|350,60,0,1|1,26|27,50|18,20,Sniper_3\n"
    "7,4|0,1|2|3,8|16,70|350,60,0,1|1,26|27,55|20,20,Stage_Sniper_04_1\n"
    "8,4|0,1|2|3,8|16,70|350,60,0,1|1,26|27,60|22,20,_\n"
    "9,4|0,1|2|3,8|16,70|350,60,0,1|1,26|27,65|24,20,Stage_Sniper_+3_4\n"
    "10,5|1,1|2|3|4,9|40,80|800,65,1,1|1|1,26|27|1,70|26|30,20,\n"
    "11,5|0,1|2|3|4,9|18,80|400,65,0,1,27,28,20,\n"
    "12,5|0,1|2|3|4,9|18,80|400,65,0,1|1,26|27,80|30,20,\n";

// RARE 1 → 2 → 3 by maximum level (3 also for 100 gems), 4 without an upgrade row, 5 with a negative price;
// EPIC 101 and 102 by parts, 107 the pass weapon.
inline constexpr const char* kWeapons =
    "_idx,_grade,_ability_power,_ability_joom_speed,_ability_bullet_count,_ability_hp,_open_need_gun_idx,"
    "_open_need_gem,_name,_desc,_image\n"
    "1,1,20,1,3,0,0,0,str_sniper_weapon_name_1,str_sniper_weapon_desc_1,Sniper_Gun_1\n"
    "2,1,30,1.1,4,10,1,0,str_sniper_weapon_name_2,str_sniper_weapon_desc_2,Sniper_Gun_2\n"
    "3,1,45,1.2,0,20,2,100,str_sniper_weapon_name_3,str_sniper_weapon_desc_3,Sniper_Gun_3\n"
    "4,1,50,1,4,0,0,0,str_sniper_weapon_name_4,str_sniper_weapon_desc_4,Sniper_Gun_4\n"
    "5,1,60,1,4,0,4,0,str_sniper_weapon_name_5,str_sniper_weapon_desc_5,Sniper_Gun_5\n"
    "101,2,100,1.5,5,50,0,0,str_sniper_weapon_name_101,str_sniper_weapon_desc_101,Sniper_Gun_101\n"
    "102,2,150,1.6,6,60,0,0,str_sniper_weapon_name_102,str_sniper_weapon_desc_102,Sniper_Gun_102\n"
    "107,2,170,1.8,6,70,0,0,str_sniper_weapon_name_107,str_sniper_weapon_desc_107,Sniper_Gun_107\n";

inline constexpr const char* kUpgrades =
    "_idx,_max_level,_ability_power_up,_ability_joom_speed_up,_ability_hp_up,_cost_base,_cost_multiply_factor\n"
    "1,3,5,0.1,2,100,1.5\n"
    "2,5,6,0.1,3,150,1.5\n"
    "3,10,7,0.1,4,200,1.2\n"
    "5,5,1,0,0,-100,1\n"
    "101,10,10,0.1,5,300,1.2\n"
    "102,10,10,0.1,5,300,1.2\n"
    "107,10,10,0.1,5,300,1.2\n";

// Listed out of order: a grade's stats go by index.
inline constexpr const char* kAbilityMax = "_idx,_grade,_min,_max,_total_cost\n"
                                           "2,1,1,2,0\n1,1,20,100,0\n3,1,3,5,0\n4,1,0,50,0\n"
                                           "5,2,100,300,0\n6,2,1.5,2.5,0\n7,2,5,6,0\n8,2,50,150,0\n";

// Power 2.5 then 1 more, headshot +10 %, reload 1.5 s (from stage 3) and 2 s, facility +2.5 %, facility cost
// 3.5 % for no points, and a dodge of 150 % from stage 12.
inline constexpr const char* kNodes = "_idx,_stat_type,_stat_value,_cost_value,_unlock_stage_idx\n"
                                      "1,1,2.5,10,0\n"
                                      "2,1,1,10,0\n"
                                      "3,4,10,20,0\n"
                                      "4,5,1.5,20,3\n"
                                      "5,5,2,30,0\n"
                                      "6,6,2.5,40,0\n"
                                      "7,7,3.5,0,0\n"
                                      "8,3,150,10,12\n";

inline constexpr const char* kBoxes = "_idx,_currency_id,_drop_value,_multiple_constant\n"
                                      "1,26,10,1\n2,27,5,1\n3,26,10,1.5\n4,-1,1,1\n5,27,8,1.2\n"
                                      "6,1,2,0.5\n7,-1,2,1\n8,26,15,1\n9,27,12,1\n";

// Steps at stages 3, 6, 10, 11, 12 and 15; step 5 has no FREE reward, step 3's VIP value list is longer
// than its index list, steps 2 and 5 hold weapons 107 and 101 on the VIP track.
inline constexpr const char* kPass =
    "_idx,_stage,_free_reward_type,_free_reward_index,_free_reward_value,_pre_reward_type,_pre_reward_index,"
    "_pre_reward_value,_vip_reward_type,_vip_reward_index,_vip_reward_value\n"
    "1,3,1,1,50,1,26,100,1|1,1|27,50|20\n"
    "2,6,1,26,30,1,26,100,7|1,107|1,1|50\n"
    "3,10,1,27,10,1,26,100,1|1|1,26|27,5|5|5\n"
    "4,11,1,1,10,1,26,100,1,1,10\n"
    "5,12,0,0,0,1,26,100,7,101,1\n"
    "6,15,1,1,10,1,26,100,1,1,10\n";

inline constexpr const char* kPremiumProduct = "pellorin_120_sniper_premium";
inline constexpr const char* kVipProduct = "pellorin_121_sniper_vip";

// A private data folder, an engine on a hand-moved clock, the shipped tables with the sniper tables above
// (and the sniper Define rows, and shop rows for the two pass products) in their place, and a game root whose
// fresh player data has gone through every Init at a fixed date.
class SniperFixture : public ::testing::Test {
public:
    void SetUp() override {
        engine.SetRealtimeClock(&clock);
        engine.Service<sdk::PlatformServices>().AddAnalyticsSink(&analytics);
        Tables::Release();
        Tables::CreateNow();
        ASSERT_NE(Tables::Instance(), nullptr);
        UseTable("Define", ShippedWithout("Define", "sniper_") + kDefine);
        UseTable("Sniper_Stage_Info", kStages);
        UseTable("Sniper_Info", kWeapons);
        UseTable("Sniper_Upgrade", kUpgrades);
        UseTable("Sniper_Ability_Max", kAbilityMax);
        UseTable("Sniper_Node_Upgrade", kNodes);
        UseTable("Sniper_Reward", kBoxes);
        UseTable("Sniper_Pass", kPass);
        root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        ASSERT_EQ(GameRoot::Instance(), root);
        ASSERT_TRUE(Data().Load());
        TimeSystem::SetClock(kNow);
        root->InitGameSystem();
    }
    void TearDown() override {
        TimeSystem::ResetClock();
        Tables::Release();
    }

    UserDataSystem& Data() { return root->UserData(); }
    SniperData& Record() { return Data().Sniperdata; }
    StageData& Stage() { return Data().CurMode->StageData; }
    SniperSystem& Sniper() { return root->SniperSystem(); }
    SniperPassSystem& Pass() { return root->SniperPassSystem(); }

    void UseTable(std::string_view name, const std::string& csv) {
        ASSERT_NE(Tables::Instance()->LoadTableText(name, csv, "test"), nullptr) << name;
    }
    void Give(CID id, const eng::BigInteger& amount) { Stage().CurrencySlot(id).SetValue(amount); }
    eng::BigInteger Held(CID id) { return Stage().GetCurrency(id); }
    int Tickets() { return Held(CID::Sniper_Enter).ToInt32(); }
    void Buy(const char* product) { Data().AddInappBuy(product, 1); }

    static eng::DateTime At(double seconds) { return kNow.AddSeconds(seconds); }
    // The clock goes to seconds after the fixture's date.
    static void ClockAt(double seconds) { TimeSystem::SetClock(At(seconds)); }
    // The clock passes the next 09:00 and the daily timer sees it.
    void PassTheDailyReset() {
        TimerSystem& timer = root->TimerSystem();
        timer.InitLastGameTime();
        timer.StartNextDay();
        TimeSystem::SetClock(timer.NextTime().AddSeconds(1));
        timer.UpdateOneSeconds();
    }

    // The shipped table's text without the rows whose key starts with prefix.
    std::string ShippedWithout(std::string_view table, std::string_view prefix) {
        std::istringstream in(ShippedText(table));
        std::string out;
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind(prefix, 0) != 0) {
                out += line + "\n";
            }
        }
        return out;
    }
    // The shipped table's text with rows appended; each row gives some columns by name, the rest stay empty.
    using Cells = std::vector<std::pair<std::string, std::string>>;
    std::string ShippedWithRows(std::string_view table, const std::vector<Cells>& rows) {
        std::string text = ShippedText(table);
        const std::string header = text.substr(0, text.find('\n'));
        std::vector<std::string> columns;
        std::istringstream cells(header);
        for (std::string column; std::getline(cells, column, ',');) {
            columns.push_back(column);
        }
        for (const Cells& row : rows) {
            std::string line;
            for (size_t i = 0; i < columns.size(); ++i) {
                line += i == 0 ? "" : ",";
                for (const auto& [name, value] : row) {
                    if (name == columns[i]) {
                        line += value;
                    }
                }
            }
            text += line + "\n";
        }
        return text;
    }

    static inline const eng::DateTime kNow = eng::DateTime(2026, 3, 10, 12, 0, 0);

    eng::ScopedDataFolder folder;
    eng::ManualClock clock;
    gametest::RecordingAnalyticsSink analytics;
    eng::Engine engine;
    GameRoot* root = nullptr;

private:
    std::string ShippedText(std::string_view table) {
        std::string error;
        eng::AssetService& assets = engine.Service<eng::AssetService>();
        const std::string* text = assets.LoadText("tables/" + std::string(table), error);
        EXPECT_NE(text, nullptr) << error;
        std::string copy = text != nullptr ? *text : std::string();
        if (text != nullptr) {
            assets.Release(text);
        }
        if (!copy.empty() && copy.back() != '\n') {
            copy += '\n';
        }
        return copy;
    }
};

} // namespace snipertest
