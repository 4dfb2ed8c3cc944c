#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Text;
} // namespace eng

// One row of the level reward popup: an unlock or a merge item, with its name and description.
class Item_MergeLevelReward : public eng::Behaviour {
public:
    static constexpr int kMergeItemReward = 2;
    static constexpr int kMergeUnlockReward = 3;

    Item_MergeLevelReward() = default;
    Item_MergeLevelReward(const Item_MergeLevelReward& other)
        : eng::Behaviour(other), text_Name(other.text_Name), text_Desc(other.text_Desc), img_Icon(other.img_Icon) {}

    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Text> text_Desc;
    eng::Ref<eng::Image> img_Icon;

    // Hidden for any other reward type or a missing row.
    void SetInfo(int rewardType, int rewardIdx);

    void Serialize(eng::Fields& f) override;
};
