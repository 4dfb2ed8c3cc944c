#pragma once

#include "engine/base/BigInteger.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/data/AdsData.h"
#include "game/data/BattleData.h"
#include "game/data/FacilityData.h"
#include "game/data/FollowerCampData.h"
#include "game/data/MergeData.h"
#include "game/data/MissionData.h"
#include "game/data/OrderedMap.h"
#include "game/framework/ConfigEnums.h"

#include <functional>

// The per-mode record of the save: currencies, facilities, missions, merge and battle data.
class StageData {
public:
    using CurrencyID = ConfigEnums::CurrencyID;
    using Amount = eng::ReactiveProperty<eng::BigInteger>;

    // Big-integer amounts by currency index, in the order the currencies were first held.
    OrderedMap<int, Amount> Currencydata;
    eng::ReactiveProperty<int> Believercount{0};
    MissionData Missiondata;
    TaskMissionData Taskmissiondata;
    OrderedMap<int, FacilityData> Facilitydata;
    FollowerCampData Followercampdata;
    MergeData Mergedata;
    BattleData Battledata;
    AdsData Adsdata;

    // 0 when the currency has no slot.
    eng::BigInteger GetCurrency(int idx) const;
    eng::BigInteger GetCurrency(CurrencyID id) const { return GetCurrency(static_cast<int>(id)); }

    // The currency's observable amount, created at 0 when missing.
    Amount& CurrencySlot(CurrencyID id);

    // Delivers the amount at once (unless isSkipLatestValue) and on every change, for as long as the group
    // holds the subscription. A negative currency subscribes nothing.
    void SubscribeCurrency(CurrencyID type, std::function<void(const eng::BigInteger&)> callback,
                           eng::CompositeDisposable& compositeDisposable, bool isSkipLatestValue);

    // Sets the amount to 0; None or a currency never held does nothing.
    void RemoveCurrency(CurrencyID id);

    // Gives every currency, the believer count and the follower count a fresh observable holding the same
    // value, so no subscriber of the old scene hears the next one's changes.
    void ClearSceneSubscribe();
};
