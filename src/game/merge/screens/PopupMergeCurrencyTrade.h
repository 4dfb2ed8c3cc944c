#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

class Item_CurrencyTrade;

namespace eng {
class Text;
} // namespace eng

// The currency trade as a popup. The trade lives in the merge page's and the shop's trade tabs; this form
// keeps an empty list and is opened by nothing yet.
class PopupMergeCurrencyTrade : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMergeCurrencyTrade"};

    PopupMergeCurrencyTrade() = default;
    PopupMergeCurrencyTrade(const PopupMergeCurrencyTrade& other)
        : UIBase(other), text_RefreshTime(other.text_RefreshTime) {}

    eng::Ref<eng::Text> text_RefreshTime;
    std::vector<eng::Ref<Item_CurrencyTrade>> list_Items;

    void RedrawList() {}

    void Serialize(eng::Fields& f) override;
};
