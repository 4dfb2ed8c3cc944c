/*
 * Declares a tabbed page whose toggles and panels pair up by list position. Callers open it with
 * SetOpenPage and may then call SetFocus, which has an effect only if the focus belongs to the
 * current tab.
 */
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

class ShopContents;

namespace eng {
class Toggle;
}

// The shop page with its four tabs: gems with the free-gem ladder, goods, packages and the trade stock.
class PageShop : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageShop"};

    // The numbers index list_Toggle and list_Page, so both serialized lists must keep this order.
    enum class E_SHOP_PAGE : int { GEM = 0, TIMES = 1, PACKAGE = 2, TRADE = 3 };
    enum class E_SHOP_FOCUS : int { GEM = 0, TIMES = 1, ADS_TICKET = 2, FEDORA = 3, LUCKY_COIN = 4 };

    PageShop() = default;
    // curPage isn't copied: a copy starts on GEM.
    PageShop(const PageShop& other) : UIBase(other), list_Toggle(other.list_Toggle), list_Page(other.list_Page) {}

    std::vector<eng::Ref<eng::Toggle>> list_Toggle;
    std::vector<eng::Ref<ShopContents>> list_Page;
    E_SHOP_PAGE curPage = E_SHOP_PAGE::GEM;

    void SetOpenPage(E_SHOP_PAGE page, bool isMergePlace, bool isGemOnly);
    void SetFocus(E_SHOP_FOCUS focus);
    void RedrawPage();
    void OnClick_Toggle(int pageId);

    // Null when the list is too short or its entry is empty.
    ShopContents* Page(E_SHOP_PAGE page) const;
    // Whether a tab's toggle shows.
    bool IsTabShown(E_SHOP_PAGE page) const;

    void OnCreate() override;
    void OnShowBefore() override;

    void Serialize(eng::Fields& f) override;

private:
    void PlayToggle(std::size_t i, const char* state);
};
