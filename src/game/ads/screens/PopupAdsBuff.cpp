/*
 * Shows one ad buff and lets the player start or extend it for free, for an ad or for gems. Times,
 * counts and settings live in AdsSystem; the popup keeps only the shown kind, a redraw timer and
 * the flag for a pending ad. SetInfo must choose the kind first, since the redraws and taps read
 * buffType. The three ways to activate meet in SetBuff, which starts the buff and then redraws
 * from the new state. Between taps, Update and the BuffEnded event keep the layout current.
 */
#include "game/ads/screens/PopupAdsBuff.h"

#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/SoundPlayer.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/LogCashPlaceType.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/world/stage/PanelHelpers.h"

#include <string>

namespace {

using Buff = ConfigEnums::E_ADSBUFF_TYPE;
using CID = ConfigEnums::CurrencyID;

// Gives null when the atlas manager doesn't exist yet or any more, instead of calling into a
// missing instance.
eng::Sprite* Sprite(Atlas atlas, const char* name) {
    return AtlasManager::HasInstance() ? AtlasManager::Instance()->GetSprite(atlas, name) : nullptr;
}

void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.Get()) {
        t->SetText(value);
    }
}

AdsSystem* Ads() {
    GameRoot& root = Root();
    return &root.AdsSystem();
}

} // namespace

void PopupAdsBuff::OnCreate() {
    UIBase::OnCreate();
    panel::Listen(btn_Free, this, &PopupAdsBuff::OnClick_Free);
    panel::Listen(btn_Ads, this, &PopupAdsBuff::OnClick_Ads);
    panel::Listen(btn_Buy, this, &PopupAdsBuff::OnClick_Buy);
    if (AdsSystem* ads = Ads()) {
        // Redraws as soon as a buff ends instead of waiting for the next one-second tick. The
        // event's kind is ignored because RedrawTime reads the state of the shown kind anyway. The
        // subscription is tied to this popup, since the handler uses it directly.
        ads->BuffEnded
            .Subscribe(eng::BindToLife(*this,
                                       [this](const AdsSystem::E_ADSBUFF_TYPE&) {
                                           if (IsOpen()) {
                                               RedrawTime();
                                           }
                                       }))
            .AddTo(this);
    }
}

void PopupAdsBuff::SetInfo(Buff type) {
    AdsSystem* ads = Ads();
    if (ads == nullptr) {
        return;
    }
    buffType = type;
    ads->GetBuffData(type);
    // The currency texts and pictures are the defaults, so GOODS has no branch of its own. SPEED
    // keeps the x2 picture; only WORKMAN replaces it with x4.
    const char* title = "str_ad_reward_currency_multiply_title";
    const char* desc = "str_ad_reward_currency_multiply_desc";
    const char* icon = "Info_Bg_Ads01";
    const char* multiple = "Common_Bg_Textx2";
    if (type == Buff::SPEED) {
        title = "str_ad_reward_game_speed_multiply_title";
        desc = "str_ad_reward_game_speed_multiply_desc";
        icon = "Info_Bg_Ads02";
    } else if (type == Buff::WORKMAN) {
        title = "str_ad_reward_phantom_soldato_title";
        desc = "str_ad_reward_phantom_soldato_desc";
        icon = "Info_Bg_Ads03";
        multiple = "Common_Bg_Textx4";
    }
    SetText(text_Title, ProjectUtility::GetLocal(title));
    SetText(text_Desc, ProjectUtility::GetLocal(desc));
    if (eng::Image* image = img_Icon.Get()) {
        image->SetSprite(Sprite(Atlas::Atlas_UI_Info, icon));
    }
    if (eng::Image* image = img_Multiple.Get()) {
        image->SetSprite(Sprite(Atlas::Atlas_UI_Common, multiple));
    }
    // Starts a full second from now, as the redraw just below already shows the current state.
    timer_ = 0.f;
    RedrawTime();
    RedrawPrice();
}

// The timer goes back to zero and drops the overshoot: three frames of 0.4 s reach 1.2 and the
// next count starts at 0. That only shifts the redraw a little, because the times shown are read
// from AdsSystem and not counted here.
void PopupAdsBuff::Update() {
    timer_ += eng::Time::DeltaTime();
    if (timer_ >= 1.f) {
        timer_ = 0.f;
        RedrawTime();
    }
}

