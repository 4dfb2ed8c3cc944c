#pragma once

#include "game/framework/TableChecker.h"

#include <vector>

class Tables;

namespace eng {
class AssetService;
}

// What the platform data must hold: shipped Define values within the bounds remote values are held to, and
// cross-promotion links that are https.
class PlatformTableChecks {
public:
    static void Check(const Tables& tables, eng::AssetService& assets, std::vector<TableChecker::Finding>& out);
};
