/*
 * Declares the merge shop popup, whose SetInfo must run to fill the offers and the countdown.
 */
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

class Item_MergeItemShop;

namespace eng {
class Text;
}

// The merge item shop: the unlocked offers for gems and the time to the daily restock.
class PopupMergeItemShop : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMergeItemShop"};

    PopupMergeItemShop() = default;
    // Takes over the widget references; timer is left out and starts at zero in the copy.
    PopupMergeItemShop(const PopupMergeItemShop& other)
        : UIBase(other), text_RemainTime(other.text_RemainTime), list_Items(other.list_Items) {}

    eng::Ref<eng::Text> text_RemainTime;
    std::vector<eng::Ref<Item_MergeItemShop>> list_Items;

    void SetInfo();
    void RedrawTime();

    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;

private:
    void RedrawItems();
    // May add a cell to list_Items, so do not call it while iterating over that list.
    Item_MergeItemShop* RowAt(std::size_t i);

    float timer = 0.f;
};
