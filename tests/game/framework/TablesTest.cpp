/*
 * Exercises the CSV parser and the table store, from a string of text up to a whole assets folder.
 * Parser tests feed strings to CsvReader::Parse; fixture tests load three small tables into a
 * Tables object, then look rows up, edit cells and swap tables; the later tests build the Tables
 * singleton through the asset service. Bad input is expected to show as log lines and LoadReport
 * entries, so a ScopedLogCapture is opened before the calls whose lines are counted. Tests that
 * call CreateNow first construct an Engine, set the asset root if they bring their own folder, and
 * finish with Release.
 */
#include "game/framework/Tables.h"
#include "engine/assets/AssetService.h"
#include "engine/assets/AssetsTestSupport.h"
#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/CsvReader.h"
#include "game/framework/TableRowsCore.h"
#include "game/framework/TableRowsWorld.h"

#include "support/engine/HostileFiles.h"
#include "support/engine/Watchdog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

namespace {

// One input, the records it must give with the header counted as a record, and the number of
// problems the parser must note. A noted problem doesn't cost the record: both damaged inputs
// below still give two records.
struct CsvCase {
    const char* name;
    std::string text;
    std::vector<std::vector<std::string>> records;
    int problems;
};

TEST(CsvReader, ReadsTheShapesSpreadsheetsSave) {
    // A line with nothing on it gives no record, while a line holding just a comma gives a record
    // of two empty fields. An unterminated quote takes the rest of the text into its field, final
    // line break included, so that field reads "open" plus a break. A quote in the middle of a
    // bare field stays in the text as it is.
    const CsvCase cases[] = {
        {"plain LF", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, 0},
        {"CRLF and no final break", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}, 0},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "a\n1\n",
         {{"a"}, {"1"}},
         0},
        {"quotes, commas and doubled quotes",
         "a,b\n\"x, y\",\"say \"\"hi\"\"\"\n",
         {{"a", "b"}, {"x, y", "say \"hi\""}},
         0},
        {"line break inside quotes", "a\n\"one\ntwo\"\n3\n", {{"a"}, {"one\ntwo"}, {"3"}}, 0},
        {"blank lines and empty fields", "a,b\n\n,\n", {{"a", "b"}, {"", ""}}, 0},
        {"unterminated quote is kept", "a\n\"open\n", {{"a"}, {"open\n"}}, 1},
        {"stray quote is reported", "a\nx\"y\n", {{"a"}, {"x\"y"}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto doc = CsvReader::Parse(c.text);
        // Ends the test when the counts differ, since the loop below indexes doc.records by the
        // expected count.
        ASSERT_EQ(doc.records.size(), c.records.size());
        for (size_t i = 0; i < c.records.size(); ++i) {
            EXPECT_EQ(doc.records[i].fields, c.records[i]);
        }
        EXPECT_EQ(static_cast<int>(doc.problems.size()), c.problems);
    }
}

TEST(CsvReader, RecordsStartOnTheirSourceLine) {
    const auto doc = CsvReader::Parse("h\n\"a\nb\"\n\nc\n");
    ASSERT_EQ(doc.records.size(), 3u);
    EXPECT_EQ(doc.records[1].line, 2);
    EXPECT_EQ(doc.records[2].line, 5);
}

// A registry with small hand-written tables of every key kind.
class TablesTest : public ::testing::Test {
protected:
    // The data is chosen for the edge cases of the tests below. Define is keyed by text and has a
    // row with ratio 0, Currency is keyed by a number and lists its keys out of order (1, 7, 3),
    // and Facility_Upgrade is keyed by two numbers and holds lists split by "|". The amount
    // 30000000000000000000 is above the 64-bit range, which ends near 18.4 quintillion, so it
    // survives just in a big-integer column.
    void SetUp() override {
        tables.LoadTableText("Define", "_index,_value,_ratio\n"
                                       "speed,3,2\n"
                                       "count,7,1\n"
                                       "broken_ratio,5,0\n");
        tables.LoadTableText("Currency", "_index,_currency_name,_currency_desc,_currency_image\n"
                                         "1,str_gem,,Icon_Gem\n"
                                         "7,str_emerald,,Icon_Emerald\n"
                                         "3,str_contract,,Icon_Contract\n");
        tables.LoadTableText("Facility_Upgrade",
                             "_idx,_rank,_level_count,_upgrade_need_currency_1_idx,_upgrade_need_currency_1_value\n"
                             "1,1,3,1|1|1,100|2000|30000000000000000000\n"
                             "1,2,3,1|1|1,5|6|7\n"
                             "2,1,2,7|7,9|9\n");
    }
    Tables tables;
};

TEST_F(TablesTest, LooksRowsUpByEveryKeyKind) {
    const auto* currency = tables.GetTable<CurrencyData>();
    const auto* define = tables.GetTable<DefineData>();
    const auto* upgrade = tables.GetTable<Facility_UpgradeData>();
    // Later lines follow these pointers without checking them again, so a failed load has to end
    // the test here.
    ASSERT_NE(currency, nullptr);
    ASSERT_NE(define, nullptr);
    ASSERT_NE(upgrade, nullptr);

    ASSERT_NE(currency->GetData(7), nullptr);
    EXPECT_EQ(currency->GetData(7)->currency_name(), "str_emerald");
    ASSERT_NE(define->GetData("count"), nullptr);
    EXPECT_EQ(define->GetData("count")->value(), 7);
    // A two-part key can be given as two arguments or as one pair; both forms must reach the same
    // index.
    ASSERT_NE(upgrade->GetData(1, 2), nullptr);
    EXPECT_EQ(upgrade->GetData(std::pair{1, 2})->rank(), 2);
    EXPECT_EQ(upgrade->GetData(1, 1)->upgrade_need_currency_1_value()[2],
              eng::BigInteger::Parse("30000000000000000000"));

    // Absent keys, and keys of the wrong kind, find nothing.
    EXPECT_EQ(currency->GetData(2), nullptr);
    EXPECT_EQ(define->GetData("nope"), nullptr);
    EXPECT_EQ(upgrade->GetData(2, 2), nullptr);
    // Rows with _idx 2 exist, but half of a two-part key must not match any of them. The text "1"
    // below is likewise not turned into the number 1 for a table keyed by numbers.
    EXPECT_EQ(upgrade->GetData(2), nullptr);
    EXPECT_EQ(currency->GetData("1"), nullptr);

    // The row list keeps the file's order, not the key order.
    std::vector<int> order;
    // mDataList is read directly because GetData says nothing about order. Sorted keys would give
    // 1, 3, 7.
    for (const auto& row : currency->mDataList) {
        order.push_back(row.index());
    }
    EXPECT_EQ(order, (std::vector<int>{1, 7, 3}));
}

TEST_F(TablesTest, UnknownTablesAreNull) {
    // Three ways to come up empty without a table being loaded: an empty name, a name the fixture
    // didn't load, and a row type that is known but has no table yet. None of them may create a
    // table as a side effect.
    EXPECT_EQ(tables.GetTableByName(""), nullptr);
    EXPECT_EQ(tables.GetTableByName("Shop_Info"), nullptr);
    EXPECT_EQ(tables.GetTable<Facility_InfoData>(), nullptr);
    eng::ScopedLogCapture log;
    // Loading under a name with no registered row type can't build a table, so it gives null and
    // exactly one error line.
    EXPECT_EQ(tables.LoadTableText("No_Such_Table", "_idx\n1\n"), nullptr);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
}

TEST_F(TablesTest, DefineReadsGuardMissingRowsAndRatios) {
    eng::ScopedLogCapture log;
    EXPECT_EQ(tables.GetDefineValue("count"), 7);
    // The float is value divided by ratio, 3 / 2 = 1.5, and the integer form drops the fraction to
    // give 1. The fallback 9 differs from both, so a lookup that wrongly fell back would show.
    EXPECT_FLOAT_EQ(tables.GetDefineFloat("speed", 9.f), 1.5f);
    EXPECT_EQ(tables.GetDefineRatioInt("speed", 9), 1);
    // Good reads must stay silent; this also sets the count to zero before the five failing reads
    // below.
    EXPECT_EQ(log.Entries().size(), 0u);

    EXPECT_EQ(tables.GetDefineValue("absent"), 0);
    EXPECT_EQ(tables.GetDefineValue("absent", 42), 42);
    EXPECT_FLOAT_EQ(tables.GetDefineFloat("absent", 0.8f), 0.8f);
    // The row exists with value 5 but its ratio is 0, so the division is refused and the caller's
    // fallback comes back. With the three reads of "absent" that makes five warnings, one for each
    // failing read.
    EXPECT_FLOAT_EQ(tables.GetDefineFloat("broken_ratio", 2.5f), 2.5f);
    EXPECT_EQ(tables.GetDefineRatioInt("broken_ratio", 4), 4);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 5);
}

