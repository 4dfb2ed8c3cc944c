#pragma once

#include "game/framework/Table.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

// Every row type the game knows, by table name, so a table named in the manifest (or an AB set) can
// be built without knowing its type at compile time.
class TableRegistry {
public:
    struct Entry {
        const TableSchema* schema = nullptr;
        std::unique_ptr<TableBase> (*make)() = nullptr;
    };

    // The game's registry, filled once with every row type.
    static const TableRegistry& Get();

    template <class Row>
    void Register() {
        entries_.push_back({&SchemaOf<Row>(), [] { return std::unique_ptr<TableBase>(new Table<Row>()); }});
    }

    // Null for a name no row type has.
    const Entry* Find(std::string_view tableName) const;
    // The place of a row type's entry, or Entries().size() for a type not registered.
    size_t IndexOf(const TableSchema& schema) const;
    // The same for Row, found once: a table's row type keeps its place for the life of the program.
    template <class Row>
    static size_t IndexOf() {
        static const size_t index = Get().IndexOf(SchemaOf<Row>());
        return index;
    }
    std::unique_ptr<TableBase> Make(std::string_view tableName) const;
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};
