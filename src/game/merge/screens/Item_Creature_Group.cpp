/*
 * Turns the item table into the bestiary's families. DrawGroups walks the hundreds of item
 * indices, reuses or clones one group for each, and calls SetInfo on it; SetInfo follows the merge
 * chain from the start index, counts the found creatures, decides the lock and fills the cells.
 * Groups and cells are pooled: they are cloned when a list is too short and hidden, not destroyed,
 * when it is too long. The lock flag and the two counts hold the result of the last SetInfo, so
 * the getters mean nothing before it.
 */
#include "game/merge/screens/Item_Creature_Group.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/Tables.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/Item_Creature.h"
#include "game/merge/screens/MergeViews.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>

// Only the wired references are copied. The lock flag and counts start from their defaults, so a
// copy needs its own SetInfo.
Item_Creature_Group::Item_Creature_Group(const Item_Creature_Group& other)
    : eng::Behaviour(other), text_Title(other.text_Title), text_CompletePercent(other.text_CompletePercent),
      obj_Lock(other.obj_Lock), text_Lock(other.text_Lock), list_Creatures(other.list_Creatures) {}

void Item_Creature_Group::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("text_Title", text_Title);
    f.Field("text_CompletePercent", text_CompletePercent);
    f.Field("obj_Lock", obj_Lock);
    f.Field("text_Lock", text_Lock);
    f.Field("list_Creatures", list_Creatures);
}

namespace {

const Table<Merge_Item_InfoData>* ItemTable() {
    const Tables* tables = Tables::Instance();
    return tables != nullptr ? tables->GetTable<Merge_Item_InfoData>() : nullptr;
}

const Merge_Item_InfoData* RowOf(const Table<Merge_Item_InfoData>* table, int idx) {
    return table != nullptr ? table->GetData(idx) : nullptr;
}

// The chain walk on a table already found: finding it by name at every step cost more than the step.
int MaxIdxIn(const Table<Merge_Item_InfoData>* table, int startIdx) {
    const Merge_Item_InfoData* row = RowOf(table, startIdx);
    if (row == nullptr) {
        return -1;
    }
    int last = startIdx;
    // Every step taken so far, the start included, so a chain pointing back at any earlier step
    // ends instead of running forever. For 101 -> 102 -> 103 -> 101 the walk returns 103.
    std::vector<int> seen{startIdx};
    for (;;) {
        const int next = row->_merge_next_idx;
        if (next == -1 || std::ranges::find(seen, next) != seen.end()) {
            return last;
        }
        row = RowOf(table, next);
        // A link to an index without a row ends the chain at the last row that does exist.
        if (row == nullptr) {
            return last;
        }
        last = next;
        seen.push_back(next);
    }
}

} // namespace

int Item_Creature_Group::GetMaxIdx(int startIdx) {
    return MaxIdxIn(ItemTable(), startIdx);
}

// Grows the list by cloning the first cell, under that cell's own parent, until index i exists.
// With no first cell to clone it returns null, which SetInfo takes as the signal to stop drawing.
Item_Creature* Item_Creature_Group::CellAt(std::size_t i) {
    while (list_Creatures.size() <= i) {
        Item_Creature* model = list_Creatures.empty() ? nullptr : list_Creatures.front().Get();
        if (model == nullptr) {
            return nullptr;
        }
        eng::GameObject* copy = eng::GameObject::Instantiate(model->gameObject(), model->transform()->Parent());
        list_Creatures.emplace_back(copy->GetComponent<Item_Creature>());
    }
    return list_Creatures[i].Get();
}

