#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/ConfigEnums.h"

namespace eng {
class Button;
class Image;
class Text;
} // namespace eng

// The HUD's ad-supply offer: when the player is short of a facility currency or contracts, a button slides
// in for a while and offers the amount for an ad or for gems (PopupAdSupply). One offer at a time; after an
// offer ends a cool-down runs before the next, and a taken supply may be re-offered at once a few times in
// a row.
class HUD_Btn_AdSupply : public eng::Behaviour {
public:
    using CurrencyID = ConfigEnums::CurrencyID;
    // Anchored X of the button off screen and in place.
    static constexpr float kHiddenX = 250.f;
    static constexpr float kShownX = 30.f;
    static constexpr float kSlideSeconds = 0.2f;
    // The facility whose upgrade asks for contracts.
    static constexpr int kContractFacility = 4;

    HUD_Btn_AdSupply() = default;
    HUD_Btn_AdSupply(const HUD_Btn_AdSupply& other)
        : eng::Behaviour(other), btn(other.btn), img_Icon(other.img_Icon), img_TimeFilled(other.img_TimeFilled),
          text_Time(other.text_Time), text_Value(other.text_Value) {}

    eng::Ref<eng::Button> btn;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Image> img_TimeFilled;
    eng::Ref<eng::Text> text_Time;
    eng::Ref<eng::Text> text_Value;

    float limitTime = 0.f;
    int targetFacilityIdx = -1;
    CurrencyID currencyId = CurrencyID::None;
    eng::BigInteger value{0};
    bool watchedAdThisExposure = false;

    // An offer from the build and upgrade screens: dropped while one shows or the cool-down runs.
    void SetAdsInfo(int facilityIdx, CurrencyID currency, const eng::BigInteger& amount);
    // After a taken supply: the next offer of the series, at once.
    void ReshowAdsInfo(int facilityIdx, CurrencyID currency, const eng::BigInteger& amount);
    // The main HUD is about to show: no offer, a new series.
    void ResetAdsupply();
    void InitAdsupply();
    bool IsShowAdsupply() const { return currencyId != CurrencyID::None || limitTime > 0.f; }
    void OnAdSupplyAdWatched() { watchedAdThisExposure = true; }
    // Ends the offer and starts the cool-down.
    void HideAds();
    void OnClick();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    // False when the offer may not show (its content or facility closed).
    bool ShowAdsInfo(int facilityIdx, CurrencyID currency, const eng::BigInteger& amount);
    void RedrawTime();
    // The whole second the label shows: the countdown moves every frame, its text once a second.
    int shownSeconds_ = -1;
    // The popup's answer: a taken supply continues the series or ends the offer.
    void OnSupplyTaken();
};
