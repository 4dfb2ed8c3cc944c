/*
 * Plain piggy bank state with a reactive Value beside ordinary fields.
 */
#pragma once

#include "engine/reactive/ReactiveProperty.h"

#include <vector>

struct PiggyBankData {
    int Idx = 1;
    eng::ReactiveProperty<int> Value{0};
    std::vector<int> Getrewardlevels;
};
