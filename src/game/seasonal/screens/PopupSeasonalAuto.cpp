/*
 * Sells the automation of one facility for seasonal money, provided its manager has reached the
 * needed level. SetInfo stores the facility and Redraw fills the popup in three steps: manager
 * card, level requirement, price. The requirement step leaves its verdict in isRequireOk, which
 * the price step uses to choose between the buy button and the upgrade button, and which
 * OnClick_Auto checks again. A purchase takes the money, sets the facility to automatic, refreshes
 * the stage and closes. The upgrade button opens the manager's popup and leaves this one to be
 * redrawn afterwards.
 */
#include "game/seasonal/screens/PopupSeasonalAuto.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/PopupSeasonalManager.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/seasonal/stage/SeasonalFacility.h"
#include "game/shop/screens/ShopViews.h"

namespace views = SeasonalScreenViews;
using CID = ConfigEnums::CurrencyID;
using RT = ConfigEnums::RewardType;

void PopupSeasonalAuto::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Desc", text_Desc);
    f.Field("img_Station", img_Station);
    f.Field("text_Station", text_Station);
    f.Field("img_CardBg", img_CardBg);
    f.Field("img_Character", img_Character);
    f.Field("text_Name", text_Name);
    f.Field("text_Level", text_Level);
    f.Field("slider_Exp", slider_Exp);
    f.Field("text_Exp", text_Exp);
    f.Field("obj_ExpArrow", obj_ExpArrow);
    f.Field("text_RequireTitle", text_RequireTitle);
    f.Field("text_RequireDesc", text_RequireDesc);
    f.Field("obj_Check", obj_Check);
    f.Field("btn_Auto", btn_Auto);
    f.Field("text_BtnTitle", text_BtnTitle);
    f.Field("img_Price", img_Price);
    f.Field("text_Price", text_Price);
    f.Field("btn_GoUpgrade", btn_GoUpgrade);
    f.Field("text_GoUpgrade", text_GoUpgrade);
}

void PopupSeasonalAuto::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_Auto, *this, [this] { OnClick_Auto(); });
    ShopViews::Bind(btn_GoUpgrade, *this, [this] { OnClick_GoUpgrade(); });
}

void PopupSeasonalAuto::SetInfo(int idx) {
    facilityIdx = idx;
    Redraw();
}

// Does nothing without the seasonal system or before SetInfo has given a facility, as facilityIdx
// starts at -1.
void PopupSeasonalAuto::Redraw() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr || facilityIdx < 0) {
        return;
    }
    ShopViews::SetText(text_Desc, ProjectUtility::GetLocal("str_seasonal_automate_desc"));
    eng::Sprite* icon = seasons->GetFacilityIcon(facilityIdx);
    const Seasonal_Facility_InfoData* facility = seasons->GetFacilityInfo(facilityIdx);
    if (icon != nullptr && facility != nullptr) {
        ShopViews::SetSprite(img_Station, icon);
        ShopViews::SetText(text_Station, ProjectUtility::GetLocal(facility->_name));
    }
    const Seasonal_Manager_InfoData* manager = seasons->GetFacilityManagerInfo(facilityIdx);
    // -1 stands for a facility without a manager. Both steps below look the index up again and
    // test the result for null, so the card is left as it was and the requirement counts as not
    // met.
    const int managerIdx = manager != nullptr ? manager->_index : -1;
    RedrawManager(managerIdx);
    // Has to run before RedrawPrice, which reads the isRequireOk set here; swapped, the buttons
    // would follow the previous facility or level.
    RedrawRequire(managerIdx);
    RedrawPrice();
}

void PopupSeasonalAuto::RedrawManager(int managerIdx) {
    SeasonalSystem* seasons = views::Seasons();
    const Seasonal_Manager_InfoData* info = seasons != nullptr ? seasons->GetManagerInfo(managerIdx) : nullptr;
    if (info == nullptr) {
        return;
    }
    ShopViews::SetSprite(img_CardBg, ProjectUtility::GetManagerCardGradeBG(info->_grade, false,
                                                                           ConfigEnums::E_MANAGER_CARD_BGTYPE::NORMAL));
    ShopViews::SetSprite(img_Character,
                         ProjectUtility::GetRewardIcon(static_cast<int>(RT::SeasonalManager), managerIdx));
    ShopViews::SetText(text_Name, ProjectUtility::GetLocal(info->_name));
    ShopViews::SetText(text_Level, views::LevelText(seasons->GetManagerLevel(managerIdx)));
    // At the maximum level there is no next level to collect cards for, so the bar is shown full,
    // without a count or an arrow.
    if (seasons->IsManagerMaxLevel(managerIdx)) {
        if (eng::Slider* slider = slider_Exp.Get()) {
            slider->SetValue(1.f);
        }
        ShopViews::SetText(text_Exp, "");
        ShopViews::SetActive(obj_ExpArrow, false);
        return;
    }
    views::SetCardProgress(slider_Exp.Get(), text_Exp.Get(), managerIdx);
    // The arrow shows once the cards are enough for the next level: with 10 needed, 9 cards hide
    // it and 10 show it.
    ShopViews::SetActive(obj_ExpArrow,
                         seasons->GetManagerCardCount(managerIdx) >= seasons->GetManagerNeedCard(managerIdx));
}

