#pragma once

#include "engine/base/DateTime.h"
#include "engine/reactive/ReactiveProperty.h"

struct FollowerCampData {
    eng::ReactiveProperty<int> Followercount{5};
    // The default date while no timer runs.
    eng::DateTime Refreshtime;
    int Adscount = 0;
    int Gemcount = 0;
    // The default date while no ad-refill cooldown runs.
    eng::DateTime Adsrefreshtime;
};
