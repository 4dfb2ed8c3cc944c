/*
 * Switches between three content panels held by one page. SetOpenPage stores the tab and Redraw
 * applies it, first setting the visibility of all three panels and then filling only the chosen
 * one. Each panel reference is checked, so a missing panel is skipped without affecting the
 * others.
 */
#include "game/seasonal/screens/PageSeasonalTap.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/seasonal/screens/SeasonalContents_Currency.h"
#include "game/seasonal/screens/SeasonalContents_Manager.h"
#include "game/seasonal/screens/SeasonalContents_Modify.h"

void PageSeasonalTap::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("contents_Manager", contents_Manager);
    f.Field("contents_Modify", contents_Modify);
    f.Field("contents_Currency", contents_Currency);
}

void PageSeasonalTap::SetOpenPage(E_SEASONAL_TAP page) {
    curPage = page;
    Redraw();
}

void PageSeasonalTap::Redraw() {
    if (SeasonalContents_Manager* managers = contents_Manager.Get()) {
        managers->gameObject()->SetActive(curPage == E_SEASONAL_TAP::MANAGER);
    }
    if (SeasonalContents_Modify* modify = contents_Modify.Get()) {
        modify->gameObject()->SetActive(curPage == E_SEASONAL_TAP::MODIFY);
    }
    if (SeasonalContents_Currency* shop = contents_Currency.Get()) {
        shop->gameObject()->SetActive(curPage == E_SEASONAL_TAP::SHOP);
    }
    // Runs after the visibility changes, so the chosen panel has been switched on before it is
    // filled. The two hidden panels are not refreshed until their tab is opened. A tab outside
    // these three hides every panel and fills none.
    switch (curPage) {
    case E_SEASONAL_TAP::MANAGER:
        if (SeasonalContents_Manager* managers = contents_Manager.Get()) {
            managers->SetInfo();
        }
        break;
    case E_SEASONAL_TAP::MODIFY:
        if (SeasonalContents_Modify* modify = contents_Modify.Get()) {
            modify->SetInfo();
        }
        break;
    case E_SEASONAL_TAP::SHOP:
        if (SeasonalContents_Currency* shop = contents_Currency.Get()) {
            shop->InitContents();
        }
        break;
    default:
        break;
    }
}

void PageSeasonalTap::SetShopFocus(int focus) {
    // A focus request on another tab is dropped, not remembered, so open the shop tab with
    // SetOpenPage before calling this.
    if (curPage == E_SEASONAL_TAP::SHOP) {
        if (SeasonalContents_Currency* shop = contents_Currency.Get()) {
            shop->SetFocus(focus);
        }
    }
}
