#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/shop/screens/ShopContents.h"

#include <vector>

class Item_CurrencyTrade;

namespace eng {
class Text;
}

// The trade tab: the stock of goods for gems and the time to the next restock. The stock is renewed only when
// the tab is opened, never while the countdown runs out in front of the player.
class ShopContents_Trade : public ShopContents {
public:
    static constexpr float kRedrawPeriod = 1.f;

    ShopContents_Trade() = default;
    ShopContents_Trade(const ShopContents_Trade& other)
        : ShopContents(other), text_TradeTime(other.text_TradeTime), list_Items(other.list_Items) {}

    eng::Ref<eng::Text> text_TradeTime;
    std::vector<eng::Ref<Item_CurrencyTrade>> list_Items;

    void InitContents() override;
    void SetItems();
    void RedrawTradeTime();
    // How many rows show; never more than the rows the panel has, whatever the save lists.
    int ShownCount() const;

    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;

private:
    float timer = 0.f;
};
