#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

// The rewards of a finished merge level (or a preview of them). Shows only: the rules granted them already.
class PopupMergeReward : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMergeReward"};

    PopupMergeReward() = default;
    PopupMergeReward(const PopupMergeReward& other) = default;

    void SetInfo(const std::vector<int>& rewardTypes, const std::vector<int>& rewardIdxs, int mergeLevel,
                 bool isPreview) {
        rewardTypes_ = rewardTypes;
        rewardIdxs_ = rewardIdxs;
        mergeLevel_ = mergeLevel;
        isPreview_ = isPreview;
    }
    int MergeLevel() const { return mergeLevel_; }
    const std::vector<int>& RewardIdxs() const { return rewardIdxs_; }
    bool IsPreview() const { return isPreview_; }

private:
    std::vector<int> rewardTypes_;
    std::vector<int> rewardIdxs_;
    int mergeLevel_ = 0;
    bool isPreview_ = false;
};
