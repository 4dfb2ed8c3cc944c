#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <cstddef>
#include <vector>

class Item_SpawnerShop;

namespace eng {
class GameObject;
class RectTransform;
class ScrollRect;
class Transform;
} // namespace eng

// The spawner shop as a popup: every row of the shop table in table order, and the tutorial's finger on the
// row it asks for. A purchase closes it.
class PopupSpawnerShop : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSpawnerShop"};

    PopupSpawnerShop() = default;
    PopupSpawnerShop(const PopupSpawnerShop& other)
        : UIBase(other), scroll(other.scroll), rt_Layout(other.rt_Layout), parent_Item(other.parent_Item),
          obj_TutorialGuide(other.obj_TutorialGuide), list_Items(other.list_Items) {}

    eng::Ref<eng::ScrollRect> scroll;
    eng::Ref<eng::RectTransform> rt_Layout;
    eng::Ref<eng::Transform> parent_Item;
    eng::Ref<eng::GameObject> obj_TutorialGuide;
    std::vector<eng::Ref<Item_SpawnerShop>> list_Items;

    void SetInfo();
    void SetupTutorialGuide(bool show, int shopTableIdx);
    bool IsTutorialGuideShown() const;
    int ShownCount() const;
    void CB_Buy();

    void Serialize(eng::Fields& f) override;

private:
};
