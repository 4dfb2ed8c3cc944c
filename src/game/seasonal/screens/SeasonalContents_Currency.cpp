/*
 * Fills the currency tab of the seasonal shop from the shop table. InitContents looks the table up
 * once, and RedrawContents puts fixed ranges of row indices into the box, upgrade, time and gem
 * cells, hiding the cells left over. SetFocus then scrolls to the gem section when asked for it.
 */
#include "game/seasonal/screens/SeasonalContents_Currency.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/ScrollViewFocusFunctions.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ItemShopCurrency.h"
#include "game/shop/screens/PageShop.h"

namespace views = SeasonalScreenViews;

namespace {
// Both ends are included: {61, 63} covers rows 61, 62 and 63.
struct RowRange {
    int first;
    int last;
};
constexpr RowRange kBoxRows{61, 63};
constexpr RowRange kUpgradeRows{80, 82};
constexpr RowRange kTimeRows{70, 72};
constexpr RowRange kGemRows{1, 6};
constexpr float kFocusDelay = 0.1f;
constexpr float kFocusDuration = 0.15f;
} // namespace

void SeasonalContents_Currency::Serialize(eng::Fields& f) {
    ShopContents::Serialize(f);
    f.Field("scroll_Shop", scroll_Shop);
    f.Field("item_FreeBox", item_FreeBox);
    f.Field("obj_BoxArea", obj_BoxArea);
    f.Field("list_Box", list_Box);
    f.Field("list_Upgrade", list_Upgrade);
    f.Field("list_Time", list_Time);
    f.Field("list_Gem", list_Gem);
}

void SeasonalContents_Currency::InitContents() {
    const Tables* tables = Tables::Instance();
    // Without the tables this stays null, and RedrawContents then returns before touching any
    // cell.
    table_Shop = tables != nullptr ? tables->GetTable<Shop_InfoData>() : nullptr;
    RedrawContents();
}

void SeasonalContents_Currency::RedrawContents() {
    SeasonalSystem* seasons = views::Seasons();
    if (table_Shop == nullptr || seasons == nullptr) {
        return;
    }
    // One condition governs both the box area and the free box, so the two appear together.
    const bool boxes = seasons->IsAutoFacility(1);
    if (eng::GameObject* area = obj_BoxArea.Get()) {
        area->SetActive(boxes);
    }
    if (ItemShopCurrency* free = item_FreeBox.Get()) {
        const Shop_InfoData* row = table_Shop->GetData(SeasonalSystem::kShopFreeBox);
        if (row != nullptr) {
            free->SetInfo(row);
        }
        // The free box also needs its own row in the table; a missing row hides it even when boxes
        // are available.
        free->gameObject()->SetActive(row != nullptr && boxes);
    }
    SetItems(list_Box, kBoxRows.first, kBoxRows.last);
    SetItems(list_Upgrade, kUpgradeRows.first, kUpgradeRows.last);
    SetItems(list_Time, kTimeRows.first, kTimeRows.last);
    SetItems(list_Gem, kGemRows.first, kGemRows.last);
    if (eng::ScrollRect* scroll = scroll_Shop.Get()) {
        // Done last, as the cells switched on or off above change the size of the content.
        views::Rebuild(scroll->content.Get());
    }
}

// Packs the rows that exist into the cells from the front. If 61 and 63 exist but 62 does not,
// cells 0 and 1 take 61 and 63, and a third cell is hidden. Rows beyond the number of cells are
// not shown.
void SeasonalContents_Currency::SetItems(const std::vector<eng::Ref<ItemShopCurrency>>& list, int startIdx,
                                         int endIdx) {
    std::size_t cell = 0;
    for (int idx = startIdx; idx <= endIdx && cell < list.size(); ++idx) {
        const Shop_InfoData* row = table_Shop != nullptr ? table_Shop->GetData(idx) : nullptr;
        if (row == nullptr) {
            continue;
        }
        if (ItemShopCurrency* item = list[cell].Get()) {
            item->SetInfo(row);
            item->gameObject()->SetActive(true);
        }
        ++cell;
    }
    // Hides what an earlier, fuller redraw may have left visible.
    for (; cell < list.size(); ++cell) {
        if (ItemShopCurrency* item = list[cell].Get()) {
            item->gameObject()->SetActive(false);
        }
    }
}

// Reacts to the gem focus alone and needs a first gem cell to aim at; any other value leaves the
// scroll where it is.
void SeasonalContents_Currency::SetFocus(int focus) {
    eng::ScrollRect* scroll = scroll_Shop.Get();
    if (focus != static_cast<int>(PageShop::E_SHOP_FOCUS::GEM) || scroll == nullptr || list_Gem.empty() ||
        list_Gem.front().Get() == nullptr) {
        return;
    }
    auto* item = dynamic_cast<eng::RectTransform*>(list_Gem.front()->transform());
    const eng::Vector2 target = ScrollViewFocusFunctions::CalculateFocusedScrollPosition(scroll, item);
    // The tween holds a Ref and looks it up at each step, since the scroll view may be gone before
    // the delay and the movement are over.
    eng::Ref<eng::ScrollRect> view(scroll);
    const float from = scroll->verticalNormalizedPosition();
    // Glides from the present position to the target's vertical part, starting 0.1 seconds later
    // and taking 0.15. The link ends the tween along with this object.
    eng::DOTween::To(
        [view](float value) {
            if (eng::ScrollRect* s = view.Get()) {
                s->SetVerticalNormalizedPosition(value);
            }
        },
        from, target.y, kFocusDuration)
        .SetDelay(kFocusDelay)
        .SetEase(eng::Ease::OutQuad)
        .SetLink(gameObject());
}
