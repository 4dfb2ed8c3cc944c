#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <functional>

namespace eng {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace eng

// The coin supply: the seasonal coins of the supply's level for a rewarded ad or for gems, the level's
// progress, and the ad-removal offer. Its opener hears once, when it hides, whether coins were taken. Like
// the money supply it stays while its ad runs, so a watched ad always pays.
class PopupCharacterAdsSupply : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupCharacterAdsSupply"};

    PopupCharacterAdsSupply() { DontCloseInteraction = true; }

    eng::Ref<eng::Image> img_Character;
    eng::Ref<eng::Image> img_Reward;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Text> text_Info;
    eng::Ref<eng::Button> btn_Info;
    eng::Ref<eng::Text> text_Level;
    eng::Ref<eng::Slider> slider_Exp;
    eng::Ref<eng::Text> text_Exp;
    eng::Ref<eng::Button> btn_Ads;
    eng::Ref<eng::Text> text_Ads;
    eng::Ref<eng::Button> btn_Claim;
    eng::Ref<eng::Button> btn_Gem;
    eng::Ref<eng::Text> text_GemPrice;
    eng::Ref<eng::GameObject> obj_Banner;
    eng::Ref<eng::Button> btn_Banner;
    eng::Ref<eng::GameObject> obj_BannerBefore;
    eng::Ref<eng::GameObject> obj_BannerAfter;

    // adType is a VsAdxProp::AdRewardType, -1 for none.
    void SetInfo(int characterIdx, std::function<void(bool)> rewardCB, int adType);
    void Redraw();
    void OnClick_Ads();
    void OnClick_Claim();
    void OnClick_Gem();
    void OnClick_Banner();
    void OnClick_Info();
    void Hide() override;

    bool IsRewardComplete() const { return isRewardComplete; }
    bool IsAdPending() const { return adPending; }

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

private:
    void RedrawLevel();
    void RedrawBanner();
    // Takes the supply once; false when it was refused or taken already.
    bool SetReward();
    void OnAdAnswer(bool isSuccess);
    static void LogSupply(int coins, int level, const char* type);

    int characterIdx = -1;
    std::function<void(bool)> rewardCB;
    int adType = -1;
    bool isRewardComplete = false;
    bool adPending = false;
    bool closeAfterAd = false;
};