// Shows one of three states, tested in this order: cooling down, running, idle. A cool-down wins
// over the others and hides all offers. Each branch sets the buttons, the slider and the full
// label itself, so nothing stays visible from the state before.
void PopupAdsBuff::RedrawTime() {
    AdsSystem* ads = Ads();
    if (ads == nullptr) {
        return;
    }
    const int cool = ads->GetBuffCoolTime(buffType);
    const int remain = ads->GetBuffRemainTime(buffType);
    const int count = ads->GetBuffCount(buffType);
    // The references are checked before their game object is asked for, so an unset one passes
    // null on to SetActive.
    auto slider = slider_BuffTime.Get() != nullptr ? slider_BuffTime->gameObject() : nullptr;
    auto maxBoost = text_MaxBoost.Get() != nullptr ? text_MaxBoost->gameObject() : nullptr;
    if (cool > 0) {
        SetText(text_CoolTime, ProjectUtility::GetTimeStringFormattingShort(cool));
        panel::SetActive(obj_CoolTime, true);
        panel::SetActive(btn_Ads, false);
        panel::SetActive(btn_Buy, false);
        panel::SetActive(btn_Free, false);
        panel::SetActive(maxBoost, false);
        panel::SetActive(slider, false);
        return;
    }
    panel::SetActive(obj_CoolTime, false);
    if (remain > 0) {
        SetText(text_BuffTime, ProjectUtility::GetTimeStringFormattingShort(remain));
        // The bar shows what is left, so it empties as the buff runs: 90 of 360 seconds gives
        // 0.25.
        const int total = ads->GetBuffTotalMaxTime(buffType);
        panel::SetActive(slider, true);
        if (eng::Slider* bar = slider_BuffTime.Get()) {
            // A run of no length (a zero setting) reads as full instead of dividing by zero.
            bar->SetValue(total > 0 ? static_cast<float>(remain) / static_cast<float>(total) : 1.f);
        }
        // Extending costs gems only, so the ad and free buttons stay off. At a count of 2 the buy
        // button still shows; at 3 the full label takes its place, matching the limit that
        // OnClick_Buy checks.
        panel::SetActive(btn_Buy, count < 3);
        panel::SetActive(maxBoost, count >= 3);
        panel::SetActive(btn_Ads, false);
        panel::SetActive(btn_Free, false);
        return;
    }
    panel::SetActive(maxBoost, false);
    panel::SetActive(slider, false);
    // Idle offers either the free start alone or the ad and gem buttons together, never a mix.
    const bool free = ads->IsBuffAdsFree(buffType);
    panel::SetActive(btn_Free, free);
    panel::SetActive(btn_Buy, !free);
    panel::SetActive(btn_Ads, !free);
}

// The price depends on the activations so far: 0 gives the basic price, 1 the first extension, 2
// or more the second. RedrawPrice picks the added time by the same steps, so a new step has to go
// into both.
int PopupAdsBuff::GetPrice() const {
    AdsSystem* ads = Ads();
    if (ads == nullptr) {
        return 0;
    }
    const int count = ads->GetBuffCount(buffType);
    return count == 0   ? ads->ad_basic_apply_gem
           : count == 1 ? ads->ad_add_apply_time_1_gem_value
                        : ads->ad_add_apply_time_2_gem_value;
}

void PopupAdsBuff::RedrawPrice() {
    AdsSystem* ads = Ads();
    if (ads == nullptr) {
        return;
    }
    SetText(text_Price, std::to_string(GetPrice()));
    const int count = ads->GetBuffCount(buffType);
    const int add = count == 0   ? ads->ad_basic_apply_time
                    : count == 1 ? ads->ad_add_apply_time_1
                                 : ads->ad_add_apply_time_2;
    // From three activations on there is nothing left to add, so the time labels are emptied.
    // Below that, the ad and gem buttons promise the same time.
    const std::string plus = count >= 3 ? std::string() : "+" + ProjectUtility::GetTimeStringFormattingShort(add);
    SetText(text_AdsTime, plus);
    SetText(text_BuyTime, plus);
}

