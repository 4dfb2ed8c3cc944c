/*
 * Declares the mission panel, which owns a row of need icons and keeps the mission index, type and
 * click callback between redraws. SetMissionInfo comes first; the timer, the expiry check and the
 * click handler work from what it stored.
 */
#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

class Item_MergeMissionIcon;

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// A mission panel of the merge HUD: the needs in item order, the contract reward and, for the event mission,
// the time left.
class Item_MergeMission : public eng::Behaviour {
public:
    Item_MergeMission() = default;
    // Copies the view references only. The mission, callback and draw orders start at their
    // defaults, so a copy needs its own SetMissionInfo call.
    Item_MergeMission(const Item_MergeMission& other)
        : eng::Behaviour(other), list_Icons(other.list_Icons), img_RewardIcon(other.img_RewardIcon),
          text_RewardValue(other.text_RewardValue), btn_Mission(other.btn_Mission), obj_Complete(other.obj_Complete),
          obj_GuideEff(other.obj_GuideEff), obj_Reward2X_Tag(other.obj_Reward2X_Tag), obj_RewardBG(other.obj_RewardBG),
          obj_RewardBG_2X(other.obj_RewardBG_2X), obj_SpecialBG(other.obj_SpecialBG), text_Timer(other.text_Timer) {}

    // Its length sets how many needs are looked up; further needs of the mission are not drawn.
    std::vector<eng::Ref<Item_MergeMissionIcon>> list_Icons;
    eng::Ref<eng::Image> img_RewardIcon;
    eng::Ref<eng::Text> text_RewardValue;
    eng::Ref<eng::Button> btn_Mission;
    eng::Ref<eng::GameObject> obj_Complete;
    eng::Ref<eng::GameObject> obj_GuideEff;
    eng::Ref<eng::GameObject> obj_Reward2X_Tag;
    eng::Ref<eng::GameObject> obj_RewardBG;
    eng::Ref<eng::GameObject> obj_RewardBG_2X;
    eng::Ref<eng::GameObject> obj_SpecialBG;
    eng::Ref<eng::Text> text_Timer;

    void SetMissionInfo(int missionIdx, int missionType, std::function<void(int)> clickCB);
    bool IsTimeOver() const;
    void RedrawTimer();
    void ShowCompleteEff();
    void HideCompleteEff();
    void ShowGuideEff(bool isShow);
    eng::Vector3 GetButtonPos() const;
    bool IsShow() const;
    int MissionIdx() const { return _missionIdx; }
    const std::vector<int>& DrawOrders() const { return _drawOrders; }

    void OnClick_Mission();
    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    void SetDrawOrders();
    // Whole seconds to the mission's end, -1 without an end time.
    int64_t RemainSeconds() const;

    // Zero or below means no mission, and taps are then ignored.
    int _missionIdx = -1;
    int _missionType = 0;
    std::function<void(int)> _clickCB;
    // Need orders counted from 1, not item indices: entry i is the need shown by list_Icons[i].
    // Empty until a mission has passed the checks in SetMissionInfo.
    std::vector<int> _drawOrders;
};
