#pragma once

#include "game/framework/TableChecker.h"

#include <vector>

class Tables;

// The data checks of the chapter, offline and HUD tables: every chapter has a mission row for each of its
// missions, Define holds every offline and ad-supply setting (those rules have no fallback the designers
// meant), and every text the HUD and the world's panels name, their facilities' names and descriptions
// among them, has a row in Localize.
class WorldUiTableChecks {
public:
    // The Define keys the offline income reads.
    static const std::vector<const char*>& OfflineDefineKeys();
    // The Define keys of the ad supply.
    static const std::vector<const char*>& AdSupplyDefineKeys();
    // The Localize keys the HUD and the panels' code names.
    static const std::vector<const char*>& HudTextKeys();

    static void Check(const Tables& tables, std::vector<TableChecker::Finding>& out);
};
