#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/root/LogCashPlaceType.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Slider;
class Text;
} // namespace eng

class Item_OfflineCurrency;

// What the idle world earned while the player was away: the time against the maximum, one row per earning
// facility with its amount now and after the next boost, two boosts (a rewarded ad or gems), the offline
// package, and the claim that flies the amounts out. The claim happens once: by the second boost, by the
// close button, or through the notice a free claim of an hour or more passes through.
class PopupOfflineRewards : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupOfflineRewards"};
    // A free claim of this many seconds or more asks again before paying only the unboosted income.
    static constexpr int kNoticeSeconds = 3600;
    // The gem price once both boosts are taken (the button stays, the boost changes nothing more).
    static constexpr int kExtraBoostGems = 10;

    PopupOfflineRewards() = default;
    PopupOfflineRewards(const PopupOfflineRewards& other);

    eng::Ref<eng::Text> text_Time;
    eng::Ref<eng::Text> text_TimeMax;
    eng::Ref<eng::Slider> slider_Time;
    eng::Ref<eng::Button> btn_Ads;
    eng::Ref<eng::Button> btn_Gem;
    eng::Ref<eng::Image> img_Info_Multiple_Next;
    eng::Ref<eng::Text> text_Info_Multiple_Current;
    eng::Ref<eng::Text> text_Ads_Multiple;
    eng::Ref<eng::Text> text_Ads_Multiple_Current;
    eng::Ref<eng::Text> text_GemBtnTitle;
    eng::Ref<eng::Text> text_GemBtnPrice;
    eng::Ref<eng::ScrollRect> scroll;
    std::vector<eng::Ref<Item_OfflineCurrency>> list_Currency;
    eng::Ref<eng::GameObject> obj_Package;
    eng::Ref<eng::Button> btn_Package;
    eng::Ref<eng::Text> text_PackagePrice;

    // Runs after the popup closes (the start-up queue continues with it).
    std::function<void()> OnCloseAction;

    void SetInfo(int diffTime, int originTime);
    void AddTime(int time);

    void OnClick_Ads();
    void OnClick_Gem();
    void OnClick_Package();
    void OnClick_Close();

    int DiffTime() const { return _diffTime; }
    int OriginTime() const { return _originTime; }
    int Multiple() const { return multiple; }
    int NextMultiple() const;
    int AdsCount() const { return adsCount; }
    bool IsRewardComplete() const { return isRewardComplete; }
    // The rows shown, in display order.
    std::vector<Item_OfflineCurrency*> ShownRows() const;
    // The earning facilities in display order: Cohesion first, then LuckyCoin, then the rest, each by index.
    static std::vector<int> SortedFacilities(std::vector<int> facilities);

    void OnCreate() override;
    void OnShowBefore() override;
    void Hide() override;

    void Serialize(eng::Fields& f) override;

private:
    // Gem price and analytics place of the next gem boost.
    int GemPrice() const;
    LogCashPlaceType GemPlace() const;
    void RedrawItems();
    void HideRowsFrom(std::size_t first);
    void Boosted(const char* how);
    void PlayNextMultipleTweens(bool play);
    void Claim();

    int _diffTime = 0;
    int _originTime = 0;
    int adsCount = 0;
    int multiple = 1;
    std::string _logType = "basic";
    std::string _logChainType;
    bool isRewardComplete = false;
    bool adRunning_ = false;
};
