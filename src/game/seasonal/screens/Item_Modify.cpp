/*
 * Draws one facility of the enforcement list and opens the popups that belong to it. SetInfo
 * stores the facility index and Redraw reads the rest from the season system, stopping early for a
 * locked facility and again for one at its top level. A press on the modify button leads to one of
 * two popups, depending on whether the cost can be paid. Both get the same callback, which comes
 * back to OnModified to refresh the row and play the effects.
 */
#include "game/seasonal/screens/Item_Modify.h"

#include "engine/base/Format.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/PopupSeasonalManagerUpgrade.h"
#include "game/seasonal/screens/PopupSeasonalModify.h"
#include "game/seasonal/screens/PopupSeasonalModifyInfo.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ShopViews.h"
#include "game/ui_common/TextColorSetting.h"

namespace views = SeasonalScreenViews;
using RT = ConfigEnums::RewardType;
using CID = ConfigEnums::CurrencyID;

void Item_Modify::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_Product", img_Product);
    f.Field("text_ProductLevel", text_ProductLevel);
    f.Field("img_Facility", img_Facility);
    f.Field("text_Name", text_Name);
    f.Field("img_Income", img_Income);
    f.Field("text_Income", text_Income);
    f.Field("img_Time", img_Time);
    f.Field("text_Time", text_Time);
    f.Field("btn_Info", btn_Info);
    f.Field("img_Manager", img_Manager);
    f.Field("text_ManagerLevel", text_ManagerLevel);
    f.Field("text_Level", text_Level);
    f.Field("obj_Max", obj_Max);
    f.Field("btn_LevelInfo", btn_LevelInfo);
    f.Field("text_LevelValue", text_LevelValue);
    f.Field("btn_Modify", btn_Modify);
    f.Field("text_Modify", text_Modify);
    f.Field("img_Cost_1", img_Cost_1);
    f.Field("text_Cost_1", text_Cost_1);
    f.Field("img_Cost_2", img_Cost_2);
    f.Field("text_Cost_2", text_Cost_2);
    f.Field("obj_FxUpgrade", obj_FxUpgrade);
    f.Field("obj_Lock", obj_Lock);
    f.Field("text_LockName", text_LockName);
    f.Field("img_LockFacility", img_LockFacility);
    f.Field("img_LockFacilityDim", img_LockFacilityDim);
}

void Item_Modify::Awake() {
    ShopViews::Bind(btn_Modify, *this, [this] { OnClick_Modify(); });
    // The info button and the level info button lead to the same level table.
    ShopViews::Bind(btn_Info, *this, [this] { OnClick_LevelInfo(); });
    ShopViews::Bind(btn_LevelInfo, *this, [this] { OnClick_LevelInfo(); });
}

// Switches the upgrade effect off with the row, so that an effect cut short by hiding the page
// does not show again when the page returns. OnModified starts it anew.
void Item_Modify::OnDisable() {
    ShopViews::SetActive(obj_FxUpgrade, false);
}

void Item_Modify::SetInfo(int idx) {
    stationIdx = idx;
    Redraw();
}