TEST(TableLoading, BrokenCellsBecomeZeroInPlaceAndAreReported) {
    Tables tables;
    eng::ScopedLogCapture log;
    // The cast gives access to the typed rows; it yields null both when the load fails and when
    // the table has another row type. The text has an unknown column, a broken entry in each of
    // two lists, a broken key part and a repeated key.
    auto* table = dynamic_cast<Table<Facility_UpgradeData>*>(tables.LoadTableText(
        "Facility_Upgrade", "_idx,_rank,_colour,_upgrade_need_currency_1_idx,_gain_currency_value\n"
                            "1,1,red,1|x|1,10|ten|1000\n"
                            "1,one,blue,,\n"
                            "1,1,green,7,5\n"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->mDataList.size(), 3u);

    // Parallel lists keep their length: the broken entry is 0, not dropped.
    const auto& first = table->mDataList[0];
    // Entry i of one list belongs to entry i of its partner. For "1|x|1" and "10|ten|1000",
    // dropping the broken entries could pair a currency with the wrong amount as soon as just one
    // list is damaged.
    EXPECT_EQ(first.upgrade_need_currency_1_idx(), (IntList{1, 0, 1}));
    ASSERT_EQ(first.gain_currency_value().size(), 3u);
    EXPECT_EQ(first.gain_currency_value()[1], 0);
    EXPECT_EQ(first.gain_currency_value()[2], 1000);
    // "one" becomes rank 0, so this row's key is (1, 0) and it doesn't collide with (1, 1). Its
    // empty list cell gives an empty list, not a list holding one 0, and isn't reported.
    EXPECT_EQ(table->mDataList[1].rank(), 0);
    EXPECT_TRUE(table->mDataList[1].upgrade_need_currency_1_idx().empty());

    // The repeated key (1, 1) still finds the first row.
    EXPECT_EQ(table->GetData(1, 1), &table->mDataList[0]);

    std::set<int> lines;
    for (const auto& issue : tables.LoadReport().issues) {
        lines.insert(issue.line);
        EXPECT_EQ(issue.source, "tables/Facility_Upgrade.csv");
    }
    // Header (unknown column), both broken cells of line 2, the broken key of line 3, the repeat on line 4.
    EXPECT_EQ(lines, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(tables.LoadReport().issues.size(), 5u);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 5);
    // The unknown column is reported once for the header, not once for each of the three rows that
    // fill it.
    EXPECT_EQ(log.Count("_colour"), 1);
}

TEST_F(TablesTest, CellsAreWrittenByColumnNameInAnyCase) {
    TableBase* table = tables.GetTableByName("Facility_Upgrade");
    ASSERT_NE(table, nullptr);
    // Key parts arrive as text here and are converted by the table, unlike in GetData. The row
    // comes back untyped, so it may be handed back just to the table it came from. An empty or
    // non-numeric part finds no row.
    void* row = table->FindRowByKeyText("1", "2");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table->FindRowByKeyText("1", ""), nullptr);
    EXPECT_EQ(table->FindRowByKeyText("x", "2"), nullptr);

    struct Case {
        const char* column;
        std::vector<std::string> values;
        bool accepted;
        const char* cellAfter;
    };
    // The cases run in order on one row and build on each other: the refused "nine" must leave the
    // 9 written just before it. A list is written whole or not at all, so {"3", "oops"} leaves
    // 1|1|1 and not 3|1|1. Column names match without their leading underscore and in any case.
    const Case cases[] = {
        {"LEVEL_COUNT", {"9"}, true, "9"},
        {"_level_count", {"nine"}, false, "9"},
        {"Upgrade_Need_Currency_1_Value", {"1", "22", "333333333333333333333"}, true, "1|22|333333333333333333333"},
        {"upgrade_need_currency_1_idx", {}, false, "1|1|1"},
        {"upgrade_need_currency_1_idx", {"3", "oops"}, false, "1|1|1"},
    };
    eng::ScopedLogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const TableColumn* column = table->Schema().FindColumn(c.column);
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(table->SetCell(row, *column, c.values), c.accepted);
        EXPECT_EQ(table->GetCell(row, *column), c.cellAfter);
    }
    EXPECT_EQ(table->Schema().FindColumn("no_such_column"), nullptr);

    // Changing a key column moves the row to its new key.
    ASSERT_TRUE(table->SetCell(row, *table->Schema().FindColumn("rank"), {"5"}));
    const auto* upgrade = tables.GetTable<Facility_UpgradeData>();
    EXPECT_EQ(upgrade->GetData(1, 2), nullptr);
    ASSERT_NE(upgrade->GetData(1, 5), nullptr);
    EXPECT_EQ(upgrade->GetData(1, 5)->level_count(), 9);
}

