/*
 * Simulates an ad network with timers, random fill and a placeholder view. The owner's Tick drives
 * the start delay and each registered Unit, which goes from loading to loaded to showing and back.
 * Callbacks are not called from there: units and Start's countdown hand them to Post, and one
 * worker thread runs them in the order posted. A unit and its network may end in either order,
 * which the event gate, the units_ list and Detach provide for.
 */
#include "sdk/LocalAdNetwork.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace sdk {

namespace {

// Guards a unit's events: the worker holds it while an event runs, the unit's end waits for it and shuts it.
struct EventGate {
    std::mutex mutex;
    bool open = true;
};

} // namespace

class LocalAdNetwork::Unit final : public AdUnit {
public:
    Unit(LocalAdNetwork* network, AdFormat format, std::string unitId, AdEvents events)
        : network_(network), format_(format), unitId_(std::move(unitId)), events_(std::move(events)),
          gate_(std::make_shared<EventGate>()) {}

    // Taking the gate's mutex waits for an event of this unit that is running; events still queued
    // find the gate shut and do nothing. For the same reason an event must not destroy its own
    // unit on the worker: it would wait for a mutex its own thread holds.
    ~Unit() override {
        {
            std::lock_guard<std::mutex> lock(gate_->mutex);
            gate_->open = false;
        }
        TakeDownView();
        if (network_ != nullptr) {
            // Leaves the network's list, which holds plain pointers and would otherwise tick a
            // unit that is gone.
            auto& units = network_->units_;
            units.erase(std::remove(units.begin(), units.end(), this), units.end());
        }
    }

    // Only starts the countdown; the outcome comes from Tick. A call while loading or already
    // loaded is ignored, but loading the next ad during a show is allowed, since Show clears
    // loaded_.
    void Load() override {
        if (network_ == nullptr || loading_ || loaded_) {
            return;
        }
        loading_ = true;
        loadLeft_ = network_->settings_.loadLatencySeconds;
    }

    bool IsLoaded() const override { return loaded_; }

    // Successful and failed shows draw their ids from one counter, so no id repeats. If the first
    // show returns 1, a second call while it is open reports failure 2 and returns 0, and the next
    // good show returns 3.
    int Show() override {
        if (!loaded_ || showId_ != 0) {
            const int failed = ++showCounter_;
            Send([failed](const AdEvents& e) {
                if (e.onShowFailed) {
                    e.onShowFailed(failed);
                }
            });
            return 0;
        }
        loaded_ = false;
        showId_ = ++showCounter_;
        showElapsed_ = 0.0;
        showLength_ = format_ == AdFormat::Rewarded ? network_->settings_.rewardedSeconds
                                                    : network_->settings_.interstitialSeconds;
        // Each show gets its own flag, so a late click on an earlier view can't close this one.
        clicked_ = std::make_shared<std::atomic<bool>>(false);
        BuildView();
        const int id = showId_;
        // Copied now, because a load that finishes during the show overwrites shownInfo_.
        const AdInfo info = shownInfo_;
        // Both calls travel as one piece of work, so onShown comes before onPaid with no other
        // event between them.
        Send([id, info](const AdEvents& e) {
            if (e.onShown) {
                e.onShown(id);
            }
            if (e.onPaid) {
                e.onPaid(id, info);
            }
        });
        return id;
    }

    // An old id or 0 is ignored, so a late call can't close a newer show. Closing this way earns
    // no reward, however long the ad ran.
    void Close(int showId) override {
        if (showId != 0 && showId == showId_) {
            Finish(false);
        }
    }

    void Tick(double dt) {
        if (loading_) {
            loadLeft_ -= dt;
            if (loadLeft_ <= 0.0) {
                loading_ = false;
                // Offline is tested before the fill draw, so an offline load always fails with
                // kNetworkError, not kNoFill.
                const Settings& s = network_->settings_;
                if (s.offline) {
                    Send([](const AdEvents& e) {
                        if (e.onLoadFailed) {
                            e.onLoadFailed(kNetworkError);
                        }
                    });
                } else if (network_->Draw01() >= s.fillRate) {
                    Send([](const AdEvents& e) {
                        if (e.onLoadFailed) {
                            e.onLoadFailed(kNoFill);
                        }
                    });
                } else {
                    loaded_ = true;
                    // A point between the two bounds: with a minimum of 2, a maximum of 10 and a
                    // draw of 0.25 the value is 4.
                    shownInfo_ = AdInfo{s.ecpmMin + (s.ecpmMax - s.ecpmMin) * network_->Draw01(), unitId_};
                    const AdInfo info = shownInfo_;
                    Send([info](const AdEvents& e) {
                        if (e.onLoaded) {
                            e.onLoaded(info);
                        }
                    });
                }
            }
        }
        if (showId_ != 0) {
            showElapsed_ += dt;
            DrawView();
            // The click is acted on here, not in the button's listener. With a length of 5
            // seconds, a click seen at 3 counts as skipped and one seen at 5 or later as watched.
            if (clicked_ != nullptr && clicked_->load()) {
                Finish(showElapsed_ >= showLength_);
            }
        }
    }

