/*
 * Loads all design tables the way the game does and turns each fault into a Finding of file, place
 * and message. Check reads the manifest, loads its tables, then tries each AB alternative in a
 * table of its own, and all steps append to one list. The reference, Localize and feature checks
 * look rows up in the loaded Tables, so they have to run after LoadFrom. An unreadable manifest
 * ends the run early, since there is nothing to load. AddTo hooks the whole run into the engine's
 * data checker.
 */
#include "game/framework/TableChecker.h"

#include "engine/assets/AssetService.h"
#include "engine/assets/DataChecker.h"
#include "engine/base/Log.h"
#include "game/battle/rules/BattleTableChecks.h"
#include "game/framework/Tables.h"
#include "game/managers/rules/ManagersTableChecks.h"
#include "game/merge/rules/MergeTableChecks.h"
#include "game/platform/rules/PlatformTableChecks.h"
#include "game/seasonal/rules/SeasonalTableChecks.h"
#include "game/shop/rules/ShopTableChecks.h"
#include "game/sniper/rules/SniperTableChecks.h"
#include "game/tutorial/rules/TutorialTableChecks.h"
#include "game/world/rules/WorldUiTableChecks.h"

#include <set>

namespace {

std::string Where(int line, const std::string& column) {
    std::string where = line > 0 ? "line " + std::to_string(line) : std::string("table");
    if (!column.empty()) {
        where += ", " + column;
    }
    return where;
}

// Tells whether a reference cell points at nothing and needs no lookup. In a string column just
// the empty text counts, so "0" there is still looked up as a key.
bool IsNone(const TableColumn& column, const std::string& value) {
    if (value.empty()) {
        return true;
    }
    switch (column.type) {
    case ColumnType::Int:
    case ColumnType::IntArray:
    case ColumnType::BigInteger:
    case ColumnType::BigIntegerArray: {
        // 0 and negative numbers mean "none" in every reference column.
        int number = 0;
        std::string error;
        // Text that is no int, or is beyond the int range, makes Read fail and so isn't "none"; it
        // goes on to the key lookup and is reported there if no key matches.
        return TableCell::Read(value, number, error) && number <= 0;
    }
    default:
        return false;
    }
}

// Goes through the columns that have a refTable and looks up each of their entries in the target
// table. The table under test may be an AB alternative that isn't part of tables; its targets
// still come from tables.
void CheckReferences(const Tables& tables, const TableBase& table, std::vector<TableChecker::Finding>& out) {
    const std::string file = table.Source().empty() ? "tables/" + table.Name() + ".csv" : table.Source();
    // Holds column names, not table names: a missing target is reported once for each column that
    // uses it, at the first row with a real value, instead of once per row.
    std::set<std::string> missingTables;
    for (const TableColumn& column : table.Schema().columns) {
        if (column.refTable.empty()) {
            continue;
        }
        TableBase* target = tables.GetTableByName(column.refTable);
        // One cell value can't name a row keyed by two ints, so the key lookup is skipped for such
        // targets.
        const bool pairKeyed = target != nullptr && target->Schema().keyKind == TableKeyKind::IntPair;
        for (size_t i = 0; i < table.RowCount(); ++i) {
            for (const std::string& value : column.entries(table.RowAt(i))) {
                if (IsNone(column, value)) {
                    continue;
                }
                if (target == nullptr) {
                    if (missingTables.insert(column.name).second) {
                        out.push_back({file, Where(table.RowLine(i), column.name),
                                       "refers to table " + column.refTable + ", which is not in the manifest"});
                    }
                    continue;
                }
                if (!pairKeyed && target->FindRowByKeyText(value) == nullptr) {
                    out.push_back({file, Where(table.RowLine(i), column.name),
                                   eng::Log::Quote(value) + " is no key of " + column.refTable});
                }
            }
        }
    }
}

// Reports each Localize row and language whose cell is empty. The language names must equal the
// registered column names, because a name that FindColumn doesn't know is skipped without a
// finding.
void CheckLocalize(const Tables& tables, std::vector<TableChecker::Finding>& out) {
    const auto* localize = tables.GetTable<LocalizeData>();
    if (localize == nullptr) {
        return;
    }
    static constexpr const char* kLanguages[] = {"_ko", "_en", "_ja", "_es", "_ru", "_vi"};
    const TableSchema& schema = localize->Schema();
    for (size_t i = 0; i < localize->RowCount(); ++i) {
        for (const char* language : kLanguages) {
            const TableColumn* column = schema.FindColumn(language);
            if (column != nullptr && column->write(localize->RowAt(i)).empty()) {
                out.push_back({localize->Source(), Where(localize->RowLine(i), language),
                               "text " + localize->mDataList[i]._idx + " has no translation"});
            }
        }
    }
}

} // namespace

