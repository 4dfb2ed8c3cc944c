#pragma once

#include "game/framework/ConfigRecordKeys.h"

// The enums every mode shares. They live in this base so Config (the settings asset) can expose them as
// Config::CurrencyID and friends while small headers include only the enums. Values are part of the
// save file and of the design tables: never renumber a member.
struct ConfigEnums : ConfigRecordKeys {
    enum class CurrencyID : int {
        None = 0,
        Cash = 1, // gems
        Cohesion = 2, // capped at 100
        Contract = 3,
        Gun = 4,
        Catnip = 5,
        Meat = 6,
        Emerald = 7,
        Ruby = 8,
        Rum = 9,
        Pill = 10,
        Facility_11_Goods = 11,
        Facility_12_Goods = 12,
        Facility_13_Goods = 13,
        Facility_14_Goods = 14,
        LuckyCoin = 15,
        Key = 16,
        BossCoin = 17,
        Facility_15_Goods = 18,
        Facility_16_Goods = 19,
        Facility_17_Goods = 20,
        Facility_18_Goods = 21,
        Facility_19_Goods = 22,
        Ads_Ticket = 23,
        Steak = 24,
        Sniper_Enter = 25,
        Sniper_Point = 26,
        Sniper_Upgrade = 27,
        Seasonal_Money = 29,
        Seasonal_Coin = 30,
        Legend_Manager_Piece = 31,
    };

    enum class RewardType : int {
        None = 0,
        Currency = 1,
        MergeItem = 2,
        MergeUnlock = 3,
        Manager = 4,
        SkipTime = 5,
        MergeTrade = 6,
        SniperWeapon = 7,
        SeasonalSkipTime = 9,
        SeasonalManager = 10,
        SeasonalManagerGrade = 11,
        SeasonalManagerRandom = 12,
        SeasonalFacility = 13,
        SeasonalFacilityRandom = 14,
        SeasonalBox = 19,
    };

    enum class Language : int { en = 0, ko = 1, es = 2, ja = 3, ru = 4, vi = 5 };
};
