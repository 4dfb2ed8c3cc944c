#pragma once

#include "game/framework/TableRowsSniper.h"
#include "game/framework/Tables.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// Small helpers the sniper rules share: the design tables in use and the int arithmetic that must neither
// wrap nor go negative where a table or a save holds something odd.
namespace sniper_rules {

// The table in use (an AB swap is followed); null when it was not loaded.
template <class T>
const Table<T>* TableOf() {
    const Tables* tables = Tables::Instance();
    return tables != nullptr ? tables->GetTable<T>() : nullptr;
}

template <class T>
const T* RowOf(int key) {
    const Table<T>* table = TableOf<T>();
    return table != nullptr ? table->GetData(key) : nullptr;
}

constexpr int SaturateInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// a + b within the int range.
constexpr int AddSaturated(int a, int64_t b) {
    return SaturateInt(static_cast<int64_t>(a) +
                       std::clamp<int64_t>(b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace sniper_rules
