/*
 * Maps table names to row types, so that code holding just a name from the manifest or an AB set
 * can build the right table. Get fills one shared registry on first use and hands it out as const,
 * so entries keep their place and address from then on. Find and Make search by name, while
 * IndexOf searches by schema object.
 */
#include "game/framework/TableRegistry.h"

#include "game/framework/TableRowsCore.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/TableRowsSniper.h"
#include "game/framework/TableRowsWorld.h"

// The lambda runs once, on the first call, and C++ makes that initialisation thread-safe. A new
// row type has to be registered here, or Find and Make return null for its table.
const TableRegistry& TableRegistry::Get() {
    static const TableRegistry registry = [] {
        // The order of these calls sets the index that IndexOf returns, counting from 0:
        // DefineData is 0, LocalizeData 1.
        TableRegistry r;
        r.Register<DefineData>();
        r.Register<LocalizeData>();
        r.Register<CurrencyData>();
        r.Register<LocalPushData>();
        r.Register<AB_TestData>();
        r.Register<CrossPromotionInfoData>();

        r.Register<Facility_InfoData>();
        r.Register<Facility_UpgradeData>();
        r.Register<Chapter_InfoData>();
        r.Register<Chapter_MissionData>();
        r.Register<ContentsOpenData>();
        r.Register<Task_InfoData>();

        r.Register<Manager_InfoData>();
        r.Register<Manager_UpgradeData>();
        r.Register<Manager_Skill_InfoData>();
        r.Register<Manager_Recruit_InfoData>();
        r.Register<Manager_AbilityData>();
        r.Register<Manager_Key_InfoData>();
        r.Register<Enemy_InfoData>();
        r.Register<Stage_InfoData>();

        r.Register<Merge_Item_InfoData>();
        r.Register<Merge_Unlock_InfoData>();
        r.Register<Merge_LevelData>();
        r.Register<Merge_MissionData>();
        r.Register<Merge_QuestData>();
        r.Register<Merge_Item_ShopData>();
        r.Register<Spawner_InfoData>();
        r.Register<Spawner_ShopData>();
        r.Register<Trade_InfoData>();

        r.Register<Seasonal_DateData>();
        r.Register<Seasonal_ThemeData>();
        r.Register<Seasonal_StepData>();
        r.Register<Seasonal_Facility_InfoData>();
        r.Register<Seasonal_Facility_UpgradeData>();
        r.Register<Seasonal_Manager_InfoData>();
        r.Register<Seasonal_Manager_UpgradeData>();
        r.Register<Seasonal_Facility_EnforceData>();
        r.Register<Seasonal_Box_RatioData>();
        r.Register<Seasonal_Box_TypeData>();
        r.Register<Seasonal_Coin_SupplyData>();
        r.Register<Seasonal_Mission_DataData>();
        r.Register<Seasonal_Mission_TypeData>();

        r.Register<Sniper_Stage_InfoData>();
        r.Register<Sniper_InfoData>();
        r.Register<Sniper_UpgradeData>();
        r.Register<Sniper_Ability_MaxData>();
        r.Register<Sniper_Node_UpgradeData>();
        r.Register<Sniper_RewardData>();
        r.Register<Sniper_PassData>();

        r.Register<Shop_InfoData>();
        r.Register<Piggy_BankData>();
        return r;
    }();
    return registry;
}

// A linear scan that compares the text of the names; if two entries shared a name, the earlier one
// would win. The pointer refers into entries_, so a later Register on the same registry may
// invalidate it.
const TableRegistry::Entry* TableRegistry::Find(std::string_view tableName) const {
    for (const auto& e : entries_) {
        if (e.schema->tableName == tableName) {
            return &e;
        }
    }
    return nullptr;
}

size_t TableRegistry::IndexOf(const TableSchema& schema) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        // Compares addresses, not contents: the argument must be the very object SchemaOf returns
        // for the row type, and a copy of it counts as not registered.
        if (entries_[i].schema == &schema) {
            return i;
        }
    }
    return entries_.size();
}

std::unique_ptr<TableBase> TableRegistry::Make(std::string_view tableName) const {
    const Entry* e = Find(tableName);
    // Each call builds a new table that the caller owns.
    return e != nullptr ? e->make() : nullptr;
}
