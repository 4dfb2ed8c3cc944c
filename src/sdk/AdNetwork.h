#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace sdk {

// What the network tells about a loaded or paid ad. eCPM is the network's own figure (USD per thousand
// impressions): outside input, to be checked by whoever reads it.
struct AdInfo {
    double eCPM = 0.0;
    std::string adUnitId;
};

enum class AdFormat { Rewarded, Interstitial };

// The events of one ad unit. They may arrive on any thread; each show's events carry the number Show
// answered, so a late event of an abandoned show can be told from the current one.
struct AdEvents {
    std::function<void(const AdInfo&)> onLoaded;
    std::function<void(int errorCode)> onLoadFailed;
    std::function<void(int showId)> onShown;
    std::function<void(int showId)> onClicked;
    std::function<void(int showId)> onShowFailed;
    // Rewarded units only: the player watched long enough.
    std::function<void(int showId)> onReward;
    std::function<void(int showId)> onClosed;
    std::function<void(int showId, const AdInfo&)> onPaid;
};

// One ad unit of the network, created once and reused for every load and show.
class AdUnit {
public:
    virtual ~AdUnit() = default;
    // Asks for an ad; onLoaded or onLoadFailed follows (or nothing, from a network that never answers).
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded ad; answers the show's number (0 when nothing was loaded: onShowFailed follows).
    virtual int Show() = 0;
    // Takes down the show of that number if it is still up (onClosed follows); anything else is ignored.
    virtual void Close(int showId) = 0;
};

// An ad network: its start (with the consent step) and its ad units.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    // Starts the network; onConsentDone runs once, on any thread, when ads may be asked for.
    virtual void Start(const std::string& appId, std::function<void()> onConsentDone) = 0;
    // A unit of the network. The events must stay callable for the unit's life; none arrives once it is gone.
    virtual std::unique_ptr<AdUnit> CreateAd(AdFormat format, const std::string& adUnitId, AdEvents events) = 0;
    // Once a frame on the main thread, with the frame's unscaled length, for networks that time their work there.
    virtual void Tick(double /*unscaledSeconds*/) {}
};

// A network that never starts and never fills: what runs without an engine.
class NoAdNetwork final : public AdNetwork {
public:
    void Start(const std::string& /*appId*/, std::function<void()> /*onConsentDone*/) override {}
    std::unique_ptr<AdUnit> CreateAd(AdFormat /*format*/, const std::string& /*adUnitId*/, AdEvents events) override {
        return std::make_unique<Unit>(std::move(events));
    }

private:
    class Unit final : public AdUnit {
    public:
        explicit Unit(AdEvents events) : events_(std::move(events)) {}
        void Load() override {
            if (events_.onLoadFailed) {
                events_.onLoadFailed(kNoNetwork);
            }
        }
        bool IsLoaded() const override { return false; }
        int Show() override {
            if (events_.onShowFailed) {
                events_.onShowFailed(0);
            }
            return 0;
        }
        void Close(int /*showId*/) override {}

    private:
        static constexpr int kNoNetwork = 2;
        AdEvents events_;
    };
};

} // namespace sdk
