#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

// The reward of a cleared merge mission, offered multiplied for an ad or gems. In its plain form it grants
// the reward once when it closes; the multiply buttons come with the board's screens.
class PopupMergeMultiplyReward : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMergeMultiplyReward"};

    PopupMergeMultiplyReward() = default;
    PopupMergeMultiplyReward(const PopupMergeMultiplyReward& other) = default;

    void SetInfo(int missionIdx) { missionIdx_ = missionIdx; }
    int MissionIdx() const { return missionIdx_; }

    void OnHideBefore() override;

private:
    int missionIdx_ = 0;
};
