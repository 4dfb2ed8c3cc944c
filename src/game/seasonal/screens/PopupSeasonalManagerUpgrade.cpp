#include "game/seasonal/screens/PopupSeasonalManagerUpgrade.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/shop/screens/ShopViews.h"

namespace views = SeasonalScreenViews;
using RT = ConfigEnums::RewardType;
using CID = ConfigEnums::CurrencyID;

void PopupSeasonalManagerUpgrade::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Title", text_Title);
    f.Field("img_ManagerBg", img_ManagerBg);
    f.Field("img_Manager", img_Manager);
    f.Field("text_Level", text_Level);
    f.Field("img_LevelArrow", img_LevelArrow);
    f.Field("text_LevelNext", text_LevelNext);
    f.Field("obj_Max", obj_Max);
    f.Field("obj_FxUpgrade", obj_FxUpgrade);
    f.Field("img_Value", img_Value);
    f.Field("text_Value", text_Value);
    f.Field("img_ValueArrow", img_ValueArrow);
    f.Field("text_ValueNext", text_ValueNext);
    f.Field("obj_Cost", obj_Cost);
    f.Field("obj_Cost_1", obj_Cost_1);
    f.Field("img_Cost_1", img_Cost_1);
    f.Field("text_Cost_1", text_Cost_1);
    f.Field("obj_Cost_2", obj_Cost_2);
    f.Field("img_Cost_2", img_Cost_2);
    f.Field("text_Cost_2", text_Cost_2);
    f.Field("btn_Upgrade", btn_Upgrade);
    f.Field("img_Price", img_Price);
    f.Field("text_Price", text_Price);
}

void PopupSeasonalManagerUpgrade::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_Upgrade, *this, [this] { OnClick_Upgrade(); });
    if (eng::Image* value = img_Value.Get()) {
        sprite_Income = value->sprite();
    }
}

void PopupSeasonalManagerUpgrade::SetInfo(int idx, std::function<void()> onUpgradeCB) {
    managerIdx = idx;
    facilityIdx = -1;
    onUpgrade = std::move(onUpgradeCB);
    Redraw();
}

void PopupSeasonalManagerUpgrade::SetFacilityInfo(int idx, std::function<void()> onUpgradeCB) {
    facilityIdx = idx;
    managerIdx = -1;
    onUpgrade = std::move(onUpgradeCB);
    if (SeasonalSystem* seasons = views::Seasons()) {
        seasons->CheckSupportByFacility(facilityIdx);
    }
    Redraw();
}

void PopupSeasonalManagerUpgrade::Redraw() {
    if (IsFacility()) {
        RedrawFacility();
    } else {
        RedrawManager();
    }
}

void PopupSeasonalManagerUpgrade::RedrawManager() {
    SeasonalSystem* seasons = views::Seasons();
    const Seasonal_Manager_InfoData* info = seasons != nullptr ? seasons->GetManagerInfo(managerIdx) : nullptr;
    if (info == nullptr) {
        return;
    }
    ShopViews::SetText(text_Title, ProjectUtility::GetLocal("str_upgrade_2"));
    ShopViews::SetSprite(img_ManagerBg, ProjectUtility::GetManagerCardGradeBG(
                                            info->_grade, false, ConfigEnums::E_MANAGER_CARD_BGTYPE::BATTLE));
    ShopViews::SetSprite(img_Manager, ProjectUtility::GetRewardIcon(static_cast<int>(RT::SeasonalManager), managerIdx));
    const bool isMax = seasons->GetManagerUpgradeCost(managerIdx) == nullptr;
    const int level = seasons->GetManagerLevel(managerIdx);
    RedrawLevel(level, isMax);
    const Seasonal_Manager_UpgradeData* current = seasons->GetManagerUpgradeInfo(managerIdx, level);
    std::optional<eng::BigInteger> next;
    if (!isMax) {
        if (const Seasonal_Manager_UpgradeData* row = seasons->GetManagerUpgradeInfo(managerIdx, level + 1)) {
            next = row->_value;
        }
    }
    eng::Sprite* icon = seasons->GetManagerStatIcon(info);
    RedrawValue(icon != nullptr ? icon : sprite_Income.Get(), current != nullptr ? current->_value : eng::BigInteger(1),
                next);
    if (!isMax) {
        RedrawCost(seasons->GetManagerLackCard(managerIdx), seasons->GetManagerCardIcon(info->_grade),
                   seasons->GetManagerLackCoin(managerIdx), seasons->GetManagerUpgradeGemPrice(managerIdx));
    }
}