// Goes from what a locked facility also shows to what needs an open one, then to the price. Each
// early return leaves the later parts as they were, so those parts must be covered or hidden by
// what was set before it.
void Item_Modify::Redraw() {
    SeasonalSystem* seasons = views::Seasons();
    const Seasonal_Facility_InfoData* info = seasons != nullptr ? seasons->GetFacilityInfo(stationIdx) : nullptr;
    if (info == nullptr) {
        return;
    }
    ShopViews::SetSprite(img_Product, seasons->GetFacilityIcon(stationIdx));
    eng::Sprite* image = seasons->GetFacilityImage(stationIdx);
    ShopViews::SetSprite(img_Facility, image);
    // The lock view has its own two images of the facility, so they get the sprite before the lock
    // check below.
    ShopViews::SetSprite(img_LockFacility, image);
    ShopViews::SetSprite(img_LockFacilityDim, image);
    const std::string name = ProjectUtility::GetLocal(info->_name);
    ShopViews::SetText(text_Name, name);
    // A locked facility shows its name on the lock view and stops here; level, income, manager and
    // cost are not read for it.
    if (!seasons->IsOpenFacility(stationIdx)) {
        ShopViews::SetActive(obj_Lock, true);
        ShopViews::SetText(text_LockName, name);
        return;
    }
    ShopViews::SetActive(obj_Lock, false);
    const int level = seasons->GetFacilityEnforceLevel(stationIdx);
    ShopViews::SetText(text_ProductLevel, views::LevelText(level));
    ShopViews::SetText(text_Income,
                       VsUtility::CalculateMoneyToStringKMBT(seasons->GetFacilityIncome(stationIdx), true));
    // The format keeps at most two decimals and drops trailing zeros, so 2.50 seconds reads 2.5
    // and 3.00 reads 3.
    ShopViews::SetText(
        text_Time, ProjectUtility::GetLocalFormat("str_seasonal_facility_second",
                                                  eng::Format("{0:0.##}", seasons->GetFacilityBaseTime(stationIdx))));

    const Seasonal_Manager_InfoData* manager = seasons->GetFacilityManagerInfo(stationIdx);
    // A facility can be without a manager row; its portrait is then hidden, and the manager's
    // level text is not touched.
    ShopViews::SetActive(img_Manager, manager != nullptr);
    if (manager != nullptr) {
        ShopViews::SetSprite(img_Manager,
                             ProjectUtility::GetRewardIcon(static_cast<int>(RT::SeasonalManager), manager->_index));
        ShopViews::SetText(text_ManagerLevel, views::LevelText(seasons->GetManagerLevel(manager->_index)));
    }

    ShopViews::SetText(text_Level, views::LevelText(level));
    ShopViews::SetText(text_LevelValue, views::MultiplierText(seasons->GetFacilityEnforceValue(stationIdx)));
    // The max mark and the modify button exclude each other. At the top level there is no next
    // price to draw, so the method ends after switching them.
    const bool isMax = seasons->IsFacilityEnforceMaxLevel(stationIdx);
    ShopViews::SetActive(obj_Max, isMax);
    ShopViews::SetActive(btn_Modify, !isMax);
    if (isMax) {
        return;
    }
    if (const Seasonal_Facility_EnforceData* cost = seasons->GetFacilityEnforceCost(stationIdx)) {
        const int cards = seasons->GetFacilityCardCount(stationIdx);
        ShopViews::SetSprite(img_Cost_1, seasons->GetRewardIcon(static_cast<int>(RT::SeasonalFacility), stationIdx));
        // The owned count is marked as lacking while it is below the need, and the need is added
        // outside that mark. With 3 cards of 5 the call is LackText("3", true) followed by "/5";
        // with 5 of 5 the flag is false.
        ShopViews::SetText(text_Cost_1, views::LackText(std::to_string(cards), cards < cost->_need_card) + "/" +
                                            std::to_string(cost->_need_card));
        ShopViews::SetSprite(img_Cost_2, ProjectUtility::GetCurrencyIcon(CID::Seasonal_Coin));
        const eng::BigInteger need(cost->_need_bribe);
        ShopViews::SetText(text_Cost_2, need.ToString());
        // The coin cost shows just the needed amount, so a shortage has to be told by colour.
        // Holding exactly the needed amount counts as enough. A text without a TextColorSetting
        // component keeps its colour.
        if (eng::Text* coins = text_Cost_2.Get()) {
            if (auto* color = coins->GetComponent<TextColorSetting>()) {
                color->SetColorKey(seasons->GetCurrency(CID::Seasonal_Coin) >= need ? "TextColor_White"
                                                                                    : "TextColor_Btn_Lack");
            }
        }
        // The button stays usable when cards or coins are short, because OnClick_Modify then opens
        // the other popup instead of the modify one. This also undoes an earlier
        // SetModifyEnable(false).
        ShopViews::SetInteractable(btn_Modify, true);
    }
}

// Holds until the next Redraw that reaches the cost part, which enables the button again.
void Item_Modify::SetModifyEnable(bool isEnable) {
    ShopViews::SetInteractable(btn_Modify, isEnable);
}

void Item_Modify::OnClick_Modify() {
    SeasonalSystem* seasons = views::Seasons();
    GameRoot& root = Root();
    if (seasons == nullptr || stationIdx < 0) {
        return;
    }
    const int idx = stationIdx;
    // The popup's callback can come after this row is gone, so it carries a Ref and resolves it
    // when called; a null result means nothing is left to refresh.
    eng::Ref<Item_Modify> self(this);
    auto modified = [self] {
        if (Item_Modify* row = self.Get()) {
            row->OnModified();
        }
    };
    // Decided at the time of the click, not from the last Redraw, so cards or coins gained since
    // then count.
    if (seasons->IsFacilityEnforceEnough(stationIdx)) {
        root.UISystem().OpenUI<PopupSeasonalModify>(
            [idx, modified](PopupSeasonalModify* popup) { popup->SetInfo(idx, modified); });
    } else {
        root.UISystem().OpenUI<PopupSeasonalManagerUpgrade>(
            [idx, modified](PopupSeasonalManagerUpgrade* popup) { popup->SetFacilityInfo(idx, modified); });
    }
}

// Redraws first so that the effect plays over the new level and price.
void Item_Modify::OnModified() {
    Redraw();
    views::RestartFx(obj_FxUpgrade.Get());
    views::PlayFacilityDirection(stationIdx);
}

// A row that has not been given a facility yet, with index -1, opens nothing.
void Item_Modify::OnClick_LevelInfo() {
    GameRoot& root = Root();
    if (stationIdx < 0) {
        return;
    }
    const int idx = stationIdx;
    root.UISystem().OpenUI<PopupSeasonalModifyInfo>([idx](PopupSeasonalModifyInfo* popup) { popup->SetInfo(idx); });
}