void PopupSeasonalAuto::RedrawRequire(int managerIdx) {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    const Seasonal_Facility_UpgradeData* upgrade = seasons->GetFacilityUpgradeInfo(facilityIdx);
    // Without an upgrade row the needed level is 0, so the level test asks for next to nothing,
    // but the manager itself must still exist. With a needed level of 5, a manager at level 4
    // fails and one at level 5 passes.
    const int needLevel = upgrade != nullptr ? upgrade->_auto_manager_lv : 0;
    isRequireOk = seasons->GetManagerInfo(managerIdx) != nullptr && seasons->GetManagerLevel(managerIdx) >= needLevel;
    ShopViews::SetText(text_RequireTitle, ProjectUtility::GetLocal("str_seasonal_automate_need"));
    const std::string need = ProjectUtility::GetLocalFormat("str_seasonal_automate_need_upgrade", needLevel);
    ShopViews::SetText(text_RequireDesc, need);
    ShopViews::SetText(text_GoUpgrade, need);
    ShopViews::SetActive(obj_Check, isRequireOk);
}

// Only one of the two buttons is visible. When the level is fine but the money is short, the buy
// button stays visible and is merely disabled; money exactly equal to the price is enough.
void PopupSeasonalAuto::RedrawPrice() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    const eng::BigInteger price = seasons->GetAutoActivateGold(facilityIdx);
    ShopViews::SetText(text_BtnTitle, ProjectUtility::GetLocal("str_seasonal_automate_button"));
    ShopViews::SetSprite(img_Price, ProjectUtility::GetCurrencyIcon(CID::Seasonal_Money));
    ShopViews::SetText(text_Price, VsUtility::CalculateMoneyToStringKMBT(price, true));
    ShopViews::SetActive(btn_Auto, isRequireOk);
    ShopViews::SetActive(btn_GoUpgrade, !isRequireOk);
    ShopViews::SetInteractable(btn_Auto, isRequireOk && seasons->GetCurrency(CID::Seasonal_Money) >= price);
}

void PopupSeasonalAuto::OnClick_Auto() {
    SeasonalSystem* seasons = views::Seasons();
    // The facility's own automatic state is asked as well, so a second click cannot charge for an
    // automation that is already bought.
    if (seasons == nullptr || !isRequireOk || facilityIdx < 0 || seasons->IsAutoFacility(facilityIdx)) {
        return;
    }
    const eng::BigInteger price = seasons->GetAutoActivateGold(facilityIdx);
    // The balance is read again here because it can change between the last redraw and the click.
    // Too little money only plays the button sound and leaves the popup open.
    if (seasons->GetCurrency(CID::Seasonal_Money) < price) {
        views::PlaySound("btn");
        return;
    }
    // Payment and state come before the stage refresh, so the views redrawn below already see an
    // automated facility. Without a stage the purchase still counts and only the visible refresh
    // is skipped.
    seasons->AddCurrency(CID::Seasonal_Money, -price);
    seasons->SetFacilityAuto(facilityIdx);
    if (InGameSeasonalStage* stage = views::Stage()) {
        stage->RedrawManagers();
        if (SeasonalFacility* facility = stage->GetFacility(facilityIdx)) {
            facility->Redraw();
        }
        stage->PlayManagerAutoFx(facilityIdx);
    }
    views::PlaySound("mission_clear");
    Hide();
}

void PopupSeasonalAuto::OnClick_GoUpgrade() {
    SeasonalSystem* seasons = views::Seasons();
    GameRoot& root = Root();
    const Seasonal_Manager_InfoData* manager =
        seasons != nullptr && facilityIdx >= 0 ? seasons->GetFacilityManagerInfo(facilityIdx) : nullptr;
    if (manager == nullptr) {
        return;
    }
    const int managerIdx = manager->_index;
    // This popup stays open under the manager's popup. The second callback redraws it, so a level
    // gained there can swap the upgrade button for the buy button; it goes through the reference
    // because this popup may be gone by then.
    eng::Ref<PopupSeasonalAuto> self(this);
    root.UISystem().OpenUI<PopupSeasonalManager>(
        [managerIdx](PopupSeasonalManager* popup) { popup->SetInfo(managerIdx); },
        [self] {
            if (PopupSeasonalAuto* popup = self.Get()) {
                popup->Redraw();
            }
        });
}
