#pragma once

#include "engine/base/DateTime.h"
#include "engine/reactive/ReactiveProperty.h"

// One facility of one mode. A new record is closed, level 0, rank 0, with no believers, manager or build.
struct FacilityData {
    int Idx = 0;
    eng::ReactiveProperty<bool> Isopen{false};
    eng::ReactiveProperty<int> Believercount{0};
    // 0 or less: no manager assigned.
    eng::ReactiveProperty<int> Manageridx{0};
    int Level = 0;
    int Rank = 0;
    // The default date while no build runs.
    eng::DateTime Buildendtime;
    int Buildskipcount = 0;
    int Buildskipadscount = 0;
};
