#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "game/framework/ConfigEnums.h"
#include "game/root/GameSystem.h"

// Ad rewards and ad buffs. No ad network exists yet: no buff ever runs and the ad supply is empty.
class AdsSystem : public GameSystem {
public:
    // Reads the build-skip and ad-supply keys of Define.
    void Init() override;
    // Ad-supply cooldown and buff expiry.
    void UpdateOneSeconds() override {}
    // The daily reset of the ad-supply counters.
    void ResetAdSupplyAdCount() {}

    // Whether the ad buff of that type has time left.
    bool IsBuff(ConfigEnums::E_ADSBUFF_TYPE type) const {
        return type == ConfigEnums::E_ADSBUFF_TYPE::WORKMAN ? buffWorkmanStandIn : false;
    }

    // The speed buff's factor on character movement and believer work (1 without the buff).
    float BuffGameSpeed = 1.f;
    // True while the goods buff runs.
    eng::ReactiveProperty<bool> IsBuffGoods{false};
    // True while the speed buff runs.
    eng::ReactiveProperty<bool> IsBuffSpeed{false};
    // Ad believers the workman buff brings.
    int InitAdsBelieverCount = 4;
    // Ad skips one build allows, and the seconds each takes off.
    int rankup_ad_skip_count = 0;
    int rankup_ad_skip_value = 0;
    // The ad supply: Contract offered for a short second cost, and the first-cost offer's factor by chapter
    // (up to chapter a, up to chapter b, after that).
    int currency_contract_ad_apply_1_value = 0;
    int currency_facility_ad_apply_1_value = 0;
    int currency_facility_ad_apply_chapter_a = 0;
    int currency_facility_ad_apply_chapter_a_value = 0;
    int currency_facility_ad_apply_chapter_b = 0;
    int currency_facility_ad_apply_chapter_b_value = 0;
    // Ad supplies watched in a row.
    int AdsupplyCount = 0;
    // Stand-in answer of IsBuff(WORKMAN) until the buffs exist (tests set it).
    bool buffWorkmanStandIn = false;
};
