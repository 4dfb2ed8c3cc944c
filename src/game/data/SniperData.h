#pragma once

#include "engine/base/DateTime.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/data/OrderedMap.h"

struct SniperWeaponData {
    int Idx = 0;
    int Level = 0;
    int Partscount = 0;
    bool Isopen = false;
};

// One step of the three pass tracks.
struct SniperPassData {
    int Idx = 0;
    bool Isfree = false;
    bool Ispre = false;
    bool Isvip = false;
};

// A time of the default value means no timer runs.
struct SniperData {
    int Stage = 1;
    int Maxstage = 0;
    int Equipweaponidx = 1;
    OrderedMap<int, SniperWeaponData> Weapondata;
    OrderedMap<int, SniperPassData> Passdata;
    // The last bought point-upgrade node; 0 = none.
    eng::ReactiveProperty<int> Nodeupgradeidx{0};
    int Nodeupgradegemcount = 0;
    eng::DateTime Ticketchargetime;
    int Ticketgemcount = 0;
    int Ticketadscount = 0;
    eng::DateTime Ticketadschargetime;
    int Rewardadscount = 0;
    eng::DateTime Rewardadschargetime;
    int Rewardgemcount = 0;
};
