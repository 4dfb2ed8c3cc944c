/*
 * Sells a locked facility for seasonal money. SetInfo ties the panel to a facility and subscribes
 * to the currency, each change leads to Redraw, and a press of the button goes to OnClick_Unlock,
 * which pays, opens the facility and then tells the owner through the stored callback. The
 * subscription lives in disposable until the next SetInfo or the panel's destruction.
 */
#include "game/seasonal/stage/SeasonalUnlockUI.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/VsUtility.h"
#include "game/root/ProjectUtility.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ShopViews.h"

using CID = ConfigEnums::CurrencyID;

void SeasonalUnlockUI::Serialize(eng::Fields& f) {
    InGameFloatingUI::Serialize(f);
    f.Field("text_Name", text_Name);
    f.Field("btn_Unlock", btn_Unlock);
    f.Field("img_PriceIcon", img_PriceIcon);
    f.Field("text_Price", text_Price);
}

void SeasonalUnlockUI::Awake() {
    InGameFloatingUI::Awake();
    ShopViews::Bind(btn_Unlock, *this, [this] { OnClick_Unlock(); });
}

void SeasonalUnlockUI::OnDestroy() {
    disposable.Clear();
}

void SeasonalUnlockUI::SetInfo(int idx, std::function<void()> unlock) {
    facilityIdx = idx;
    onUnlock = std::move(unlock);
    // Drops the subscription of the previous facility, so a reused panel does not redraw twice per
    // change.
    disposable.Clear();
    SeasonalSystem* seasons = SeasonalScreenViews::Seasons();
    if (seasons == nullptr) {
        return;
    }
    eng::Ref<SeasonalUnlockUI> self(this);
    // The callback holds a Ref instead of a raw this, so a change reported after the panel is gone
    // does nothing.
    seasons->SubscribeCurrency(
        CID::Seasonal_Money,
        [self](const eng::BigInteger&) {
            if (SeasonalUnlockUI* panel = self.Get()) {
                panel->Redraw();
            }
        },
        disposable, false);
}

void SeasonalUnlockUI::Redraw() {
    SeasonalSystem* seasons = SeasonalScreenViews::Seasons();
    const Seasonal_Facility_InfoData* info =
        seasons != nullptr && facilityIdx >= 0 ? seasons->GetFacilityInfo(facilityIdx) : nullptr;
    if (info == nullptr) {
        return;
    }
    ShopViews::SetText(text_Name, ProjectUtility::GetLocal(info->_name));
    const eng::BigInteger price = seasons->GetFacilityUnlockGold(facilityIdx);
    ShopViews::SetSprite(img_PriceIcon, ProjectUtility::GetCurrencyIcon(CID::Seasonal_Money));
    ShopViews::SetText(text_Price, VsUtility::CalculateMoneyToStringKMBT(price, true));
    ShopViews::SetInteractable(btn_Unlock, seasons->GetCurrency(CID::Seasonal_Money) >= price);
}

// Checks everything again, because the button only reflects the last redraw. The IsOpenFacility
// test keeps a repeated press from paying twice, and having exactly the price is enough: 500 held
// against a price of 500 leaves 0.
void SeasonalUnlockUI::OnClick_Unlock() {
    SeasonalSystem* seasons = SeasonalScreenViews::Seasons();
    if (seasons == nullptr || facilityIdx < 0 || seasons->IsOpenFacility(facilityIdx)) {
        return;
    }
    const eng::BigInteger price = seasons->GetFacilityUnlockGold(facilityIdx);
    if (seasons->GetCurrency(CID::Seasonal_Money) < price) {
        return;
    }
    seasons->AddCurrency(CID::Seasonal_Money, -price);
    seasons->OpenFacility(facilityIdx);
    SeasonalScreenViews::PlaySound("mission_clear");
    // The stage's callback may hide (and so redraw) this panel: run a copy.
    if (std::function<void()> unlock = onUnlock) {
        unlock();
    }
}
