/*
 * Lists a merge chain from its first level to its last. SetInfo finds both ends through the back
 * step of PopupMergeGuide and the next index of each row, then fills one list entry per existing
 * item. Entries are cloned when the chain is longer than the list and stay there for later calls.
 */
#include "game/merge/screens/PopupMergeGuideInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/TableRowsMerge.h"
#include "game/merge/screens/Item_MergeGuide.h"
#include "game/merge/screens/MergeViews.h"
#include "game/merge/screens/PopupMergeGuide.h"
#include "game/shop/screens/ShopViews.h"

#include <unordered_set>

void PopupMergeGuideInfo::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("scroll", scroll);
    f.Field("list_ItemGuides", list_ItemGuides);
}

int PopupMergeGuideInfo::GetFindMinItemIdx(int itemIdx) {
    int idx = itemIdx;
    for (int prev = PopupMergeGuide::GetPrevItemIdx(idx); prev != -1; prev = PopupMergeGuide::GetPrevItemIdx(idx)) {
        idx = prev;
    }
    return idx;
}

// With a table looping 10 to 11 to 12 to 10, a start at 11 first notes 11 and 10, then steps to
// 12, meets 10 again and returns 12. An item without a row is returned unchanged.
int PopupMergeGuideInfo::GetFindMaxItemIdx(int itemIdx) {
    // The levels below belong to the chain too: a broken table leading back into them ends the walk.
    std::unordered_set<int> seen{itemIdx};
    for (int prev = PopupMergeGuide::GetPrevItemIdx(itemIdx); prev != -1;
         prev = PopupMergeGuide::GetPrevItemIdx(prev)) {
        seen.insert(prev);
    }
    int idx = itemIdx;
    while (const Merge_Item_InfoData* row = MergeViews::Row<Merge_Item_InfoData>(idx)) {
        const int next = row->_merge_next_idx;
        // Both -1 and 0 mean there is no next level; an index without a row also ends the chain at
        // the current item.
        if (next == -1 || next == 0 || MergeViews::Row<Merge_Item_InfoData>(next) == nullptr) {
            break;
        }
        if (!seen.insert(next).second) {
            break;
        }
        idx = next;
    }
    return idx;
}

// Grows the list by cloning its first entry until index i exists. An empty list has nothing to
// clone and gives null, which makes SetInfo stop filling.
Item_MergeGuide* PopupMergeGuideInfo::RowAt(std::size_t i) {
    while (list_ItemGuides.size() <= i) {
        Item_MergeGuide* model = list_ItemGuides.empty() ? nullptr : list_ItemGuides.front().Get();
        if (model == nullptr) {
            return nullptr;
        }
        eng::Transform* parent = scroll.Get() != nullptr && scroll->content.Get() != nullptr
                                     ? scroll->content.Get()
                                     : model->transform()->Parent();
        eng::GameObject* copy = eng::GameObject::Instantiate(model->gameObject(), parent);
        list_ItemGuides.emplace_back(copy->GetComponent<Item_MergeGuide>());
    }
    return list_ItemGuides[i].Get();
}

void PopupMergeGuideInfo::SetInfo(int itemIdx) {
    _itemIdx = itemIdx;
    // Entries left from a longer chain would stay visible, so all are hidden before filling.
    for (const auto& row : list_ItemGuides) {
        ShopViews::SetActive(row, false);
    }
    const int first = GetFindMinItemIdx(itemIdx);
    const int last = GetFindMaxItemIdx(itemIdx);
    std::size_t shown = 0;
    for (int idx = first; idx <= last; ++idx) {
        if (MergeViews::Row<Merge_Item_InfoData>(idx) == nullptr) {
            continue;
        }
        // The counter moves only for items that exist: with 10 and 12 present but 11 missing, they
        // take entries 0 and 1 without a gap.
        Item_MergeGuide* row = RowAt(shown++);
        if (row == nullptr) {
            break;
        }
        row->SetInfo(idx, itemIdx);
    }
    if (eng::ScrollRect* view = scroll.Get()) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(view->content.Get());
    }
}
