#pragma once

#include "game/framework/TableCell.h"
#include "game/framework/TableSchema.h"

// A design-table column as the game reads it: the field keeps the table's underscore name
// (_gain_currency_idx) and an accessor without the underscore reads it (gain_currency_idx()).
#define TABLE_FIELD(Type, name)                                                                                        \
    Type _##name{};                                                                                                    \
    const Type& name() const {                                                                                         \
        return _##name;                                                                                                \
    }

// Declares the table name, the row type name and the column list of a row type.
#define TABLE_ROW(RowType, Table)                                                                                      \
    static constexpr const char* TableName = Table;                                                                    \
    static constexpr const char* RowTypeName = #RowType;                                                               \
    static void Columns(TableColumns<RowType>& c);

// In a Columns definition: c.TABLE_COLUMN(idx) registers the field _idx under the name "_idx".
#define TABLE_COLUMN(name) Add<&Row::_##name>("_" #name)
