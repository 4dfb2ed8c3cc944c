/*
 * Offers two ways to refill the sniper tickets and keeps the ad button's countdown current while
 * the popup is shown. Both ways end alike: the use is counted, the tickets are filled and the
 * popup hides. They share adPending, which blocks either one while an ad's answer is awaited. The
 * countdown subscription lives from OnShowBefore to OnHideBefore or OnDestroy.
 */
#include "game/sniper/screens/PopupSniperRecharge.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/ads/screens/ButtonAdsTicket.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/sniper/rules/SniperPassSystem.h"
#include "game/sniper/rules/SniperSystem.h"

void PopupSniperRecharge::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("btn_Ads", btn_Ads);
    f.Field("buttonAdsTicket", buttonAdsTicket);
    f.Field("btn_Gem", btn_Gem);
    f.Field("text_Gem", text_Gem);
    f.Field("btn_Pass", btn_Pass);
    f.Field("text_Pass", text_Pass);
}

void PopupSniperRecharge::OnCreate() {
    UIBase::OnCreate();
    if (eng::Button* b = btn_Ads.Get()) {
        // A reference set through Serialize wins; otherwise the component is looked for on the ad
        // button itself.
        if (buttonAdsTicket.Get() == nullptr) {
            buttonAdsTicket = b->GetComponent<ButtonAdsTicket>();
        }
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Ads(); }));
    }
    if (eng::Button* b = btn_Gem.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Gem(); }));
    }
    if (eng::Button* b = btn_Pass.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { Hide(); }));
    }
}

void PopupSniperRecharge::OnShowBefore() {
    UIBase::OnShowBefore();
    // Drops an earlier subscription first, so a show that follows another without a hide still
    // leaves just one.
    compositeDisposable.Clear();
    GameRoot& root = Root();
    auto redraw = eng::BindToLife(*this, [this] { RedrawAds(); });
    compositeDisposable.Add(
        root.SniperSystem().TicketAdsChargeRemainTime.Subscribe([redraw](const int&) mutable { redraw(); }));
    Redraw();
}

void PopupSniperRecharge::OnHideBefore() {
    UIBase::OnHideBefore();
    compositeDisposable.Clear();
}

void PopupSniperRecharge::OnDestroy() {
    // Covers a popup that is destroyed without being hidden first.
    compositeDisposable.Clear();
    UIBase::OnDestroy();
}

int PopupSniperRecharge::GetGemPrice() const {
    GameRoot& root = Root();
    // The zero returned here also acts as a stop sign: OnClick_Gem does nothing for a price of 0
    // or less.
    if (root.SniperSystem().GetTicketChargeableCount() <= 0) {
        return 0;
    }
    return root.SniperSystem().GetTicketGemPrice();
}

void PopupSniperRecharge::Redraw() {
    RedrawAds();
    if (eng::Text* t = text_Gem.Get()) {
        t->SetText(std::to_string(GetGemPrice()));
    }
    GameRoot& root = Root();
    if (eng::Text* t = text_Pass.Get(); t != nullptr) {
        t->SetText(ProjectUtility::GetLocal(
            root.SniperPassSystem().GetRewardableCount() > 0 ? "str_sniper_pass_noti_1" : "str_sniper_pass_noti_2"));
    }
}

// Kept apart from Redraw so that a tick of the countdown touches the ad button and its label, not
// the gem price or the pass text.
void PopupSniperRecharge::RedrawAds() {
    GameRoot& root = Root();
    const SniperSystem& sniper = root.SniperSystem();
    if (eng::Button* b = btn_Ads.Get()) {
        b->SetInteractable(sniper.IsTicketAdsAvailable());
    }
    if (ButtonAdsTicket* face = buttonAdsTicket.Get()) {
        const bool charging = sniper.IsTicketAdsCharging();
        // While charging, the label is the time left; otherwise it is uses left over the maximum,
        // so 2 left of 5 reads "2/5".
        const std::string label =
            charging ? ProjectUtility::GetTimeStringFormattingShort(sniper.TicketAdsChargeRemainTime.Value())
                     : std::to_string(sniper.GetTicketAdsRemainCount()) + "/" +
                           std::to_string(sniper.sniper_entry_add_ads_max());
        face->SetAdsText(label, charging);
    }
}

void PopupSniperRecharge::OnClick_Ads() {
    GameRoot& root = Root();
    if (adPending || !root.SniperSystem().IsTicketAdsAvailable()) {
        return;
    }
    // Set before the ad is requested: if the answer came within the call itself, setting it
    // afterwards would leave it true and block both refills.
    adPending = true;
    root.PluginSystem().ADProp.ShowRewardAD(VsAdxProp::AdRewardType::Sniper_Ticket_Recharge,
                                            eng::BindToLife(*this, [this](bool success) {
                                                // Cleared for a failed ad too, so the player can try
                                                // again.
                                                adPending = false;
                                                GameRoot& r = Root();
                                                if (!success) {
                                                    return;
                                                }
                                                r.SniperSystem().AddTicketAdsCount();
                                                r.SniperSystem().AddTicketFull();
                                                Hide();
                                            }));
}

void PopupSniperRecharge::OnClick_Gem() {
    GameRoot& root = Root();
    const int price = GetGemPrice();
    // A pending ad blocks the gem way as well, or the player could pay for tickets the ad is about
    // to fill.
    if (price <= 0 || adPending) {
        return;
    }
    using CurrencyID = ConfigEnums::CurrencyID;
    // With too little Cash the press leads to the shop and returns before anything is taken,
    // logged or filled.
    if (!ProjectUtility::CheckCost(static_cast<int>(ConfigEnums::RewardType::Currency),
                                   static_cast<int>(CurrencyID::Cash), eng::BigInteger(price))) {
        ProjectUtility::CostGoToShop(CurrencyID::Cash, true, true);
        return;
    }
    // Spending is a reward with a negative amount: a price of 30 is booked as -30. The price was
    // read once into a local, so the check, the payment and the log agree even if a later count
    // changes what GetGemPrice returns.
    root.UserData().SetReward(CurrencyID::Cash, eng::BigInteger(-price), true);
    ProjectUtility::LogCash(LogCashPlaceType::Use_Sniper_Ticket_Charge, price);
    root.SniperSystem().AddTicketGemCount();
    root.SniperSystem().AddTicketFull();
    Hide();
}
