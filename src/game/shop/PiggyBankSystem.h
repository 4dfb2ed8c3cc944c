#pragma once

#include <string>
#include <vector>

// The piggy bank. For now only the spent-gem entry, recording its calls until the shop rules land.
class PiggyBankSystem {
public:
    void AddPiggyBankGemUsed(int value) { Calls.push_back("AddPiggyBankGemUsed(" + std::to_string(value) + ")"); }

    std::vector<std::string> Calls;
};
