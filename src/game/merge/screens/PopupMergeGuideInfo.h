#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

class Item_MergeGuide;

namespace eng {
class ScrollRect;
} // namespace eng

// A whole merge chain, level by level, with the asked-for level marked.
class PopupMergeGuideInfo : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMergeGuideInfo"};

    PopupMergeGuideInfo() = default;
    PopupMergeGuideInfo(const PopupMergeGuideInfo& other)
        : UIBase(other), scroll(other.scroll), list_ItemGuides(other.list_ItemGuides) {}

    eng::Ref<eng::ScrollRect> scroll;
    std::vector<eng::Ref<Item_MergeGuide>> list_ItemGuides;

    void SetInfo(int itemIdx);
    int ItemIdx() const { return _itemIdx; }

    // The chain's first level (walking back while the row before merges into this one).
    static int GetFindMinItemIdx(int itemIdx);
    // The chain's last level; a chain that loops stops before the index it already passed.
    static int GetFindMaxItemIdx(int itemIdx);

    void Serialize(eng::Fields& f) override;

private:
    Item_MergeGuide* RowAt(std::size_t i);

    int _itemIdx = -1;
};
