#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

class Item_Creature_Group;

namespace eng {
class ScrollRect;
} // namespace eng

// Every creature family, found or not, with its share found and the gems each first find pays. Opens on
// the first reward waiting to be taken.
class PopupMergeBestiary : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMergeBestiary"};

    PopupMergeBestiary() = default;
    PopupMergeBestiary(const PopupMergeBestiary& other) : UIBase(other), scroll(other.scroll), pfGroup(other.pfGroup) {}

    eng::Ref<eng::ScrollRect> scroll;
    eng::Ref<Item_Creature_Group> pfGroup;
    std::vector<eng::Ref<Item_Creature_Group>> list_CreatureGroups;

    void RedrawGroups();

    void OnShowBefore() override;
    void Serialize(eng::Fields& f) override;
};
