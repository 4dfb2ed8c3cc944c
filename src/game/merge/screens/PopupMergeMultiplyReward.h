#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <cstdint>
#include <string>

class ItemBannerPackage_Contract;
class ItemBannerPackage_Gem;

namespace eng {
class Button;
class GameObject;
class Text;
} // namespace eng

// The contracts of a cleared merge mission, offered multiplied for an ad or gems. Each opening grants exactly
// once: the choice taken, or x1 when it closes any other way; taps and ad answers after that grant nothing.
class PopupMergeMultiplyReward : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMergeMultiplyReward"};

    PopupMergeMultiplyReward() = default;
    PopupMergeMultiplyReward(const PopupMergeMultiplyReward& other)
        : UIBase(other), text_Original_Value(other.text_Original_Value), btn_Ads(other.btn_Ads),
          obj_Reward_Ads(other.obj_Reward_Ads), text_Ads_Value(other.text_Ads_Value),
          text_Ads_Multiple(other.text_Ads_Multiple), btn_Reward_x3(other.btn_Reward_x3),
          obj_Reward_x3(other.obj_Reward_x3), text_Reward_x3(other.text_Reward_x3),
          text_Reward_x3_Value(other.text_Reward_x3_Value), text_Reward_x3_Price(other.text_Reward_x3_Price),
          btn_Reward_x5(other.btn_Reward_x5), obj_Reward_x5(other.obj_Reward_x5), text_Reward_x5(other.text_Reward_x5),
          text_Reward_x5_Value(other.text_Reward_x5_Value), text_Reward_x5_Price(other.text_Reward_x5_Price),
          itemBannerPackage_Gem(other.itemBannerPackage_Gem),
          itemBannerPackage_Contract(other.itemBannerPackage_Contract) {}

    eng::Ref<eng::Text> text_Original_Value;
    eng::Ref<eng::Button> btn_Ads;
    eng::Ref<eng::GameObject> obj_Reward_Ads;
    eng::Ref<eng::Text> text_Ads_Value;
    eng::Ref<eng::Text> text_Ads_Multiple;
    eng::Ref<eng::Button> btn_Reward_x3;
    eng::Ref<eng::GameObject> obj_Reward_x3;
    eng::Ref<eng::Text> text_Reward_x3;
    eng::Ref<eng::Text> text_Reward_x3_Value;
    eng::Ref<eng::Text> text_Reward_x3_Price;
    eng::Ref<eng::Button> btn_Reward_x5;
    eng::Ref<eng::GameObject> obj_Reward_x5;
    eng::Ref<eng::Text> text_Reward_x5;
    eng::Ref<eng::Text> text_Reward_x5_Value;
    eng::Ref<eng::Text> text_Reward_x5_Price;
    eng::Ref<ItemBannerPackage_Gem> itemBannerPackage_Gem;
    eng::Ref<ItemBannerPackage_Contract> itemBannerPackage_Contract;

    // The two gem prices of a reward under the merge tuning.
    struct GemPrices {
        int64_t x3 = 0;
        int64_t x5 = 0;
    };
    static GemPrices CalcGemPrices(int64_t reward, int needValue, int gemMultiple, int condition1, int condition2,
                                   int condition3);

    void SetInfo(int missionIdx);
    int MissionIdx() const { return missionIdx_; }
    int64_t NeedGemX3() const { return _needGem_x3; }
    int64_t NeedGemX5() const { return _needGem_x5; }
    bool IsGranted() const { return granted_; }

    void OnClick_Ads();
    void OnClick_Gem(int id);

    void OnCreate() override;
    void OnHideBefore() override;
    void Serialize(eng::Fields& f) override;

private:
    void CheckPackage();
    void SetReward(int multiple);

    int missionIdx_ = 0;
    std::string _logType = "basic";
    int64_t _needGem_x3 = 0;
    int64_t _needGem_x5 = 0;
    // Counts openings, so an ad that answers after its opening ended is recognised.
    int opening_ = 0;
    bool granted_ = true;
    bool adWaiting_ = false;
};
