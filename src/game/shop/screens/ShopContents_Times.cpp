/*
 * Fills the goods tab's cells from fixed ranges of shop rows and scrolls to a section on request.
 * InitContents assigns rows to cells through Fill and then shows or hides whole sections,
 * RedrawContents refreshes only the buttons of the list_ShopTimes cells, and SetFocus relies on
 * the visibility that InitContents left behind.
 */
#include "game/shop/screens/ShopContents_Times.h"

#include "engine//core/GameObject.h"
#include "engine//ui/Button.h"
#include "engine//ui/Image.h"
#include "engine//ui/Text.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsShop.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/shop/screens/ItemShopCurrency.h"
#include "game/shop/screens/PageShop.h"
#include "game/shop/screens/ShopViews.h"
#include "game/world/rules/ContentsOpenSystem.h"

namespace {

// Gives rows first.. to the cells in order, up to the first missing row or the last cell.
void Fill(std::vector<eng::Ref<ItemShopCurrency>>& cells, int first, int maxRows) {
    // Hiding every cell first means that cells without a row this time do not keep showing what an
    // earlier call put there.
    for (const eng::Ref<ItemShopCurrency>& cell : cells) {
        ShopViews::SetActive(cell.Get(), false);
    }
    // Bounded by both the row limit and the panel's cells: with maxRows 8 and 6 cells, at most 6
    // rows are shown.
    for (int i = 0; i < maxRows && static_cast<std::size_t>(i) < cells.size(); ++i) {
        const Shop_InfoData* row = ShopViews::Row(first + i);
        // Rows are expected without gaps. If first is 20 and row 21 is missing, only the first
        // cell is shown, even if row 22 exists.
        if (row == nullptr) {
            break;
        }
        // An empty reference uses up its row: the next cell still takes the next index, so cell i
        // shows row first + i or nothing.
        if (ItemShopCurrency* cell = cells[static_cast<std::size_t>(i)].Get()) {
            cell->SetInfo(row);
            ShopViews::SetActive(cell, true);
        }
    }
}

} // namespace

ShopContents_Times::ShopContents_Times(const ShopContents_Times& other)
    : ShopContents(other), scrollRect(other.scrollRect), obj_Fedora(other.obj_Fedora),
      obj_LuckyCoin(other.obj_LuckyCoin), obj_AdsTicket(other.obj_AdsTicket), list_ShopTimes(other.list_ShopTimes),
      list_ShopAdsTicket(other.list_ShopAdsTicket), list_ShopFedora(other.list_ShopFedora),
      list_ShopLuckyCoin(other.list_ShopLuckyCoin) {}

void ShopContents_Times::Serialize(eng::Fields& f) {
    ShopContents::Serialize(f);
    f.Field("scrollRect", scrollRect);
    f.Field("obj_Fedora", obj_Fedora);
    f.Field("obj_LuckyCoin", obj_LuckyCoin);
    f.Field("obj_AdsTicket", obj_AdsTicket);
    f.Field("list_ShopTimes", list_ShopTimes);
    f.Field("list_ShopAdsTicket", list_ShopAdsTicket);
    f.Field("list_ShopFedora", list_ShopFedora);
    f.Field("list_ShopLuckyCoin", list_ShopLuckyCoin);
}

void ShopContents_Times::InitContents() {
    Fill(list_ShopTimes, kFirstTimeRow, kMaxTimeRows);
    // Covers rows 20 and 21; the lucky coin call below covers rows 30 to 33.
    Fill(list_ShopFedora, 20, 2);
    ShopViews::SetActive(obj_AdsTicket.Get(), false); // ad tickets are not sold here
    Fill(list_ShopLuckyCoin, 30, 4);
    GameRoot& root = Root();
    // The cells are filled whether or not managers are open; only the section objects depend on
    // it, so the check is made again on each InitContents.
    const bool managers = root.ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::MANAGER);
    ShopViews::SetActive(obj_Fedora.Get(), managers);
    ShopViews::SetActive(obj_LuckyCoin.Get(), managers);
}

void ShopContents_Times::RedrawContents() {
    for (const eng::Ref<ItemShopCurrency>& cell : list_ShopTimes) {
        if (ItemShopCurrency* c = cell.Get()) {
            c->RedrawButton();
        }
    }
}

void ShopContents_Times::SetFocus(int focus) {
    using Focus = PageShop::E_SHOP_FOCUS;
    // Points at one of the member lists to avoid copying it; it is set in every case that goes on
    // past the switch.
    const std::vector<eng::Ref<ItemShopCurrency>>* list = nullptr;
    switch (static_cast<Focus>(focus)) {
    case Focus::TIMES:
        list = &list_ShopTimes;
        break;
    case Focus::ADS_TICKET:
        list = &list_ShopAdsTicket;
        break;
    case Focus::FEDORA:
        list = &list_ShopFedora;
        break;
    case Focus::LUCKY_COIN:
        list = &list_ShopLuckyCoin;
        break;
    default:
        return;
    }
    // The first cell stands for its whole section.
    ItemShopCurrency* target = list->empty() ? nullptr : list->front().Get();
    eng::ScrollRect* scroll = scrollRect.Get();
    // activeInHierarchy also takes the parents into account, so a cell that is active itself but
    // sits in a hidden section does not cause a scroll.
    if (target == nullptr || scroll == nullptr || !target->gameObject()->activeInHierarchy()) {
        return;
    }
    // Sections are laid out top to bottom in focus order; the fraction of the way down is enough here.
    const float down = focus == static_cast<int>(Focus::TIMES)    ? 1.f
                       : focus == static_cast<int>(Focus::FEDORA) ? 0.5f
                                                                  : 0.f;
    // TIMES passes 1, FEDORA 0.5, and the two remaining focus values 0.
    scroll->SetVerticalNormalizedPosition(down);
}
