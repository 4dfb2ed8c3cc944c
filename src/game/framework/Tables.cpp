/*
 * Keeps the design tables in use by name, loads them from CSV text and swaps in alternatives by AB
 * key. ReadSettings has to run before Load, because it fills the manifest that loading walks.
 * Manifest tables and tables added directly go through Put, which takes ownership and points the
 * name at the new table, whereas AB swaps and restores redirect names to tables already owned.
 * Each of these changes also clears the typed lookup slots that GetTable fills.
 */
#include "game/framework/Tables.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

// One slot per row type registered at this moment; GetTable looks up a type with a higher index by
// name on every call.
Tables::Tables() : slots_(TableRegistry::Get().Entries().size()) {}

void Tables::ForgetSlots() const {
    // Resets the filled flag along with the pointer: a slot may have cached null for a table not
    // loaded yet, and that answer would otherwise outlive the table's arrival.
    for (Slot& slot : slots_) {
        slot = Slot{};
    }
}

// Replaces the earlier manifest and AB sets instead of adding to them. False means that something
// was rejected, not that nothing was read: bad entries are skipped and the good ones stay. Only a
// missing "tables" list leaves both empty.
bool Tables::ReadSettings(const nlohmann::json& document) {
    manifest_.clear();
    abSets_.clear();
    bool ok = true;
    const auto tables = document.find("tables");
    if (tables == document.end() || !tables->is_array()) {
        eng::Log::Error("[Tables] the manifest has no \"tables\" list");
        return false;
    }
    for (const auto& name : *tables) {
        if (!name.is_string() || name.get<std::string>().empty()) {
            eng::Log::Error("[Tables] manifest entry " + eng::Log::Quote(name.dump()) +
                            " is not a table name; skipped");
            ok = false;
            continue;
        }
        manifest_.push_back(name.get<std::string>());
    }
    if (const auto ab = document.find("abTables"); ab != document.end()) {
        if (!ab->is_object()) {
            eng::Log::Error("[Tables] \"abTables\" is not an object; no AB sets");
            // The manifest read above is kept, so its tables can still be loaded.
            return false;
        }
        for (const auto& [key, list] : ab->items()) {
            if (!list.is_array()) {
                eng::Log::Error("[Tables] AB set " + eng::Log::Quote(key) + " is not a list; skipped");
                ok = false;
                continue;
            }
            for (const auto& entry : list) {
                // The order of these tests matters: operator[] on a const JSON object requires the
                // key to exist, so contains has to come first.
                if (!entry.is_object() || !entry.contains("table") || !entry["table"].is_string() ||
                    !entry.contains("source") || !entry["source"].is_string()) {
                    eng::Log::Error("[Tables] AB set " + eng::Log::Quote(key) + ": entry " +
                                    eng::Log::Quote(entry.dump()) + " needs \"table\" and \"source\" texts; skipped");
                    ok = false;
                    continue;
                }
                AddABTable(key, entry["table"].get<std::string>(), entry["source"].get<std::string>());
            }
        }
    }
    return ok;
}

void Tables::Load() {
    eng::Engine* engine = eng::Engine::Current();
    if (engine == nullptr) {
        eng::Log::Error("[Tables] no engine to load the tables from");
        report_.Add("settings/Tables.json", 0, {}, "no engine to load the tables from");
        return;
    }
    LoadFrom(engine->Service<eng::AssetService>());
}

void Tables::LoadFrom(eng::AssetService& assets) {
    // Each name serves as both table name and file name. One that fails is left out and the rest
    // still load.
    for (const auto& name : manifest_) {
        if (auto table = LoadFromAssets(assets, name, name)) {
            Put(std::move(table));
        }
    }
}

std::unique_ptr<TableBase> Tables::LoadFromAssets(std::string_view tableName, std::string_view source) {
    eng::Engine* engine = eng::Engine::Current();
    if (engine == nullptr) {
        eng::Log::Error("[Tables] no engine to load tables/" + std::string(source) + ".csv from");
        return nullptr;
    }
    return LoadFromAssets(engine->Service<eng::AssetService>(), tableName, source);
}

