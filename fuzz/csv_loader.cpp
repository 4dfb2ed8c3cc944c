// libFuzzer target for the design-table loader: whatever a broken spreadsheet export holds, a table loads
// without crashing, every cell reads back the way it was stored, and every row's key finds a row.
#include "FuzzTargets.h"
#include "game/framework/TableBase.h"
#include "game/framework/TableRegistry.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool promise) {
    if (!promise) {
        __builtin_trap();
    }
}

// Text -> value -> text is stable: what a cell shows is what it holds.
void CheckCells(TableBase& table) {
    const TableSchema& schema = table.Schema();
    for (std::size_t i = 0; i < table.RowCount(); ++i) {
        void* row = table.RowAt(i);
        for (const TableColumn& column : schema.columns) {
            const std::string shown = column.write(row);
            const std::vector<std::string> entries = column.entries(row);
            std::string error;
            if (!entries.empty() && column.assign(row, entries, error)) {
                Check(column.write(row) == shown);
            }
        }
    }
}

void CheckKeys(TableBase& table) {
    const TableSchema& schema = table.Schema();
    if (schema.keyKind == TableKeyKind::None) {
        return;
    }
    const TableColumn& first = schema.columns[static_cast<std::size_t>(schema.keyColumns[0])];
    const TableColumn* second =
        schema.keyColumns[1] >= 0 ? &schema.columns[static_cast<std::size_t>(schema.keyColumns[1])] : nullptr;
    for (std::size_t i = 0; i < table.RowCount(); ++i) {
        const void* row = table.RowAt(i);
        if (schema.keyKind == TableKeyKind::String && first.write(row).empty()) {
            continue;
        }
        Check(table.FindRowByKeyText(first.write(row), second != nullptr ? second->write(row) : std::string()) !=
              nullptr);
    }
}

} // namespace

int fuzz::CsvLoader(const std::uint8_t* data, std::size_t size) {
    const auto& entries = TableRegistry::Get().Entries();
    if (size == 0 || entries.empty()) {
        return 0;
    }
    // The first byte picks the row type, so every schema meets the same mutations.
    const TableRegistry::Entry& entry = entries[data[0] % entries.size()];
    std::unique_ptr<TableBase> table = entry.make();
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    table->LoadCsv(text, "fuzz.csv");
    CheckKeys(*table);
    CheckCells(*table);
    return 0;
}

PELLORIN_FUZZ_TARGET(fuzz::CsvLoader)
