/*
 * Fills the storage popup with slot cells: opening it clones the first cell up to the slot
 * maximum, then RedrawAll hands each cell its index.
 */
#include "game/merge/screens/PopupAdditionalBox.h"

#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/Item_MergeInventory.h"

void PopupAdditionalBox::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("list_InvenItems", list_InvenItems);
}

void PopupAdditionalBox::OnShowBefore() {
    UIBase::OnShowBefore();
    Item_MergeInventory* model = list_InvenItems.empty() ? nullptr : list_InvenItems.front().Get();
    // A later opening finds the list full and adds nothing. An empty list has no model, so the
    // loop is skipped.
    while (model != nullptr &&
           list_InvenItems.size() < static_cast<std::size_t>(MergeSystem::MERGE_INVENTORY_SLOT_MAX_COUNT)) {
        eng::GameObject* copy = eng::GameObject::Instantiate(model->gameObject(), model->transform()->Parent());
        list_InvenItems.emplace_back(copy->GetComponent<Item_MergeInventory>());
    }
    RedrawAll();
}

void PopupAdditionalBox::RedrawAll() {
    for (std::size_t i = 0; i < list_InvenItems.size(); ++i) {
        if (Item_MergeInventory* slot = list_InvenItems[i].Get()) {
            // Each slot gets a callback that redraws them all, so a change in one also reaches its
            // neighbours.
            slot->SetInfo(static_cast<int>(i), eng::BindToLife(*this, [this] { RedrawAll(); }));
        }
    }
}
