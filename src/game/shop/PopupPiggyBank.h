#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/shop/InAppPurchaseLocation.h"

// The piggy bank's sale popup. Its screen comes with the piggy bank's pages; the address has no template
// yet, so opening it logs that and shows nothing.
class PopupPiggyBank : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupPiggyBank"};

    void SetPlace(InAppPurchaseLocation /*location*/) {}
};
