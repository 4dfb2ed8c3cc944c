#pragma once

#include "game/framework/TableChecker.h"

#include <vector>

class Tables;

// What the merge tables must hold beyond their own columns: parallel lists of one length, a spawner row for
// every spawner and bundle, merge chains without a loop, action items that need a level to work, reward
// indices that name an item, and every tuning key the rules read.
class MergeTableChecks {
public:
    static void Check(const Tables& tables, std::vector<TableChecker::Finding>& out);
};
