/*
 * Runs the three ad buffs on the game clock and keeps the ad-supply counters. An activation writes
 * an end time and a stack count into the current mode's saved records; the one-second tick
 * compares those end times with the clock, ends what has run out and sets the live effects again
 * from the records. The records decide and the reactive flags only mirror them, so a saved buff
 * carries on after a restart. Init has to come first, because activations add the lengths it reads
 * from the tables. The supply counters live in the shop data and grow only for ad-free players.
 */
#include "game/ads/rules/AdsSystem.h"

#include "engine/base/Log.h"
#include "game/data/AdsData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopSystem.h"

#include <cmath>
#include <string>

namespace {

// A negative setting would move end times backwards, so it is cut to 0: -5 logs a warning and
// gives 0, while 0 and above pass unchanged. The key serves only the log text.
int NotNegative(const char* key, int value) {
    if (value >= 0) {
        return value;
    }
    eng::Log::Warning(std::string("[AdsSystem] Define ") + key + " is " + std::to_string(value) + "; 0 is used");
    return 0;
}

// The records belong to whichever mode is current, so fetch them anew on each call instead of
// keeping the pointer, and test for null.
AdsData* CurAdsData(GameRoot& root) {
    if (root.UserData().CurMode == nullptr) {
        return nullptr;
    }
    return &root.UserData().CurMode->StageData.Adsdata;
}

// A default DateTime means "never set" and gives 0 rather than a huge negative number. Floor makes
// a time just past negative at once: -0.4 s becomes -1, where a plain cast would give 0. Likewise
// 0.6 s left becomes 0, so IsBuff already says no in the last fraction of a second.
int SecondsTo(const eng::DateTime& when) {
    if (when == eng::DateTime()) {
        return 0;
    }
    return static_cast<int>(std::floor((when - TimeSystem::GetCurTime()).TotalSeconds()));
}

} // namespace

void AdsSystem::Init() {
    // Effects go back to neutral first; the tick at the end turns on those the records still call
    // for.
    IsBuffSpeed.SetValue(false);
    IsBuffGoods.SetValue(false);
    BuffGameSpeed = 1.f;
    AdsupplyCoolTime = 0;
    AdsupplyCount = 0;
    // Without tables the settings keep the values they had.
    if (const Tables* tables = Tables::Instance()) {
        auto read = [tables](const char* key) { return NotNegative(key, tables->GetDefineValue(key, 0)); };
        ad_basic_apply_time = read("ad_basic_apply_time");
        ad_basic_apply_gem = read("ad_basic_apply_gem");
        ad_add_apply_time_1 = read("ad_add_apply_time_1");
        ad_add_apply_time_1_gem_value = read("ad_add_apply_time_1_gem_value");
        ad_add_apply_time_2 = read("ad_add_apply_time_2");
        ad_add_apply_time_2_gem_value = read("ad_add_apply_time_2_gem_value");
        ad_cool_time_value = read("ad_cool_time_value");
        rankup_ad_skip_value = read("rankup_ad_skip_value");
        rankup_ad_skip_count = read("rankup_ad_skip_count");
        currency_ad_apply_count = read("currency_ad_apply_count");
        currency_ad_apply_cooltime = read("currency_ad_apply_cooltime");
        currency_ad_apply_appearance_time = read("currency_ad_apply_appearance_time");
        currency_contract_ad_apply_1_value = read("currency_contract_ad_apply_1_value");
        currency_contract_ad_apply_1_gem_value = read("currency_contract_ad_apply_1_gem_value");
        currency_contract_ad_apply_2_gem_value = read("currency_contract_ad_apply_2_gem_value");
        currency_facility_ad_apply_1_value = read("currency_facility_ad_apply_1_value");
        currency_facility_ad_apply_1_gem_value = read("currency_facility_ad_apply_1_gem_value");
        currency_facility_ad_apply_2_gem_value = read("currency_facility_ad_apply_2_gem_value");
        currency_facility_ad_apply_chapter_a = read("currency_facility_ad_apply_chapter_a");
        currency_facility_ad_apply_chapter_a_value = read("currency_facility_ad_apply_chapter_a_value");
        currency_facility_ad_apply_chapter_b = read("currency_facility_ad_apply_chapter_b");
        currency_facility_ad_apply_chapter_b_value = read("currency_facility_ad_apply_chapter_b_value");
        currency_ad_apply_1_value_a = read("currency_ad_apply_1_value_a");
        currency_ad_apply_1_value_b = read("currency_ad_apply_1_value_b");
        currency_ad_apply_1_value_c = read("currency_ad_apply_1_value_c");
        currency_facility_ad_daily_limit = read("currency_facility_ad_daily_limit");
        currency_contract_ad_daily_limit = read("currency_contract_ad_daily_limit");
    }
    // Must follow the settings: this tick may end a saved buff and then needs ad_cool_time_value
    // for its cool-down.
    UpdateOneSeconds();
}

