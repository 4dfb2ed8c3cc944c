/*
 * Looks up the columns of a schema by name and logs faults found in a row type's column list. The
 * exact lookup gives an index, while the lenient one tries it first and then scans in declaration
 * order, returning a pointer into the schema's own vector.
 */
#include "game/framework/TableSchema.h"

#include "engine/base/Log.h"

#include <cctype>

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string_view WithoutUnderscore(std::string_view name) {
    if (!name.empty() && name.front() == '_') {
        // Drops one underscore only, so "__x" becomes "_x".
        name.remove_prefix(1);
    }
    return name;
}

} // namespace

int TableSchema::ColumnIndex(std::string_view name) const {
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const TableColumn* TableSchema::FindColumn(std::string_view name) const {
    if (const int exact = ColumnIndex(name); exact >= 0) {
        return &columns[static_cast<size_t>(exact)];
    }
    const std::string_view wanted = WithoutUnderscore(name);
    // Stops a bare "_" from matching a column whose name is also empty once stripped.
    if (wanted.empty()) {
        return nullptr;
    }
    for (const auto& c : columns) {
        if (EqualsIgnoreCase(WithoutUnderscore(c.name), wanted)) {
            return &c;
        }
    }
    return nullptr;
}

bool TableSchema::IsKeyColumn(const TableColumn& column) const {
    for (const int k : keyColumns) {
        // Compares addresses, not names, so the column must be an element of this schema's vector;
        // a copy is not recognised. Unused key places hold -1.
        if (k >= 0 && &columns[static_cast<size_t>(k)] == &column) {
            return true;
        }
    }
    return false;
}

void detail::ReportSchemaError(const TableSchema& schema, std::string_view message) {
    eng::Log::Error("[Tables] " + schema.rowTypeName + ": " + std::string(message));
}
