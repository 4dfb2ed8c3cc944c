#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

class Item_MergeInventory;

// The merge storage: twelve slots that keep items off the board, the open ones, the next for gems and the
// locked rest.
class PopupAdditionalBox : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupAdditionalBox"};

    PopupAdditionalBox() = default;
    PopupAdditionalBox(const PopupAdditionalBox& other) : UIBase(other), list_InvenItems(other.list_InvenItems) {}

    std::vector<eng::Ref<Item_MergeInventory>> list_InvenItems;

    void RedrawAll();

    void OnShowBefore() override;
    void Serialize(eng::Fields& f) override;
};
