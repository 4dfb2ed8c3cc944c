#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/merge/screens/MergeContents.h"

#include <vector>

class Item_Creature_Group;

namespace eng {
class ScrollRect;
} // namespace eng

// The bestiary as a page content: the same families as the bestiary popup, drawn on each redraw.
class MergeContents_Bestiary : public MergeContents {
public:
    MergeContents_Bestiary() = default;
    MergeContents_Bestiary(const MergeContents_Bestiary& other)
        : MergeContents(other), scroll(other.scroll), pfGroup(other.pfGroup) {}

    eng::Ref<eng::ScrollRect> scroll;
    eng::Ref<Item_Creature_Group> pfGroup;
    std::vector<eng::Ref<Item_Creature_Group>> list_CreatureGroups;

    void InitContents() override;
    void RedrawContents() override;
    void Serialize(eng::Fields& f) override;
};