TEST_F(TablesTest, ABSwapRefusesDefineAndRestoresTheOriginal) {
    auto alternative = std::make_unique<Table<CurrencyData>>();
    alternative->LoadCsv("_index,_currency_name\n1,str_gem_b\n", "tables/Currency_B.csv");
    // Taken before the unique_ptr is moved into the store. Moving the pointer doesn't move the
    // table, so the address can later tell whether the table in use is this very one.
    const TableBase* b = alternative.get();
    auto define = std::make_unique<Table<DefineData>>();
    define->LoadCsv("_index,_value,_ratio\ncount,99,1\n", "tables/Define_B.csv");
    auto unknown = std::make_unique<Table<Facility_InfoData>>();
    // One key holds three tables with three outcomes: Define is refused, Currency is swapped, and
    // Facility_Info has no loaded table to stand in for.
    tables.AddABTable("exp_key", std::move(define));
    tables.AddABTable("exp_key", std::move(alternative));
    tables.AddABTable("exp_key", std::move(unknown));
    const TableBase* original = tables.GetTableByName("Currency");

    eng::ScopedLogCapture log;
    EXPECT_FALSE(tables.ChangeTableToAB(""));
    EXPECT_FALSE(tables.ChangeTableToAB("other_key"));
    // One swapped table is enough for true, even though the other two are turned down. The Korean
    // log lines say that the Define table can't be replaced and that the original table can't be
    // found.
    EXPECT_TRUE(tables.ChangeTableToAB("exp_key"));
    EXPECT_EQ(log.Count("[AB] Define 테이블은 교체할 수 없습니다. abKey=exp_key"), 1);
    EXPECT_EQ(log.Count("[AB] 원본 테이블을 찾을 수 없습니다: Facility_Info"), 1);
    // The alternative Define would have given 99, so 7 shows that the original is still being
    // read.
    EXPECT_EQ(tables.GetDefineValue("count"), 7);
    EXPECT_EQ(tables.GetTableByName("Currency"), b);
    EXPECT_EQ(tables.GetTable<CurrencyData>()->GetData(1)->currency_name(), "str_gem_b");
    EXPECT_TRUE(tables.IsABChangedTable("Currency"));
    EXPECT_FALSE(tables.IsABChangedTable("Define"));

    // A second swap must not take the AB table for the original.
    EXPECT_TRUE(tables.ChangeTableToAB("exp_key"));
    tables.RestoreABTables();
    EXPECT_EQ(tables.GetTableByName("Currency"), original);
    EXPECT_FALSE(tables.IsABChangedTable("Currency"));
    EXPECT_EQ(tables.GetTable<CurrencyData>()->GetData(1)->currency_name(), "str_gem");
}

