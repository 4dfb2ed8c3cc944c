#pragma once

// The actions a scenario's action step knows, by the numbers its templates give them; the step and the data
// checker share them.
enum class TutorialFuncType : int {
    ShowLordSpeechBubble = 0,
    WaitGateBuildComplete = 1,
    WaitBelieverCreated = 2,
    SetCameraZoom = 3,
    WaitFacilityOpen = 4,
    WaitFacilityBelieverAssigned = 5,
    WaitFacilityLevel = 6,
    WaitFacilityCurrency = 7,
    WaitCohesion100 = 8,
    Focus_ManagerHireFacility = 9,
    AddManagerkey = 10,
    ManagerBattleCheck = 11,
    FacilityBuildGoodsCharge = 12,
    WaitFacilityBuildComplete = 13,
    MergeRewardClick = 1000,
    MergeSpawnerItemCreate = 1001,
    MergeFeedMerge = 1002,
    MergeFeedItemDrag = 1003,
    MergeTutorialReset = 1004,
    MergeTutorialGuideHide = 1005,
};

// Every action the step knows; the data checker refuses any other value.
inline bool IsKnownTutorialFunc(int func) {
    return (func >= static_cast<int>(TutorialFuncType::ShowLordSpeechBubble) &&
            func <= static_cast<int>(TutorialFuncType::WaitFacilityBuildComplete)) ||
           (func >= static_cast<int>(TutorialFuncType::MergeRewardClick) &&
            func <= static_cast<int>(TutorialFuncType::MergeTutorialGuideHide));
}
