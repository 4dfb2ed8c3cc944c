#pragma once

#include <string>
#include <vector>

// Managers. For now only the card entry the reward entry calls, recorded in Calls.
class ManagerSystem {
public:
    void AddExp(int managerIdx, int exp) {
        Calls.push_back("AddExp(" + std::to_string(managerIdx) + "," + std::to_string(exp) + ")");
    }

    std::vector<std::string> Calls;
};
