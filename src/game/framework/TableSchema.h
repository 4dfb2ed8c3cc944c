#pragma once

#include "game/framework/TableCell.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// One column of a design table: its name as the table file spells it ("_gain_currency_idx"), its type,
// and plain functions that read, write and convert the cell of a row. The loader, the single-cell AB
// changes and the data checker all work from this one description.
struct TableColumn {
    std::string name;
    ColumnType type = ColumnType::Int;
    // A table whose keys every value must name (the checker looks them up); empty when none.
    std::string refTable;

    // Sets the row's field from cell text (lists split on "|"). False when some of it did not parse;
    // the field then holds 0 in those places and error says why.
    bool (*read)(void* row, std::string_view text, std::string& error) = nullptr;
    // The cell text of the row's field.
    std::string (*write)(const void* row) = nullptr;
    // Sets the field from separate texts: a single value takes the first, a list takes one entry per
    // text. False (field unchanged) for no texts or a text that does not parse.
    bool (*assign)(void* row, const std::vector<std::string>& texts, std::string& error) = nullptr;
    // Each value as text: one for a single value, one per entry for a list.
    std::vector<std::string> (*entries)(const void* row) = nullptr;

    // Key access; set only for the matching type.
    int (*getInt)(const void* row) = nullptr;
    float (*getFloat)(const void* row) = nullptr;
    const std::string& (*getString)(const void* row) = nullptr;
};

enum class TableKeyKind { None, Int, Float, String, IntPair };

// The description of one row type: the table's name, its key and its columns in declaration order.
class TableSchema {
public:
    std::string tableName;   // "Facility_Info"
    std::string rowTypeName; // "Facility_InfoData"
    TableKeyKind keyKind = TableKeyKind::None;
    int keyColumns[2] = {-1, -1};
    std::vector<TableColumn> columns;

    // The column of exactly that name, or -1.
    int ColumnIndex(std::string_view name) const;
    // Exact name first, then without regard to letter case and with or without the leading
    // underscore ("Target_Value" finds "_target_value"). Null when none matches.
    const TableColumn* FindColumn(std::string_view name) const;
    bool IsKeyColumn(const TableColumn& column) const;
};

namespace detail {

template <class M>
struct MemberOf;
template <class Row, class V>
struct MemberOf<V Row::*> {
    using RowType = Row;
    using ValueType = V;
};

template <class V>
constexpr ColumnType ColumnTypeOf() {
    if constexpr (std::is_same_v<V, int>) {
        return ColumnType::Int;
    } else if constexpr (std::is_same_v<V, float>) {
        return ColumnType::Float;
    } else if constexpr (std::is_same_v<V, std::string>) {
        return ColumnType::String;
    } else if constexpr (std::is_same_v<V, eng::BigInteger>) {
        return ColumnType::BigInteger;
    } else if constexpr (std::is_same_v<V, IntList>) {
        return ColumnType::IntArray;
    } else if constexpr (std::is_same_v<V, FloatList>) {
        return ColumnType::FloatArray;
    } else if constexpr (std::is_same_v<V, StringList>) {
        return ColumnType::StringArray;
    } else {
        static_assert(std::is_same_v<V, BigIntList>, "unsupported design-table column type");
        return ColumnType::BigIntegerArray;
    }
}

template <class V>
struct IsList : std::false_type {};
template <class E>
struct IsList<std::vector<E>> : std::true_type {};

template <auto Member>
struct ColumnAccess {
    using Row = typename MemberOf<decltype(Member)>::RowType;
    using V = typename MemberOf<decltype(Member)>::ValueType;

    static V& Field(void* row) { return static_cast<Row*>(row)->*Member; }
    static const V& Field(const void* row) { return static_cast<const Row*>(row)->*Member; }

    static bool Read(void* row, std::string_view text, std::string& error) {
        if constexpr (IsList<V>::value) {
            return TableCell::ReadList(text, Field(row), error);
        } else {
            return TableCell::Read(text, Field(row), error);
        }
    }
    static std::string Write(const void* row) {
        if constexpr (IsList<V>::value) {
            return TableCell::WriteList(Field(row));
        } else {
            return TableCell::Write(Field(row));
        }
    }
    static bool Assign(void* row, const std::vector<std::string>& texts, std::string& error) {
        if (texts.empty()) {
            error = "no value given";
            return false;
        }
        V value{};
        if constexpr (IsList<V>::value) {
            for (const auto& text : texts) {
                typename V::value_type entry{};
                if (!TableCell::Read(text, entry, error)) {
                    return false;
                }
                value.push_back(std::move(entry));
            }
        } else {
            if (!TableCell::Read(texts.front(), value, error)) {
                return false;
            }
        }
        Field(row) = std::move(value);
        return true;
    }
    static std::vector<std::string> Entries(const void* row) {
        std::vector<std::string> out;
        if constexpr (IsList<V>::value) {
            for (const auto& entry : Field(row)) {
                out.push_back(TableCell::Write(entry));
            }
        } else {
            out.push_back(TableCell::Write(Field(row)));
        }
        return out;
    }
    static int GetInt(const void* row) {
        if constexpr (std::is_same_v<V, int>) {
            return Field(row);
        } else {
            return 0;
        }
    }
    static float GetFloat(const void* row) {
        if constexpr (std::is_same_v<V, float>) {
            return Field(row);
        } else {
            return 0.f;
        }
    }
    static const std::string& GetString(const void* row) {
        if constexpr (std::is_same_v<V, std::string>) {
            return Field(row);
        } else {
            static const std::string empty;
            return empty;
        }
    }
};

// Reports a row type whose column list names a key that is not one of its columns or has the wrong type.
void ReportSchemaError(const TableSchema& schema, std::string_view message);

} // namespace detail

