/*
 * Declares the goods tab's panel, which pairs section objects that are switched as a whole with
 * lists of cells that are filled row by row.
 */
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/shop/screens/ShopContents.h"

#include <vector>

class ItemShopCurrency;

namespace eng {
class GameObject;
class ScrollRect;
} // namespace eng

// The goods tab: skip-time, fedoras and lucky coins (the last two once the managers are open).
class ShopContents_Times : public ShopContents {
public:
    // Together with kMaxTimeRows this gives the range of shop rows tried for list_ShopTimes: 10 to
    // 17, ending sooner at a missing row or when the cells run out.
    static constexpr int kFirstTimeRow = 10;
    static constexpr int kMaxTimeRows = 8;

    ShopContents_Times() = default;
    ShopContents_Times(const ShopContents_Times& other);

    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<eng::GameObject> obj_Fedora;
    eng::Ref<eng::GameObject> obj_LuckyCoin;
    eng::Ref<eng::GameObject> obj_AdsTicket;
    std::vector<eng::Ref<ItemShopCurrency>> list_ShopTimes;
    std::vector<eng::Ref<ItemShopCurrency>> list_ShopAdsTicket;
    std::vector<eng::Ref<ItemShopCurrency>> list_ShopFedora;
    std::vector<eng::Ref<ItemShopCurrency>> list_ShopLuckyCoin;

    // Call this before SetFocus, which ignores a section whose first cell is not active.
    void InitContents() override;
    void RedrawContents() override;
    void SetFocus(int focus) override;

    void Serialize(eng::Fields& f) override;
};
