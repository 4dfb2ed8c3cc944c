#include "sdk/PlatformServices.h"

#include "engine/platform/DataFolder.h"
#include "sdk/AdNetwork.h"
#include "sdk/AppServices.h"
#include "sdk/Attribution.h"
#include "sdk/DeviceLocale.h"
#include "sdk/DeviceSensors.h"
#include "sdk/InstalledApps.h"
#include "sdk/JsonLinesAnalyticsSink.h"
#include "sdk/LocalAdNetwork.h"
#include "sdk/LocalStore.h"
#include "sdk/Notifier.h"
#include "sdk/RemoteConfig.h"
#include "sdk/StoreReview.h"
#include "sdk/WallClock.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace sdk {

namespace {

SystemWallClock& DesktopClock() {
    static SystemWallClock clock;
    return clock;
}

SystemDeviceLocale& DesktopLocale() {
    static SystemDeviceLocale locale;
    return locale;
}

// Without an engine: never connects, sells nothing.
class NoStore final : public Store {
public:
    void SetEvents(StoreEvents) override {}
    StorePlatform Platform() const override { return StorePlatform::Other; }
    void Connect(std::function<void(bool, const std::string&)> done) override {
        if (done) {
            done(false, "no store");
        }
    }
    void FetchProducts(const std::vector<StoreCatalogueEntry>&) override {}
    void FetchPurchases() override {}
    void Purchase(const std::string&) override {}
    void ConfirmPurchase(const std::string&) override {}
    void RestoreTransactions(std::function<void(bool, const std::string&)> done) override {
        if (done) {
            done(false, "no store");
        }
    }
    std::vector<StoreProduct> Products() const override { return {}; }
    std::vector<StoreOrder> OwnedPurchases() const override { return {}; }
    std::optional<StoreProduct> GetProduct(const std::string&) const override { return std::nullopt; }
    std::string ReceiptPublicKey() const override { return {}; }
};

DesktopAppServices& DesktopAppCheck() {
    static DesktopAppServices check;
    return check;
}

DesktopRemoteConfig& DesktopRemote() {
    static DesktopRemoteConfig remote;
    return remote;
}

DesktopInstalledApps& DesktopApps() {
    static DesktopInstalledApps apps;
    return apps;
}

DesktopDeviceSensors& DesktopSensors() {
    static DesktopDeviceSensors sensors;
    return sensors;
}

} // namespace

PlatformServices::PlatformServices() : desktopAnalytics_(std::make_unique<JsonLinesAnalyticsSink>()) {}

PlatformServices::~PlatformServices() = default;

PlatformServices* PlatformServices::Current() {
    eng::Engine* engine = eng::Engine::Current();
    return engine != nullptr ? &engine->Service<PlatformServices>() : nullptr;
}

WallClock& PlatformServices::Clock() {
    PlatformServices* services = Current();
    return services != nullptr && services->clock_ != nullptr ? *services->clock_ : DesktopClock();
}

DeviceLocale& PlatformServices::Locale() {
    PlatformServices* services = Current();
    return services != nullptr && services->locale_ != nullptr ? *services->locale_ : DesktopLocale();
}

AdNetwork& PlatformServices::Ads() {
    PlatformServices* services = Current();
    if (services == nullptr) {
        // Without an engine nothing can show an ad.
        static NoAdNetwork none;
        return none;
    }
    if (services->ads_ != nullptr) {
        return *services->ads_;
    }
    if (services->desktopAds_ == nullptr) {
        services->desktopAds_ = std::make_unique<LocalAdNetwork>(LocalAdNetwork::LoadSettings());
    }
    return *services->desktopAds_;
}

void PlatformServices::OnPhase(eng::FramePhase phase) {
    if (phase != eng::FramePhase::Tweens) {
        return;
    }
    if (ads_ != nullptr) {
        ads_->Tick(eng::Time::UnscaledDeltaTime());
    } else if (desktopAds_ != nullptr) {
        desktopAds_->Tick(eng::Time::UnscaledDeltaTime());
    }
}

AppServices& PlatformServices::AppCheck() {
    PlatformServices* services = Current();
    return services != nullptr && services->appCheck_ != nullptr ? *services->appCheck_ : DesktopAppCheck();
}

