/*
 * Runs the data checker over two asset folders: the shipped one, which must give no findings, and
 * a small one built here with one example of each fault. The second is written to a temporary
 * folder as a table list and CSV files, then read through an engine's asset service by
 * TableChecker::Check. What comes back is compared both ways, so a fault that goes unnoticed and a
 * finding that is not expected each fail the test.
 */
#include "game/framework/TableChecker.h"
#include "engine/assets/AssetService.h"
#include "engine/assets/DataChecker.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/root/GameComponents.h"
#include "support/engine/SourceTree.h"

#include "engine/assets/AssetsTestSupport.h"

#include "game/merge/rules/MergeSystem.h"
#include "game/world/rules/WorldUiTableChecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The environment variable, when set, takes the place of the source tree's assets folder, so the
// same test can check another set of data.
std::string ShippedAssets() {
    const char* env = std::getenv("PELLORIN_ASSETS");
    return env != nullptr ? env : eng::test::SourcePath("assets");
}

TEST(TableChecker, TheShippedDataIsSound) {
    eng::DataChecker checker;
    // The shipped templates and scenes also use the game's components.
    checker.SetComponentRegistration(RegisterGameComponents);
    TableChecker::AddTo(checker);
    // Each finding becomes a failure of its own that does not stop the loop, so one run lists them
    // all.
    for (const auto& finding : checker.Run(ShippedAssets())) {
        ADD_FAILURE() << finding.ToString();
    }
}

// Everything that is not meant as a fault has to be complete, because the number of findings is
// checked as well. A new rule in the checker may therefore need more filler rows here.
TEST(TableChecker, FindsEveryKindOfTableFault) {
    const auto root = std::filesystem::temp_directory_path() / "pellorin_table_checker";
    // Clears what an interrupted run may have left, since a stray table file could change the
    // findings.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "settings");
    std::filesystem::create_directories(root / "tables");
    // The stream is a temporary, closed at the end of the statement, so each file is complete on
    // disk before the check reads it.
    auto write = [&](const std::string& file, const std::string& text) { std::ofstream(root / file) << text; };
    // Bogus has no row type, and Facility_Info is listed but never written. The group "exp" tries
    // to swap Define, and it names a Currency_Gone file that does not exist.
    write("settings/Tables.json", R"({"tables": ["Define", "Localize", "Currency", "Bogus", "Facility_Info",
                                                 "Chapter_Info", "Chapter_Mission"],
        "abTables": {"exp": [{"table": "Define", "source": "Define_B"},
                             {"table": "Currency", "source": "Currency_Gone"}]}})");
    // Every offline setting but the maximum, and the ad supply's.
    std::string define = "_index,_value,_ratio\nspeed,3,2\noffline_reward_min_time,300,1\n"
                         "offline_reward_multiple_1_value,2,1\noffline_reward_multiple_2_value,3,1\n"
                         "offline_reward_multiple_1_gem_value,30,1\noffline_reward_multiple_2_gem_value,60,1\n"
                         "offline_reward_correction_value,20,10\n";
    // The required keys come from the rules' own lists, here and in the loop below, so a key added
    // there is filled in without a change here.
    for (const char* key : WorldUiTableChecks::AdSupplyDefineKeys()) {
        define += std::string(key) + ",1,1\n";
    }
    for (const std::string& key : MergeSystem::DefineKeys()) {
        define += key + ",1,1\n";
    }
    write("tables/Define.csv", define);
    // Chapter 2 has three missions and rows for two.
    write("tables/Chapter_Info.csv", "_chapter,_mission_count,_chapter_new_building,_chapter_new_resource\n"
                                     "1,1,,\n2,3,,\n");
    // Chapter 2 has rows for missions 1 and 3, so 2 is the one reported.
    write("tables/Chapter_Mission.csv", "_chapter,_idx,_clear_need_currency_idx,_clear_need_currency_value\n"
                                        "1,1,1,10\n2,1,1,10\n2,3,1,30\n");
    write("tables/Define_B.csv", "_index,_value,_ratio\nspeed,4,2\n");
    std::string texts = "_idx,_ko,_en,_ja,_es,_ru,_vi\n"
                        "str_gem,보석,Gems,ジェム,Gemas,Самоцветы,Đá quý\n"
                        "str_half,반,Half,,Medio,Половина,Nửa\n";
    // The HUD's texts, so they are no finding here.
    for (const char* key : WorldUiTableChecks::HudTextKeys()) {
        texts += std::string(key) + ",a,a,a,a,a,a\n";
    }
    write("tables/Localize.csv", texts);
    write("tables/Currency.csv", "_index,_currency_name,_currency_desc,_currency_image\n"
                                 "1,str_gem,,Icon\n"
                                 "two,str_gem,,Icon\n"
                                 "1,str_nowhere,,Icon\n");

    eng::Engine engine;
    auto& assets = engine.Service<eng::AssetService>();
    assets.SetRoot(root.string());
    eng::ScopedLogCapture quiet;
    const auto findings = TableChecker::Check(assets);

    struct Expected {
        const char* file;
        const char* where;
        const char* message;
    };
    const Expected expected[] = {
        {"tables/Bogus.csv", "table", "no row type for table 'Bogus'"},
        {"tables/Facility_Info.csv", "table", "the table file is missing"},
        {"settings/Tables.json", "/abTables/exp", "the Define table can not be swapped"},
        {"tables/Currency_Gone.csv", "/", "AB table file is missing"},
        {"tables/Currency.csv", "line 3, _index", "'two' is not an integer"},
        {"tables/Currency.csv", "line 4, _index", "key 1 repeats an earlier row"},
        {"tables/Currency.csv", "line 4, _currency_name", "'str_nowhere' is no key of Localize"},
        {"tables/Localize.csv", "line 3, _ja", "str_half has no translation"},
        {"tables/Chapter_Info.csv", "line 3, _mission_count", "chapter 2 has no row for mission 2 in Chapter_Mission"},
        {"tables/Define.csv", "table", "the offline setting offline_reward_max_time has no row"},
    };
    for (const auto& e : expected) {
        const bool found = std::any_of(findings.begin(), findings.end(), [&](const TableChecker::Finding& f) {
            // File and place must match exactly, while the message need only contain the expected
            // text.
            return f.file == e.file && f.where == e.where && f.message.find(e.message) != std::string::npos;
        });
        EXPECT_TRUE(found) << e.file << " at " << e.where << ": " << e.message;
    }
    std::string all;
    for (const auto& f : findings) {
        all += f.ToString() + "\n";
    }
    // The ten expected findings must be the only ones. When the count differs, the collected list
    // shows what was found.
    EXPECT_EQ(findings.size(), std::size(expected)) << all;
    std::filesystem::remove_all(root);
}

} // namespace
