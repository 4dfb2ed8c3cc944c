#pragma once

#include "engine/base/BigInteger.h"
#include "game/framework/TableRowsWorld.h"

#include <algorithm>
#include <cstddef>

// The one way the panels read a Facility_Upgrade row's per-level lists: a level's list position, and entries
// read through a bound, so a short list (or a row the designers left half filled) reads as "no such cost"
// (index -1) and "nothing" (0) instead of running past its end.
namespace upgrade_read {

// The list position of a level: level - 1 within the production list; -1 when that list is empty.
inline int LevelIndex(const Facility_UpgradeData& row, int level) {
    const int count = static_cast<int>(row._gain_currency_value.size());
    if (count <= 0) {
        return -1;
    }
    return std::clamp(level - 1, 0, count - 1);
}

inline int IdxAt(const IntList& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : -1;
}

inline eng::BigInteger ValueAt(const BigIntList& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : eng::BigInteger();
}

} // namespace upgrade_read
