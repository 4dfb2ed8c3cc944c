#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/ui/IEventSystemHandler.h"

// The cover of an ad button while no rewarded ad is ready (never under ad-free). It sits on the cover
// object, whose raycast image catches the pointer; the cover handles presses, releases and clicks itself
// (doing nothing), since an event nobody on the hit object handles goes on up to the button beneath.
class ButtonAdsDim : public eng::Behaviour,
                     public eng::IPointerDownHandler,
                     public eng::IPointerUpHandler,
                     public eng::IPointerClickHandler {
public:
    void CB_AdRewarded(bool isAdReady);
    void OnPointerDown(eng::PointerEventData& /*eventData*/) override {}
    void OnPointerUp(eng::PointerEventData& /*eventData*/) override {}
    void OnPointerClick(eng::PointerEventData& /*eventData*/) override {}
    void Serialize(eng::Fields& /*f*/) override {}

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    int listenerId_ = 0;
    bool started_ = false;
};
