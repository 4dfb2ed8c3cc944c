#pragma once

#include "game/framework/TableSchema.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct TableLoadReport;

// A design table seen without its row type: the rows in table order, an index over the key, and the
// column description. Table<T> adds the typed lookups the game calls.
class TableBase {
public:
    explicit TableBase(const TableSchema& schema) : schema_(&schema) {}
    virtual ~TableBase() = default;
    TableBase(const TableBase&) = delete;
    TableBase& operator=(const TableBase&) = delete;

    const TableSchema& Schema() const { return *schema_; }
    const std::string& Name() const { return schema_->tableName; }
    // Where the rows came from ("tables/Shop_Info.csv"), for messages.
    const std::string& Source() const { return source_; }

    virtual size_t RowCount() const = 0;
    virtual void* RowAt(size_t index) = 0;
    virtual const void* RowAt(size_t index) const = 0;

    // Replaces the rows with those of a CSV text whose header row names the columns. A broken cell
    // gives its column's default (0 in the broken places of a list), an unknown header column is
    // ignored, a missing column keeps its default; each fault is reported with its line. A row whose
    // key repeats an earlier row's stays in the row list but the key finds the first. False only when
    // the text has no header row.
    bool LoadCsv(std::string_view text, std::string_view source, TableLoadReport* report = nullptr);

    // Type-erased key lookups: null when absent or when the table has another kind of key.
    const void* FindRow(int key) const;
    const void* FindRow(float key) const;
    const void* FindRow(std::string_view key) const;
    const void* FindRow(int first, int second) const;

    // The row of a key given as text, parsed for the table's key type (the second text only for a
    // pair key). Null when the text does not parse or no row has that key.
    void* FindRowByKeyText(std::string_view first, std::string_view second = {});

    // The cell of a row as text.
    std::string GetCell(const void* row, const TableColumn& column) const;
    // Writes one cell from texts (see TableColumn::assign) and keeps the key index right when a key
    // column changed. False, with a log line, when the texts don't fit the column.
    bool SetCell(void* row, const TableColumn& column, const std::vector<std::string>& texts);

    // The source line a row came from (0 for rows made in code).
    int RowLine(size_t index) const { return index < keyLines_.size() ? keyLines_[index] : 0; }

    // Rebuilds the key index from the rows (after rows were changed directly).
    void RebuildIndex(TableLoadReport* report = nullptr);

protected:
    virtual void ClearRows() = 0;
    virtual void* AppendRow() = 0;

private:
    static uint64_t PairKey(int first, int second) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(first)) << 32) | static_cast<uint32_t>(second);
    }
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };

    const TableSchema* schema_;
    std::string source_;
    std::unordered_map<int64_t, size_t> intIndex_;    // int keys and packed pair keys
    std::unordered_map<uint32_t, size_t> floatIndex_; // float keys by bit pattern (0.0 and -0.0 joined)
    std::unordered_map<std::string, size_t, StringHash, std::equal_to<>> stringIndex_;
    std::vector<int> keyLines_; // source line of each row, for duplicate-key messages
};
