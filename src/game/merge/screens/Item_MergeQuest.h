#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <functional>

struct Merge_QuestData;

namespace eng {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace eng

// One quest slot of the current step: what it asks, how far the player is, and its reward, claimed once.
class Item_MergeQuest : public eng::Behaviour {
public:
    static constexpr int kSpawnerBoxLevel = 1;

    Item_MergeQuest() = default;
    Item_MergeQuest(const Item_MergeQuest& other);

    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Desc;
    eng::Ref<eng::Slider> slider_Value;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::GameObject> obj_Reward;
    eng::Ref<eng::Image> img_RewardIcon;
    eng::Ref<eng::Text> text_RewardValue;
    eng::Ref<eng::GameObject> obj_Claim;
    eng::Ref<eng::Button> btn_Claim;
    eng::Ref<eng::Image> img_ClaimIcon;
    eng::Ref<eng::Text> text_ClaimValue;
    eng::Ref<eng::GameObject> obj_Clear;

    void SetInfo(const Merge_QuestData* info, std::function<void()> clearCB);
    void RedrawValue();
    void OnClick_Claim();
    int QuestSlot() const { return _slot; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    // A copy of the row: the popup may outlive a table reload.
    struct Info {
        int idx = 0;
        int slot = 0;
        int questValue = 0;
        int rewardType = 0;
        int rewardIdx = 0;
        int rewardValue = 0;
    };
    bool _hasInfo = false;
    Info _info;
    int _slot = 0;
    std::function<void()> _clearCB;
};
