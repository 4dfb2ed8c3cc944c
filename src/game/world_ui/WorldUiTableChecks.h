#pragma once

#include "game/framework/TableChecker.h"

#include <vector>

class Tables;

// The data checks of the chapter and offline tables: every chapter has a mission row for each of its
// missions, and Define holds every offline setting (the offline rules have no fallback the designers meant).
class WorldUiTableChecks {
public:
    // The Define keys the offline income reads.
    static const std::vector<const char*>& OfflineDefineKeys();

    static void Check(const Tables& tables, std::vector<TableChecker::Finding>& out);
};
