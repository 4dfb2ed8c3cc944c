#include "game/merge/screens/MergeContents_Spawner.h"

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
#include "game/framework/UISystem.h"
#include "game/merge/screens/Item_SpawnerShop.h"
#include "game/merge/screens/PageMergeTap.h"
#include "game/root/GameRoot.h"
#include "game/shop/ShopViews.h"

void MergeContents_Spawner::Serialize(eng::Fields& f) {
    MergeContents::Serialize(f);
    f.Field("scroll", scroll);
    f.Field("rt_Layout", rt_Layout);
    f.Field("parent_Item", parent_Item);
    f.Field("obj_TutorialGuide", obj_TutorialGuide);
    f.Field("list_ItemSpawnerShops", list_ItemSpawnerShops);
}

void MergeContents_Spawner::InitContents() {
    RedrawContents();
}

Item_SpawnerShop* MergeContents_Spawner::CellAt(std::size_t i) {
    while (list_ItemSpawnerShops.size() <= i) {
        Item_SpawnerShop* model = list_ItemSpawnerShops.empty() ? nullptr : list_ItemSpawnerShops.front().Get();
        if (model == nullptr) {
            return nullptr;
        }
        eng::Transform* parent = parent_Item.Get() != nullptr ? parent_Item.Get() : model->transform()->Parent();
        eng::GameObject* copy = eng::GameObject::Instantiate(model->gameObject(), parent);
        list_ItemSpawnerShops.emplace_back(copy->GetComponent<Item_SpawnerShop>());
    }
    return list_ItemSpawnerShops[i].Get();
}

void MergeContents_Spawner::RedrawContents() {
    const Tables* tables = Tables::Instance();
    const Table<Spawner_ShopData>* shop = tables != nullptr ? tables->GetTable<Spawner_ShopData>() : nullptr;
    std::size_t shown = 0;
    if (shop != nullptr) {
        for (const Spawner_ShopData& row : shop->mDataList) {
            if (row._idx <= 0) {
                continue;
            }
            Item_SpawnerShop* cell = CellAt(shown);
            if (cell == nullptr) {
                break;
            }
            cell->gameObject()->SetActive(true);
            cell->SetInfo(&row, eng::BindToLife(*this, [this] { CB_Buy(); }));
            ++shown;
        }
    }
    // Rows the table no longer has stay hidden.
    for (std::size_t i = shown; i < list_ItemSpawnerShops.size(); ++i) {
        ShopViews::SetActive(list_ItemSpawnerShops[i].Get(), false);
    }
    if (eng::RectTransform* layout = rt_Layout.Get()) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(layout);
    }
}

void MergeContents_Spawner::SetupTutorialGuide(bool show, int shopTableIdx) {
    eng::GameObject* guide = obj_TutorialGuide.Get();
    if (guide == nullptr) {
        return;
    }
    if (!show) {
        guide->SetActive(false);
        return;
    }
    if (!gameObject()->activeInHierarchy()) {
        return;
    }
    for (const eng::Ref<Item_SpawnerShop>& cell : list_ItemSpawnerShops) {
        if (cell.Get() == nullptr || !cell->MatchesShopTableIdx(shopTableIdx)) {
            continue;
        }
        eng::RectTransform* target = cell->BuyButtonRect();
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

bool MergeContents_Spawner::IsTutorialGuideShown() const {
    const eng::GameObject* guide = obj_TutorialGuide.Get();
    return guide != nullptr && guide->activeInHierarchy();
}

void MergeContents_Spawner::CB_Buy() {
    if (GameRoot* root = GameRoot::Instance()) {
        root->UISystem().CloseUI<PageMergeTap>();
    }
}
