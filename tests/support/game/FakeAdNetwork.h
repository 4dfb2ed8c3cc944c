#pragma once

#include "sdk/AdNetwork.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace gametest {

// An ad network whose answers the test scripts. Every event comes from a worker thread (joined before the
// call returns), as a phone network's do, so the game must hand it to the main thread itself.
//   FakeAdNetwork ads;                       // starts at once, fills every load, every show is watched
//   ads.load = FakeAdNetwork::Load::Silent;  // loads are never answered
//   ads.Rewarded().EmitLoaded(4.0);          // ... until the test answers
class FakeAdNetwork final : public sdk::AdNetwork {
public:
    enum class Start { Immediate, Silent };
    enum class Load { Succeed, Fail, Silent };
    // Watch: shown, paid, reward (rewarded only), closed, all at once. Skip: shown, paid, closed.
    // Fail: a show failure. Silent: nothing until the test emits it (a late or hung show).
    enum class Show { Watch, Skip, Fail, Silent };

    // One unit's side: what the game asked and the events the test sends.
    class UnitScript {
    public:
        int loadsAsked = 0;
        int showsAsked = 0;
        bool loaded = false;
        int lastShowId = 0;
        // Shows the game took down itself (Close).
        std::vector<int> closedByGame;

        void EmitLoaded(double ecpm);
        void EmitLoadFailed(int code);
        void EmitShown(int showId);
        void EmitReward(int showId);
        void EmitClosed(int showId);
        void EmitShowFailed(int showId);
        void EmitPaid(int showId, double ecpm);
        bool Attached() const { return events_ != nullptr; }

    private:
        friend class FakeAdNetwork;
        void Emit(const std::function<void(const sdk::AdEvents&)>& event);
        const sdk::AdEvents* events_ = nullptr;
        std::string unitId_;
    };

    Start start = Start::Immediate;
    Load load = Load::Succeed;
    Show show = Show::Watch;
    double ecpm = 5.0;
    int failCode = 3;
    int starts = 0;

    UnitScript& Rewarded() { return rewarded_; }
    UnitScript& Interstitial() { return interstitial_; }
    // Sends the consent completion of a silent start.
    void FinishStart();

    void Start(const std::string& appId, std::function<void()> onConsentDone) override;
    std::unique_ptr<sdk::AdUnit> CreateAd(sdk::AdFormat format, const std::string& adUnitId,
                                          sdk::AdEvents events) override;

    // Runs on a worker thread and waits for it.
    static void OnWorker(const std::function<void()>& work) { std::thread(work).join(); }

private:
    class FakeUnit;
    UnitScript rewarded_;
    UnitScript interstitial_;
    std::function<void()> onConsentDone_;
};

} // namespace gametest
