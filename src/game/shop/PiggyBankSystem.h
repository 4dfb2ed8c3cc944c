#pragma once

#include "game/root/GameSystem.h"

// The piggy bank. Not built yet: spent gems fill nothing and nothing is ever claimable.
class PiggyBankSystem : public GameSystem {
public:
    void Init() override {}
    // Level rewards claimable now.
    int GetLevelRewardableCount() const { return levelRewardableCountStandIn; }
    // Gems the player spent, which fill the bank.
    virtual void AddPiggyBankGemUsed(int /*value*/) {}
    // Stand-in until the piggy-bank rules land (tests set it).
    int levelRewardableCountStandIn = 0;
};
