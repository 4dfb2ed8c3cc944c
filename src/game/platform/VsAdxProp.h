#pragma once

#include <functional>

// The game's side of the ad network: rewarded ads by reward type and interstitials by placement. While the
// ad-free pass is active a rewarded ad counts as watched without playing. The desktop has no ad network, so
// a rewarded ad is never earned there and an interstitial closes at once.
class VsAdxProp {
public:
    enum class AdRewardType : int {
        Offline_2x = 4,
        Offline_3x = 5,
        Facility_Time_Skip = 8,
        Followercamp_Skip = 9,
        Shop_Ads_Gem = 10,
        Shop_Ads_2m = 11,
        Battle_Reward_2x = 13,
        Battle_Sweep = 15,
    };
    enum class AdInterType : int { Chapter_Clear = 0, Merge_Exit = 1 };

    // onSuccess hears true when the reward was earned, false otherwise; once, maybe on a later frame.
    void ShowRewardAD(AdRewardType adType, std::function<void(bool)> onSuccess);
    // onClosed runs once the ad is gone.
    void ShowInterstitialAD(AdInterType interType, std::function<void()> onClosed = {});
    // Plans the ad loads again (the ad-free state changed); nothing to load on the desktop.
    void ScheduleAdLoad() {}
};
