/*
 * Answers from the tables when a season starts or ends and whether a shop row is a seasonal
 * package; the reward and currency calls do nothing or return an empty result. Both date getters
 * go through SeasonDate, which looks the tables up again on each call, so no state is kept here
 * and no set-up call has to come first.
 */
#include "game/seasonal/SeasonalSystem.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"

#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/Tables.h"

namespace {

eng::DateTime SeasonDate(int seasonIdx, bool start) {
    const Tables* tables = Tables::Instance();
    const Table<Seasonal_DateData>* dates = tables != nullptr ? tables->GetTable<Seasonal_DateData>() : nullptr;
    const Seasonal_DateData* row = dates != nullptr ? dates->GetData(seasonIdx) : nullptr;
    eng::DateTime out;
    // The row is tested first, so no date text is read through a null row. A missing table, a
    // missing row and unparsable text all end in the same MinValue.
    if (row == nullptr ||
        !eng::DateTime::TryParseExact(start ? row->_start_date : row->_end_date, "yyyy-MM-dd HH:mm:ss", out)) {
        return eng::DateTime::MinValue();
    }
    return out;
}

} // namespace

eng::DateTime SeasonalSystem::GetStartDate(int seasonIdx) const {
    return SeasonDate(seasonIdx, true);
}

eng::DateTime SeasonalSystem::GetEndDate(int seasonIdx) const {
    return SeasonDate(seasonIdx, false);
}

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
    // The callback runs at most once, inside this call; it is not stored, and nothing is added to
    // the disposable.
    if (callback && !isSkipLatestValue) {
        callback(eng::BigInteger(0));
    }
}

bool SeasonalSystem::IsSeasonalPackage(int shopIdx) const {
    const Tables* tables = Tables::Instance();
    const Table<Shop_InfoData>* shop = tables != nullptr ? tables->GetTable<Shop_InfoData>() : nullptr;
    const Shop_InfoData* row = shop != nullptr ? shop->GetData(shopIdx) : nullptr;
    return row != nullptr && row->_type == 100;
}
