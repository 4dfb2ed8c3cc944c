#pragma once

#include "game/framework/ConfigEnums.h"

#include <string>
#include <vector>

// The registry of live HUD counters. For now only the two calls of the reward entry, recorded in Calls.
class HudSystem {
public:
    void RefreshHud(ConfigEnums::CurrencyID currencyID) {
        Calls.push_back("RefreshHud(" + std::to_string(static_cast<int>(currencyID)) + ")");
    }
    void UnsubscribeHud(ConfigEnums::CurrencyID currencyID) {
        Calls.push_back("UnsubscribeHud(" + std::to_string(static_cast<int>(currencyID)) + ")");
    }

    std::vector<std::string> Calls;
};