// Looks without creating, so the const queries leave the save data as it is. Null means no current
// mode or no such record, which the queries turn into 0 or false.
const AdsBuffData* AdsSystem::FindBuffData(E_ADSBUFF_TYPE buffType) const {
    const AdsData* ads = CurAdsData(Root());
    return ads != nullptr ? ads->Adsbuffs.Find(static_cast<int>(buffType)) : nullptr;
}

// Without a mode the reference is to one shared member that the next such call overwrites, for
// another kind too. Don't hold on to it; what is written there is not saved.
AdsBuffData& AdsSystem::GetBuffData(E_ADSBUFF_TYPE buffType) {
    AdsData* ads = CurAdsData(Root());
    if (ads == nullptr) {
        // No player data yet: a throwaway record, so callers never hold null.
        noData_ = AdsBuffData{};
        noData_.Idx = static_cast<int>(buffType);
        return noData_;
    }
    const int key = static_cast<int>(buffType);
    AdsBuffData& data = ads->Adsbuffs.GetOrAdd(key);
    // GetOrAdd may just have made the record, so its kind is written on each fetch.
    data.Idx = key;
    return data;
}

int AdsSystem::GetBuffCount(E_ADSBUFF_TYPE buffType) {
    return GetBuffData(buffType).Count;
}

int AdsSystem::GetBuffRemainTime(E_ADSBUFF_TYPE buffType) const {
    const AdsBuffData* data = FindBuffData(buffType);
    return data != nullptr ? SecondsTo(data->Bufftime) : 0;
}

// Isfree is set when a run ends, so despite its name a true value means the free run is used up.
bool AdsSystem::IsBuffAdsFree(E_ADSBUFF_TYPE buffType) const {
    const AdsBuffData* data = FindBuffData(buffType);
    return data != nullptr && !data->Isfree;
}

int AdsSystem::GetBuffCoolTime(E_ADSBUFF_TYPE buffType) const {
    const AdsBuffData* data = FindBuffData(buffType);
    return data != nullptr ? SecondsTo(data->Cooltime) : 0;
}

// With lengths 100, 50 and 30, a count of 1 gives 100, 2 gives 150 and 3 gives 180. A count of 0
// also gives the basic length.
int AdsSystem::GetBuffTotalMaxTime(E_ADSBUFF_TYPE buffType) {
    switch (GetBuffData(buffType).Count) {
    case 2:
        return ad_basic_apply_time + ad_add_apply_time_1;
    case 3:
        return ad_basic_apply_time + ad_add_apply_time_1 + ad_add_apply_time_2;
    default:
        return ad_basic_apply_time;
    }
}

// With lengths 600 and 300, a first activation at second 0 ends at 600; a second one at 400 has
// 200 left, adds 300 and ends at 900. The cool-down is not consulted here.
void AdsSystem::StartBuffAds(E_ADSBUFF_TYPE buffType) {
    AdsBuffData& data = GetBuffData(buffType);
    const eng::DateTime now = TimeSystem::GetCurTime();
    ++data.Count;
    ++data.Totalcount;
    if (data.Count == 1) {
        data.Bufftime = now.AddSeconds(ad_basic_apply_time);
    } else {
        const int add = data.Count == 2 ? ad_add_apply_time_1 : ad_add_apply_time_2;
        // What is left (none once past) plus the addition.
        const eng::DateTime from = data.Bufftime > now ? data.Bufftime : now;
        data.Bufftime = from.AddSeconds(add);
    }
    // Takes effect now instead of at the next tick.
    ApplyEffect(buffType, true);
    // An extension keeps the same run going, so only the first activation announces it.
    if (buffType == E_ADSBUFF_TYPE::WORKMAN && data.Count == 1) {
        WorkmanRunChanged.OnNext(true);
    }
    BuffStarted.OnNext(buffType);
}

