#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/merge/screens/MergeContents.h"

#include <vector>

class Item_SpawnerShop;

namespace eng {
class GameObject;
class RectTransform;
class ScrollRect;
class Transform;
} // namespace eng

// The merge page's spawner shop: one row per spawner-shop entry, in table order, and the tutorial's finger on
// the row it asks for.
class MergeContents_Spawner : public MergeContents {
public:
    MergeContents_Spawner() = default;
    MergeContents_Spawner(const MergeContents_Spawner& other)
        : MergeContents(other), scroll(other.scroll), rt_Layout(other.rt_Layout), parent_Item(other.parent_Item),
          obj_TutorialGuide(other.obj_TutorialGuide), list_ItemSpawnerShops(other.list_ItemSpawnerShops) {}

    eng::Ref<eng::ScrollRect> scroll;
    eng::Ref<eng::RectTransform> rt_Layout;
    eng::Ref<eng::Transform> parent_Item;
    eng::Ref<eng::GameObject> obj_TutorialGuide;
    std::vector<eng::Ref<Item_SpawnerShop>> list_ItemSpawnerShops;

    void InitContents() override;
    void RedrawContents() override;
    void SetupTutorialGuide(bool show, int shopTableIdx);
    bool IsTutorialGuideShown() const;
    void CB_Buy();

    void Serialize(eng::Fields& f) override;

private:
};
