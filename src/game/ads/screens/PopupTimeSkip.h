#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

class ButtonAdsTicket;
class Facility_Base;
class ItemBannerPackage_Gem;
struct FacilityData;
struct Shop_InfoData;

namespace eng {
class Button;
class Slider;
class Text;
} // namespace eng

// Shortens a facility's build or rank-up: finished at once for gems, or a fixed stretch per ad, a few ads
// per build. It closes itself when the build is done or its facility is gone.
class PopupTimeSkip : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupTimeSkip"};
    static constexpr float kRedrawSeconds = 1.f;

    PopupTimeSkip() = default;
    PopupTimeSkip(const PopupTimeSkip& other)
        : UIBase(other), slider_RemainTime(other.slider_RemainTime), text_RemainTime(other.text_RemainTime),
          text_GemPrice(other.text_GemPrice), btn_GemSkip(other.btn_GemSkip), btn_AdsSkip(other.btn_AdsSkip),
          text_AdsDesc(other.text_AdsDesc), itemBannerPackage_Gem(other.itemBannerPackage_Gem) {}

    eng::Ref<eng::Slider> slider_RemainTime;
    eng::Ref<eng::Text> text_RemainTime;
    eng::Ref<eng::Text> text_GemPrice;
    eng::Ref<eng::Button> btn_GemSkip;
    eng::Ref<eng::Button> btn_AdsSkip;
    eng::Ref<eng::Text> text_AdsDesc;
    eng::Ref<ItemBannerPackage_Gem> itemBannerPackage_Gem;

    // The build's whole length in seconds.
    int needTime = 0;
    int bannerShopIdx = -1;

    void SetInfo(Facility_Base* facility, FacilityData* record);
    void RedrawInfo();
    Facility_Base* Facility() const { return facility.Get(); }

    void OnClick_GemSkip();
    void OnClick_AdsSkip();
    void CB_GemBannerPurchase(const Shop_InfoData* shopInfo);

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;

private:
    // The facility's record, while the facility lives.
    FacilityData* Record() const;
    void RedrawBanner();

    eng::Ref<Facility_Base> facility;
    int facilityIdx_ = -1;
    float timer = 0.f;
    bool asking_ = false;
};
