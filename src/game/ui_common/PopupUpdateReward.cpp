/*
 * Pays a cash currency reward as the popup closes and shows its amount while it is open.
 * OnClick_OK and the base class's close button both end in Hide, which calls GiveReward before the
 * base hides the popup. OnShowBefore clears rewarded_ and GiveReward sets it, so each showing pays
 * at most once.
 */
#include "game/ui_common/PopupUpdateReward.h"

#include "engine/core/Transform.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"
#include "game/root/LogCashPlaceType.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"

void PopupUpdateReward::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Value", text_Value);
    f.Field("btn_OK", btn_OK);
}

eng::BigInteger PopupUpdateReward::RewardAmount() {
    const Tables* tables = Tables::Instance();
    const int value = tables != nullptr ? tables->GetDefineValue("update_gem_value", 0) : 0;
    return value > 0 ? eng::BigInteger(value) : eng::BigInteger(0);
}

void PopupUpdateReward::OnCreate() {
    // The base wires the close button to Hide, which takes the reward too.
    UIBase::OnCreate();
    if (eng::Button* ok = btn_OK.Get()) {
        eng::Ref<PopupUpdateReward> self(this);
        ok->onClick.AddListener([self] {
            if (PopupUpdateReward* popup = self.Get()) {
                popup->OnClick_OK();
            }
        });
    }
}

void PopupUpdateReward::OnShowBefore() {
    UIBase::OnShowBefore();
    rewarded_ = false;
    if (eng::Text* value = text_Value.Get()) {
        value->SetText("x" + RewardAmount().ToString());
    }
}

void PopupUpdateReward::OnClick_OK() {
    Hide();
}

void PopupUpdateReward::Hide() {
    // A second Hide while the popup is already closing, or one on a popup that is not open, skips
    // the payment.
    if (IsOpen() && !IsHiding()) {
        GiveReward();
    }
    UIBase::Hide();
}

void PopupUpdateReward::GiveReward() {
    if (rewarded_) {
        return;
    }
    // Set before the amount is tested, so a showing worth 0 counts as rewarded too.
    rewarded_ = true;
    const eng::BigInteger amount = RewardAmount();
    GameRoot& root = Root();
    if (amount <= 0) {
        return;
    }
    root.UserData().SetReward(ConfigEnums::RewardType::Currency, static_cast<int>(ConfigEnums::CurrencyID::Cash),
                              amount, true);
    // The amount was built from an int, so ToInt32 keeps its value.
    ProjectUtility::LogCash(LogCashPlaceType::Get_Update_Gem, amount.ToInt32());
    ProjectUtility::ShowCurrencyEffectUIAni(ConfigEnums::CurrencyID::Cash, amount, transform()->Position(), {},
                                            kEffectScale, 0.f, false);
}
