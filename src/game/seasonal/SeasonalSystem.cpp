#include "game/seasonal/SeasonalSystem.h"

void SeasonalSystem::PickRandomReward(ConfigEnums::RewardType& /*type*/, int& /*index*/) {}

eng::BigInteger SeasonalSystem::GetSkipTimeMoney(int /*sec*/) {
    return {};
}

void SeasonalSystem::AddCurrency(ConfigEnums::CurrencyID /*idx*/, const eng::BigInteger& /*value*/) {}

void SeasonalSystem::AddManagerCard(int /*managerIdx*/, int /*count*/) {}

void SeasonalSystem::AddFacilityCard(int /*facilityIdx*/, int /*count*/) {}

std::vector<SeasonalSystem::BoxRewardInfo> SeasonalSystem::OpenBox(int /*boxIdx*/, int /*count*/) {
    return {};
}

void SeasonalSystem::SubscribeCurrency(ConfigEnums::CurrencyID /*type*/,
                                       std::function<void(const eng::BigInteger&)> callback,
                                       eng::CompositeDisposable& /*compositeDisposable*/, bool isSkipLatestValue) {
    if (callback && !isSkipLatestValue) {
        callback(eng::BigInteger(0));
    }
}
