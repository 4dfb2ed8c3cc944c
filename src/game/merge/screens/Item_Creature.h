#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/TableRowsMerge.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// One creature of the bestiary: a silhouette until it is first made, then its picture and a one-time gem
// reward for finding it.
class Item_Creature : public eng::Behaviour {
public:
    static constexpr float kUnknownAlpha = 0.6f;
    static constexpr float kRewardFlightScale = 0.7f;

    Item_Creature() = default;
    Item_Creature(const Item_Creature& other);

    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Text> text_Level;
    eng::Ref<eng::Image> img_RewardIcon;
    eng::Ref<eng::Text> text_RewardValue;
    eng::Ref<eng::Button> btn_Get;
    eng::Ref<eng::GameObject> obj_Complete;

    // Draws the row; null hides the cell.
    void SetInfo(const Merge_Item_InfoData* info);
    // Made at least once, its reward not yet taken, and on show.
    bool IsClaimableReward() const;
    void RedrawButton();
    void OnClick_Get();
    int ItemIdx() const { return _hasInfo ? _info._index : -1; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    // A copy of the row: the cell may outlive a table reload.
    Merge_Item_InfoData _info{};
    bool _hasInfo = false;
};