// A typed lookup asked before a change answers the table in use after it, never the one it saw first.
TEST_F(TablesTest, TypedLookupFollowsEveryChangeOfTheTablesInUse) {
    auto swapIn = std::make_unique<Table<CurrencyData>>();
    swapIn->LoadCsv("_index,_currency_name\n1,str_gem_b\n", "tables/Currency_B.csv");
    tables.AddABTable("exp_key", std::move(swapIn));
    struct Step {
        const char* name;
        std::function<void()> change;
        const char* gemName; // row 1 of Currency after the change; null: no row 1
    };
    // The steps run in order on the same store, each covering a different way the table in use can
    // change. The last one adds a table without row 1, so a stale answer would show as a row that
    // should be gone.
    const Step steps[] = {
        {"AB swap", [&] { tables.ChangeTableToAB("exp_key"); }, "str_gem_b"},
        {"restore", [&] { tables.RestoreABTables(); }, "str_gem"},
        {"reload from text", [&] { tables.LoadTableText("Currency", "_index,_currency_name\n1,str_gem_c\n"); },
         "str_gem_c"},
        {"table added",
         [&] {
             auto added = std::make_unique<Table<CurrencyData>>();
             added->LoadCsv("_index,_currency_name\n2,str_other\n", "tables/Currency.csv");
             tables.AddTable(std::move(added));
         },
         nullptr},
    };
    // Asked once before any change, so that a lookup which remembers its first answer has an old
    // one to get wrong.
    ASSERT_NE(tables.GetTable<CurrencyData>(), nullptr);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        const Table<CurrencyData>* currency = tables.GetTable<CurrencyData>();
        // The typed lookup must agree with the lookup by name, which also shows that it isn't null
        // before it is used below.
        ASSERT_EQ(currency, tables.GetTableByName("Currency"));
        const CurrencyData* gem = currency->GetData(1);
        if (step.gemName == nullptr) {
            EXPECT_EQ(gem, nullptr);
        } else {
            ASSERT_NE(gem, nullptr);
            EXPECT_EQ(gem->currency_name(), step.gemName);
        }
    }
    // A table that arrives after a miss is found.
    EXPECT_EQ(tables.GetTable<Facility_InfoData>(), nullptr);
    tables.LoadTableText("Facility_Info", "_idx\n4\n");
    ASSERT_NE(tables.GetTable<Facility_InfoData>(), nullptr);
    EXPECT_NE(tables.GetTable<Facility_InfoData>()->GetData(4), nullptr);
}

