#pragma once

#include <string>
#include <vector>

// Sniper progression. For now only the weapon opening the reward entry calls, recorded in Calls.
class SniperSystem {
public:
    void OpenWeapon(int idx) { Calls.push_back("OpenWeapon(" + std::to_string(idx) + ")"); }

    std::vector<std::string> Calls;
};