void Item_Creature_Group::SetInfo(int startIdx) {
    GameRoot& root = Root();
    const MergeSystem* rules = &root.MergeSystem();
    // The division gives the family number: 300 / 100 asks for str_group_title_3.
    ShopViews::SetText(text_Title, MergeViews::Loc(eng::Format("str_group_title_{0}", startIdx / kGroupSpan)));
    const Table<Merge_Item_InfoData>* table = ItemTable();
    std::vector<const Merge_Item_InfoData*> rows;
    _foundCount = 0;
    const int maxIdx = MaxIdxIn(table, startIdx);
    // Goes through the indices up to the chain's end, not along its links, so missing indices are
    // stepped over. Without a start row maxIdx is -1 and a positive startIdx counts nothing.
    for (int idx = startIdx; idx <= maxIdx; ++idx) {
        const Merge_Item_InfoData* row = RowOf(table, idx);
        // Rows of level 0 or below stay out of both the total and the found count.
        if (row == nullptr || row->_level <= 0) {
            continue;
        }
        rows.push_back(row);
        if (rules != nullptr && rules->IsBestiaryData(idx)) {
            ++_foundCount;
        }
    }
    _shownCount = static_cast<int>(rows.size());
    // Integer division rounds down: 2 of 3 gives 66, and 100 appears only when every row is found.
    // An empty family shows 0 instead of dividing by zero.
    const int percent = _shownCount > 0 ? _foundCount * 100 / _shownCount : 0;
    ShopViews::SetText(text_CompletePercent, MergeViews::LocFormat("str_complete_percent", {percent}));
    const Merge_Item_InfoData* start = RowOf(table, startIdx);
    // The comparison includes equality: an unlock value of 5 is still locked at quest index 5 and
    // opens at 6. One found creature opens the family whatever the quest.
    _isLocked = start != nullptr && rules != nullptr && start->_bestiary_unlock >= rules->GetMergeQuestIdx() &&
                _foundCount == 0;
    ShopViews::SetActive(obj_Lock, _isLocked);
    if (_isLocked) {
        ShopViews::SetText(text_Lock, MergeViews::LocFormat("str_bestiary_lock", {start->_bestiary_unlock}));
        // Emptied after the counting, so the counts survive while the draw loop draws nothing and
        // the loop after it hides every cell.
        rows.clear();
    }
    std::size_t drawn = 0;
    for (; drawn < rows.size(); ++drawn) {
        Item_Creature* cell = CellAt(drawn);
        if (cell == nullptr) {
            break;
        }
        cell->SetInfo(rows[drawn]);
    }
    // Only the cells past the drawn ones hide: switching every cell off and on again on each opening costs
    // more than the drawing itself.
    for (std::size_t i = drawn; i < list_Creatures.size(); ++i) {
        ShopViews::SetActive(list_Creatures[i], false);
    }
}

Item_Creature* Item_Creature_Group::GetClaimableCreature() const {
    for (const eng::Ref<Item_Creature>& cell : list_Creatures) {
        if (Item_Creature* c = cell.Get(); c != nullptr && c->IsClaimableReward()) {
            return c;
        }
    }
    return nullptr;
}

void Item_Creature_Group::DrawGroups(eng::ScrollRect* scroll, Item_Creature_Group* pattern,
                                     std::vector<eng::Ref<Item_Creature_Group>>& groups) {
    eng::RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    const Table<Merge_Item_InfoData>* table = ItemTable();
    std::size_t k = 0;
    // Group k starts at 100 * (k + 1): k = 0 is index 100, k = 1 is 200. The first hundred without
    // a row ends the walk.
    for (; RowOf(table, kGroupSpan * static_cast<int>(k + 1)) != nullptr; ++k) {
        if (groups.size() <= k) {
            if (pattern == nullptr || content == nullptr) {
                break;
            }
            eng::GameObject* copy = eng::GameObject::Instantiate(pattern->gameObject(), content);
            groups.emplace_back(copy->GetComponent<Item_Creature_Group>());
        }
        Item_Creature_Group* group = groups[k].Get();
        if (group == nullptr) {
            continue;
        }
        // An earlier, shorter draw may have switched this pooled group off.
        group->gameObject()->SetActive(true);
        group->SetInfo(kGroupSpan * static_cast<int>(k + 1));
    }
    // Families a reloaded table no longer has.
    for (; k < groups.size(); ++k) {
        ShopViews::SetActive(groups[k], false);
    }
    // A redraw that changed nothing leaves the layout as it was: laying out every cell again on each opening
    // cost more than the drawing.
    if (content != nullptr) {
        eng::LayoutRebuilder::RebuildLayoutIfDirty(content);
    }
    // Comes after the layout, because a normalized position is relative to the content's height; 1
    // is the top.
    if (scroll != nullptr) {
        scroll->SetVerticalNormalizedPosition(1.f);
    }
}