TEST(TableRegistry, EveryRowTypeIsKeyedAndNamedConsistently) {
    std::set<std::string> names;
    // Walks the registered row types, so a newly registered one is covered without a change here.
    for (const auto& entry : TableRegistry::Get().Entries()) {
        const TableSchema& s = *entry.schema;
        SCOPED_TRACE(s.tableName);
        EXPECT_TRUE(names.insert(s.tableName).second) << "registered twice";
        EXPECT_EQ(s.rowTypeName, s.tableName + "Data");
        EXPECT_NE(s.keyKind, TableKeyKind::None);
        std::set<std::string> columns;
        for (const auto& c : s.columns) {
            EXPECT_TRUE(columns.insert(c.name).second) << c.name << " twice";
            EXPECT_EQ(c.name.front(), '_');
            // A column may point to another table by name; a misspelt name would otherwise surface
            // only when the reference is followed.
            if (!c.refTable.empty()) {
                EXPECT_NE(TableRegistry::Get().Find(c.refTable), nullptr) << c.name << " -> " << c.refTable;
            }
        }
        // A table with only a header still builds and answers null.
        auto table = entry.make();
        // Opened after the table is made, so it holds just what loading the header logs. Any line
        // here means the schema doesn't recognise its own column names.
        eng::ScopedLogCapture quiet;
        std::string header;
        for (const auto& c : s.columns) {
            header += (header.empty() ? "" : ",") + c.name;
        }
        EXPECT_TRUE(table->LoadCsv(header + "\n", "x.csv"));
        EXPECT_EQ(table->RowCount(), 0u);
        EXPECT_EQ(quiet.Entries().size(), 0u);
    }
    // With an empty registry the loop above would pass without checking anything; this floor
    // catches that.
    EXPECT_GE(names.size(), 50u);
}

