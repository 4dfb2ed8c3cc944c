#pragma once

#include "game/framework/TableChecker.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

class Tables;

namespace eng {
class AssetService;
}

// What the scenario templates must hold: a runner and at least one step each, only actions the steps know,
// screen waits that name a screen, positive sizes, and tap steps that cannot press their target twice.
class TutorialTableChecks {
public:
    static void Check(const Tables& tables, eng::AssetService& assets, std::vector<TableChecker::Finding>& out);
    // One scenario template's document, reported under file.
    static void CheckTemplate(const nlohmann::json& doc, const std::string& file,
                              std::vector<TableChecker::Finding>& out);
};
