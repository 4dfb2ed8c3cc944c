#pragma once

#include "game/framework/ConfigEnums.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

// The need-more-currency popup. It comes with the shop's currency guides; the address has no template yet,
// so opening it logs that and shows nothing.
class PopupGuideCurrency : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupGuideCurrency"};

    void SetInfo(ConfigEnums::CurrencyID /*currency*/) {}
};
