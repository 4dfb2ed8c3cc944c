#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/shop/InAppPurchaseLocation.h"

// The merge inventory's extra-box offer. It comes with the merge board. The address has no template yet, so opening it
// logs that and shows nothing.
class PopupAdditionalBox_Purchase : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupAdditionalBox_Purchase"};

    // Where the offer was opened from (sent with the opening).
    void SetLocation(InAppPurchaseLocation location) { location_ = location; }
    InAppPurchaseLocation Location() const { return location_; }

private:
    InAppPurchaseLocation location_ = InAppPurchaseLocation::none;
};
