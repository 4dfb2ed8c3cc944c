/*
 * Walks the shop tables row by row and appends a finding with file, line and column for each
 * broken rule, leaving the tables themselves untouched. Check starts with the numeric ranges in
 * the Define table, then goes through the shop, trade and piggy-bank rows. The piggy-bank pass
 * also looks into the shop table, so the two have to agree. A table that is absent is skipped, and
 * no finding stops the run, so one pass gathers them all in the caller's list.
 */
#include "game/shop/rules/ShopTableChecks.h"

#include "game/framework/TableRowsCore.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"

#include <string>

namespace {

// The fallback path stands in when the table does not know its own source, so a finding still
// names a file.
std::string FileOf(const TableBase& table, const char* fallback) {
    return table.Source().empty() ? std::string(fallback) : table.Source();
}

std::string Line(const TableBase& table, size_t row, const char* column) {
    return "line " + std::to_string(table.RowLine(row)) + ", " + column;
}

// The fold compares every further list with the first: lengths 2, 2, 2 pass and 2, 2, 1 fail.
// Lists that are all empty pass too, so a rule that needs content has to test for it separately.
template <class... L>
bool SameLength(const std::vector<int>& first, const L&... rest) {
    return ((rest.size() == first.size()) && ...);
}

void CheckDefine(const Tables& tables, std::vector<TableChecker::Finding>& out) {
    const Table<DefineData>* define = tables.GetTable<DefineData>();
    if (define == nullptr) {
        return;
    }
    const std::string file = FileOf(*define, "tables/Define.csv");
    // Both bounds are inclusive. The loop does not stop at the first match, so a key that occurs
    // twice has both rows checked, while a key that does not occur gives no finding.
    const auto need = [&](const char* key, int low, int high, const char* why) {
        for (size_t i = 0; i < define->RowCount(); ++i) {
            const DefineData& row = define->mDataList[i];
            if (row._index == key && (row._value < low || row._value > high)) {
                out.push_back({file, Line(*define, i, "_value"),
                               std::string(key) + " must be " + std::to_string(low) + " to " + std::to_string(high) +
                                   ": " + why});
            }
        }
    };
    // The lower bound of 1 keeps a zero divisor out; the upper bound works out to 2592000.
    need("trade_recycle", 1, 30 * 86400, "the restock grid divides by it");
    need("package_subscribe_add_time", 0, ShopTableChecks::kMaxAddDays, "days of a plus purchase");
    need("piggy_bank_gem_used_06", 0, ShopTableChecks::kMaxFill, "it is multiplied by every 5 gems spent");
}

} // namespace

void ShopTableChecks::Check(const Tables& tables, std::vector<TableChecker::Finding>& out) {
    CheckDefine(tables, out);
    // Declared outside the if because the piggy-bank pass below looks up its sale rows through the
    // same pointer.
    const Table<Shop_InfoData>* shop = tables.GetTable<Shop_InfoData>();
    if (shop != nullptr) {
        const std::string file = FileOf(*shop, "tables/Shop_Info.csv");
        for (size_t i = 0; i < shop->RowCount(); ++i) {
            const Shop_InfoData& row = shop->mDataList[i];
            if (!SameLength(row._reward_type, row._reward_index, row._reward_value)) {
                out.push_back({file, Line(*shop, i, "_reward_type"),
                               "the reward type, index and value lists must be as long as each other"});
            }
            // A row without daily rewards passes here, since three empty lists are equally long.
            if (!SameLength(row._reward_type_daily, row._reward_index_daily, row._reward_value_daily)) {
                out.push_back({file, Line(*shop, i, "_reward_type_daily"),
                               "the daily reward type, index and value lists must be as long as each other"});
            }
            // Needed beside the length check, which a row with three empty reward lists passes. It
            // applies to rows 1 to 6 only.
            if (row._index >= 1 && row._index <= 6 && row._reward_value.empty()) {
                out.push_back({file, Line(*shop, i, "_reward_value"), "a gem pack needs its gem amount"});
            }
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test. An empty id with price type 2 is reported as well.
            if (row._price_type == 2 && row._product_id.rfind("pellorin_", 0) != 0) {
                out.push_back({file, Line(*shop, i, "_product_id"), "a store product's id begins with \"pellorin_\""});
            }
        }
    }
    if (const Table<Trade_InfoData>* trade = tables.GetTable<Trade_InfoData>()) {
        const std::string file = FileOf(*trade, "tables/Trade_Info.csv");
        for (size_t i = 0; i < trade->RowCount(); ++i) {
            const Trade_InfoData& row = trade->mDataList[i];
            // A cost of 0 is allowed but a reward of 0 is not. Either breach is reported under the
            // _gem column.
            if (row._gem < 0 || row._reward_value <= 0) {
                out.push_back({file, Line(*trade, i, "_gem"), "a trade costs 0 gems or more and gives something"});
            }
        }
    }
    if (const Table<Piggy_BankData>* piggy = tables.GetTable<Piggy_BankData>()) {
        const std::string file = FileOf(*piggy, "tables/Piggy_Bank.csv");
        for (size_t i = 0; i < piggy->RowCount(); ++i) {
            const Piggy_BankData& row = piggy->mDataList[i];
            // A goal equal to the capacity is accepted: 100 and 100 pass, 200 and 100 are
            // reported.
            if (row._min_gem <= 0 || row._max_gem <= 0 || row._min_gem > row._max_gem) {
                out.push_back({file, Line(*piggy, i, "_max_gem"),
                               "the goal and the capacity must be above 0, the goal no more than the capacity"});
            }
            if (!SameLength(row._reward_type, row._reward_index, row._reward_count)) {
                out.push_back({file, Line(*piggy, i, "_reward_type"),
                               "the reward type, index and count lists must be as long as each other"});
            }
            // Without a shop table the sale stays null for each row, so every piggy-bank level is
            // reported rather than passed over.
            const Shop_InfoData* sale = shop != nullptr ? shop->GetData(row._shop_index) : nullptr;
            if (sale == nullptr || sale->_product_id.empty()) {
                out.push_back(
                    {file, Line(*piggy, i, "_shop_index"), "the level needs a shop row with a store product"});
            }
        }
    }
}
