#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <functional>

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// One slot of the merge storage: an item to put back on the board, the next slot to open for gems, or a
// locked slot beyond it.
class Item_MergeInventory : public eng::Behaviour {
public:
    Item_MergeInventory() = default;
    Item_MergeInventory(const Item_MergeInventory& other);

    eng::Ref<eng::Button> btn_Inven;
    eng::Ref<eng::GameObject> obj_Item;
    eng::Ref<eng::Image> img_ItemIcon;
    eng::Ref<eng::Image> img_ItemCheck;
    eng::Ref<eng::Text> text_ItemLevel;
    eng::Ref<eng::GameObject> obj_Purchase;
    eng::Ref<eng::Text> text_PurchasePrice;
    eng::Ref<eng::GameObject> obj_Lock;

    void SetInfo(int slotId, std::function<void()> rewardCB);
    void RedrawInfo();
    void SetLock();
    void SetPurchase();
    void OnClick_Inven();
    int SlotId() const { return _slotId; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    int _slotId = -1;
    std::function<void()> _rewardCB;
};
