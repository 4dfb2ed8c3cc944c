/*
 * Fills the popup with the shop rows and answers the tutorial's questions about them. The row work
 * is left to Item_SpawnerShop: SetInfo hands it the list to fill, and SetupTutorialGuide hands it
 * the same list to find the row for the guide. SetInfo therefore has to run before the guide is
 * asked for.
 */
#include "game/merge/screens/PopupSpawnerShop.h"

#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/merge/screens/Item_SpawnerShop.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>

void PopupSpawnerShop::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("scroll", scroll);
    f.Field("rt_Layout", rt_Layout);
    f.Field("parent_Item", parent_Item);
    f.Field("obj_TutorialGuide", obj_TutorialGuide);
    f.Field("list_Items", list_Items);
}

void PopupSpawnerShop::SetInfo() {
    Item_SpawnerShop::FillList(list_Items, parent_Item.Get(), rt_Layout.Get(),
                               eng::BindToLife(*this, [this] { CB_Buy(); }));
}

int PopupSpawnerShop::ShownCount() const {
    return static_cast<int>(
        std::count_if(list_Items.begin(), list_Items.end(), [](const eng::Ref<Item_SpawnerShop>& r) {
            // Looks at the row's own flag, so unlike IsTutorialGuideShown the count doesn't depend
            // on whether the popup itself is active.
            return r.Get() != nullptr && r->gameObject()->activeSelf();
        }));
}

void PopupSpawnerShop::SetupTutorialGuide(bool show, int shopTableIdx) {
    eng::GameObject* guide = obj_TutorialGuide.Get();
    // A request made while the popup is inactive is dropped, not kept for later.
    if (guide == nullptr || !gameObject()->activeInHierarchy()) {
        return;
    }
    if (!show) {
        guide->SetActive(false);
        return;
    }
    Item_SpawnerShop::PlaceGuide(*guide, list_Items, shopTableIdx);
}

bool PopupSpawnerShop::IsTutorialGuideShown() const {
    const eng::GameObject* guide = obj_TutorialGuide.Get();
    return guide != nullptr && guide->activeInHierarchy();
}

void PopupSpawnerShop::CB_Buy() {
    Hide();
}
