#pragma once

#include <string>
#include <vector>

// The merge board's rules. For now only the reward boxes the reward entry reaches, recorded in Calls.
class MergeSystem {
public:
    // An action item (table type 500) goes to the item reward box; without the item table nothing is one.
    bool IsRewardMergeItem(int itemIdx) {
        Calls.push_back("IsRewardMergeItem(" + std::to_string(itemIdx) + ")");
        return rewardMergeItemStandIn;
    }
    void AddRewardIdx(int rewardIdx) { Calls.push_back("AddRewardIdx(" + std::to_string(rewardIdx) + ")"); }
    void AddRewardItemIdx(int rewardIdx) { Calls.push_back("AddRewardItemIdx(" + std::to_string(rewardIdx) + ")"); }
    void RedrawRewardUI() { Calls.push_back("RedrawRewardUI()"); }

    std::vector<std::string> Calls;
    // Stand-in answer of IsRewardMergeItem until the item table is read (tests set it).
    bool rewardMergeItemStandIn = false;
};
