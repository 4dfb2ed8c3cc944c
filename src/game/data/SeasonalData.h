#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/DateTime.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/data/OrderedMap.h"

#include <vector>

struct SeasonalCurrencyData {
    int Idx = 0;
    eng::ReactiveProperty<eng::BigInteger> Value{eng::BigInteger(0)};
};

struct SeasonalFacilityData {
    int Idx = 0;
    int Level = 0;
    int Enforcelevel = 0;
    int Cardcount = 0;
    bool Isauto = false;
};

struct SeasonalManagerData {
    int Idx = 0;
    int Level = 0;
    int Cardcount = 0;
    // The default date when no coin was ever taken.
    eng::DateTime Cointaketime;
};

struct SeasonalMissionValueData {
    int Idx = 0;
    eng::BigInteger Value;
    bool Isclear = false;
};

struct SeasonalMissionData {
    int Clearcount = 0;
    OrderedMap<int, SeasonalMissionValueData> Missions;
};

// The default date means unset.
struct SeasonalPackageData {
    // Shop index.
    int Idx = 0;
    int Buycount = 0;
    int Daycount = 0;
    int Reshowcount = 0;
    // Unset: not offered.
    eng::DateTime Opentime;
    eng::DateTime Endtime;
    eng::DateTime Dayresettime;
};

struct SeasonalPackageBuyData {
    int Shopidx = 0;
    int Buycount = 0;
};

struct SeasonalPackageHistoryData {
    // Season index.
    int Idx = 0;
    int Themeidx = 0;
    std::vector<SeasonalPackageBuyData> Packages;
};

struct SeasonalSeasonData {
    // 0 = no season.
    int Seasonidx = 0;
    int Themeidx = 0;
    eng::DateTime Entertime;
    eng::DateTime Lastplaytime;
    // Seconds.
    int Playtime = 0;
    // Play time at which the last milestone was logged.
    int Steptime = 0;
    int Laststepreward = 0;
    bool Isrewardreceived = false;
    eng::ReactiveProperty<eng::BigInteger> Milestonescore{eng::BigInteger(0)};
    // Keyed by currency index.
    OrderedMap<int, SeasonalCurrencyData> Currency;
    SeasonalMissionData Missiondata;
    int Moneysupplycount = 0;
    eng::DateTime Moneysupplyresettime;
    eng::DateTime Moneysupplytime;
    int Coinsupplylevel = 0;
    int Coinsupplycount = 0;
    eng::DateTime Coinsupplytime;
    int Boxadscount = 0;
    eng::DateTime Boxadsresettime;
    eng::DateTime Freeboxtime;
    OrderedMap<int, SeasonalManagerData> Managerdata;
    OrderedMap<int, SeasonalFacilityData> Facilitydata;
    // Keyed by shop index.
    OrderedMap<int, SeasonalPackageData> Packagedata;
    // Offline seconds offered and not yet granted (capped at the offline maximum); kept through a quit.
    int Offlinependingtime = 0;
};

struct SeasonalData {
    // Never null: a season slot always exists, empty when no season runs.
    SeasonalSeasonData Curseason;
    SeasonalSeasonData Prevseason;
    // Seasons entered.
    int Joincount = 0;
    // Keyed by season index.
    OrderedMap<int, SeasonalPackageHistoryData> Packagehistory;
    eng::DateTime Freeboxtime;
};