    // Called when the network ends before the unit. Load and Send then do nothing, and the
    // destructor no longer touches the network's list.
    void Detach() { network_ = nullptr; }

private:
    void Send(std::function<void(const AdEvents&)> event) {
        if (network_ == nullptr) {
            return;
        }
        // The work holds its own copy of the callbacks and a share of the gate, not the unit
        // itself, so it can still be run after the unit is gone.
        network_->Post([gate = gate_, events = events_, event = std::move(event)] {
            std::lock_guard<std::mutex> lock(gate->mutex);
            if (gate->open) {
                event(events);
            }
        });
    }

    // The player closed the ad (watched: it ran its whole length) or it was taken down.
    void Finish(bool watched) {
        const int id = showId_;
        // Cleared so that a further Close with this id does nothing and the next Show is accepted.
        showId_ = 0;
        TakeDownView();
        const bool earned = watched && format_ == AdFormat::Rewarded;
        // The reward is reported before the close, so a listener that settles things in onClosed
        // already knows of it.
        Send([id, earned](const AdEvents& e) {
            if (earned && e.onReward) {
                e.onReward(id);
            }
            if (e.onClosed) {
                e.onClosed(id);
            }
        });
    }

    void BuildView() {
        eng::Engine* engine = eng::Engine::Current();
        if (engine == nullptr) {
            return;
        }
        eng::GameObject* view = engine->Service<eng::AssetService>().Instantiate(kPlaceholderAddress);
        if (view == nullptr) {
            // Without its template the ad still runs its length; the player just sees nothing of it.
            return;
        }
        eng::GameObject::DontDestroyOnLoad(view);
        view_ = view;
        if (eng::Transform* close = view->transform()->Find("btn_Close")) {
            if (auto* button = close->gameObject()->GetComponent<eng::Button>()) {
                // The listener shares only the flag, so a click needs nothing of the unit.
                button->onClick.AddListener([flag = clicked_] { flag->store(true); });
            }
        }
        DrawView();
    }

    void DrawView() {
        eng::GameObject* view = view_.Get();
        if (view == nullptr) {
            return;
        }
        // Rounded up, so the count reaches 0 only when the full length has run: 5 seconds with 3.2
        // gone leaves 1.8 and shows 2. At 0 the count is blank and the button's text turns from
        // Skip to Close.
        const int left = static_cast<int>(std::ceil(std::max(0.0, showLength_ - showElapsed_)));
        if (eng::Transform* count = view->transform()->Find("Frame/text_Count")) {
            if (auto* text = count->gameObject()->GetComponent<eng::Text>()) {
                text->SetText(left > 0 ? std::to_string(left) : std::string());
            }
        }
        if (eng::Transform* label = view->transform()->Find("btn_Close/text_Close")) {
            if (auto* text = label->gameObject()->GetComponent<eng::Text>()) {
                text->SetText(left > 0 ? "Skip" : "Close");
            }
        }
    }

    void TakeDownView() {
        if (eng::GameObject* view = view_.Get()) {
            eng::Object::Destroy(view);
        }
        view_ = nullptr;
    }

    LocalAdNetwork* network_;
    AdFormat format_;
    std::string unitId_;
    AdEvents events_;
    std::shared_ptr<EventGate> gate_;
    bool loading_ = false;
    double loadLeft_ = 0.0;
    bool loaded_ = false;
    AdInfo shownInfo_;
    int showCounter_ = 0;
    int showId_ = 0;
    double showElapsed_ = 0.0;
    double showLength_ = 0.0;
    std::shared_ptr<std::atomic<bool>> clicked_;
    eng::Ref<eng::GameObject> view_;
};

LocalAdNetwork::LocalAdNetwork() : LocalAdNetwork(Settings{}) {}

LocalAdNetwork::LocalAdNetwork(Settings settings)
    : settings_(settings), random_(std::random_device{}()), worker_([this] { Run(); }) {}