// Builds a TableSchema from a row type's column list:
//   void Facility_InfoData::Columns(TableColumns<Facility_InfoData>& c) {
//       c.Add<&Facility_InfoData::_idx>("_idx");
//       c.Add<&Facility_InfoData::_gain_currency_idx>("_gain_currency_idx").Ref("Currency");
//       c.Key("_idx");
//   }
template <class Row>
class TableColumns {
public:
    explicit TableColumns(TableSchema& schema) : schema_(schema) {}

    template <auto Member>
    TableColumns& Add(std::string name) {
        using Access = detail::ColumnAccess<Member>;
        static_assert(std::is_same_v<typename Access::Row, Row>, "column of another row type");
        TableColumn c;
        c.name = std::move(name);
        c.type = detail::ColumnTypeOf<typename Access::V>();
        c.read = &Access::Read;
        c.write = &Access::Write;
        c.assign = &Access::Assign;
        c.entries = &Access::Entries;
        if constexpr (std::is_same_v<typename Access::V, int>) {
            c.getInt = &Access::GetInt;
        } else if constexpr (std::is_same_v<typename Access::V, float>) {
            c.getFloat = &Access::GetFloat;
        } else if constexpr (std::is_same_v<typename Access::V, std::string>) {
            c.getString = &Access::GetString;
        }
        schema_.columns.push_back(std::move(c));
        return *this;
    }

    // The last added column names rows of another table.
    TableColumns& Ref(std::string table) {
        if (!schema_.columns.empty()) {
            schema_.columns.back().refTable = std::move(table);
        }
        return *this;
    }

    // A key of one int, float or string column.
    TableColumns& Key(std::string_view column) {
        const int index = schema_.ColumnIndex(column);
        if (index < 0) {
            detail::ReportSchemaError(schema_, "key column " + std::string(column) + " is not a column");
            return *this;
        }
        switch (schema_.columns[static_cast<size_t>(index)].type) {
        case ColumnType::Int:
            schema_.keyKind = TableKeyKind::Int;
            break;
        case ColumnType::Float:
            schema_.keyKind = TableKeyKind::Float;
            break;
        case ColumnType::String:
            schema_.keyKind = TableKeyKind::String;
            break;
        default:
            detail::ReportSchemaError(schema_, "key column " + std::string(column) + " must be int, float or string");
            return *this;
        }
        schema_.keyColumns[0] = index;
        schema_.keyColumns[1] = -1;
        return *this;
    }

    // A key of two int columns (facility and rank, chapter and mission, ...).
    TableColumns& Key(std::string_view first, std::string_view second) {
        const int a = schema_.ColumnIndex(first);
        const int b = schema_.ColumnIndex(second);
        if (a < 0 || b < 0 || schema_.columns[static_cast<size_t>(a)].type != ColumnType::Int ||
            schema_.columns[static_cast<size_t>(b)].type != ColumnType::Int) {
            detail::ReportSchemaError(schema_, "pair key " + std::string(first) + ", " + std::string(second) +
                                                   " must name two int columns");
            return *this;
        }
        schema_.keyKind = TableKeyKind::IntPair;
        schema_.keyColumns[0] = a;
        schema_.keyColumns[1] = b;
        return *this;
    }

private:
    TableSchema& schema_;
};

// The schema of a row type, built once from its Columns list. Row types declare
//   static constexpr const char* TableName = "Facility_Info";
//   static constexpr const char* RowTypeName = "Facility_InfoData";
//   static void Columns(TableColumns<Facility_InfoData>& c);
template <class Row>
const TableSchema& SchemaOf() {
    static const TableSchema schema = [] {
        TableSchema s;
        s.tableName = Row::TableName;
        s.rowTypeName = Row::RowTypeName;
        TableColumns<Row> columns(s);
        Row::Columns(columns);
        return s;
    }();
    return schema;
}
