/*
 * Plain records of ad-buff state, one per buff type, in a map that keeps their insertion order.
 */
#pragma once

#include "engine/base/DateTime.h"
#include "game/data/OrderedMap.h"

struct AdsBuffData {
    int Idx = 0;
    int Count = 0;
    int Totalcount = 0;
    eng::DateTime Bufftime;
    eng::DateTime Cooltime;
    bool Isfree = false;
};

struct AdsData {
    // Keyed by Config::E_ADSBUFF_TYPE.
    OrderedMap<int, AdsBuffData> Adsbuffs;
};
