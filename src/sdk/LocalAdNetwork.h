#pragma once

#include "sdk/AdNetwork.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace sdk {

// The desktop's ad network: it starts after a short delay, fills a load after a latency with a set fill rate
// ("offline" fails every load), and shows a full-screen placeholder ad above everything: "AD", a countdown,
// then the close button reads "Close". A rewarded ad closed before its countdown ends earns nothing. Every
// show reports its revenue with an eCPM drawn from a set range. Its events come from a worker thread, as a
// phone network's do. Timers run on the engine's unscaled frame time (Tick), so a paused game still plays ads.
class LocalAdNetwork final : public AdNetwork {
public:
    struct Settings {
        double startDelaySeconds = 1.0;
        double loadLatencySeconds = 1.5;
        double fillRate = 0.9;
        double ecpmMin = 2.0;
        double ecpmMax = 12.0;
        bool offline = false;
        double rewardedSeconds = 5.0;
        double interstitialSeconds = 3.0;
    };
    // The error code of a load that found no ad, and of one made offline.
    static constexpr int kNoFill = 3;
    static constexpr int kNetworkError = 2;
    // The placeholder's template.
    static constexpr const char* kPlaceholderAddress = "UI/Ads/AdPlaceholder";

    LocalAdNetwork();
    explicit LocalAdNetwork(Settings settings);
    ~LocalAdNetwork() override;
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

    // The settings asset "AdNetwork" (missing or bad values keep the defaults, one log line), then the
    // environment: PELLORIN_AD_NETWORK=offline.
    static Settings LoadSettings();

    void Start(const std::string& appId, std::function<void()> onConsentDone) override;
    std::unique_ptr<AdUnit> CreateAd(AdFormat format, const std::string& adUnitId, AdEvents events) override;

    // Main thread, once a frame.
    void Tick(double unscaledSeconds) override;

    // Runs work on the worker thread.
    void Post(std::function<void()> work);
    double Draw01();

    class Unit;
    const Settings& GetSettings() const { return settings_; }

private:
    void Run();

    Settings settings_;
    std::mt19937 random_;
    double startLeft_ = -1.0;
    std::function<void()> onConsentDone_;
    std::vector<Unit*> units_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> work_;
    bool stopping_ = false;
    std::thread worker_;

    friend class Unit;
};

} // namespace sdk
