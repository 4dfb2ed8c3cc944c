#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

class ButtonAdsTicket;

namespace eng {
class Button;
class Text;
} // namespace eng

// Refills the entry tickets for an ad or for gems, and points to the pass.
class PopupSniperRecharge : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSniperRecharge"};

    eng::Ref<eng::Button> btn_Ads;
    eng::Ref<ButtonAdsTicket> buttonAdsTicket;
    eng::Ref<eng::Button> btn_Gem;
    eng::Ref<eng::Text> text_Gem;
    eng::Ref<eng::Button> btn_Pass;
    eng::Ref<eng::Text> text_Pass;

    bool IsAdPending() const { return adPending; }
    // 0 when there is nothing to charge.
    int GetGemPrice() const;
    void OnClick_Ads();
    void OnClick_Gem();
    void Redraw();

    void OnCreate() override;
    void OnShowBefore() override;
    void OnHideBefore() override;
    void Serialize(eng::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    void RedrawAds();

    eng::CompositeDisposable compositeDisposable;
    // An ad refill is on its way: further refill presses wait for its answer, or one ad could pay twice.
    bool adPending = false;
};
