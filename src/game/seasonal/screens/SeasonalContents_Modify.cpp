/*
 * Fills the facility tab from the current theme's facility list, one row per facility in list
 * order. SetInfo is the single entry: it hides the old rows, binds and shows as many as the list
 * needs, then returns the scroll to the top.
 */
#include "game/seasonal/screens/SeasonalContents_Modify.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/Item_Modify.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"

namespace views = SeasonalScreenViews;

void SeasonalContents_Modify::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("scroll_List", scroll_List);
    f.Field("list_Items", list_Items);
}

void SeasonalContents_Modify::SetInfo() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    views::HideAll(list_Items);
    const auto facilities = seasons->GetFacilityInfoList(seasons->GetCurThemeIdx());
    for (std::size_t i = 0; i < facilities.size(); ++i) {
        Item_Modify* row = views::RowAt(list_Items, i);
        // The fill ends at the first index that has no row; the scroll is still reset after it.
        if (row == nullptr) {
            break;
        }
        row->SetInfo(facilities[i]->_index);
        row->gameObject()->SetActive(true);
    }
    views::ScrollToTop(scroll_List.Get());
}
