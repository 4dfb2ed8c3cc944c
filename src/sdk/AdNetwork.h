#pragma once

#include <functional>

namespace sdk {

// An ad network: plays rewarded and interstitial ads. Answers come on the main thread, once per request,
// possibly on a later frame (an ad takes as long as the player watches it).
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    // Plays a rewarded ad of the game's type; onDone(true) when the reward was earned, false when the ad
    // failed, was skipped or none was available.
    virtual void ShowRewarded(int adType, std::function<void(bool)> onDone) = 0;
    // Plays an interstitial ad of the game's type; onClosed runs once it is gone (or at once without one).
    virtual void ShowInterstitial(int interType, std::function<void()> onClosed) = 0;
};

// The desktop has no ad network: no rewarded ad is ever available and interstitials close at once.
class NoAdNetwork final : public AdNetwork {
public:
    void ShowRewarded(int /*adType*/, std::function<void(bool)> onDone) override {
        if (onDone) {
            onDone(false);
        }
    }
    void ShowInterstitial(int /*interType*/, std::function<void()> onClosed) override {
        if (onClosed) {
            onClosed();
        }
    }
};

} // namespace sdk
