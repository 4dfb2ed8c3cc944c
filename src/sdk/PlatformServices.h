#pragma once

#include "engine/core/Engine.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace sdk {

class AdNetwork;
class AnalyticsSink;
class AppServices;
class Attribution;
class DesktopAttribution;
class DesktopNotifier;
class DesktopStoreReview;
class DeviceSensors;
class InstalledApps;
class Notifier;
class RemoteConfig;
class DeviceLocale;
class JsonLinesAnalyticsSink;
class LocalAdNetwork;
class LocalStore;
class Store;
class StoreReview;
class WallClock;
class SignInProvider;
class SocialSdk;
class Authentication;
class DocumentStore;
class SecureStore;
class BackEnd;
class LocalAccounts;
class LocalAuth;
class LocalSocial;
class LocalDocumentStore;
class LocalSecureStore;
class LocalBackEnd;

// The platform services of one engine (one run of the game). Each service is the desktop one until
// something else is installed: the app keeps the desktop ones, tests install recording fakes. Installed
// services are not owned and must outlive the engine or be removed first.
//   sdk::PlatformServices::Clock().UtcNow();
class PlatformServices final : public eng::EngineService {
public:
    PlatformServices();
    ~PlatformServices() override;
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    // The current engine's services (created on first use); null without an engine.
    static PlatformServices* Current();

    // What the game calls. Without an engine these are the desktop services.
    static WallClock& Clock();
    static DeviceLocale& Locale();
    // Every analytics back end, in the order they were added; the desktop JSON-lines log first unless
    // switched off.
    static std::vector<AnalyticsSink*> AnalyticsSinks();
    // The ad network: the installed one, else the desktop's placeholder network.
    static AdNetwork& Ads();
    // The app-services check, install attribution, local notifications and remote values.
    static AppServices& AppCheck();
    static sdk::Attribution& InstallAttribution();
    static Notifier& Notifications();
    static RemoteConfig& Remote();
    static InstalledApps& Apps();
    // The store: the installed one, else the desktop's local store in the data folder (made on first use).
    static sdk::Store& Store();
    // The store's review flow: the installed one, else the desktop's dialog (no flow until the app gives it
    // its texts).
    static StoreReview& Review();
    // The device's thermal status and battery temperature: the installed ones, else the desktop's readings.
    static DeviceSensors& Sensors();
    // Sign-in, cloud documents, sealed secrets and the back end: the installed ones, else the desktop's
    // (accounts, documents and the back end in the machine's cloud folder, the device's session in the data
    // folder), made on first use.
    static SignInProvider& GoogleSignIn();
    static SocialSdk& Social();
    static Authentication& Auth();
    static DocumentStore& Documents();
    static SecureStore& Secure();
    static sdk::BackEnd& BackEnd();
    // The folder every data folder of this machine shares as its cloud: PELLORIN_CLOUD_DIR, else the given
    // one, else "pellorin-cloud" next to the data folder.
    static std::filesystem::path CloudFolder();

    // Null puts the desktop service back.
    void SetWallClock(WallClock* clock) { clock_ = clock; }
    void SetDeviceLocale(DeviceLocale* locale) { locale_ = locale; }
    void SetAdNetwork(AdNetwork* ads) { ads_ = ads; }
    void SetAppServices(AppServices* check) { appCheck_ = check; }
    void SetAttribution(sdk::Attribution* attribution) { attribution_ = attribution; }
    void SetNotifier(Notifier* notifier) { notifier_ = notifier; }
    void SetRemoteConfig(RemoteConfig* remote) { remote_ = remote; }
    void SetInstalledApps(InstalledApps* apps) { apps_ = apps; }
    void SetStore(sdk::Store* store) { store_ = store; }
    void SetStoreReview(StoreReview* review) { review_ = review; }
    void SetDeviceSensors(DeviceSensors* sensors) { sensors_ = sensors; }
    // The desktop review dialog, made on first use (the app gives it its texts).
    DesktopStoreReview& DesktopReview();
    void SetGoogleSignIn(SignInProvider* provider) { google_ = provider; }
    void SetSocial(SocialSdk* social) { social_ = social; }
    void SetAuth(Authentication* auth) { auth_ = auth; }
    void SetDocuments(DocumentStore* documents) { documents_ = documents; }
    void SetSecure(SecureStore* secure) { secure_ = secure; }
    void SetBackEnd(sdk::BackEnd* backEnd) { backEnd_ = backEnd; }
    // Before the first use of a desktop sign-in service.
    void SetCloudFolder(std::filesystem::path folder);
    // The desktop accounts, made on first use (the app sets their dialog up through them).
    LocalAccounts& DesktopAccounts();
    LocalDocumentStore& DesktopDocuments();
    // The desktop store, made on first use (the app sets its dialog up through it).
    LocalStore& DesktopStore();
    // Adding one twice is ignored; removing one that was never added does nothing.
    void AddAnalyticsSink(AnalyticsSink* sink);
    void RemoveAnalyticsSink(AnalyticsSink* sink);
    // The desktop log of analytics events in the data folder (on by default).
    void SetDesktopAnalyticsLog(bool on) { desktopAnalyticsOn_ = on; }
    // Returns once every event sent to the desktop analytics and attribution logs is in its file (they
    // append off the frame).
    void FlushAnalytics();

    void OnShutdown() override;
    // The desktop ad network's timers run on the frame's unscaled time.
    static constexpr int kFrameOrder = 450;
    void OnPhase(eng::FramePhase phase) override;

private:
    WallClock* clock_ = nullptr;
    DeviceLocale* locale_ = nullptr;
    AdNetwork* ads_ = nullptr;
    AppServices* appCheck_ = nullptr;
    sdk::Attribution* attribution_ = nullptr;
    Notifier* notifier_ = nullptr;
    RemoteConfig* remote_ = nullptr;
    InstalledApps* apps_ = nullptr;
    // The desktop ones that keep state (a device id, a waiting thread) live with the engine.
    std::unique_ptr<DesktopAttribution> desktopAttribution_;
    std::unique_ptr<DesktopNotifier> desktopNotifier_;
    std::unique_ptr<LocalAdNetwork> desktopAds_;
    sdk::Store* store_ = nullptr;
    StoreReview* review_ = nullptr;
    DeviceSensors* sensors_ = nullptr;
    std::unique_ptr<DesktopStoreReview> desktopReview_;
    std::unique_ptr<LocalStore> desktopStore_;
    std::vector<AnalyticsSink*> sinks_;
    std::unique_ptr<JsonLinesAnalyticsSink> desktopAnalytics_;
    bool desktopAnalyticsOn_ = true;
    SignInProvider* google_ = nullptr;
    SocialSdk* social_ = nullptr;
    Authentication* auth_ = nullptr;
    DocumentStore* documents_ = nullptr;
    SecureStore* secure_ = nullptr;
    sdk::BackEnd* backEnd_ = nullptr;
    std::filesystem::path cloudFolder_;
    std::unique_ptr<LocalAccounts> desktopAccounts_;
    std::unique_ptr<LocalAuth> desktopAuth_;
    std::unique_ptr<LocalSocial> desktopSocial_;
    std::unique_ptr<LocalDocumentStore> desktopDocuments_;
    std::unique_ptr<LocalSecureStore> desktopSecure_;
    std::unique_ptr<LocalBackEnd> desktopBackEnd_;
};

} // namespace sdk