Attribution& PlatformServices::InstallAttribution() {
    static DesktopAttribution withoutEngine;
    PlatformServices* services = Current();
    if (services == nullptr) {
        return withoutEngine;
    }
    if (services->attribution_ != nullptr) {
        return *services->attribution_;
    }
    if (services->desktopAttribution_ == nullptr) {
        services->desktopAttribution_ = std::make_unique<DesktopAttribution>();
    }
    return *services->desktopAttribution_;
}

Notifier& PlatformServices::Notifications() {
    static DesktopNotifier withoutEngine;
    PlatformServices* services = Current();
    if (services == nullptr) {
        return withoutEngine;
    }
    if (services->notifier_ != nullptr) {
        return *services->notifier_;
    }
    if (services->desktopNotifier_ == nullptr) {
        services->desktopNotifier_ = std::make_unique<DesktopNotifier>();
    }
    return *services->desktopNotifier_;
}

RemoteConfig& PlatformServices::Remote() {
    PlatformServices* services = Current();
    return services != nullptr && services->remote_ != nullptr ? *services->remote_ : DesktopRemote();
}

InstalledApps& PlatformServices::Apps() {
    PlatformServices* services = Current();
    return services != nullptr && services->apps_ != nullptr ? *services->apps_ : DesktopApps();
}

sdk::Store& PlatformServices::Store() {
    PlatformServices* services = Current();
    if (services == nullptr) {
        // Without an engine there is nothing to sell through: an offline store that keeps nothing.
        static NoStore none;
        return none;
    }
    return services->store_ != nullptr ? *services->store_ : services->DesktopStore();
}

StoreReview& PlatformServices::Review() {
    PlatformServices* services = Current();
    if (services == nullptr) {
        // Without an engine there is no dialog to show: no flow, so the store page is the way.
        static DesktopStoreReview none;
        return none;
    }
    return services->review_ != nullptr ? *services->review_ : services->DesktopReview();
}

DesktopStoreReview& PlatformServices::DesktopReview() {
    if (!desktopReview_) {
        desktopReview_ = std::make_unique<DesktopStoreReview>();
    }
    return *desktopReview_;
}

DeviceSensors& PlatformServices::Sensors() {
    PlatformServices* services = Current();
    return services != nullptr && services->sensors_ != nullptr ? *services->sensors_ : DesktopSensors();
}

LocalStore& PlatformServices::DesktopStore() {
    if (!desktopStore_) {
        desktopStore_ =
            std::make_unique<LocalStore>(LocalStore::OptionsFromEnvironment(eng::DataFolder::Path() / "LocalStore"));
    }
    return *desktopStore_;
}

std::vector<AnalyticsSink*> PlatformServices::AnalyticsSinks() {
    PlatformServices* services = Current();
    if (services == nullptr) {
        return {};
    }
    std::vector<AnalyticsSink*> out;
    if (services->desktopAnalyticsOn_) {
        out.push_back(services->desktopAnalytics_.get());
    }
    out.insert(out.end(), services->sinks_.begin(), services->sinks_.end());
    return out;
}

void PlatformServices::AddAnalyticsSink(AnalyticsSink* sink) {
    if (sink != nullptr && std::find(sinks_.begin(), sinks_.end(), sink) == sinks_.end()) {
        sinks_.push_back(sink);
    }
}

void PlatformServices::RemoveAnalyticsSink(AnalyticsSink* sink) {
    sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
}

void PlatformServices::FlushAnalytics() {
    desktopAnalytics_->Flush();
    if (desktopAttribution_ != nullptr) {
        desktopAttribution_->Flush();
    }
}

void PlatformServices::OnShutdown() {
    // Installed fakes may go before the engine's last frame; nothing may reach them from here on.
    clock_ = nullptr;
    locale_ = nullptr;
    ads_ = nullptr;
    appCheck_ = nullptr;
    attribution_ = nullptr;
    notifier_ = nullptr;
    remote_ = nullptr;
    apps_ = nullptr;
    store_ = nullptr;
    review_ = nullptr;
    sensors_ = nullptr;
    sinks_.clear();
    // Its units belong to the game, which is gone by now; its worker stops here.
    desktopAds_.reset();
    // Everything the game sent is in the files before the engine is gone.
    FlushAnalytics();
}

} // namespace sdk
