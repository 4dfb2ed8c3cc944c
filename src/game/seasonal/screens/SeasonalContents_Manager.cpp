/*
 * Fills the manager tab from the current theme's manager list, one row per manager in list order.
 * SetInfo rebinds the whole page and returns it to the top, while Redraw refreshes the rows in
 * place. The two meet in the callback each row receives, which leads back into Redraw.
 */
#include "game/seasonal/screens/SeasonalContents_Manager.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/Item_SeasonalManager.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"

namespace views = SeasonalScreenViews;

void SeasonalContents_Manager::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("scroll_List", scroll_List);
    f.Field("list_Items", list_Items);
}

void SeasonalContents_Manager::SetInfo() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    // Rows are hidden first and shown again one by one, so a shorter list leaves no old row
    // behind.
    views::HideAll(list_Items);
    const auto managers = seasons->GetManagerInfoList(seasons->GetCurThemeIdx());
    for (std::size_t i = 0; i < managers.size(); ++i) {
        Item_SeasonalManager* row = views::RowAt(list_Items, i);
        if (row == nullptr) {
            break;
        }
        row->SetInfo(managers[i]->_index, eng::BindToLife(*this, [this] { Redraw(); }));
        row->gameObject()->SetActive(true);
    }
    views::ScrollToTop(scroll_List.Get());
}

void SeasonalContents_Manager::Redraw() {
    // Hidden rows are redrawn as well; only empty references are skipped.
    for (const auto& row : list_Items) {
        if (Item_SeasonalManager* item = row.Get()) {
            item->Redraw();
        }
    }
}
