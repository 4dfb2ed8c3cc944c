/*
 * Draws the spawner shop inside the merge page and puts the tutorial guide on one of its rows. The
 * cells are filled by Item_SpawnerShop::FillList, and a purchase comes back through CB_Buy, which
 * closes the page. Redraw before showing the guide, since it is matched against the keys the cells
 * got there.
 */
#include "game/merge/screens/MergeContents_Spawner.h"

#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/UISystem.h"
#include "game/merge/screens/Item_SpawnerShop.h"
#include "game/merge/screens/PageMergeTap.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/shop/screens/ShopViews.h"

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

void MergeContents_Spawner::RedrawContents() {
    Item_SpawnerShop::FillList(list_ItemSpawnerShops, parent_Item.Get(), rt_Layout.Get(),
                               eng::BindToLife(*this, [this] { CB_Buy(); }));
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
    // While this content is hidden, or when no row matches, the guide stays as it was.
    if (gameObject()->activeInHierarchy()) {
        Item_SpawnerShop::PlaceGuide(*guide, list_ItemSpawnerShops, shopTableIdx);
    }
}

bool MergeContents_Spawner::IsTutorialGuideShown() const {
    const eng::GameObject* guide = obj_TutorialGuide.Get();
    // Also false when a parent is hidden, such as the buy button the guide sits on.
    return guide != nullptr && guide->activeInHierarchy();
}

void MergeContents_Spawner::CB_Buy() {
    Root().UISystem().CloseUI<PageMergeTap>();
}
