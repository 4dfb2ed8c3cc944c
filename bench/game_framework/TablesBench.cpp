/*
 * Times how fast the game's tables load and how fast rows are found in them afterwards. The
 * loading cases build a new table object inside the timed loop, so each iteration also pays for
 * its construction and destruction. The lookup cases fill one table up front and time just the key
 * step and GetData. UpgradeCsv supplies the text for both the large load and the two-key lookup.
 * Results pass through DoNotOptimize so the compiler can't drop the work being measured.
 */
#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/framework/TableRowsCore.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Start-up: the manifest and every shipped table, read through the asset service as the game does.
void BM_LoadShippedTables(benchmark::State& state) {
    eng::Engine engine;
    auto& assets = engine.Service<eng::AssetService>();
    assets.Catalogue(); // the scan happens once per run, not per load
    size_t rows = 0;
    for (auto _ : state) {
        Tables tables;
        tables.ReadSettings(assets.LoadSettings(Tables::SettingsName));
        tables.LoadFrom(assets);
        // Reset on each pass so the counter reports the rows of one load, not a sum over the
        // iterations.
        rows = 0;
        for (const auto& name : tables.ManifestTables()) {
            // A manifest name with no table behind it gives null and adds no rows.
            if (const TableBase* t = tables.GetTableByName(name)) {
                rows += t->RowCount();
            }
        }
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LoadShippedTables)->Unit(benchmark::kMicrosecond);

// A balance table at full size: 100 facilities x 20 ranks with big-integer cost lists of 25 levels.
std::string UpgradeCsv(int facilities, int ranks) {
    std::string csv = "_idx,_rank,_level_count,_rankup_need_time,_upgrade_need_currency_1_idx,"
                      "_upgrade_need_currency_1_value,_gain_currency_value\n";
    for (int f = 1; f <= facilities; ++f) {
        for (int r = 1; r <= ranks; ++r) {
            csv += std::to_string(f) + "," + std::to_string(r) + ",25,3600,";
            std::string idx;
            std::string cost;
            std::string gain;
            for (int level = 0; level < 25; ++level) {
                // No separator before the first entry, so each list splits into exactly the 25
                // values that _level_count announces.
                const std::string sep = level == 0 ? "" : "|";
                idx += sep + "1";
                // Rank and level set the number of digits: rank 1, level 0 gives 10007, while rank
                // 20, level 6 gives 1006 and 26 sevens, 30 digits and far beyond 64 bits.
                cost += sep + std::to_string(1000 + level) + std::string(static_cast<size_t>(r + level % 7), '7');
                gain += sep + std::to_string(10 + level) + std::string(static_cast<size_t>(r), '3');
            }
            csv += idx + "," + cost + "," + gain + "\n";
        }
    }
    return csv;
}

void BM_LoadLargeBalanceTable(benchmark::State& state) {
    const std::string csv = UpgradeCsv(100, 20);
    for (auto _ : state) {
        Table<Facility_UpgradeData> table;
        table.LoadCsv(csv, "tables/Facility_Upgrade.csv");
        benchmark::DoNotOptimize(table.RowCount());
    }
    // Widened before multiplying, so a long run's byte total doesn't overflow an int.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(csv.size()));
}
BENCHMARK(BM_LoadLargeBalanceTable)->Unit(benchmark::kMillisecond);

void BM_GetDataByInt(benchmark::State& state) {
    std::string csv = "_index,_currency_name,_currency_desc,_currency_image\n";
    for (int i = 1; i <= 1000; ++i) {
        csv += std::to_string(i) + ",str_name,str_desc,Icon\n";
    }
    Table<CurrencyData> table;
    table.LoadCsv(csv, "bench");
    int key = 0;
    for (auto _ : state) {
        // Cycles through 1 to 1000 and back to 1, so every lookup asks for a key that was loaded.
        key = key % 1000 + 1;
        benchmark::DoNotOptimize(table.GetData(key));
    }
}
BENCHMARK(BM_GetDataByInt);

void BM_GetDataByPair(benchmark::State& state) {
    Table<Facility_UpgradeData> table;
    table.LoadCsv(UpgradeCsv(100, 20), "bench");
    int facility = 0;
    int rank = 0;
    for (auto _ : state) {
        // Both keys advance together, so the walk repeats after 100 lookups: facility 21 comes
        // with rank 1 again.
        facility = facility % 100 + 1;
        rank = rank % 20 + 1;
        benchmark::DoNotOptimize(table.GetData(facility, rank));
    }
}
BENCHMARK(BM_GetDataByPair);

void BM_GetDataByString(benchmark::State& state) {
    std::string csv = "_index,_value,_ratio\n";
    std::vector<std::string> keys;
    for (int i = 0; i < 300; ++i) {
        // Keys are built before timing starts and differ only after a shared 24-character prefix.
        keys.push_back("seasonal_setting_number_" + std::to_string(i));
        csv += keys.back() + "," + std::to_string(i) + ",1\n";
    }
    Table<DefineData> table;
    table.LoadCsv(csv, "bench");
    size_t i = 0;
    for (auto _ : state) {
        i = (i + 1) % keys.size();
        benchmark::DoNotOptimize(table.GetData(keys[i]));
    }
}
BENCHMARK(BM_GetDataByString);

} // namespace
