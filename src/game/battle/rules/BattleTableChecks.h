#pragma once

#include "game/framework/TableChecker.h"

#include <vector>

class Tables;

// What the battle tables must hold beyond their own columns: stages numbered from 1 without gaps, each with
// enemy lists of one length, positive hit points, each enemy once and known to Enemy_Info, parallel reward lists;
// skill lists that name existing skill rows; the weapon chances per type.
class BattleTableChecks {
public:
    static void Check(const Tables& tables, std::vector<TableChecker::Finding>& out);
};
