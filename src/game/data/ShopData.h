#pragma once

#include "engine/base/DateTime.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/data/OrderedMap.h"

#include <cstddef>
#include <string>
#include <vector>

struct SubscribePackageData {
    int Idx = 0;
    // Today's daily reward already taken.
    bool Isreward = false;
    eng::DateTime Starttime;
    eng::DateTime Endtime;
};

// How often a store product was bought.
struct InappBuyData {
    std::string Idx;
    int Value = 0;
};

// Date-times are absolute; the zero date means unset.
struct ShopData {
    eng::ReactiveProperty<int> Adsgemcount{0};
    eng::DateTime Adsgemrecycletime;
    eng::DateTime Free1mrewardrecycletime;
    eng::ReactiveProperty<int> Ads2mrewardcount{0};
    std::vector<int> Tradelist;
    std::vector<int> Tradebuylist;
    eng::DateTime Traderecycletime;
    eng::DateTime Traderefreshtime;
    OrderedMap<int, SubscribePackageData> Subscribepackage;
    std::vector<int> Interstitialadcount;
    eng::DateTime Interstitialadshowtime;
    int Mergerewardadcount = 0;
    int Adsupplyfacilityadcount = 0;
    int Adsupplycontractadcount = 0;
    // Store orders already granted, oldest first and at most kGrantedTransactionKeep: an order the store
    // delivers again (it never heard the confirmation) is confirmed, never granted twice.
    std::vector<std::string> Grantedtransactionids;
    static constexpr std::size_t kGrantedTransactionKeep = 1000;
};