// The table name picks the row type and the source picks the file: "Shop_Info" with "Shop_Info_B"
// reads tables/Shop_Info_B.csv into Shop_Info rows. The result is not in use yet; the caller has
// to take ownership and register it.
std::unique_ptr<TableBase> Tables::LoadFromAssets(eng::AssetService& assets, std::string_view tableName,
                                                  std::string_view source) {
    auto table = TableRegistry::Get().Make(tableName);
    const std::string file = "tables/" + std::string(source) + ".csv";
    if (table == nullptr) {
        eng::Log::Error("[Tables] no row type for table " + eng::Log::Quote(tableName) + "; not loaded");
        report_.Add(file, 0, {}, "no row type for table " + eng::Log::Quote(tableName));
        return nullptr;
    }
    std::string error;
    const std::string* text = assets.LoadText("tables/" + std::string(source), error);
    if (text == nullptr) {
        // "Missing" only when it is: a file too large or unreadable says so.
        const bool absent = assets.Catalogue().FindAddress("tables/" + std::string(source)) == nullptr &&
                            assets.Catalogue().FindSkipped(file) == nullptr;
        const std::string why = absent ? "the table file is missing" : error;
        eng::Log::Error("[Tables] " + file + ": " + why + "; table " + std::string(tableName) + " is not loaded");
        report_.Add(file, 0, {}, why);
        return nullptr;
    }
    // Parse faults go to the report and do not hold the table back, so a non-null result may still
    // have faults listed.
    table->LoadCsv(*text, file, &report_);
    // Released only after parsing, since LoadCsv reads straight from this text.
    assets.Release(text);
    return table;
}

TableBase* Tables::Put(std::unique_ptr<TableBase> table) {
    // Taken before the move, which leaves the parameter null. The table is dereferenced below, so
    // callers must not pass null.
    TableBase* raw = table.get();
    owned_.push_back(std::move(table));
    inUse_[raw->Name()] = raw;
    ForgetSlots();
    return raw;
}

TableBase* Tables::GetTableByName(std::string_view name) const {
    if (name.empty()) {
        return nullptr;
    }
    const auto it = inUse_.find(name);
    return it != inUse_.end() ? it->second : nullptr;
}

const DefineData* Tables::FindDefine(std::string_view key) const {
    // A Define table that is not loaded gives null just like an unknown key, so the getters below
    // fall back in both cases.
    const auto* define = GetTable<DefineData>();
    return define != nullptr ? define->GetData(key) : nullptr;
}

int Tables::GetDefineValue(std::string_view key) const {
    return GetDefineValue(key, 0);
}

int Tables::GetDefineValue(std::string_view key, int fallback) const {
    const DefineData* row = FindDefine(key);
    if (row == nullptr) {
        eng::Log::Warning("[Tables] Define has no row " + std::string(key) + "; " + std::to_string(fallback) + " used");
        return fallback;
    }
    return row->_value;
}

float Tables::GetDefineFloat(std::string_view key, float fallback) const {
    const DefineData* row = FindDefine(key);
    if (row == nullptr || row->_ratio <= 0) {
        eng::Log::Warning("[Tables] Define " + std::string(key) +
                          (row == nullptr ? " has no row" : " has a ratio of " + std::to_string(row->_ratio)) + "; " +
                          TableCell::Write(fallback) + " used");
        return fallback;
    }
    // Both sides are converted before dividing, which keeps the fraction: a value of 150 with a
    // ratio of 100 gives 1.5.
    return static_cast<float>(row->_value) / static_cast<float>(row->_ratio);
}

int Tables::GetDefineRatioInt(std::string_view key, int fallback) const {
    const DefineData* row = FindDefine(key);
    if (row == nullptr || row->_ratio <= 0) {
        eng::Log::Warning("[Tables] Define " + std::string(key) +
                          (row == nullptr ? " has no row" : " has a ratio of " + std::to_string(row->_ratio)) + "; " +
                          std::to_string(fallback) + " used");
        return fallback;
    }
    // Integer division drops the fraction toward zero: 250 / 100 gives 2 and -250 / 100 gives -2.
    // The check above rules out a zero divisor.
    return row->_value / row->_ratio;
}

