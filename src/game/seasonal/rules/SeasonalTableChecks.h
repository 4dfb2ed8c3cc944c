#pragma once

#include "game/framework/TableChecker.h"

#include <vector>

class Tables;

// What the seasonal tables must hold beyond their own columns: no negative prices or incomes, level-step
// multiples of 1 or more, manager indices used once across themes, no box inside a box, known reward types,
// no upgrade or enforcement cost rows at level 0, and step targets that never fall within a group.
class SeasonalTableChecks {
public:
    static void Check(const Tables& tables, std::vector<TableChecker::Finding>& out);
};