TEST(ShippedTables, LoadThroughTheAssetServiceWithoutFaults) {
    eng::Engine engine;
    // Drops an instance an earlier test may have left, so that CreateNow below really loads and
    // its log lines fall into the capture.
    Tables::Release();
    eng::ScopedLogCapture log;
    Tables::CreateNow();
    Tables* tables = Tables::Instance();
    ASSERT_NE(tables, nullptr);
    // Each issue becomes a failure of its own and the test goes on, so one run lists every faulty
    // cell.
    for (const auto& issue : tables->LoadReport().issues) {
        ADD_FAILURE() << issue.ToString();
    }
    for (const char* name : {"Define", "Localize", "Currency"}) {
        ASSERT_NE(tables->GetTableByName(name), nullptr) << name;
        EXPECT_GT(tables->GetTableByName(name)->RowCount(), 0u) << name;
    }
    // The loop above has already ended the test if Currency is absent, so this pointer is used
    // unchecked.
    const auto* currency = tables->GetTable<CurrencyData>();
    ASSERT_NE(currency->GetData(static_cast<int>(ConfigEnums::CurrencyID::Cash)), nullptr);
    EXPECT_EQ(currency->GetData(28), nullptr); // 28 is not a currency
    EXPECT_EQ(log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error), 0);
    Tables::Release();
}

// ---- hostile files ----

using eng::test::Hostile;

// The manifest names a single table. That lets the tests below expect exactly one issue, and
// expect no table at all when the manifest itself can't be read.
constexpr const char* kManifest = R"({"tables": ["Define"]})";
constexpr const char* kDefine = "_index,_value,_ratio\nspeed,3,2\n";

// Every line short: nothing from the file is echoed whole.
void ExpectShortLines(const eng::ScopedLogCapture& log) {
    for (const eng::LogEntry& line : log.Entries()) {
        EXPECT_LT(line.message.size(), 400u) << line.message.substr(0, 400);
    }
}

// Whatever is in the manifest's place, start-up goes on with no tables and says what is wrong.
TEST(TablesHostileFiles, AHostileManifestGivesNoTablesAndALogLine) {
    struct Case {
        Hostile kind;
        const char* logged;
    };
    const Case cases[] = {
        {Hostile::DeepNesting, "nested deeper than 128 levels"},  {Hostile::HugeSize, "bytes, more than"},
        {Hostile::Fifo, "is a named pipe, not a regular file"},   {Hostile::Directory, "no settings asset 'Tables'"},
        {Hostile::SymlinkOut, "links outside the assets folder"}, {Hostile::NoPermission, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::test::ToString(c.kind));
        eng::test::TempAssetFolder folder;
        // The table file is good and in its usual place, so Define being null below must come from
        // the manifest and not from the table.
        folder.Write("tables/Define.csv", kDefine);
        const std::filesystem::path root(folder.Root());
        // The size passed is the JSON reader's own limit, so the huge case keeps in step with that
        // constant.
        eng::test::PlaceHostile(c.kind, root / "settings/Tables.json", kManifest, folder.Root() + "-outside",
                                eng::JsonReader::kMaxBytes);
        // Opening a named pipe for reading blocks until a writer appears, so the work runs under a
        // time bound; a hang then fails this case instead of stopping the whole run.
        eng::test::RunBounded(std::string("the manifest as ") + eng::test::ToString(c.kind), 20, [&] {
            eng::Engine engine;
            engine.Service<eng::AssetService>().SetRoot(folder.Root());
            eng::ScopedLogCapture log;
            // CreateNow answers false yet leaves an instance behind, so callers can go on asking
            // and get null tables. An ASSERT inside the lambda leaves just the lambda, so the
            // folder clean-up after it still runs.
            EXPECT_FALSE(Tables::CreateNow());
            ASSERT_NE(Tables::Instance(), nullptr);
            EXPECT_TRUE(Tables::Instance()->ManifestTables().empty());
            EXPECT_EQ(Tables::Instance()->GetTableByName("Define"), nullptr);
            EXPECT_GE(log.Count(c.logged), 1);
            ExpectShortLines(log);
            Tables::Release();
        });
        // This folder lies beside the asset root, not under it, so it is removed on its own.
        // remove_all does nothing when the path doesn't exist, as with kinds that don't use it.
        std::filesystem::remove_all(folder.Root() + "-outside");
    }
}

