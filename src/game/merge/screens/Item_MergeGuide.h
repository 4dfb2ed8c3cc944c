#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <vector>

class IconTextInfo;

namespace eng {
class GameObject;
class Image;
class Text;
} // namespace eng

// One level of a merge chain in the chain guide: its icon (a silhouette while it is still undiscovered above the
// asked-for level), its level, what it is worth as feed, or for a spawner its refill cost and what it makes.
class Item_MergeGuide : public eng::Behaviour {
public:
    Item_MergeGuide() = default;
    Item_MergeGuide(const Item_MergeGuide& other)
        : eng::Behaviour(other), img_Icon(other.img_Icon), text_Level(other.text_Level), obj_Select(other.obj_Select),
          obj_CostInfo(other.obj_CostInfo), text_CostValue(other.text_CostValue), obj_FeedInfo(other.obj_FeedInfo),
          img_FeedIcon(other.img_FeedIcon), text_FeedValue(other.text_FeedValue),
          list_ItemRatios(other.list_ItemRatios) {}

    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Level;
    eng::Ref<eng::GameObject> obj_Select;
    eng::Ref<eng::GameObject> obj_CostInfo;
    eng::Ref<eng::Text> text_CostValue;
    eng::Ref<eng::GameObject> obj_FeedInfo;
    eng::Ref<eng::Image> img_FeedIcon;
    eng::Ref<eng::Text> text_FeedValue;
    std::vector<eng::Ref<IconTextInfo>> list_ItemRatios;

    // A missing row leaves the row as it is (the popup hid it beforehand).
    void SetInfo(int itemIdx, int selectIdx);
    int ItemIdx() const { return _itemIdx; }

    void Serialize(eng::Fields& f) override;

private:
    void SetRatios(int itemIdx);

    int _itemIdx = -1;
};
