#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

class ButtonAdsTicket;
class ItemArticle;
class ItemBannerPackage_Gem;

namespace eng {
class GameObject;
class Text;
} // namespace eng

// The last cleared stage's rewards once more without a fight: once per ad (then a cool-down) or for gems at a
// price that rises with each gem sweep of the day. Gems are never among the swept rewards.
class PopupBattleSweep : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupBattleSweep"};

    eng::Ref<eng::Button> btn_Free;
    eng::Ref<eng::Button> btn_Ads;
    eng::Ref<eng::Button> btn_Gem;
    eng::Ref<eng::Text> text_Free_Title;
    eng::Ref<eng::Text> text_Ads_Title;
    eng::Ref<eng::Text> text_Gem_Title;
    eng::Ref<eng::Text> text_Gem_Value;
    eng::Ref<eng::GameObject> obj_Ads_Reddot;
    eng::Ref<ItemBannerPackage_Gem> item_Banner_Gem;
    std::vector<eng::Ref<ItemArticle>> list_Rewards;

    float timer = 0.f;
    bool isGemReward = false;
    // An ad asked for and not answered yet: further taps are ignored, so one cool-down buys one sweep.
    bool isAdPending = false;

    // The gem price of the next gem sweep today.
    static int GetGemPrice();
    // Grants the sweep rewards times multiple; the popup need not exist. False without a cleared stage.
    static bool GrantSweep(int multiple);

    void OnCreate() override;
    void OnShowBefore() override;
    void Update() override;

    void RedrawInfo();
    void RedrawAdsCoolTime();
    void CheckGemBanner();
    void OnClick_Free();
    void OnClick_Ads();
    void OnClick_Gem();

    void Serialize(eng::Fields& f) override;

private:
    void FlyRewards(int multiple);
    void AfterSweep();
    eng::Ref<ButtonAdsTicket> buttonAdsTicket;
};
