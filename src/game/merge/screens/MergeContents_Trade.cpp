/*
 * Deals the saved trade stock to the page's cells and keeps the restock countdown current.
 * InitContents runs the steps in an order that matters: a due restock time is dealt with first,
 * then the stock is read into the cells, then the time is drawn. From then on Update redraws the
 * countdown about once a second and leaves the cells as they are.
 */
#include "game/merge/screens/MergeContents_Trade.h"

#include "engine/base/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/data/ShopData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsMerge.h"
#include "game/merge/screens/MergeViews.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/Item_CurrencyTrade.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>

void MergeContents_Trade::Serialize(eng::Fields& f) {
    MergeContents::Serialize(f);
    f.Field("text_TradeTime", text_TradeTime);
    f.Field("list_Items", list_Items);
}

void MergeContents_Trade::Update() {
    timer += eng::Time::DeltaTime();
    if (timer >= 1.f) {
        timer = 0.f;
        RedrawTradeTime();
    }
}

void MergeContents_Trade::InitContents() {
    InitTradeTime();
    SetItems();
    RedrawTradeTime();
}

void MergeContents_Trade::InitTradeTime() {
    GameRoot& root = Root();
    if (root.ShopSystem().IsTradeRecycleTime()) {
        root.ShopSystem().SetTradeRecycleTime();
    }
}

void MergeContents_Trade::SetItems() {
    for (const eng::Ref<Item_CurrencyTrade>& row : list_Items) {
        ShopViews::SetActive(row.Get(), false);
    }
    GameRoot& root = Root();
    std::vector<int>& stock = root.UserData().Shopdata.Tradelist;
    // Sorts the saved list itself, not a copy, so cell i and stock entry i stay the same entry. A
    // stock of 7, 3, 5 becomes 3, 5, 7, and a page with two cells shows 3 and 5.
    std::sort(stock.begin(), stock.end());
    // A saved stock longer than the page's cells shows what fits; the rest stays saved.
    const std::size_t shown = std::min(stock.size(), list_Items.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const Trade_InfoData* info = MergeViews::Row<Trade_InfoData>(stock[i]);
        Item_CurrencyTrade* cell = list_Items[i].Get();
        // An entry without a table row leaves its cell hidden. Later entries do not move up,
        // because the index given to a cell is its place in the saved list.
        if (info == nullptr || cell == nullptr) {
            continue;
        }
        cell->SetInfo(info, static_cast<int>(i));
        ShopViews::SetActive(cell, true);
    }
}

void MergeContents_Trade::RedrawTradeTime() {
    GameRoot& root = Root();
    const eng::DateTime end = root.UserData().Shopdata.Traderecycletime;
    const eng::DateTime now = TimeSystem::GetCurTime();
    // A time already reached counts as 0, so the countdown stops there instead of going negative
    // while the page stays open.
    const int seconds = end > now ? static_cast<int>((end - now).TotalSeconds()) : 0;
    ShopViews::SetText(
        text_TradeTime,
        ProjectUtility::GetLocalFormat("str_shop_restock_time", ProjectUtility::GetTimeStringFormattingShort(seconds)));
}
