#pragma once

#include "engine/base/Vector.h"
#include "game/root/GameSystem.h"

#include <optional>

// The piggy bank. Not built yet: spent gems and progress fill nothing and nothing is ever claimable; the
// fill amounts of progress are read.
class PiggyBankSystem : public GameSystem {
public:
    // Reads the four fill amounts from Define.
    void Init() override;
    // Level rewards claimable now.
    int GetLevelRewardableCount() const { return levelRewardableCountStandIn; }
    // Gems the player spent, which fill the bank.
    virtual void AddPiggyBankGemUsed(int /*value*/) {}
    // Progress fills the bank with value gems, flying from startPos (none: the default place). The bank's
    // content never opens yet, so nothing is added.
    virtual void AddPiggyBankValue(int /*value*/, std::optional<eng::Vector3> /*startPos*/ = std::nullopt) {}

    // Gems added per facility level-up to a multiple of 5, per build, per chapter mission and per task.
    int piggy_bank_gem_used_01 = 0;
    int piggy_bank_gem_used_02 = 0;
    int piggy_bank_gem_used_03 = 0;
    int piggy_bank_gem_used_04 = 0;
    // Gems added per rewarded success.
    int piggy_bank_gem_used_05 = 0;

    // Stand-in until the piggy-bank rules land (tests set it).
    int levelRewardableCountStandIn = 0;
};
