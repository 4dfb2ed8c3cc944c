/*
 * Plays an ad network whose outcomes the test sets through load, show and start. Each FakeUnit
 * counts the game's calls in the UnitScript of its format and answers through that script's Emit
 * methods, which pass the game's callbacks to OnWorker. With a Silent setting nothing is answered,
 * and the test can call the same Emit methods itself. The network and its scripts must outlive the
 * units, which hold references to them.
 */
#include "FakeAdNetwork.h"

#include <utility>

namespace gametest {

class FakeAdNetwork::FakeUnit final : public sdk::AdUnit {
public:
    FakeUnit(FakeAdNetwork& network, UnitScript& script, sdk::AdFormat format, sdk::AdEvents events)
        : network_(network), script_(script), format_(format), events_(std::move(events)) {
        // Points into this unit, so the script can raise events only while the unit exists.
        script_.events_ = &events_;
    }
    ~FakeUnit() override { script_.events_ = nullptr; }

    void Load() override {
        ++script_.loadsAsked;
        switch (network_.load) {
        case Load::Succeed:
            script_.EmitLoaded(network_.ecpm);
            break;
        case Load::Fail:
            script_.EmitLoadFailed(network_.failCode);
            break;
        case Load::Silent:
            break;
        }
    }
    bool IsLoaded() const override { return script_.loaded; }
    int Show() override {
        ++script_.showsAsked;
        // Counted per unit from 1. A show without a loaded ad also uses up an id: the failure
        // event carries it, while the return value is 0.
        const int id = ++counter_;
        if (!script_.loaded) {
            script_.EmitShowFailed(id);
            return 0;
        }
        // One load pays for one show, even one that then fails or stays silent.
        script_.loaded = false;
        // Kept so that a test can raise the events of a silent show with the right id.
        script_.lastShowId = id;
        switch (network_.show) {
        case Show::Watch:
        case Show::Skip:
            script_.EmitShown(id);
            // Paid is raised for a skipped ad too; only the reward depends on watching to the end,
            // and on the rewarded format.
            script_.EmitPaid(id, network_.ecpm);
            if (network_.show == Show::Watch && format_ == sdk::AdFormat::Rewarded) {
                script_.EmitReward(id);
            }
            script_.EmitClosed(id);
            break;
        case Show::Fail:
            script_.EmitShowFailed(id);
            break;
        case Show::Silent:
            break;
        }
        return id;
    }
    void Close(int showId) override { script_.closedByGame.push_back(showId); }

private:
    FakeAdNetwork& network_;
    UnitScript& script_;
    sdk::AdFormat format_;
    sdk::AdEvents events_;
    int counter_ = 0;
};

void FakeAdNetwork::UnitScript::Emit(const std::function<void(const sdk::AdEvents&)>& event) {
    // While no unit is attached the event is dropped.
    if (events_ != nullptr) {
        const sdk::AdEvents* events = events_;
        OnWorker([&] { event(*events); });
    }
}

void FakeAdNetwork::UnitScript::EmitLoaded(double ecpm) {
    // Set before the event, so a callback that asks IsLoaded() already gets true.
    loaded = true;
    const std::string unit = unitId_;
    Emit([ecpm, unit](const sdk::AdEvents& e) {
        // Callbacks the game left empty are skipped, here and in the other events.
        if (e.onLoaded) {
            e.onLoaded(sdk::AdInfo{ecpm, unit});
        }
    });
}
void FakeAdNetwork::UnitScript::EmitLoadFailed(int code) {
    // Leaves loaded as it was: an ad loaded earlier can still be shown.
    Emit([code](const sdk::AdEvents& e) {
        if (e.onLoadFailed) {
            e.onLoadFailed(code);
        }
    });
}
void FakeAdNetwork::UnitScript::EmitShown(int showId) {
    Emit([showId](const sdk::AdEvents& e) {
        if (e.onShown) {
            e.onShown(showId);
        }
    });
}
void FakeAdNetwork::UnitScript::EmitReward(int showId) {
    Emit([showId](const sdk::AdEvents& e) {
        if (e.onReward) {
            e.onReward(showId);
        }
    });
}
void FakeAdNetwork::UnitScript::EmitClosed(int showId) {
    Emit([showId](const sdk::AdEvents& e) {
        if (e.onClosed) {
            e.onClosed(showId);
        }
    });
}
void FakeAdNetwork::UnitScript::EmitShowFailed(int showId) {
    Emit([showId](const sdk::AdEvents& e) {
        if (e.onShowFailed) {
            e.onShowFailed(showId);
        }
    });
}
void FakeAdNetwork::UnitScript::EmitPaid(int showId, double ecpm) {
    const std::string unit = unitId_;
    Emit([showId, ecpm, unit](const sdk::AdEvents& e) {
        if (e.onPaid) {
            e.onPaid(showId, sdk::AdInfo{ecpm, unit});
        }
    });
}

void FakeAdNetwork::FinishStart() {
    if (auto done = std::move(onConsentDone_)) {
        // A moved-from std::function has no guaranteed state; clearing it makes a second
        // FinishStart do nothing.
        onConsentDone_ = nullptr;
        OnWorker(done);
    }
}

void FakeAdNetwork::Start(const std::string& /*appId*/, std::function<void()> onConsentDone) {
    ++starts;
    onConsentDone_ = std::move(onConsentDone);
    // With any other setting the callback stays stored until FinishStart is called.
    if (start == Start::Immediate) {
        FinishStart();
    }
}

std::unique_ptr<sdk::AdUnit> FakeAdNetwork::CreateAd(sdk::AdFormat format, const std::string& adUnitId,
                                                     sdk::AdEvents events) {
    // Units of one format share a script, so its counters run on across them; any format but
    // Rewarded uses the interstitial one.
    UnitScript& script = format == sdk::AdFormat::Rewarded ? rewarded_ : interstitial_;
    script.unitId_ = adUnitId;
    return std::make_unique<FakeUnit>(*this, script, format, std::move(events));
}

} // namespace gametest