// Units are detached first, as they may outlive the network. The join then waits while the worker
// runs what is still queued, because Run returns only on an empty queue.
LocalAdNetwork::~LocalAdNetwork() {
    for (Unit* unit : units_) {
        unit->Detach();
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

// Starts from the defaults and replaces each value that the AdNetwork settings give as a finite
// number in range; a bad one is logged and its default stays.
LocalAdNetwork::Settings LocalAdNetwork::LoadSettings() {
    Settings s;
    eng::Engine* engine = eng::Engine::Current();
    nlohmann::json json;
    std::string error;
    if (engine != nullptr && engine->Service<eng::AssetService>().TryLoadSettings("AdNetwork", json, error) &&
        json.is_object()) {
        auto read = [&json](const char* key, double& into, double lo, double hi) {
            auto it = json.find(key);
            if (it == json.end()) {
                return;
            }
            if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < lo ||
                it->get<double>() > hi) {
                eng::Log::Warning(std::string("[LocalAdNetwork] setting ") + key + " is out of range; default kept");
                return;
            }
            into = it->get<double>();
        };
        read("startDelaySeconds", s.startDelaySeconds, 0.0, 60.0);
        read("loadLatencySeconds", s.loadLatencySeconds, 0.0, 60.0);
        read("fillRate", s.fillRate, 0.0, 1.0);
        read("ecpmMin", s.ecpmMin, 0.0, 10000.0);
        read("ecpmMax", s.ecpmMax, 0.0, 10000.0);
        read("rewardedSeconds", s.rewardedSeconds, 0.0, 120.0);
        read("interstitialSeconds", s.interstitialSeconds, 0.0, 120.0);
        if (auto it = json.find("offline"); it != json.end() && it->is_boolean()) {
            s.offline = it->get<bool>();
        }
        // Each bound is checked on its own, so the pair may come out reversed, for example when
        // only the minimum is set and lies above the default maximum.
        if (s.ecpmMax < s.ecpmMin) {
            std::swap(s.ecpmMin, s.ecpmMax);
        }
    } else if (engine != nullptr) {
        eng::Log::Info("[LocalAdNetwork] no AdNetwork settings (" + error + "); defaults used");
    }
    // Read last, so it wins over the settings; it can only switch offline on, never off.
    if (const char* mode = std::getenv("PELLORIN_AD_NETWORK"); mode != nullptr && std::string(mode) == "offline") {
        s.offline = true;
    }
    return s;
}

// Ignored while startLeft_ is not negative, so a second call does not restart a running countdown.
// Even with a delay of 0 the callback waits for a Tick.
void LocalAdNetwork::Start(const std::string& /*appId*/, std::function<void()> onConsentDone) {
    if (startLeft_ >= 0.0 || !onConsentDone) {
        return;
    }
    onConsentDone_ = std::move(onConsentDone);
    startLeft_ = settings_.startDelaySeconds;
}

std::unique_ptr<AdUnit> LocalAdNetwork::CreateAd(AdFormat format, const std::string& adUnitId, AdEvents events) {
    auto unit = std::make_unique<Unit>(this, format, adUnitId, std::move(events));
    units_.push_back(unit.get());
    return unit;
}

void LocalAdNetwork::Tick(double unscaledSeconds) {
    if (startLeft_ >= 0.0 && onConsentDone_) {
        startLeft_ -= unscaledSeconds;
        if (startLeft_ <= 0.0) {
            Post(std::move(onConsentDone_));
            // A moved-from function is not sure to be empty; clearing it keeps the callback from
            // being posted again.
            onConsentDone_ = nullptr;
        }
    }
    // Goes through a copy and checks that each unit is still listed, so a unit's tick may add or
    // remove units without upsetting the loop. A unit added meanwhile has its first tick next
    // time.
    const std::vector<Unit*> units = units_;
    for (Unit* unit : units) {
        if (std::find(units_.begin(), units_.end(), unit) != units_.end()) {
            unit->Tick(unscaledSeconds);
        }
    }
}

void LocalAdNetwork::Post(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        work_.push_back(std::move(work));
    }
    wake_.notify_one();
}

// The draw is at least 0 and below 1, so a fill rate of 1 always fills and a rate of 0 never does.
double LocalAdNetwork::Draw01() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

void LocalAdNetwork::Run() {
    for (;;) {
        std::function<void()> next;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !work_.empty(); });
            // The wait has ended with nothing queued, which can only mean stopping.
            if (work_.empty()) {
                return;
            }
            next = std::move(work_.front());
            work_.pop_front();
        }
        // Run without the lock, so Post is not held up by a slow callback and the work may itself
        // post more.
        next();
    }
}

} // namespace sdk
