#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "game/framework/ConfigEnums.h"
#include "game/root/GameSystem.h"

#include "game/data/AdsData.h"

// What ads buy in the idle world: the three ad buffs (goods, speed, workman) with their stacking, expiry
// and cool-down on the game clock, the ad-related Define settings and the ad-supply counters.
class AdsSystem : public GameSystem {
public:
    using E_ADSBUFF_TYPE = ConfigEnums::E_ADSBUFF_TYPE;
    enum class AdSupplyBonusType : int { Currency = 0, Contract = 1 };
    static inline int AdSupplyBonusTierCompleted = 0;

    // Reads the settings, resets the run-time state, and ticks once so saved running buffs apply at once.
    void Init() override;
    // Ad-supply cool-down, buff expiry and the buffs' effects.
    void UpdateOneSeconds() override;

    // The saved record of the kind, created when missing.
    AdsBuffData& GetBuffData(E_ADSBUFF_TYPE buffType);
    int GetBuffCount(E_ADSBUFF_TYPE buffType);
    // Whole seconds to the buff's end: 0 when never started, negative once past.
    int GetBuffRemainTime(E_ADSBUFF_TYPE buffType) const;
    bool IsBuff(E_ADSBUFF_TYPE buffType) const { return GetBuffRemainTime(buffType) > 0; }
    // The free first activation is still available (a record exists and has not had its free run).
    bool IsBuffAdsFree(E_ADSBUFF_TYPE buffType) const;
    int GetBuffCoolTime(E_ADSBUFF_TYPE buffType) const;
    // The full length of the current run.
    int GetBuffTotalMaxTime(E_ADSBUFF_TYPE buffType);
    // One activation: starts the buff or extends it.
    void StartBuffAds(E_ADSBUFF_TYPE buffType);
    // A buff was started or lengthened (its buttons redraw).
    eng::Subject<E_ADSBUFF_TYPE> BuffStarted;
    // A buff ran out and its free use came back (the open buff popup redraws its time).
    eng::Subject<E_ADSBUFF_TYPE> BuffEnded;
    // The workman buff's run began (true) or ran out (false): the idle world brings its workers or sends them
    // away.
    eng::Subject<bool> WorkmanRunChanged;

    void StartAdsupplyCoolTime();
    bool IsShowAdsupplyCoolTime() const { return AdsupplyCoolTime > 0; }
    // An ad-free player has taken the day's supplies of that kind without gems.
    bool IsAdSupplyAdLimit(ConfigEnums::CurrencyID currencyId) const;
    void AddAdSupplyAdCount(ConfigEnums::CurrencyID currencyId);
    // The daily reset of the ad-supply counters.
    void ResetAdSupplyAdCount();

    // The speed buff's factor on facility work and the related animations (1 without the buff).
    float BuffGameSpeed = 1.f;
    eng::ReactiveProperty<bool> IsBuffGoods{false};
    eng::ReactiveProperty<bool> IsBuffSpeed{false};
    // Ad believers the workman buff brings.
    int InitAdsBelieverCount = 4;
    int AdsupplyCoolTime = 0;
    int AdsupplyCount = 0;

    // ---- Define ----
    int ad_basic_apply_time = 0;
    int ad_basic_apply_gem = 0;
    int ad_add_apply_time_1 = 0;
    int ad_add_apply_time_1_gem_value = 0;
    int ad_add_apply_time_2 = 0;
    int ad_add_apply_time_2_gem_value = 0;
    int ad_cool_time_value = 0;
    int rankup_ad_skip_value = 0;
    int rankup_ad_skip_count = 0;
    int currency_ad_apply_count = 0;
    int currency_ad_apply_cooltime = 0;
    int currency_ad_apply_appearance_time = 0;
    int currency_contract_ad_apply_1_value = 0;
    int currency_contract_ad_apply_1_gem_value = 0;
    int currency_contract_ad_apply_2_gem_value = 0;
    int currency_facility_ad_apply_1_value = 0;
    int currency_facility_ad_apply_1_gem_value = 0;
    int currency_facility_ad_apply_2_gem_value = 0;
    int currency_facility_ad_apply_chapter_a = 0;
    int currency_facility_ad_apply_chapter_a_value = 0;
    int currency_facility_ad_apply_chapter_b = 0;
    int currency_facility_ad_apply_chapter_b_value = 0;
    int currency_ad_apply_1_value_a = 0;
    int currency_ad_apply_1_value_b = 0;
    int currency_ad_apply_1_value_c = 0;
    int currency_facility_ad_daily_limit = 0;
    int currency_contract_ad_daily_limit = 0;

private:
    const AdsBuffData* FindBuffData(E_ADSBUFF_TYPE buffType) const;
    void ApplyEffect(E_ADSBUFF_TYPE buffType, bool running);
    AdsBuffData noData_;
};
