/*
 * Lets the player pick one craftable legend and trade pieces for it. The picked index,
 * _selectedIdx, ties the methods together: drawing the list fills it with a default, a tap on a
 * cell changes it, and both the button state and the craft call read it. What can be crafted and
 * whether a craft goes through is decided by ManagerSystem; this code only asks it and draws the
 * answers.
 */
#include "game/managers/screens/PopupLegendManagerExchange.h"

#include "engine/base/Format.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/Item_LegendManager.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"

namespace {

using CurrencyID = ConfigEnums::CurrencyID;

// The theme of the running season, else of the next one; empty without either.
std::string ThemeName() {
    GameRoot& root = Root();
    const SeasonalSystem& seasons = root.SeasonalSystem();
    const Seasonal_DateData* season = seasons.GetActiveSeasonInfo();
    if (season == nullptr) {
        season = seasons.GetNextSeasonInfo();
    }
    // The theme is looked up only once a season was found, and a null at either step ends in an
    // empty name, so the description is still formatted.
    const Seasonal_ThemeData* theme = season != nullptr ? seasons.GetThemeInfo(season->_theme_index) : nullptr;
    return theme != nullptr ? ProjectUtility::GetLocal(theme->_name) : std::string();
}

} // namespace

// Copies the view references only; the copy's _selectedIdx starts at -1, its default, and not at
// the source's pick.
PopupLegendManagerExchange::PopupLegendManagerExchange(const PopupLegendManagerExchange& other)
    : UIBase(other), scroll(other.scroll), list_Managers(other.list_Managers), text_Desc(other.text_Desc),
      img_Shard(other.img_Shard), text_Count(other.text_Count), btn_Exchange(other.btn_Exchange),
      text_Exchange(other.text_Exchange) {}

void PopupLegendManagerExchange::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("scroll", scroll);
    f.Field("list_Managers", list_Managers);
    f.Field("text_Desc", text_Desc);
    f.Field("img_Shard", img_Shard);
    f.Field("text_Count", text_Count);
    f.Field("btn_Exchange", btn_Exchange);
    f.Field("text_Exchange", text_Exchange);
}

void PopupLegendManagerExchange::OnCreate() {
    UIBase::OnCreate();
    ManagerViews::Bind(btn_Exchange, *this, [this] { OnClick_Exchange(); });
}

void PopupLegendManagerExchange::OnShowBefore() {
    UIBase::OnShowBefore();
    // Drops the pick of an earlier showing, so RedrawManagers chooses the first legend again.
    _selectedIdx = -1;
    Redraw();
}

void PopupLegendManagerExchange::Redraw() {
    // Must run before RedrawShard, which asks whether _selectedIdx can be crafted and so needs the
    // default pick made here.
    RedrawManagers();
    RedrawShard();
}

void PopupLegendManagerExchange::RedrawManagers() {
    // Every cell is switched off first, so that cells left over from a longer list don't stay
    // visible.
    for (const eng::Ref<Item_LegendManager>& item : list_Managers) {
        ManagerViews::SetActive(item, false);
    }
    ManagerSystem* managers = ManagerViews::Managers();
    if (managers == nullptr) {
        return;
    }
    const std::vector<int> list = managers->GetLegendManagerCraftList();
    for (size_t i = 0; i < list.size(); ++i) {
        Item_LegendManager* cell = ManagerViews::ListItem(list_Managers, i);
        if (cell == nullptr) {
            break;
        }
        cell->SetInfo(list[i], eng::BindToLife(*this, [this](int idx) { OnSelectManager(idx); }));
        cell->gameObject()->SetActive(true);
    }
    // Only a missing pick is replaced: with a list of {12, 15} and -1 the pick becomes 12, while a
    // pick of 15 is kept. With an empty list it stays -1.
    if (!list.empty() && _selectedIdx < 0) {
        _selectedIdx = list.front();
    }
    RedrawSelect();
    // Rebuilt at once, after the cells were switched on or off, so the content's layout fits the
    // cells now active.
    if (eng::ScrollRect* view = scroll.Get(); view != nullptr && view->content) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(dynamic_cast<eng::RectTransform*>(view->content.Get()));
    }
}

void PopupLegendManagerExchange::RedrawSelect() {
    for (const eng::Ref<Item_LegendManager>& item : list_Managers) {
        if (Item_LegendManager* cell = item.Get()) {
            cell->SetSelect(cell->ManagerIdx() == _selectedIdx);
        }
    }
}

void PopupLegendManagerExchange::RedrawShard() {
    ManagerSystem* managers = ManagerViews::Managers();
    if (managers == nullptr) {
        return;
    }
    ManagerViews::SetSprite(img_Shard,
                            ProjectUtility::GetCurrencyIcon(static_cast<int>(CurrencyID::Legend_Manager_Piece)));
    ManagerViews::SetText(text_Count,
                          eng::Format("{0} / {1}",
                                      ManagerViews::Held(static_cast<int>(CurrencyID::Legend_Manager_Piece)).ToString(),
                                      managers->legend_manager_craft_shard));
    ManagerViews::SetText(text_Desc, ProjectUtility::GetLocalFormat("str_piece_exchange_desc", ThemeName()));
    if (eng::Button* button = btn_Exchange.Get()) {
        button->SetInteractable(managers->IsLegendManagerCraftAble(_selectedIdx));
    }
}

// A new pick leaves the list itself alone; just the highlight and the button depend on it, so the
// cells aren't filled again.
void PopupLegendManagerExchange::OnSelectManager(int managerIdx) {
    if (managerIdx == _selectedIdx) {
        return;
    }
    _selectedIdx = managerIdx;
    RedrawSelect();
    RedrawShard();
}

void PopupLegendManagerExchange::OnClick_Exchange() {
    ManagerSystem* managers = ManagerViews::Managers();
    if (managers == nullptr || !managers->CraftLegendManager(_selectedIdx)) {
        return;
    }
    // The list is asked for again after the craft, since the craft may have changed it; with
    // nothing left to choose the popup closes.
    if (managers->GetLegendManagerCraftList().empty()) {
        Hide();
        return;
    }
    // Without this reset the pick just crafted would stay, because RedrawManagers replaces
    // negative values only.
    _selectedIdx = -1;
    Redraw();
}

std::vector<Item_LegendManager*> PopupLegendManagerExchange::ShownItems() const {
    std::vector<Item_LegendManager*> shown;
    for (const eng::Ref<Item_LegendManager>& item : list_Managers) {
        // Reads the cell's own active flag, the one RedrawManagers sets, so a cell counts as shown
        // even while a parent is inactive.
        if (Item_LegendManager* cell = item.Get(); cell != nullptr && cell->gameObject()->activeSelf()) {
            shown.push_back(cell);
        }
    }
    return shown;
}
