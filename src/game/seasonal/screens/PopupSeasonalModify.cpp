#include "game/seasonal/screens/PopupSeasonalModify.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/root/ProjectUtility.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ShopViews.h"

namespace views = SeasonalScreenViews;
using CID = ConfigEnums::CurrencyID;

void PopupSeasonalModify::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("img_Product", img_Product);
    f.Field("text_Level", text_Level);
    f.Field("obj_LevelArrow", obj_LevelArrow);
    f.Field("text_LevelNext", text_LevelNext);
    f.Field("img_Currency", img_Currency);
    f.Field("text_Value", text_Value);
    f.Field("obj_ValueArrow", obj_ValueArrow);
    f.Field("text_ValueNext", text_ValueNext);
    f.Field("btn_Cancel", btn_Cancel);
    f.Field("btn_Modify", btn_Modify);
}

void PopupSeasonalModify::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_Cancel, *this, [this] { Hide(); });
    ShopViews::Bind(btn_Modify, *this, [this] { OnClick_Modify(); });
}

void PopupSeasonalModify::SetInfo(int idx, std::function<void()> confirm) {
    stationIdx = idx;
    onConfirm = std::move(confirm);
    Redraw();
}

void PopupSeasonalModify::Redraw() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr || stationIdx < 0) {
        return;
    }
    ShopViews::SetSprite(img_Product, seasons->GetFacilityIcon(stationIdx));
    ShopViews::SetSprite(img_Currency, ProjectUtility::GetCurrencyIcon(CID::Seasonal_Money));
    const int level = seasons->GetFacilityEnforceLevel(stationIdx);
    ShopViews::SetText(text_Level, views::LevelText(level));
    ShopViews::SetText(text_Value, views::MultiplierText(seasons->GetFacilityEnforceValue(stationIdx)));
    const Seasonal_Facility_EnforceData* next = seasons->GetFacilityEnforceInfo(stationIdx, level + 1);
    ShopViews::SetActive(obj_LevelArrow, next != nullptr);
    ShopViews::SetActive(text_LevelNext, next != nullptr);
    ShopViews::SetActive(obj_ValueArrow, next != nullptr);
    ShopViews::SetActive(text_ValueNext, next != nullptr);
    if (next != nullptr) {
        ShopViews::SetText(text_LevelNext, views::LevelText(level + 1));
        ShopViews::SetText(text_ValueNext, views::MultiplierText(next->_value));
    }
}

void PopupSeasonalModify::OnClick_Modify() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr || stationIdx < 0 || !seasons->UpgradeFacilityEnforceByCost(stationIdx)) {
        return;
    }
    views::PlaySound("mission_clear");
    const auto callback = onConfirm;
    if (callback) {
        callback();
    }
    Hide();
}
