#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "game/framework/ConfigEnums.h"
#include "game/root/GameSystem.h"

// Ad rewards and ad buffs. No ad network exists yet: no buff ever runs and the ad supply is empty.
class AdsSystem : public GameSystem {
public:
    // Reads the build-skip keys of Define.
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
    // Ad believers the workman buff brings.
    int InitAdsBelieverCount = 4;
    // Ad skips one build allows, and the seconds each takes off.
    int rankup_ad_skip_count = 0;
    int rankup_ad_skip_value = 0;
    // Stand-in answer of IsBuff(WORKMAN) until the buffs exist (tests set it).
    bool buffWorkmanStandIn = false;
};
