#pragma once

#include <string>
#include <vector>

namespace eng {
class AssetService;
class DataChecker;
} // namespace eng

// The data checker's table checks: every table of the manifest (and every AB alternative) has a row
// type and loads, every row parses, every key is unique, every value of a column that names another
// table is a key of that table, and every Localize row has all six languages.
class TableChecker {
public:
    struct Finding {
        std::string file;  // "tables/Currency.csv"
        std::string where; // "line 4, _currency_name"
        std::string message;
        std::string ToString() const { return file + " at " + where + ": " + message; }
    };

    static std::vector<Finding> Check(eng::AssetService& assets);
    // Adds the checks to the engine's data checker as "tables".
    static void AddTo(eng::DataChecker& checker);
};