// Only records the entry; an unknown table or source shows up when the key is applied. Entries
// under one key add up and are applied in the order they were added.
void Tables::AddABTable(std::string abKey, std::string tableName, std::string source) {
    ABEntry entry;
    entry.tableName = std::move(tableName);
    entry.source = std::move(source);
    abSets_[std::move(abKey)].push_back(std::move(entry));
}

void Tables::AddABTable(std::string abKey, std::unique_ptr<TableBase> table) {
    if (table == nullptr) {
        return;
    }
    ABEntry entry;
    entry.tableName = table->Name();
    // The name and the raw pointer are read before the move below empties the argument.
    entry.prebuiltTable = table.get();
    entry.prebuilt = std::move(table);
    abSets_[std::move(abKey)].push_back(std::move(entry));
}

// Entries are handled one by one with no rollback: if one of two fails, the other stays swapped
// and the result is still true.
bool Tables::ChangeTableToAB(std::string_view abKey) {
    if (abKey.empty()) {
        return false;
    }
    const auto set = abSets_.find(abKey);
    if (set == abSets_.end()) {
        return false;
    }
    bool swapped = false;
    for (ABEntry& entry : set->second) {
        if (entry.tableName == "Define") {
            eng::Log::Error("[AB] Define 테이블은 교체할 수 없습니다. abKey=" + std::string(abKey));
            continue;
        }
        const auto current = inUse_.find(entry.tableName);
        if (current == inUse_.end()) {
            eng::Log::Error("[AB] 원본 테이블을 찾을 수 없습니다: " + entry.tableName);
            continue;
        }
        TableBase* alternative = nullptr;
        if (entry.prebuiltTable != nullptr) {
            // The first swap hands ownership to owned_. The raw pointer stays in the entry, so the
            // key can be applied again after a restore.
            if (entry.prebuilt != nullptr) {
                owned_.push_back(std::move(entry.prebuilt));
            }
            alternative = entry.prebuiltTable;
        } else {
            // Goes through the current engine, and reads and parses the file anew each time the
            // key is applied.
            auto loaded = LoadFromAssets(entry.tableName, entry.source);
            if (loaded == nullptr) {
                eng::Log::Error("[AB] " + entry.source + " could not be loaded; " + entry.tableName + " is unchanged");
                continue;
            }
            alternative = loaded.get();
            owned_.push_back(std::move(loaded));
        }
        // Only the first swap remembers: a second one must not take an AB table for the original.
        originals_.try_emplace(entry.tableName, current->second);
        // Has to follow the line that remembers the original, which reads this same map entry.
        // Swapping A for B and then B for C leaves A remembered, so a restore goes straight back
        // to A.
        current->second = alternative;
        ForgetSlots();
        swapped = true;
    }
    return swapped;
}

// Undoes the swaps of all applied keys at once. The AB tables stay in owned_, so pointers to them
// remain valid.
void Tables::RestoreABTables() {
    for (const auto& [name, table] : originals_) {
        inUse_[name] = table;
    }
    originals_.clear();
    ForgetSlots();
}

bool Tables::IsABChangedTable(std::string_view name) const {
    return originals_.find(name) != originals_.end();
}

TableBase* Tables::LoadTableText(std::string_view tableName, std::string_view csv, std::string_view source) {
    auto table = TableRegistry::Get().Make(tableName);
    if (table == nullptr) {
        eng::Log::Error("[Tables] no row type for table " + std::string(tableName));
        return nullptr;
    }
    // The source is only a label for reported faults; no file is opened here.
    table->LoadCsv(csv, source.empty() ? "tables/" + std::string(tableName) + ".csv" : std::string(source), &report_);
    return Put(std::move(table));
}

TableBase* Tables::AddTable(std::unique_ptr<TableBase> table) {
    return table != nullptr ? Put(std::move(table)) : nullptr;
}

// Flattens the sets to one element per entry, so a key with two tables appears twice. Keys come
// out in sorted order.
std::vector<std::pair<std::string, std::pair<std::string, std::string>>> Tables::ABSets() const {
    std::vector<std::pair<std::string, std::pair<std::string, std::string>>> out;
    for (const auto& [key, entries] : abSets_) {
        for (const auto& e : entries) {
            out.push_back({key, {e.tableName, e.source}});
        }
    }
    return out;
}
