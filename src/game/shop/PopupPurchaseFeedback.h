#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

// What a package purchase gave. Its screen comes with the shop's pages; the address has no template yet, so
// opening it logs that and shows nothing.
class PopupPurchaseFeedback : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupPurchaseFeedback"};

    // The bought shop row; isAddTime adds the "plus" days text of a subscription.
    void SetInfo(int /*shopIdx*/, bool /*isAddTime*/) {}
};
