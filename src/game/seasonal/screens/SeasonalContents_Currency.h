#pragma once

#include "engine/core/Ref.h"
#include "game/shop/screens/ShopContents.h"

#include <vector>

class ItemShopCurrency;
template <class T>
class Table;
struct Shop_InfoData;

namespace eng {
class GameObject;
class ScrollRect;
} // namespace eng

// The seasonal shop tab: the free box and boxes (once the first facility runs by itself), upgrade items, time
// skips and gems, each list filled from its fixed range of shop rows.
class SeasonalContents_Currency : public ShopContents {
public:
    eng::Ref<eng::ScrollRect> scroll_Shop;
    eng::Ref<ItemShopCurrency> item_FreeBox;
    eng::Ref<eng::GameObject> obj_BoxArea;
    std::vector<eng::Ref<ItemShopCurrency>> list_Box;
    std::vector<eng::Ref<ItemShopCurrency>> list_Upgrade;
    std::vector<eng::Ref<ItemShopCurrency>> list_Time;
    std::vector<eng::Ref<ItemShopCurrency>> list_Gem;

    void InitContents() override;
    void RedrawContents() override;
    void SetFocus(int focus) override;
    void SetItems(const std::vector<eng::Ref<ItemShopCurrency>>& list, int startIdx, int endIdx);

    void Serialize(eng::Fields& f) override;

private:
    const Table<Shop_InfoData>* table_Shop = nullptr;
};
