/*
 * Decides the player's group in an AB test and changes the tables to match. Init first undoes the
 * changes of an earlier run, then CheckABTestInfo reads the test's two Define rows and the group
 * stored in the save. A group above 0 swaps whole tables and then overwrites single cells, and
 * each overwritten cell is recorded in abTableOverrides for the next Init. Both the tables and the
 * user data must be loaded before Init.
 */
#include "game/platform/rules/ABTestSystem.h"

#include "engine/base/Log.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"

namespace {

using RK = ConfigEnums::RecordKeys;

// Null covers three cases alike: no tables, no Define table, or no such row.
const DefineData* DefineRow(const std::string& key) {
    const Tables* tables = Tables::Instance();
    const Table<DefineData>* define = tables != nullptr ? tables->GetTable<DefineData>() : nullptr;
    return define != nullptr ? define->GetData(key) : nullptr;
}

} // namespace

// The stem names both Define rows of a test, such as "ab_1013_ab_test" and "ab_1013_ab_key".
std::string ABTestSystem::StemOf(ABTest test) {
    switch (test) {
    case ABTest::hostage_recharge_ab:
        return "hostage_recharge_ab";
    case ABTest::ab_0528_ab:
        return "ab_0528_ab";
    case ABTest::ab_0624_shark_ab:
        return "ab_0624_shark_ab";
    case ABTest::ab_0713_ab:
        return "ab_0713_ab";
    case ABTest::ab_0805_ab:
        return "ab_0805_ab";
    case ABTest::ab_0910_ab:
        return "ab_0910_ab";
    case ABTest::ab_1013_ab:
        return "ab_1013_ab";
    }
    return {};
}

std::string ABTestSystem::GetLogKey(ABTest test) {
    return "ab_test" + std::to_string(static_cast<int>(test));
}

// -1 gives "0" (no group), 0 gives "A", and 1 or more gives "B".
std::string ABTestSystem::GetLogString(int64_t group) {
    return group < 0 ? "0" : group == 0 ? "A" : "B";
}

std::string ABTestSystem::GetLogValue(ABTest test) const {
    GameRoot& root = Root();
    return GetLogString(root.UserData().GetRecordValue(RK::ABTest, static_cast<int>(test)));
}

bool ABTestSystem::CheckABTest(ABTest test) const {
    // A test that Init never checked isn't in the map and counts as off.
    const auto it = activeABTests.find(test);
    return it != activeABTests.end() && it->second > 0;
}

void ABTestSystem::Init() {
    // Newest first, because two changes may hit one cell. If 5 became 7 and then 9, the records
    // hold 5 and 7; undoing them backwards ends at 5, while going forwards would leave 7. This
    // comes before RestoreABTables because the recorded rows were taken after the tables were
    // swapped.
    for (auto it = abTableOverrides.rbegin(); it != abTableOverrides.rend(); ++it) {
        std::string error;
        it->Prop->read(it->Row, it->OriginalValue, error);
    }
    abTableOverrides.clear();
    if (Tables* tables = Tables::Instance()) {
        tables->RestoreABTables();
    }
    activeABTests.clear();
    ABTestParameters.clear();

    GameRoot& root = Root();
    UserDataSystem& data = root.UserData();
    // Must be read before the next line writes the record, or nobody would count as new.
    const bool isNewPlayer = data.GetRecordValue(RK::ABSystemInit) == -1;
    data.SetRecordValue(RK::ABSystemInit, 1);
    CheckABTestInfo(ABTest::ab_1013_ab, isNewPlayer);
}

void ABTestSystem::CheckABTestInfo(ABTest test, bool isNewPlayer) {
    const std::string stem = StemOf(test);
    const DefineData* on = DefineRow(stem + "_test");
    const DefineData* key = DefineRow(stem + "_key");
    if (on == nullptr || key == nullptr) {
        eng::Log::Warning("[AB] Define has no " + stem + (on == nullptr ? "_test" : "_key") +
                          " row; the test counts as off and everybody plays group A");
        activeABTests[test] = 0;
        return;
    }
    // With the test off, everybody gets the key row's value, but no group is saved, no parameter
    // is added and no table is changed.
    if (on->_value <= 0) {
        activeABTests[test] = key->_value;
        return;
    }
    GameRoot& root = Root();
    UserDataSystem& data = root.UserData();
    int64_t group = data.GetRecordValue(RK::ABTest, static_cast<int>(test));
    // A new player's group is saved once. Later starts read it back, so changing the Define value
    // doesn't move the player to another group.
    if (isNewPlayer) {
        group = key->_value;
        data.SetRecordValue(RK::ABTest, group, static_cast<int>(test));
    }
    // A player from before the test has no stored group and stays out of it, without a log
    // parameter.
    if (group == -1) {
        activeABTests[test] = 0;
        return;
    }
    activeABTests[test] = static_cast<int>(group);
    ABTestParameters.emplace_back(GetLogKey(test), GetLogString(group));
    if (group > 0) {
        // Tables are swapped before cells are written, so the cell changes and their undo records
        // apply to the tables now in use.
        SetABTestTableChange(stem + "_key");
        SetABTestTableValue(stem + "_key");
    }
}

void ABTestSystem::SetABTestTableChange(std::string_view key) {
    if (Tables* tables = Tables::Instance()) {
        tables->ChangeTableToAB(key);
    }
}

void ABTestSystem::SetABTestTableValue(std::string_view key) {
    Tables* tables = Tables::Instance();
    const Table<AB_TestData>* changes = tables != nullptr ? tables->GetTable<AB_TestData>() : nullptr;
    if (changes == nullptr) {
        return;
    }
    for (size_t i = 0; i < changes->RowCount(); ++i) {
        const auto* change = static_cast<const AB_TestData*>(changes->RowAt(i));
        if (change->_define_ab_key != key) {
            continue;
        }
        const std::string where = "[AB] AB_Test row " + std::to_string(change->_index) + ": ";
        TableBase* table = tables->GetTableByName(change->_table);
        // Skipped without a warning, unlike the missing row or column below.
        if (table == nullptr || change->_first_value_key.empty() || change->_target_value.empty()) {
            continue;
        }
        // A key that does not parse finds no row, so the change is skipped.
        void* row = table->FindRowByKeyText(change->_first_value_key, change->_second_key);
        if (row == nullptr) {
            eng::Log::Warning(where + change->_table + " has no row " + change->_first_value_key + "; skipped");
            continue;
        }
        const TableColumn* column = table->Schema().FindColumn(change->_target_colum_name);
        // Rows are found by their key, so key columns are not open to change.
        if (column == nullptr || table->Schema().IsKeyColumn(*column)) {
            eng::Log::Warning(where + change->_table + " has no changeable column " + change->_target_colum_name +
                              "; skipped");
            continue;
        }
        // Takes the old value before SetCell overwrites it. The record is kept only if the write
        // succeeds, so the undo list holds just the cells that were changed.
        ABTableOverride record{table, row, column, column->write(row)};
        // A value that does not fit the column leaves the cell as it was (SetCell says why).
        if (!table->SetCell(row, *column, change->_target_value)) {
            continue;
        }
        abTableOverrides.push_back(std::move(record));
    }
}