// The shared end of the free, ad and gem paths. The buff must be started before the redraws, since
// both read the count and times from AdsSystem. It checks no conditions and takes no payment; that
// is up to the callers.
void PopupAdsBuff::SetBuff() {
    AdsSystem* ads = Ads();
    if (ads == nullptr) {
        return;
    }
    ads->StartBuffAds(buffType);
    panel::PlaySound("boost_active");
    RedrawTime();
    RedrawPrice();
}

void PopupAdsBuff::OnClick_Free() {
    AdsSystem* ads = Ads();
    // Checked again at the tap, because the button's state can be up to about a second old.
    if (ads != nullptr && ads->IsBuffAdsFree(buffType) && !ads->IsBuff(buffType)) {
        SetBuff();
    }
}

void PopupAdsBuff::OnClick_Ads() {
    GameRoot& root = Root();
    if (asking_) {
        return;
    }
    const auto placement = buffType == Buff::SPEED     ? VsAdxProp::AdRewardType::Boost_Speed
                           : buffType == Buff::WORKMAN ? VsAdxProp::AdRewardType::Boost_Workman
                                                       : VsAdxProp::AdRewardType::Boost_Currency;
    // Blocks a second request until the answer arrives. The callback clears it before looking at
    // the result, so a failed ad can be tried again.
    asking_ = true;
    // The kind is copied because SetInfo may switch the popup to another buff while the ad runs.
    // SetBuff is used only if the popup still shows this kind; otherwise the buff is started
    // without sound or redraw.
    const Buff type = buffType;
    eng::Ref<PopupAdsBuff> self(this);
    root.PluginSystem().ADProp.ShowRewardAD(placement, [self, type](bool ok) {
        if (PopupAdsBuff* popup = self.Get()) {
            popup->asking_ = false;
        }
        if (!ok) {
            return;
        }
        // The reward is the player's even when the popup went meanwhile.
        if (PopupAdsBuff* popup = self.Get(); popup != nullptr && popup->buffType == type) {
            popup->SetBuff();
        } else if (AdsSystem* ads = Ads()) {
            ads->StartBuffAds(type);
        }
    });
}

void PopupAdsBuff::OnClick_Buy() {
    GameRoot& root = Root();
    AdsSystem* ads = Ads();
    // The same limits the layout shows, tested again at the tap: no purchase from the third
    // activation on or during a cool-down.
    if (ads == nullptr || ads->GetBuffCount(buffType) >= 3 || ads->GetBuffCoolTime(buffType) > 0) {
        return;
    }
    // Read before SetBuff, which can move the count to the next price step; the check, the charge
    // and the log must all use this one price.
    const int price = GetPrice();
    if (!ProjectUtility::CheckCost(1, static_cast<int>(CID::Cash), eng::BigInteger(price))) {
        panel::Toast(ProjectUtility::GetToastCostText(CID::Cash));
        return;
    }
    // Gems are taken as a negative reward, and the buff starts before the save below, so one write
    // holds both the payment and what it bought.
    root.UserData().SetReward(CID::Cash, eng::BigInteger(-price));
    SetBuff();
    const auto place = buffType == Buff::SPEED     ? LogCashPlaceType::Use_Boost_Speed
                       : buffType == Buff::WORKMAN ? LogCashPlaceType::Use_Boost_Workman
                                                   : LogCashPlaceType::Use_Boost_Currency;
    ProjectUtility::LogCash(place, price);
    // Gem purchases are written at once.
    root.UserData().Save(true);
}

// Only the widget references are listed; the kind and the timers are set at run time.
void PopupAdsBuff::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Title", text_Title);
    f.Field("text_Desc", text_Desc);
    f.Field("text_MaxBoost", text_MaxBoost);
    f.Field("text_CoolTime", text_CoolTime);
    f.Field("obj_CoolTime", obj_CoolTime);
    f.Field("text_BuffTime", text_BuffTime);
    f.Field("text_Price", text_Price);
    f.Field("text_AdsTime", text_AdsTime);
    f.Field("text_BuyTime", text_BuyTime);
    f.Field("slider_BuffTime", slider_BuffTime);
    f.Field("img_Icon", img_Icon);
    f.Field("img_Multiple", img_Multiple);
    f.Field("btn_Free", btn_Free);
    f.Field("btn_Buy", btn_Buy);
    f.Field("btn_Ads", btn_Ads);
}
