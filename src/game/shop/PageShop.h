#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

// The shop page. For now only the page and section other screens turn it to; the offers come with the shop.
class PageShop : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageShop"};

    enum class E_SHOP_PAGE : int { GEM = 0, PACKAGE = 2 };
    enum class E_SHOP_FOCUS : int { GEM = 0 };

    void SetOpenPage(E_SHOP_PAGE page, bool isMergePlace, bool isGemOnly) {
        curPage = page;
        mergePlace = isMergePlace;
        gemOnly = isGemOnly;
    }
    // Scrolls the open page to a section.
    void SetFocus(E_SHOP_FOCUS _focus) { focus = _focus; }

    E_SHOP_PAGE curPage = E_SHOP_PAGE::GEM;
    E_SHOP_FOCUS focus = E_SHOP_FOCUS::GEM;
    bool mergePlace = false;
    bool gemOnly = false;
};
