#include "game/seasonal/SeasonalSystem.h"

void SeasonalSystem::PickRandomReward(ConfigEnums::RewardType& type, int& index) {
    Calls.push_back("PickRandomReward(" + std::to_string(static_cast<int>(type)) + "," + std::to_string(index) + ")");
    if (pickRandomRewardStandIn) {
        pickRandomRewardStandIn(type, index);
    }
}

eng::BigInteger SeasonalSystem::GetSkipTimeMoney(int sec) {
    Calls.push_back("GetSkipTimeMoney(" + std::to_string(sec) + ")");
    return {};
}

void SeasonalSystem::AddCurrency(ConfigEnums::CurrencyID idx, const eng::BigInteger& value) {
    Calls.push_back("AddCurrency(" + std::to_string(static_cast<int>(idx)) + "," + value.ToString() + ")");
}

void SeasonalSystem::AddManagerCard(int managerIdx, int count) {
    Calls.push_back("AddManagerCard(" + std::to_string(managerIdx) + "," + std::to_string(count) + ")");
}

void SeasonalSystem::AddFacilityCard(int facilityIdx, int count) {
    Calls.push_back("AddFacilityCard(" + std::to_string(facilityIdx) + "," + std::to_string(count) + ")");
}

std::vector<SeasonalSystem::BoxRewardInfo> SeasonalSystem::OpenBox(int boxIdx, int count) {
    Calls.push_back("OpenBox(" + std::to_string(boxIdx) + "," + std::to_string(count) + ")");
    return {};
}

void SeasonalSystem::SubscribeCurrency(ConfigEnums::CurrencyID /*type*/,
                                       std::function<void(const eng::BigInteger&)> callback,
                                       eng::CompositeDisposable& /*compositeDisposable*/, bool isSkipLatestValue) {
    if (callback && !isSkipLatestValue) {
        callback(eng::BigInteger(0));
    }
}
