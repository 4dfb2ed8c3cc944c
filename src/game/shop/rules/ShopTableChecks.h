#pragma once

#include "game/framework/TableChecker.h"

#include <vector>

class Tables;

// What the shop tables must hold beyond their own columns: reward lists of equal length, a gem pack's
// amount, a trade period and piggy-bank goals above 0, fill and add-time settings that can't overflow,
// and a store row for every piggy-bank level.
class ShopTableChecks {
public:
    static void Check(const Tables& tables, std::vector<TableChecker::Finding>& out);

    // The largest "plus" days of a subscription and piggy fill per 5 gems the rules accept.
    static constexpr int kMaxAddDays = 3650;
    static constexpr int kMaxFill = 1000000;
};