// Findings come out in a fixed order: manifest, AB sets, load issues, references, Localize, then
// the feature checks.
std::vector<TableChecker::Finding> TableChecker::Check(eng::AssetService& assets) {
    std::vector<Finding> out;
    nlohmann::json manifest;
    std::string error;
    if (!assets.TryLoadSettings(Tables::SettingsName, manifest, error)) {
        out.push_back({"settings/Tables.json", "/", "the table manifest can't be read: " + error});
        return out;
    }
    if (!manifest.is_object()) {
        out.push_back({"settings/Tables.json", "/", "the table manifest is not a JSON object"});
        return out;
    }
    Tables tables;
    {
        // The manifest's reader says what it skips in its log lines: each one is a finding.
        eng::ScopedLogCapture said;
        const bool read = tables.ReadSettings(manifest);
        bool told = false;
        for (const eng::LogEntry& line : said.Entries()) {
            if (line.level != eng::LogLevel::Info) {
                out.push_back({"settings/Tables.json", "/", line.message});
                told = true;
            }
        }
        // A failed read that logged nothing above Info level would otherwise pass unnoticed, so it
        // gets a general finding.
        if (!read && !told) {
            out.push_back({"settings/Tables.json", "/", "the table manifest has entries that could not be read"});
        }
    }
    tables.LoadFrom(assets);
    // An AB set maps its key to a pair: first is the name of the table to replace, second the file
    // name without folder and extension.
    for (const auto& [key, entry] : tables.ABSets()) {
        if (tables.GetTableByName(entry.first) == nullptr) {
            out.push_back({"settings/Tables.json", "/abTables/" + key,
                           "AB table " + entry.first + " replaces no table of the manifest"});
        }
        if (entry.first == "Define") {
            out.push_back({"settings/Tables.json", "/abTables/" + key, "the Define table can not be swapped"});
        }
    }
    // AB alternatives load through the same checks.
    for (const auto& [key, entry] : tables.ABSets()) {
        if (entry.second.empty()) {
            continue;
        }
        // A fresh table takes the alternative's rows, so the manifest's table in tables stays as
        // loaded. A name without a row type gives null and can't be loaded.
        std::unique_ptr<TableBase> table = TableRegistry::Get().Make(entry.first);
        if (table == nullptr) {
            continue;
        }
        error.clear();
        const std::string* text = assets.LoadText("tables/" + entry.second, error);
        if (text == nullptr) {
            // The file counts as missing when the catalogue neither has its address nor lists it
            // as skipped. Otherwise it's there but couldn't be loaded, and the loader's own error
            // says more.
            const bool absent = assets.Catalogue().FindAddress("tables/" + entry.second) == nullptr &&
                                assets.Catalogue().FindSkipped("tables/" + entry.second + ".csv") == nullptr;
            out.push_back({"tables/" + entry.second + ".csv", "/", absent ? "AB table file is missing" : error});
            continue;
        }
        TableLoadReport report;
        table->LoadCsv(*text, "tables/" + entry.second + ".csv", &report);
        // The text is borrowed from the asset service and handed back once LoadCsv has parsed it;
        // it must not be read after this.
        assets.Release(text);
        for (const TableIssue& issue : report.issues) {
            out.push_back({issue.source, Where(issue.line, issue.column), issue.message});
        }
        // References of the alternative are checked against the manifest's tables, not against
        // other alternatives.
        CheckReferences(tables, *table, out);
    }
    for (const TableIssue& issue : tables.LoadReport().issues) {
        out.push_back({issue.source, Where(issue.line, issue.column), issue.message});
    }
    for (const std::string& name : tables.ManifestTables()) {
        // A manifest name without a loaded table has no rows to check and is passed over.
        if (const TableBase* table = tables.GetTableByName(name)) {
            CheckReferences(tables, *table, out);
        }
    }
    CheckLocalize(tables, out);
    WorldUiTableChecks::Check(tables, out);
    SniperTableChecks::Check(tables, out);
    ManagersTableChecks::Check(tables, out);
    SeasonalTableChecks::Check(tables, out);
    BattleTableChecks::Check(tables, out);
    PlatformTableChecks::Check(tables, assets, out);
    MergeTableChecks::Check(tables, out);
    ShopTableChecks::Check(tables, out);
    TutorialTableChecks::Check(tables, assets, out);
    return out;
}

// The lambda captures nothing and runs Check anew each time the checker calls it, passing each
// finding on to the context.
void TableChecker::AddTo(eng::DataChecker& checker) {
    checker.AddCheck("tables", [](eng::DataCheckContext& context) {
        // The loader's own warnings would repeat every finding; the checker prints them once.
        eng::ScopedLogCapture quiet;
        for (const Finding& f : Check(context.Assets())) {
            context.Report(f.file, f.where, f.message);
        }
    });
}
