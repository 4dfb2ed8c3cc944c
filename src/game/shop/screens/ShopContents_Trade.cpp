/*
 * Shows the saved trade stock and a countdown to the next restock. InitContents lets the shop
 * rules renew the stock if it is due, then SetItems maps the saved list onto the panel's rows, and
 * Update redraws only the countdown about once a second. The stock and the end time both live in
 * the user's shop data; the panel itself keeps just its redraw timer.
 */
#include "game/shop/screens/ShopContents_Trade.h"

#include "engine//base/DateTime.h"
#include "engine//ui/Button.h"
#include "engine//ui/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/data/ShopData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/Item_CurrencyTrade.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>

void ShopContents_Trade::Serialize(eng::Fields& f) {
    ShopContents::Serialize(f);
    f.Field("text_TradeTime", text_TradeTime);
    f.Field("list_Items", list_Items);
}

void ShopContents_Trade::Update() {
    timer += eng::Time::DeltaTime();
    if (timer >= kRedrawPeriod) {
        // Dropping the part above one period does no harm, as the countdown is worked out from the
        // clock and not from this timer.
        timer = 0.f;
        RedrawTradeTime();
    }
}

void ShopContents_Trade::InitContents() {
    GameRoot& root = Root();
    // Must come before SetItems, so that the rows are drawn from the stock as the renewal leaves
    // it.
    if (root.ShopSystem().IsTradeRecycleTime()) {
        root.ShopSystem().SetTradeRecycleTime();
    }
    SetItems();
    RedrawTradeTime();
}

void ShopContents_Trade::SetItems() {
    for (const eng::Ref<Item_CurrencyTrade>& row : list_Items) {
        ShopViews::SetActive(row.Get(), false);
    }
    GameRoot& root = Root();
    const Tables* tables = Tables::Instance();
    const Table<Trade_InfoData>* trade = tables != nullptr ? tables->GetTable<Trade_InfoData>() : nullptr;
    // Rows were hidden above, so without the table the panel shows none instead of stale ones.
    if (trade == nullptr) {
        return;
    }
    // A reference, so the sort reorders the saved list itself. With stock 7, 3, 5 and two rows,
    // the list becomes 3, 5, 7 and the rows show 3 and 5.
    std::vector<int>& stock = root.UserData().Shopdata.Tradelist;
    std::sort(stock.begin(), stock.end());
    // A saved stock longer than the panel's rows shows what fits; the rest stays saved.
    const std::size_t shown = std::min(stock.size(), list_Items.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const Trade_InfoData* info = trade->GetData(stock[i]);
        Item_CurrencyTrade* row = list_Items[i].Get();
        if (info == nullptr || row == nullptr) {
            // Leaves this row hidden without moving later ones up, so a row's index keeps matching
            // its position in the sorted stock.
            continue;
        }
        row->SetInfo(info, static_cast<int>(i));
        ShopViews::SetActive(row, true);
    }
}

int ShopContents_Trade::ShownCount() const {
    return static_cast<int>(
        std::count_if(list_Items.begin(), list_Items.end(), [](const eng::Ref<Item_CurrencyTrade>& r) {
            // Uses the row's own flag and not its parents', so the count holds even while the tab
            // is hidden.
            return r.Get() != nullptr && r->gameObject()->activeSelf();
        }));
}

void ShopContents_Trade::RedrawTradeTime() {
    GameRoot& root = Root();
    const eng::DateTime end = root.UserData().Shopdata.Traderecycletime;
    const eng::DateTime now = TimeSystem::GetCurTime();
    // A restock time already passed gives 0 rather than a negative number; fractions are cut, so
    // 90.7 seconds left counts as 90.
    const int seconds = end > now ? static_cast<int>((end - now).TotalSeconds()) : 0;
    ShopViews::SetText(
        text_TradeTime,
        ProjectUtility::GetLocalFormat("str_shop_restock_time", ProjectUtility::GetTimeStringFormattingShort(seconds)));
}
