/*
 * Spreads a list of currency ids over a fixed row of chips. The other Set overloads convert their
 * argument and end in the int list version, which is the one that shows or hides chips. Empty chip
 * references are tolerated throughout.
 */
#include "game/shop/screens/Currency_Guide.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/shop/screens/Currency_GuideInfo.h"

void Currency_Guide::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("list_CurrencyInfo", list_CurrencyInfo);
}

void Currency_Guide::HideAll() {
    for (const eng::Ref<Currency_GuideInfo>& chip : list_CurrencyInfo) {
        if (chip.Get() != nullptr) {
            chip->gameObject()->SetActive(false);
        }
    }
}

void Currency_Guide::Set(int currencyID) {
    Set(std::vector<int>{currencyID});
}

void Currency_Guide::Set(const std::vector<int>& currencyIDs) {
    // The strip turns on even for an empty list; HideAll, in contrast, switches off the chips and
    // leaves the strip's own object alone.
    gameObject()->SetActive(true);
    for (std::size_t i = 0; i < list_CurrencyInfo.size(); ++i) {
        Currency_GuideInfo* chip = list_CurrencyInfo[i].Get();
        if (chip == nullptr) {
            continue;
        }
        // The size test has to come first: with one id, chip 1 hides without reading past the
        // list. Ids beyond the last chip are ignored.
        if (i >= currencyIDs.size() || currencyIDs[i] == -1) {
            chip->gameObject()->SetActive(false);
        } else {
            chip->Set(static_cast<CurrencyID>(currencyIDs[i]));
        }
    }
}

void Currency_Guide::Set(const std::vector<CurrencyID>& currencyIDs) {
    std::vector<int> ids;
    ids.reserve(currencyIDs.size());
    for (CurrencyID id : currencyIDs) {
        ids.push_back(static_cast<int>(id));
    }
    Set(ids);
}

void Currency_Guide::SetCost2CheckEff(bool isCost2) {
    if (!list_CurrencyInfo.empty() && list_CurrencyInfo[0].Get() != nullptr) {
        list_CurrencyInfo[0]->SetGlowEff(false);
    }
    // True means the second currency is covered, hence the negation.
    if (list_CurrencyInfo.size() >= 2 && list_CurrencyInfo[1].Get() != nullptr) {
        list_CurrencyInfo[1]->SetGlowEff(!isCost2);
    }
}