// The tick calls this each second with the same value, so it must stay repeatable. The workman
// buff has no flag here; its start and end travel through WorkmanRunChanged, raised by the
// callers.
void AdsSystem::ApplyEffect(E_ADSBUFF_TYPE buffType, bool running) {
    switch (buffType) {
    case E_ADSBUFF_TYPE::GOODS:
        IsBuffGoods.SetValue(running);
        break;
    case E_ADSBUFF_TYPE::SPEED:
        BuffGameSpeed = running ? 2.f : 1.f;
        IsBuffSpeed.SetValue(running);
        break;
    case E_ADSBUFF_TYPE::WORKMAN:
        break;
    }
}

void AdsSystem::UpdateOneSeconds() {
    // Stands before the data check, so the cool-down also runs while there is no current mode.
    if (AdsupplyCoolTime > 0) {
        --AdsupplyCoolTime;
    }
    AdsData* ads = CurAdsData(Root());
    if (ads == nullptr) {
        return;
    }
    const eng::DateTime now = TimeSystem::GetCurTime();
    for (auto& [key, data] : ads->Adsbuffs) {
        const auto type = static_cast<E_ADSBUFF_TYPE>(key);
        // One case per record and tick, in this order: a record made this second must not "end" at once.
        if (data.Count <= 0) {
            ApplyEffect(type, false);
        } else if (data.Bufftime <= now) {
            // Read before it is set: the first run to end finds false and starts no cool-down,
            // later ones do. With a cool-down of 300, a later run ending at second 1000 sets
            // Cooltime to 1300.
            const bool wasFree = data.Isfree;
            data.Isfree = true;
            data.Count = 0;
            if (wasFree) {
                data.Cooltime = now.AddSeconds(ad_cool_time_value);
            }
            BuffEnded.OnNext(type);
            ApplyEffect(type, false);
            if (type == E_ADSBUFF_TYPE::WORKMAN) {
                WorkmanRunChanged.OnNext(false);
            }
        } else {
            // Setting it again each tick is what brings a saved buff's effect back after Init.
            ApplyEffect(type, true);
        }
    }
}

void AdsSystem::StartAdsupplyCoolTime() {
    AdsupplyCoolTime = currency_ad_apply_cooltime;
    AdsupplyCount = 0;
}

// A limit of 0 means no limit. With a limit of 5, a count of 4 still passes and 5 is stopped.
// Currencies other than Contract share the facility counter.
bool AdsSystem::IsAdSupplyAdLimit(ConfigEnums::CurrencyID currencyId) const {
    GameRoot& root = Root();
    const bool contract = currencyId == ConfigEnums::CurrencyID::Contract;
    const int limit = contract ? currency_contract_ad_daily_limit : currency_facility_ad_daily_limit;
    const ShopData& shop = root.UserData().Shopdata;
    const int count = contract ? shop.Adsupplycontractadcount : shop.Adsupplyfacilityadcount;
    return limit > 0 && root.ShopSystem().IsAdFreeActive() && count >= limit;
}

// Uses the same split as IsAdSupplyAdLimit; the two must stay in step, or one counter would grow
// while the other is tested.
void AdsSystem::AddAdSupplyAdCount(ConfigEnums::CurrencyID currencyId) {
    GameRoot& root = Root();
    if (!root.ShopSystem().IsAdFreeActive()) {
        return;
    }
    ShopData& shop = root.UserData().Shopdata;
    ++(currencyId == ConfigEnums::CurrencyID::Contract ? shop.Adsupplycontractadcount : shop.Adsupplyfacilityadcount);
}

void AdsSystem::ResetAdSupplyAdCount() {
    GameRoot& root = Root();
    root.UserData().Shopdata.Adsupplyfacilityadcount = 0;
    root.UserData().Shopdata.Adsupplycontractadcount = 0;
}
