#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/merge/screens/MergeContents.h"

#include <vector>

class Item_CurrencyTrade;

namespace eng {
class Text;
}

// The merge page's trade: the stock of goods for gems and the time to the next restock. The stock is renewed
// only when the page opens, never while the player looks at it.
class MergeContents_Trade : public MergeContents {
public:
    MergeContents_Trade() = default;
    MergeContents_Trade(const MergeContents_Trade& other)
        : MergeContents(other), text_TradeTime(other.text_TradeTime), list_Items(other.list_Items) {}

    eng::Ref<eng::Text> text_TradeTime;
    std::vector<eng::Ref<Item_CurrencyTrade>> list_Items;

    void InitContents() override;
    void InitTradeTime();
    void SetItems();
    void RedrawTradeTime();

    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;

private:
    float timer = 0.f;
};
