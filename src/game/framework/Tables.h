#pragma once

#include "game/framework/ILoader.h"
#include "game/framework/SingletonScriptableObject.h"
#include "game/framework/Table.h"
#include "game/framework/TableLoadReport.h"
#include "game/framework/TableRegistry.h"
#include "game/framework/TableRowsCore.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The design-table registry: every table of the manifest (assets/settings/Tables.json) by name, loaded
// from assets/tables/<Table>.csv, plus the AB sets that may swap whole tables for an experiment.
//   {"tables": ["Define", "Localize", ...],
//    "abTables": {"<ab key>": [{"table": "Shop_Info", "source": "Shop_Info_B"}, ...]}}
// A table stays alive as long as the registry, even after a swap, so a system that bound a table keeps
// a valid (if stale) table.
class Tables : public SingletonScriptableObject<Tables>, public ILoader {
public:
    static constexpr const char* SettingsName = "Tables";

    Tables();
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    // Reads the manifest; the tables load in Load.
    bool ReadSettings(const nlohmann::json& document);
    // Loads every table of the manifest through the current engine's asset service.
    void Load() override;
    // The same from a given asset service (the data checker's).
    void LoadFrom(eng::AssetService& assets);

    // The table of row type T, or null when it was not loaded. Systems ask many times a call, so the
    // answer is kept in the row type's slot until the tables in use change.
    template <class T>
    Table<T>* GetTable() const {
        const size_t index = TableRegistry::IndexOf<T>();
        if (index >= slots_.size()) {
            return dynamic_cast<Table<T>*>(GetTableByName(T::TableName)); // a row type made outside the game
        }
        Slot& slot = slots_[index];
        if (!slot.filled) {
            slot.table = dynamic_cast<Table<T>*>(GetTableByName(T::TableName));
            slot.filled = true;
        }
        return static_cast<Table<T>*>(slot.table);
    }
    // The table in use under that name (a swapped AB table while it is swapped); null for an empty or
    // unknown name.
    TableBase* GetTableByName(std::string_view name) const;

    // The _value of a Define row; 0 and one log line when the key has no row.
    int GetDefineValue(std::string_view key) const;
    // Int settings with their own fallback for a missing row (one log line).
    int GetDefineValue(std::string_view key, int fallback) const;
    // _value / _ratio in single precision; the fallback and one log line for a missing row or a ratio
    // of 0 or less.
    float GetDefineFloat(std::string_view key, float fallback) const;
    // _value / _ratio as the integer quotient, guarded the same way.
    int GetDefineRatioInt(std::string_view key, int fallback) const;

    // ---- AB sets ----
    // Registers an alternative for a table under an AB key: its rows come from assets/tables/<source>.csv
    // when the key is applied.
    void AddABTable(std::string abKey, std::string tableName, std::string source);
    // Registers an alternative built already (tests, tools).
    void AddABTable(std::string abKey, std::unique_ptr<TableBase> table);
    // Swaps in every table of the key's set. "Define" is refused, a name with no table in use is
    // skipped; the table replaced is remembered on its first swap only. True when something was swapped.
    bool ChangeTableToAB(std::string_view abKey);
    // Puts every remembered table back and forgets them.
    void RestoreABTables();
    bool IsABChangedTable(std::string_view name) const;

    // ---- building ----
    // Parses a CSV text into the named table (replacing one of that name). Null for a name no row type
    // has (one log line).
    TableBase* LoadTableText(std::string_view tableName, std::string_view csv, std::string_view source = {});
    // Puts a table built elsewhere in use under its name.
    TableBase* AddTable(std::unique_ptr<TableBase> table);

    // Names in the manifest, in order.
    const std::vector<std::string>& ManifestTables() const { return manifest_; }
    // Every fault found while loading, with file and line.
    const TableLoadReport& LoadReport() const { return report_; }
    // Every AB set: key -> (table, source file; empty for a table given directly).
    std::vector<std::pair<std::string, std::pair<std::string, std::string>>> ABSets() const;

private:
    struct ABEntry {
        std::string tableName;
        std::string source;                  // a table file, or
        std::unique_ptr<TableBase> prebuilt; // a table given directly, until its first swap
        TableBase* prebuiltTable = nullptr;
    };

    const DefineData* FindDefine(std::string_view key) const;
    std::unique_ptr<TableBase> LoadFromAssets(std::string_view tableName, std::string_view source);
    std::unique_ptr<TableBase> LoadFromAssets(eng::AssetService& assets, std::string_view tableName,
                                              std::string_view source);
    TableBase* Put(std::unique_ptr<TableBase> table);
    // Every change of the tables in use goes through here, so no slot keeps a table swapped out.
    void ForgetSlots() const;

    // The answer of GetTable per registered row type (TableRegistry order); filled on first use.
    struct Slot {
        TableBase* table = nullptr;
        bool filled = false;
    };

    std::vector<std::string> manifest_;
    std::map<std::string, TableBase*, std::less<>> inUse_;
    std::map<std::string, TableBase*, std::less<>> originals_; // tables replaced by an AB swap
    std::map<std::string, std::vector<ABEntry>, std::less<>> abSets_;
    std::vector<std::unique_ptr<TableBase>> owned_;
    mutable std::vector<Slot> slots_;
    TableLoadReport report_;
};
