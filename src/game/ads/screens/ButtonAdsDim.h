#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

// The cover of an ad button while no rewarded ad is ready (never under ad-free). It sits on the cover
// object, whose raycast image takes the presses so the button beneath can't be pressed.
class ButtonAdsDim : public eng::Behaviour {
public:
    void CB_AdRewarded(bool isAdReady);
    void Serialize(eng::Fields& /*f*/) override {}

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    int listenerId_ = 0;
    bool started_ = false;
};
