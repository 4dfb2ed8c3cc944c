#include "game/merge/screens/PopupSpawnerShop.h"

#include "engine/base/Quaternion.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/Table.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/Tables.h"
#include "game/merge/screens/Item_SpawnerShop.h"
#include "game/shop/ShopViews.h"

#include <algorithm>

void PopupSpawnerShop::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("scroll", scroll);
    f.Field("rt_Layout", rt_Layout);
    f.Field("parent_Item", parent_Item);
    f.Field("obj_TutorialGuide", obj_TutorialGuide);
    f.Field("list_Items", list_Items);
}

Item_SpawnerShop* PopupSpawnerShop::RowAt(std::size_t i) {
    while (list_Items.size() <= i) {
        Item_SpawnerShop* model = list_Items.empty() ? nullptr : list_Items.front().Get();
        if (model == nullptr) {
            return nullptr;
        }
        eng::Transform* parent = parent_Item.Get() != nullptr ? parent_Item.Get() : model->transform()->Parent();
        eng::GameObject* copy = eng::GameObject::Instantiate(model->gameObject(), parent);
        list_Items.emplace_back(copy->GetComponent<Item_SpawnerShop>());
    }
    return list_Items[i].Get();
}

void PopupSpawnerShop::SetInfo() {
    const Tables* tables = Tables::Instance();
    const Table<Spawner_ShopData>* shop = tables != nullptr ? tables->GetTable<Spawner_ShopData>() : nullptr;
    std::size_t shown = 0;
    if (shop != nullptr) {
        for (const Spawner_ShopData& row : shop->mDataList) {
            if (row._idx <= 0) {
                continue;
            }
            Item_SpawnerShop* item = RowAt(shown);
            if (item == nullptr) {
                break;
            }
            item->gameObject()->SetActive(true);
            item->SetInfo(&row, eng::BindToLife(*this, [this] { CB_Buy(); }));
            ++shown;
        }
    }
    // Rows the table no longer has stay hidden.
    for (std::size_t i = shown; i < list_Items.size(); ++i) {
        ShopViews::SetActive(list_Items[i].Get(), false);
    }
    if (eng::RectTransform* layout = rt_Layout.Get()) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(layout);
    }
}

int PopupSpawnerShop::ShownCount() const {
    return static_cast<int>(
        std::count_if(list_Items.begin(), list_Items.end(), [](const eng::Ref<Item_SpawnerShop>& r) {
            return r.Get() != nullptr && r->gameObject()->activeSelf();
        }));
}

void PopupSpawnerShop::SetupTutorialGuide(bool show, int shopTableIdx) {
    eng::GameObject* guide = obj_TutorialGuide.Get();
    if (guide == nullptr || !gameObject()->activeInHierarchy()) {
        return;
    }
    if (!show) {
        guide->SetActive(false);
        return;
    }
    for (const eng::Ref<Item_SpawnerShop>& item : list_Items) {
        if (item.Get() == nullptr || !item->gameObject()->activeSelf() || !item->MatchesShopTableIdx(shopTableIdx)) {
            continue;
        }
        eng::RectTransform* target = item->BuyButtonRect();
        if (target == nullptr) {
            return;
        }
        guide->transform()->SetParent(target, false);
        if (auto* rect = dynamic_cast<eng::RectTransform*>(guide->transform())) {
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetAnchoredPosition({0.f, 0.f});
        }
        guide->transform()->SetLocalScale({1.f, 1.f, 1.f});
        guide->transform()->SetLocalRotation(eng::Quaternion::Identity());
        guide->SetActive(true);
        return;
    }
}

bool PopupSpawnerShop::IsTutorialGuideShown() const {
    const eng::GameObject* guide = obj_TutorialGuide.Get();
    return guide != nullptr && guide->activeInHierarchy();
}

void PopupSpawnerShop::CB_Buy() {
    Hide();
}