// A table file that can't be used leaves its table out, and the report says why (not "missing" for a file
// that is there); a link out of the assets folder is never read.
TEST(TablesHostileFiles, AHostileTableFileIsReportedForWhatItIs) {
    struct Case {
        Hostile kind;
        const char* reported;
    };
    const Case cases[] = {
        {Hostile::HugeSize, "bytes, more than"},           {Hostile::Fifo, "is a named pipe, not a regular file"},
        {Hostile::Directory, "the table file is missing"}, {Hostile::SymlinkOut, "links outside the assets folder"},
        {Hostile::NoPermission, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::test::ToString(c.kind));
        eng::test::TempAssetFolder folder;
        folder.Write("settings/Tables.json", kManifest);
        const std::filesystem::path root(folder.Root());
        // Here the good manifest is in place and the table file is the hostile one, with 64 * 1024
        // * 1024 = 67108864 bytes passed as the size.
        eng::test::PlaceHostile(c.kind, root / "tables/Define.csv", kDefine, folder.Root() + "-outside",
                                64u * 1024u * 1024u);
        eng::test::RunBounded(std::string("the Define table as ") + eng::test::ToString(c.kind), 30, [&] {
            eng::Engine engine;
            engine.Service<eng::AssetService>().SetRoot(folder.Root());
            eng::ScopedLogCapture log;
            Tables::CreateNow();
            ASSERT_NE(Tables::Instance(), nullptr);
            EXPECT_EQ(Tables::Instance()->GetTableByName("Define"), nullptr);
            const auto& issues = Tables::Instance()->LoadReport().issues;
            // The size is asserted before issues[0] is read, and it also shows that one bad file
            // isn't reported twice.
            ASSERT_EQ(issues.size(), 1u);
            EXPECT_EQ(issues[0].source, "tables/Define.csv");
            EXPECT_NE(issues[0].message.find(c.reported), std::string::npos) << issues[0].message;
            // The row's text must not reach the log, whichever kind stands in the file's place.
            EXPECT_EQ(log.Count("speed,3,2"), 0);
            ExpectShortLines(log);
            Tables::Release();
        });
        std::filesystem::remove_all(folder.Root() + "-outside");
    }
}

// One 20 MB cell is one short line: the cell's first bytes and its length, never the cell.
TEST(TablesHostileFiles, AHugeBadCellIsQuotedShort) {
    eng::test::TempAssetFolder folder;
    folder.Write("settings/Tables.json", kManifest);
    // 20 * 1024 * 1024 = 20971520 digits, which is the byte count expected in the log line below.
    // It stays under the 64 MB used for the huge table file above, so the file is read and the
    // cell alone is at fault.
    const std::string cell(20u * 1024u * 1024u, '9');
    folder.Write("tables/Define.csv", "_index,_value,_ratio\nspeed," + cell + ",2\nslow,1,1\n");
    eng::Engine engine;
    engine.Service<eng::AssetService>().SetRoot(folder.Root());
    eng::ScopedLogCapture log;
    Tables::CreateNow();
    const auto* define = Tables::Instance()->GetTable<DefineData>();
    ASSERT_NE(define, nullptr);
    // The bad cell becomes 0 while its row stays and can be found by key; the row after it is read
    // as usual.
    EXPECT_EQ(define->GetData("speed")->_value, 0);
    EXPECT_EQ(define->GetData("slow")->_value, 1);
    EXPECT_EQ(log.Count("out of the int range"), 1);
    EXPECT_EQ(log.Count("(20971520 bytes)"), 1);
    ExpectShortLines(log);
    Tables::Release();
}

} // namespace
