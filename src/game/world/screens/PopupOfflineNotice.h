#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

namespace eng {
class Button;
}

class ButtonAdsTicket;

// The second chance before a free claim of an hour or more: one rewarded ad for the first boost, or the
// unboosted income. It pays exactly once; closing waits while the ad runs.
class PopupOfflineNotice : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupOfflineNotice"};

    PopupOfflineNotice() = default;
    PopupOfflineNotice(const PopupOfflineNotice& other)
        : UIBase(other), btn_Ads(other.btn_Ads), buttonAdsTicket(other.buttonAdsTicket) {}

    eng::Ref<eng::Button> btn_Ads;
    eng::Ref<ButtonAdsTicket> buttonAdsTicket;

    void SetInfo(int diffTime);
    void OnClick_Ads();
    void OnClick_Close();

    int DiffTime() const { return _diffTime; }
    bool IsAds() const { return isAds; }
    bool IsClaimed() const { return claimed_; }

    void OnCreate() override;

    void Serialize(eng::Fields& f) override;

private:
    void Claim(int multiple);

    bool isAds = false;
    bool claimed_ = false;
    int _diffTime = 0;
};
