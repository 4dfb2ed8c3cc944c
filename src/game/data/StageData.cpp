/*
 * Currency amounts live as observables in one ordered map: reading or zeroing one never adds an
 * entry, while subscribing creates the missing slot first, so a listener can be attached before
 * the currency is held.
 */
#include "game/data/StageData.h"

#include <utility>

eng::BigInteger StageData::GetCurrency(int idx) const {
    const Amount* amount = Currencydata.Find(idx);
    return amount != nullptr ? amount->Value() : eng::BigInteger();
}

StageData::Amount& StageData::CurrencySlot(CurrencyID id) {
    const int idx = static_cast<int>(id);
    if (Amount* amount = Currencydata.Find(idx)) {
        return *amount;
    }
    Currencydata.TryAdd(idx, Amount(eng::BigInteger()));
    return *Currencydata.Find(idx);
}

void StageData::SubscribeCurrency(CurrencyID type, std::function<void(const eng::BigInteger&)> callback,
                                  eng::CompositeDisposable& compositeDisposable, bool isSkipLatestValue) {
    // Tested before CurrencySlot runs, which would otherwise try to add an entry under the
    // negative index.
    if (static_cast<int>(type) < 0 || !callback) {
        return;
    }
    compositeDisposable.Add(CurrencySlot(type).Subscribe(std::move(callback), isSkipLatestValue));
}

void StageData::RemoveCurrency(CurrencyID id) {
    if (id == CurrencyID::None) {
        return;
    }
    if (Amount* amount = Currencydata.Find(static_cast<int>(id))) {
        // The entry stays in the map at 0, keeping its place in the order and its subscribers.
        amount->SetValue(eng::BigInteger());
    }
}

void StageData::ClearSceneSubscribe() {
    for (auto& [idx, amount] : Currencydata) {
        // The temporary takes the current value before the assignment replaces the old observable;
        // listeners must subscribe again afterwards.
        amount = Amount(amount.Value());
    }
    Believercount = eng::ReactiveProperty<int>(Believercount.Value());
    Followercampdata.Followercount = eng::ReactiveProperty<int>(Followercampdata.Followercount.Value());
}
