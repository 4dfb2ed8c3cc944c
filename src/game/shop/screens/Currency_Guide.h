#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/ConfigEnums.h"

#include <vector>

class Currency_GuideInfo;

namespace eng {
class Fields;
}

// The strip of currency chips under a price on the build and upgrade panels: which currencies the price
// takes and how much of each the player holds; a chip's tap leads to where that currency is earned.
class Currency_Guide : public eng::Behaviour {
public:
    using CurrencyID = ConfigEnums::CurrencyID;

    Currency_Guide() = default;
    Currency_Guide(const Currency_Guide& other) : eng::Behaviour(other), list_CurrencyInfo(other.list_CurrencyInfo) {}

    std::vector<eng::Ref<Currency_GuideInfo>> list_CurrencyInfo;

    void HideAll();
    // Chip 0 shows the currency; the others hide.
    void Set(int currencyID);
    void Set(CurrencyID currencyID) { Set(static_cast<int>(currencyID)); }
    // Chip i shows entry i; a missing entry or -1 hides its chip.
    void Set(const std::vector<int>& currencyIDs);
    void Set(const std::vector<CurrencyID>& currencyIDs);
    // The second chip glows while the second currency is short; the first never does.
    void SetCost2CheckEff(bool isCost2);

    void Serialize(eng::Fields& f) override;
};
