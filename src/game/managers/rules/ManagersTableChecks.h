#pragma once

#include "game/framework/TableChecker.h"

#include <vector>

class Tables;

// What the manager tables must hold beyond their own columns: a recruit row for every box level from 1 to
// the top, upgrade rows for every level up to each grade's top, and per-step lists as long as the hurdles.
class ManagersTableChecks {
public:
    static void Check(const Tables& tables, std::vector<TableChecker::Finding>& out);
};
