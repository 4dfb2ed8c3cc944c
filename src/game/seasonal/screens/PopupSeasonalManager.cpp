#include "game/seasonal/screens/PopupSeasonalManager.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/ItemBannerPackage_Seasonal.h"
#include "game/seasonal/screens/PopupSeasonalManagerUpgrade.h"
#include "game/seasonal/screens/PopupSeasonalModifyInfo.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/shop/screens/ShopViews.h"

namespace views = SeasonalScreenViews;
using RT = ConfigEnums::RewardType;
using CID = ConfigEnums::CurrencyID;

void PopupSeasonalManager::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("img_Grade", img_Grade);
    f.Field("img_Manager", img_Manager);
    f.Field("text_Name", text_Name);
    f.Field("text_Level", text_Level);
    f.Field("slider_Exp", slider_Exp);
    f.Field("text_Exp", text_Exp);
    f.Field("img_Effect", img_Effect);
    f.Field("text_EffectName", text_EffectName);
    f.Field("text_EffectValue", text_EffectValue);
    f.Field("img_EffectArrow", img_EffectArrow);
    f.Field("text_EffectNextValue", text_EffectNextValue);
    f.Field("btn_Info", btn_Info);
    f.Field("btn_Upgrade", btn_Upgrade);
    f.Field("img_Price_1", img_Price_1);
    f.Field("text_Price_1", text_Price_1);
    f.Field("img_Price_2", img_Price_2);
    f.Field("text_Price_2", text_Price_2);
    f.Field("obj_FxUpgrade", obj_FxUpgrade);
    f.Field("banner_Package", banner_Package);
}

void PopupSeasonalManager::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_Upgrade, *this, [this] { OnClick_Upgrade(); });
    ShopViews::Bind(btn_Info, *this, [this] { OnClick_Info(); });
}

void PopupSeasonalManager::SetInfo(int idx) {
    managerIdx = idx;
    if (SeasonalSystem* seasons = views::Seasons()) {
        seasons->CheckSupportByManager(managerIdx);
    }
    Redraw();
}

void PopupSeasonalManager::Redraw() {
    SeasonalSystem* seasons = views::Seasons();
    const Seasonal_Manager_InfoData* info = seasons != nullptr ? seasons->GetManagerInfo(managerIdx) : nullptr;
    if (info == nullptr) {
        return;
    }
    ShopViews::SetSprite(img_Grade, ProjectUtility::GetManagerGradeTag(info->_grade));
    ShopViews::SetSprite(img_Manager, ProjectUtility::GetRewardIcon(static_cast<int>(RT::SeasonalManager), managerIdx));
    ShopViews::SetText(text_Name, ProjectUtility::GetLocal(info->_name));
    ShopViews::SetText(text_Level, views::LevelText(seasons->GetManagerLevel(managerIdx)));
    RedrawExp();
    RedrawEffect();
    RedrawPrice();
    if (ItemBannerPackage_Seasonal* banner = banner_Package.Get()) {
        banner->SetInfo(managerIdx, eng::BindToLife(*this, [this] { Redraw(); }));
    }
}

void PopupSeasonalManager::RedrawExp() {
    views::SetCardProgress(slider_Exp.Get(), text_Exp.Get(), managerIdx);
}

void PopupSeasonalManager::RedrawEffect() {
    SeasonalSystem* seasons = views::Seasons();
    const Seasonal_Manager_InfoData* info = seasons != nullptr ? seasons->GetManagerInfo(managerIdx) : nullptr;
    if (info == nullptr) {
        return;
    }
    const int level = seasons->GetManagerLevel(managerIdx);
    ShopViews::SetText(text_EffectName, ProjectUtility::GetLocal(info->_stat_type_text));
    ShopViews::SetSprite(img_Effect, seasons->GetManagerStatIcon(info));
    const Seasonal_Manager_UpgradeData* current = seasons->GetManagerUpgradeInfo(managerIdx, level);
    ShopViews::SetText(text_EffectValue,
                       views::MultiplierText(current != nullptr ? current->_value : eng::BigInteger(1)));
    const Seasonal_Manager_UpgradeData* next = seasons->GetManagerUpgradeInfo(managerIdx, level + 1);
    const bool showNext = level > 0 && next != nullptr;
    ShopViews::SetActive(img_EffectArrow, showNext);
    ShopViews::SetActive(text_EffectNextValue, showNext);
    if (showNext) {
        ShopViews::SetText(text_EffectNextValue, views::MultiplierText(next->_value));
    }
}

void PopupSeasonalManager::RedrawPrice() {
    SeasonalSystem* seasons = views::Seasons();
    const Seasonal_Manager_InfoData* info = seasons != nullptr ? seasons->GetManagerInfo(managerIdx) : nullptr;
    if (info == nullptr) {
        return;
    }
    const Seasonal_Manager_UpgradeData* cost = seasons->GetManagerUpgradeCost(managerIdx);
    ShopViews::SetActive(btn_Upgrade, cost != nullptr);
    if (cost == nullptr) {
        return;
    }
    ShopViews::SetInteractable(btn_Upgrade, true);
    const int cards = seasons->GetManagerCardCount(managerIdx);
    ShopViews::SetSprite(img_Price_1, seasons->GetManagerCardIcon(info->_grade));
    ShopViews::SetText(text_Price_1, views::LackText(std::to_string(cards), cards < cost->_need_card) + "/" +
                                         std::to_string(cost->_need_card));
    ShopViews::SetSprite(img_Price_2, ProjectUtility::GetCurrencyIcon(CID::Seasonal_Coin));
    const eng::BigInteger need(cost->_need_bribe);
    ShopViews::SetText(text_Price_2, views::LackText(need.ToString(), seasons->GetCurrency(CID::Seasonal_Coin) < need));
}

void PopupSeasonalManager::OnClick_Upgrade() {
    SeasonalSystem* seasons = views::Seasons();
    GameRoot& root = Root();
    if (seasons == nullptr || seasons->GetManagerInfo(managerIdx) == nullptr) {
        return;
    }
    if (!seasons->IsManagerUpgradeEnough(managerIdx)) {
        const int idx = managerIdx;
        eng::Ref<PopupSeasonalManager> self(this);
        root.UISystem().OpenUI<PopupSeasonalManagerUpgrade>([idx, self](PopupSeasonalManagerUpgrade* popup) {
            popup->SetInfo(idx, [self] {
                if (PopupSeasonalManager* owner = self.Get()) {
                    owner->CB_Upgrade();
                }
            });
        });
        return;
    }
    if (!seasons->UpgradeManagerByCost(managerIdx)) {
        return;
    }
    if (InGameSeasonalStage* stage = views::Stage()) {
        stage->RedrawManagers();
    }
    views::PlaySound("mission_clear");
    CB_Upgrade();
}

void PopupSeasonalManager::CB_Upgrade() {
    Redraw();
    views::RestartFx(obj_FxUpgrade.Get());
    views::PlayManagerDirection(managerIdx);
}

void PopupSeasonalManager::OnClick_Info() {
    GameRoot& root = Root();
    if (managerIdx < 0) {
        return;
    }
    const int idx = managerIdx;
    root.UISystem().OpenUI<PopupSeasonalModifyInfo>(
        [idx](PopupSeasonalModifyInfo* popup) { popup->SetManagerInfo(idx); });
}
