/*
 * Fills one popup with a row per level of a facility, a manager or the coin supply, then scrolls
 * to the level now reached. The three entry points differ in where they read from, but each stores
 * currentLevel, collects display texts from level 1 until its source runs out, and hands them to
 * RedrawItems. That method turns the texts into rows, marks the one matching currentLevel and ends
 * in ScrollToCurrent. currentLevel therefore has to be set before RedrawItems runs.
 */
#include "game/seasonal/screens/PopupSeasonalModifyInfo.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/VsUtility.h"
#include "game/root/ProjectUtility.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/Item_ModifyLevel.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>

namespace views = SeasonalScreenViews;
using CID = ConfigEnums::CurrencyID;
using RT = ConfigEnums::RewardType;

namespace {
// Tables never hold this many levels; the bound keeps a broken table from running away.
constexpr int kMaxLevels = 10000;
} // namespace

void PopupSeasonalModifyInfo::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Title", text_Title);
    f.Field("scroll", scroll);
    f.Field("list_Items", list_Items);
}

// A negative index or an absent seasonal system leaves the popup as it was. A station without an
// info row keeps the previous title, while its level rows are still drawn.
void PopupSeasonalModifyInfo::SetInfo(int stationIdx) {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr || stationIdx < 0) {
        return;
    }
    if (const Seasonal_Facility_InfoData* info = seasons->GetFacilityInfo(stationIdx)) {
        ShopViews::SetText(text_Title, ProjectUtility::GetLocalFormat("str_seasonal_faclility_level_preview_title",
                                                                      ProjectUtility::GetLocal(info->_name)));
    }
    currentLevel = seasons->GetFacilityEnforceLevel(stationIdx);
    std::vector<std::string> values;
    // The first missing row ends the list. With rows for levels 1 to 5, the lookup of level 6
    // gives null and values holds five texts, level 1 at index 0.
    for (int level = 1; level < kMaxLevels; ++level) {
        const Seasonal_Facility_EnforceData* row = seasons->GetFacilityEnforceInfo(stationIdx, level);
        if (row == nullptr) {
            break;
        }
        values.push_back(views::MultiplierText(row->_value));
    }
    RedrawItems(values, nullptr);
}

void PopupSeasonalModifyInfo::SetManagerInfo(int managerIdx) {
    SeasonalSystem* seasons = views::Seasons();
    const Seasonal_Manager_InfoData* info = seasons != nullptr ? seasons->GetManagerInfo(managerIdx) : nullptr;
    if (info == nullptr) {
        return;
    }
    ShopViews::SetText(text_Title, ProjectUtility::GetLocalFormat("str_seasonal_faclility_level_preview_title",
                                                                  ProjectUtility::GetLocal(info->_name)));
    currentLevel = seasons->GetManagerLevel(managerIdx);
    // Coin managers show a bare amount and the others a multiplier: a text of "5" stays "5" for
    // the first and becomes "x5" for the rest.
    const bool isCoin = info->_manager_stat_type == static_cast<int>(ConfigEnums::E_SEASONAL_MANAGER_STAT::COIN_TIMER);
    std::vector<std::string> values;
    for (int level = 1; level < kMaxLevels; ++level) {
        const Seasonal_Manager_UpgradeData* row = seasons->GetManagerUpgradeInfo(managerIdx, level);
        if (row == nullptr) {
            break;
        }
        const std::string value = VsUtility::CalculateMoneyToStringKMBT(row->_value, true);
        values.push_back(isCoin ? value : "x" + value);
    }
    // Stays null for a manager that is not of the coin kind and has a facility index of 0 or less.
    eng::Sprite* icon = nullptr;
    if (isCoin) {
        icon = ProjectUtility::GetCurrencyIcon(CID::Seasonal_Coin);
    } else if (info->_facility_index > 0) {
        icon = seasons->GetFacilityIcon(info->_facility_index);
    }
    RedrawItems(values, icon);
}

void PopupSeasonalModifyInfo::SetCoinSupplyInfo() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    ShopViews::SetText(text_Title, ProjectUtility::GetCurrencyName(CID::Seasonal_Coin));
    currentLevel = seasons->GetCoinSupplyLevel();
    std::vector<std::string> values;
    for (int level = 1; level < kMaxLevels; ++level) {
        const int value = seasons->GetCoinSupplyValue(level);
        // There is no row pointer to test here, so a value of zero or less marks the end of the
        // levels.
        if (value <= 0) {
            break;
        }
        values.push_back(std::to_string(value));
    }
    RedrawItems(values, ProjectUtility::GetCurrencyIcon(CID::Seasonal_Coin));
}

// values[i] belongs to level i + 1, so callers must pass the levels from 1 without gaps. The rows
// are hidden first because the list is reused: a shorter table would otherwise leave old rows on
// view.
void PopupSeasonalModifyInfo::RedrawItems(const std::vector<std::string>& values, eng::Sprite* icon) {
    views::HideAll(list_Items);
    for (std::size_t i = 0; i < values.size(); ++i) {
        Item_ModifyLevel* row = views::RowAt(list_Items, i);
        if (row == nullptr) {
            break;
        }
        const int level = static_cast<int>(i) + 1;
        row->SetInfo(level, values[i], level == currentLevel, icon);
        row->gameObject()->SetActive(true);
    }
    if (eng::ScrollRect* view = scroll.Get()) {
        views::ScrollToTop(view);
    }
    ScrollToCurrent();
}

// The position runs from 1 at the top to 0 at the bottom. With five rows shown and the third one
// current, current is 2 and the position is 1 - 2/4 = 0.5. When no row is current, as at level 0,
// the list goes to the top.
void PopupSeasonalModifyInfo::ScrollToCurrent() {
    eng::ScrollRect* view = scroll.Get();
    if (view == nullptr) {
        return;
    }
    int shown = 0;
    int current = -1;
    for (const auto& row : list_Items) {
        const Item_ModifyLevel* item = row.Get();
        // Hidden rows are left out of the count, or spare rows from a longer table would shift the
        // position.
        if (item == nullptr || !item->gameObject()->activeSelf()) {
            continue;
        }
        if (item->IsCurrent()) {
            current = shown;
        }
        ++shown;
    }
    float position = 1.f;
    // A single row would make the divisor shown - 1 zero.
    if (current >= 0 && shown >= 2) {
        position = std::clamp(1.f - static_cast<float>(current) / static_cast<float>(shown - 1), 0.f, 1.f);
    }
    view->SetVerticalNormalizedPosition(position);
}
