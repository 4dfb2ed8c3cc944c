#pragma once

#include "game/framework/TableChecker.h"

#include <vector>

class Tables;

// The data checks of the sniper tables, rules the column references can't state: reward lists that go
// together have equal lengths, no amount or cost is below 0, row 3 of Sniper_Reward (what the boxes deal once
// every EPIC weapon is open) is a currency row, the nodes are numbered 1 to n without a gap, and weapon
// rewards name weapons.
class SniperTableChecks {
public:
    static void Check(const Tables& tables, std::vector<TableChecker::Finding>& out);
};
