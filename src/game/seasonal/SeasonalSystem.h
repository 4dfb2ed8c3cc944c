#pragma once

#include "engine/base/BigInteger.h"
#include "game/framework/ConfigEnums.h"

#include <functional>
#include <string>
#include <vector>

// Seasonal events. For now only the reward sinks the player data calls, doing nothing, and recording each
// call in Calls so the reward entry can be checked; the seasonal rules fill this in.
class SeasonalSystem {
public:
    struct BoxRewardInfo {
        ConfigEnums::RewardType type = ConfigEnums::RewardType::None;
        int idx = 0;
        eng::BigInteger value;
    };

    // Turns a random seasonal reward into a concrete one; leaves every other reward as it is.
    void PickRandomReward(ConfigEnums::RewardType& type, int& index);
    // Seasonal money earned over sec seconds; 0 until the seasonal income exists.
    eng::BigInteger GetSkipTimeMoney(int sec);
    void AddCurrency(ConfigEnums::CurrencyID idx, const eng::BigInteger& value);
    void AddManagerCard(int managerIdx, int count);
    void AddFacilityCard(int facilityIdx, int count);
    // Rolls and grants a box; no rewards until the box tables exist.
    std::vector<BoxRewardInfo> OpenBox(int boxIdx, int count);

    std::vector<std::string> Calls;
    // Stand-in for the random pick until the seasonal tables exist (tests set it).
    std::function<void(ConfigEnums::RewardType&, int&)> pickRandomRewardStandIn;
};
