#pragma once

#include <string>
#include <vector>

// The piggy bank. For now the spent-gem entry records its calls until the shop rules land, and nothing is
// ever claimable.
class PiggyBankSystem {
public:
    void Init() {}
    // Level rewards claimable now.
    int GetLevelRewardableCount() const { return levelRewardableCountStandIn; }
    void AddPiggyBankGemUsed(int value) { Calls.push_back("AddPiggyBankGemUsed(" + std::to_string(value) + ")"); }

    std::vector<std::string> Calls;
    // Stand-in until the piggy-bank rules land (tests set it).
    int levelRewardableCountStandIn = 0;
};
