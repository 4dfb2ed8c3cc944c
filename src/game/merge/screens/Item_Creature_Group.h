#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <vector>

class Item_Creature;

namespace eng {
class GameObject;
class ScrollRect;
class Text;
} // namespace eng

// One family of the bestiary: the creatures of a hundred item indices, how many are found, and a lock until
// the quest step that brings them (or the first one found).
class Item_Creature_Group : public eng::Behaviour {
public:
    static constexpr int kGroupSpan = 100;

    Item_Creature_Group() = default;
    Item_Creature_Group(const Item_Creature_Group& other);

    eng::Ref<eng::Text> text_Title;
    eng::Ref<eng::Text> text_CompletePercent;
    eng::Ref<eng::GameObject> obj_Lock;
    eng::Ref<eng::Text> text_Lock;
    std::vector<eng::Ref<Item_Creature>> list_Creatures;

    void SetInfo(int startIdx);
    // The last existing step of the chain from startIdx, -1 without its row. A chain that loops back stops at
    // the step it would repeat.
    static int GetMaxIdx(int startIdx);
    // The first cell on show with a reward to take, or null.
    Item_Creature* GetClaimableCreature() const;
    bool IsLocked() const { return _isLocked; }
    int ShownCount() const { return _shownCount; }
    int FoundCount() const { return _foundCount; }

    // Fills groups (reused, or copied from the pattern into the scroll's content) for every hundred the item
    // table has a row for, then lays the content out and scrolls to the top. Shared by the bestiary popup
    // and the bar's bestiary content.
    static void DrawGroups(eng::ScrollRect* scroll, Item_Creature_Group* pattern,
                           std::vector<eng::Ref<Item_Creature_Group>>& groups);

    void Serialize(eng::Fields& f) override;

private:
    Item_Creature* CellAt(std::size_t i);

    bool _isLocked = false;
    int _shownCount = 0;
    int _foundCount = 0;
};
