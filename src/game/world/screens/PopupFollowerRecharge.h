#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

struct Shop_InfoData;
class ButtonAdsTicket;
class ItemBannerPackage_Gem;

namespace eng {
class Button;
class Text;
} // namespace eng

// Refills the follower camp at once: free the first time ever, afterwards for a rewarded ad (then a cooldown)
// or for gems at a price that rises with each gem refill of the day, with a gem-pack banner when the gems fall
// short. Each refill pays once: a tap while the popup hides, while an ad runs or while the camp is full
// changes nothing.
class PopupFollowerRecharge : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupFollowerRecharge"};
    // Redraws of the ad button, in seconds.
    static constexpr float kAdsRefreshSeconds = 0.5f;

    PopupFollowerRecharge() = default;
    PopupFollowerRecharge(const PopupFollowerRecharge& other)
        : UIBase(other), text_FollowerCount(other.text_FollowerCount), text_DayLimitedCount(other.text_DayLimitedCount),
          btn_Free(other.btn_Free), btn_Ads(other.btn_Ads), btn_Gem(other.btn_Gem), text_GemPrice(other.text_GemPrice),
          itemBannerPackage_Gem(other.itemBannerPackage_Gem) {}

    eng::Ref<eng::Text> text_FollowerCount;
    eng::Ref<eng::Text> text_DayLimitedCount;
    eng::Ref<eng::Button> btn_Free;
    eng::Ref<eng::Button> btn_Ads;
    eng::Ref<eng::Button> btn_Gem;
    eng::Ref<eng::Text> text_GemPrice;
    eng::Ref<ItemBannerPackage_Gem> itemBannerPackage_Gem;
    eng::Ref<ButtonAdsTicket> buttonAdsTicket;

    bool IsFree() const { return _isFree; }

    void RefreshAds();
    void RefreshGemPrice();
    void RefreshGemBanner();
    void CB_GemBannerPurchase(const Shop_InfoData* shopInfo);
    void OnClick_Free();
    void OnClick_Ads();
    void OnClick_Gem();

    void OnCreate() override;
    void OnShowBefore() override;
    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;

private:
    // Open, not hiding, no ad on its way.
    bool TakesTaps() const;
    // A full camp takes no refill: nothing is paid and the popup goes.
    bool RefuseWhileFull();

    float timer = 0.f;
    bool _isFree = false;
    bool adRunning_ = false;
};
