#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <functional>
#include <string>

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// The ad-supply offer's popup: the amount for an ad or for gems, then doubled for gems or claimed. An
// ad-free player over the day's limit sees the gem choices only. Its answer says whether anything was taken.
class PopupAdSupply : public UIBase {
public:
    using CurrencyID = ConfigEnums::CurrencyID;
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupAdSupply"};
    static constexpr float kFlightScale = 0.7f;

    PopupAdSupply() { DontCloseInteraction = true; }
    PopupAdSupply(const PopupAdSupply& other)
        : UIBase(other), img_Icon(other.img_Icon), btn_Ads(other.btn_Ads), btn_Gem(other.btn_Gem),
          btn_Claim(other.btn_Claim), btn_Gem_x1(other.btn_Gem_x1), text_Value(other.text_Value),
          text_GemPrice(other.text_GemPrice), text_GemTitle(other.text_GemTitle),
          text_Gem_x1_Price(other.text_Gem_x1_Price), text_Gem_x1_Title(other.text_Gem_x1_Title),
          obj_Multiple(other.obj_Multiple) {}

    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Button> btn_Ads;
    eng::Ref<eng::Button> btn_Gem;
    eng::Ref<eng::Button> btn_Claim;
    eng::Ref<eng::Button> btn_Gem_x1;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Text> text_GemPrice;
    eng::Ref<eng::Text> text_GemTitle;
    eng::Ref<eng::Text> text_Gem_x1_Price;
    eng::Ref<eng::Text> text_Gem_x1_Title;
    eng::Ref<eng::GameObject> obj_Multiple;

    CurrencyID currencyId = CurrencyID::None;
    eng::BigInteger value{0};
    eng::BigInteger originalValue{0};
    int bonusMultiplier = 1;
    int rewardMultiply = 1;
    std::string logType = "ads";
    std::string logChainType;
    // The single amount has been granted (after the ad or the first gem purchase).
    bool isMultiple = false;
    bool isAdLimit = false;

    // rewardCB hears true when something was taken, false when the popup was closed without.
    void SetInfo(CurrencyID currency, const eng::BigInteger& amount, std::function<void(bool)> rewardCB);
    void RedrawInfo();
    int GetGemPrice(bool isX2) const;

    void OnClick_Ads();
    void OnClick_Gem();
    void OnClick_GemLimit(int multiply);
    void OnClick_Claim();
    void OnClick_Close();

    void OnCreate() override;
    void Hide() override;
    void Serialize(eng::Fields& f) override;

private:
    bool IsContract() const { return currencyId == CurrencyID::Contract; }
    bool TakesTaps() const { return IsOpen() && !IsHiding() && !asking_ && !finished_; }
    // Takes the gems of price; false (and the shop opened) without enough.
    bool PayGems(int price, bool doubling);
    void Grant(const eng::BigInteger& amount);
    void Fly(const eng::BigInteger& amount);
    // Answers the caller, hides and reports the supply.
    void SetReward();

    std::function<void(bool)> rewardCB;
    bool asking_ = false;
    bool finished_ = false;
};