void PopupSeasonalManagerUpgrade::RedrawFacility() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    ShopViews::SetText(text_Title, ProjectUtility::GetLocal("str_seasonal_faclility_upgrade"));
    eng::Sprite* card = seasons->GetRewardIcon(static_cast<int>(RT::SeasonalFacility), facilityIdx);
    ShopViews::SetSprite(img_ManagerBg, views::ManagerAtlasSprite("Manager_Card02_Facility"));
    ShopViews::SetSprite(img_Manager, card);
    const bool isMax = seasons->IsFacilityEnforceMaxLevel(facilityIdx);
    const int level = seasons->GetFacilityEnforceLevel(facilityIdx);
    RedrawLevel(level, isMax);
    std::optional<eng::BigInteger> next;
    if (!isMax) {
        if (const Seasonal_Facility_EnforceData* row = seasons->GetFacilityEnforceInfo(facilityIdx, level + 1)) {
            next = row->_value;
        }
    }
    RedrawValue(sprite_Income.Get(), seasons->GetFacilityEnforceValue(facilityIdx), next);
    if (!isMax) {
        RedrawCost(seasons->GetFacilityEnforceLackCard(facilityIdx), card,
                   seasons->GetFacilityEnforceLackCoin(facilityIdx), seasons->GetFacilityEnforceGemPrice(facilityIdx));
    }
}

void PopupSeasonalManagerUpgrade::RedrawLevel(int level, bool isMax) {
    ShopViews::SetText(text_Level, views::LevelText(level));
    ShopViews::SetActive(img_LevelArrow, !isMax);
    ShopViews::SetActive(text_LevelNext, !isMax);
    ShopViews::SetActive(obj_Cost, !isMax);
    ShopViews::SetActive(btn_Upgrade, !isMax);
    ShopViews::SetActive(obj_Max, isMax);
    ShopViews::SetText(text_LevelNext, views::LevelText(level + 1));
}

void PopupSeasonalManagerUpgrade::RedrawValue(eng::Sprite* icon, const eng::BigInteger& current,
                                              const std::optional<eng::BigInteger>& next) {
    ShopViews::SetSprite(img_Value, icon);
    ShopViews::SetText(text_Value, views::MultiplierText(current));
    ShopViews::SetActive(img_ValueArrow, next.has_value());
    ShopViews::SetActive(text_ValueNext, next.has_value());
    if (next.has_value()) {
        ShopViews::SetText(text_ValueNext, views::MultiplierText(*next));
    }
}

void PopupSeasonalManagerUpgrade::RedrawCost(int lackCard, eng::Sprite* cardIcon, const eng::BigInteger& lackCoin,
                                             int gemPrice) {
    ShopViews::SetActive(obj_Cost_1, lackCard > 0);
    ShopViews::SetSprite(img_Cost_1, cardIcon);
    ShopViews::SetText(text_Cost_1, std::to_string(lackCard));
    ShopViews::SetActive(obj_Cost_2, lackCoin > eng::BigInteger(0));
    ShopViews::SetSprite(img_Cost_2, ProjectUtility::GetCurrencyIcon(CID::Seasonal_Coin));
    ShopViews::SetText(text_Cost_2, VsUtility::CalculateMoneyToStringKMBT(lackCoin, true));
    ShopViews::SetSprite(img_Price, ProjectUtility::GetCurrencyIcon(CID::Cash));
    ShopViews::SetText(text_Price, std::to_string(gemPrice));
    ShopViews::SetInteractable(btn_Upgrade, true);
}

void PopupSeasonalManagerUpgrade::OnClick_Upgrade() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    if (IsFacility()) {
        if (!seasons->UpgradeFacilityEnforceByGem(facilityIdx)) {
            ProjectUtility::CostGoToShop(CID::Cash, true, true);
            return;
        }
        views::PlaySound("mission_clear");
        // The callback may close screens; this one closes after it either way.
        const auto callback = onUpgrade;
        if (callback) {
            callback();
        }
        Hide();
        return;
    }
    if (managerIdx < 0) {
        return;
    }
    if (!seasons->UpgradeManagerByGem(managerIdx)) {
        ProjectUtility::CostGoToShop(CID::Cash, true, true);
        return;
    }
    if (InGameSeasonalStage* stage = views::Stage()) {
        stage->RedrawManagers();
    }
    views::PlaySound("mission_clear");
    Redraw();
    views::RestartFx(obj_FxUpgrade.Get());
    const auto callback = onUpgrade;
    if (callback) {
        callback();
    }
}
