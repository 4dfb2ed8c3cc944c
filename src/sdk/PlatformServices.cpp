/*
 * Hands the game its platform services, choosing one at each call: the service installed on the
 * running engine, else a desktop one, else a process-wide object when no engine runs. The static
 * getters start at Current, which finds the engine's instance, and then read its installed
 * pointers. Desktop services that belong to the engine are held by owning pointers, and nearly all
 * of them are built when first asked for. The desktop sign-in services share one accounts object
 * and find their files through CloudFolder. OnPhase drives the ad network each frame, and
 * OnShutdown lets go of installed services before the last flush.
 */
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
#include "sdk/LocalBackEnd.h"
#include "sdk/LocalCloud.h"
#include "sdk/LocalSignIn.h"
#include "sdk/LocalStore.h"
#include "sdk/Notifier.h"
#include "sdk/RemoteConfig.h"
#include "sdk/StoreReview.h"
#include "sdk/WallClock.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cstdlib>

namespace sdk {

namespace {

// A function-local static is built at the first call and then stays for the whole process. One
// clock therefore serves every engine run and also code that runs before or after an engine. The
// locale, app check, remote values, installed apps and sensors below work the same way, so
// whatever they hold carries over from one engine to the next.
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
    // The callbacks are dropped, so the fetch and purchase calls below end without any event. Code
    // that waits for one must look at the answer of Connect first.
    void SetEvents(StoreEvents) override {}
    StorePlatform Platform() const override { return StorePlatform::Other; }
    // The refusal comes before Connect returns, so the caller must have its own state ready before
    // the call. An empty function is accepted and simply gets no answer.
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

// The analytics log is made here and not on first use, because AnalyticsSinks and FlushAnalytics
// use desktopAnalytics_ without a null check. It exists even when the log is switched off.
PlatformServices::PlatformServices() : desktopAnalytics_(std::make_unique<JsonLinesAnalyticsSink>()) {}

// Defined here because the header only forward-declares the desktop classes, and unique_ptr needs
// their full definitions to delete them.
PlatformServices::~PlatformServices() = default;

// Looks the engine up afresh on each call, so the getters follow whichever engine is running. A
// reference taken from a getter does not: it keeps pointing at the old service after a setter
// installs another or the engine ends.
PlatformServices* PlatformServices::Current() {
    eng::Engine* engine = eng::Engine::Current();
    return engine != nullptr ? &engine->Service<PlatformServices>() : nullptr;
}

// Both conditions must hold for the installed clock to be used. With no engine, or with an engine
// whose clock_ is null, the same process-wide desktop clock answers.
WallClock& PlatformServices::Clock() {
    PlatformServices* services = Current();
    return services != nullptr && services->clock_ != nullptr ? *services->clock_ : DesktopClock();
}

DeviceLocale& PlatformServices::Locale() {
    PlatformServices* services = Current();
    return services != nullptr && services->locale_ != nullptr ? *services->locale_ : DesktopLocale();
}

// The desktop network belongs to the engine and is built with its settings on the first call that
// finds nothing installed. Installing another network later leaves the desktop one in place, and
// it is returned again once ads_ is null.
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

// Acting on one phase alone keeps the network from being given the same frame's time once per
// phase. The pointers are read directly and not through Ads, so a frame never builds a network
// nobody asked for. While a network is installed, the desktop one gets no ticks and its time
// stands still.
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

// The no-engine object is separate from the one an engine owns, so state gathered in one does not
// show up in the other. FlushAnalytics reaches only the engine's object.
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

// Same choice as for attribution: the engine's own notifier ends with the engine, while the static
// one lasts as long as the process.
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
    // Goes through DesktopStore so that the game gets the very object the app has set up.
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

// Both the app's setup and Review come through here, so texts given to this object are the ones
// the game's review flow uses. Calling it builds the dialog even while another review service is
// installed.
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

// The options and the folder are taken once, when the store is built. Changes to the environment
// after the first call have no effect on this engine's store.
LocalStore& PlatformServices::DesktopStore() {
    if (!desktopStore_) {
        desktopStore_ =
            std::make_unique<LocalStore>(LocalStore::OptionsFromEnvironment(eng::DataFolder::Path() / "LocalStore"));
    }
    return *desktopStore_;
}

namespace {

// Without an engine nobody is signed in and nothing reaches a cloud.
class NoSignIn final : public SignInProvider,
                       public SocialSdk,
                       public Authentication,
                       public DocumentStore,
                       public SecureStore,
                       public BackEnd {
public:
    // Answers before returning, with a default-built ProviderAnswer. The function passed in must
    // be callable here and in the other methods that report through done.
    void SignIn(bool, std::function<void(ProviderAnswer)> done) override { done(ProviderAnswer{}); }
    void SignOut() override {}
    bool IsInitialized() const override { return false; }
    // Neither callback is called, so start-up code must not block waiting for one. IsInitialized
    // stays false as well.
    void Init(std::function<void()>, std::function<void(bool)>) override {}
    void ActivateApp() override {}
    void LogIn(const std::vector<std::string>&, std::function<void(ProviderAnswer)> done) override {
        done(ProviderAnswer{});
    }
    void SignInWithCredential(const std::string&, const std::string&,
                              std::function<void(AuthOutcome, std::optional<AuthUser>)> done) override {
        done(AuthOutcome::Faulted, std::nullopt);
    }
    std::optional<AuthUser> CurrentUser() override { return std::nullopt; }
    void SetPersistence(bool) override {}
    void Set(const std::string&, const std::string&, CloudDocument, std::function<void(DocumentStatus)> done) override {
        done(DocumentStatus::Unavailable);
    }
    void Get(const std::string&, const std::string&,
             std::function<void(DocumentStatus, std::optional<CloudDocument>)> done) override {
        done(DocumentStatus::Unavailable, std::nullopt);
    }
    std::optional<std::string> Get(const std::string&) override { return std::nullopt; }
    // False tells the caller that the value was not kept, which agrees with the single-key Get
    // finding nothing.
    bool Set(const std::string&, const std::string&) override { return false; }
    void Delete(const std::string&) override {}
    void Initialize(std::function<void(BackEndResult)> done) override {
        BackEndResult r;
        r.statusCode = "503";
        done(r);
    }
    void Poll() override {}
    // The work handed over is dropped and not queued, so nothing runs later from Poll.
    void Deliver(std::function<void()>) override {}
    BackEndResult CustomLogin(const std::string&, const std::string&) override { return Down(); }
    BackEndResult CustomSignUp(const std::string&, const std::string&) override { return Down(); }
    BackEndResult FederationLogin(const std::string&, int) override { return Down(); }
    BackEndResult UpdateNickname(const std::string&) override { return Down(); }
    bool HasAccessToken() const override { return false; }
    BackEndResult IsAccessTokenAlive() override { return Down(); }
    BackEndResult TokenLogin() override { return Down(); }
    BackEndResult RefreshToken() override { return Down(); }
    BackEndResult PostList(int) override { return Down(); }
    BackEndResult ReceivePost(int, const std::string&) override { return Down(); }

private:
    // Gives the calls that return a result directly the same status code that Initialize passes to
    // its callback, so callers can treat both kinds of failure alike.
    static BackEndResult Down() {
        BackEndResult r;
        r.statusCode = "503";
        return r;
    }
};

// One object can answer for six interfaces because it keeps no state. Each getter below returns it
// as the interface it promises.
NoSignIn& Nobody() {
    static NoSignIn none;
    return none;
}

} // namespace

// The environment is read at every call and wins over SetCloudFolder; a variable that is set but
// empty counts as unset. The last choice lies beside the data folder, so data folders with the
// same parent share one cloud: /saves/one and /saves/two both give /saves/pellorin-cloud.
std::filesystem::path PlatformServices::CloudFolder() {
    if (const char* env = std::getenv("PELLORIN_CLOUD_DIR"); env != nullptr && *env != '\0') {
        return env;
    }
    PlatformServices* services = Current();
    if (services != nullptr && !services->cloudFolder_.empty()) {
        return services->cloudFolder_;
    }
    return eng::DataFolder::Path().parent_path() / "pellorin-cloud";
}

// Accounts already built are given the result of CloudFolder and not the argument, so the
// environment variable still wins. LocalAuth, the document store and the back end get their folder
// only when they are built, which is why this call belongs before their first use.
void PlatformServices::SetCloudFolder(std::filesystem::path folder) {
    cloudFolder_ = std::move(folder);
    if (desktopAccounts_) {
        desktopAccounts_->SetCloudFolder(CloudFolder());
    }
}

// Google sign-in, social login, authentication and the back end all build on this one object, so
// they work with the same accounts.
LocalAccounts& PlatformServices::DesktopAccounts() {
    if (!desktopAccounts_) {
        desktopAccounts_ = std::make_unique<LocalAccounts>(CloudFolder(), eng::DataFolder::Path());
    }
    return *desktopAccounts_;
}

// Builds authentication first, because the document store checks tokens through it. The lambda
// holds a plain pointer to LocalAuth. That pointer stays good because desktopAuth_ is never
// replaced once made and is declared before desktopDocuments_, so it is destroyed after it.
LocalDocumentStore& PlatformServices::DesktopDocuments() {
    if (!desktopAuth_) {
        desktopAuth_ = std::make_unique<LocalAuth>(CloudFolder(), eng::DataFolder::Path(), DesktopAccounts());
    }
    if (!desktopDocuments_) {
        LocalAuth* auth = desktopAuth_.get();
        desktopDocuments_ = std::make_unique<LocalDocumentStore>(
            CloudFolder(), [auth](const std::string& token) { return auth->VerifyAuthToken(token); });
    }
    return *desktopDocuments_;
}

SignInProvider& PlatformServices::GoogleSignIn() {
    PlatformServices* s = Current();
    if (s == nullptr) {
        return Nobody();
    }
    return s->google_ != nullptr ? *s->google_ : static_cast<SignInProvider&>(s->DesktopAccounts());
}

SocialSdk& PlatformServices::Social() {
    PlatformServices* s = Current();
    if (s == nullptr) {
        return Nobody();
    }
    if (s->social_ != nullptr) {
        return *s->social_;
    }
    if (!s->desktopSocial_) {
        s->desktopSocial_ = std::make_unique<LocalSocial>(s->DesktopAccounts());
    }
    return *s->desktopSocial_;
}

Authentication& PlatformServices::Auth() {
    PlatformServices* s = Current();
    if (s == nullptr) {
        return Nobody();
    }
    if (s->auth_ != nullptr) {
        return *s->auth_;
    }
    // Called for its side effect: it makes sure desktopAuth_ exists before the next line
    // dereferences it. Asking for authentication therefore builds the document store too.
    s->DesktopDocuments();
    return *s->desktopAuth_;
}

DocumentStore& PlatformServices::Documents() {
    PlatformServices* s = Current();
    if (s == nullptr) {
        return Nobody();
    }
    return s->documents_ != nullptr ? *s->documents_ : static_cast<DocumentStore&>(s->DesktopDocuments());
}

// Built from the data folder alone, so secrets stay with one data folder and are not shared
// through the cloud folder.
SecureStore& PlatformServices::Secure() {
    PlatformServices* s = Current();
    if (s == nullptr) {
        return Nobody();
    }
    if (s->secure_ != nullptr) {
        return *s->secure_;
    }
    if (!s->desktopSecure_) {
        s->desktopSecure_ = std::make_unique<LocalSecureStore>(eng::DataFolder::Path());
    }
    return *s->desktopSecure_;
}

// Tokens are checked by the accounts here, not by LocalAuth as for documents. The lambda keeps a
// plain pointer to the accounts, so desktopAccounts_ has to stay declared before desktopBackEnd_
// to outlive it.
BackEnd& PlatformServices::BackEnd() {
    PlatformServices* s = Current();
    if (s == nullptr) {
        return Nobody();
    }
    if (s->backEnd_ != nullptr) {
        return *s->backEnd_;
    }
    if (!s->desktopBackEnd_) {
        LocalAccounts* accounts = &s->DesktopAccounts();
        s->desktopBackEnd_ = std::make_unique<LocalBackEnd>(
            CloudFolder(), eng::DataFolder::Path(),
            [accounts](const std::string& token) { return accounts->VerifyToken(token); });
    }
    return *s->desktopBackEnd_;
}

// Builds a new list on each call, so adding or removing a sink does not disturb a caller that is
// walking an earlier list. With the log on and sinks A and B added, the result is log, A, B; with
// it off, A, B. The pointers are not owned by the caller.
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

// Refusing null and repeats means that callers of AnalyticsSinks can use each pointer unchecked
// and no sink gets an event twice.
void PlatformServices::AddAnalyticsSink(AnalyticsSink* sink) {
    if (sink != nullptr && std::find(sinks_.begin(), sinks_.end(), sink) == sinks_.end()) {
        sinks_.push_back(sink);
    }
}

void PlatformServices::RemoveAnalyticsSink(AnalyticsSink* sink) {
    sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
}

// Attribution is checked for null because it exists only once the game has asked for it. Installed
// sinks are not flushed here.
void PlatformServices::FlushAnalytics() {
    desktopAnalytics_->Flush();
    if (desktopAttribution_ != nullptr) {
        desktopAttribution_->Flush();
    }
}

// The installed objects are only forgotten, not deleted, since their owners keep them. A getter
// called after this falls back to a desktop service. The document store goes while desktopAuth_
// still lives, because its token check points there. The flush comes last so that it also covers
// anything logged while the two services were being torn down.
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
    google_ = nullptr;
    social_ = nullptr;
    auth_ = nullptr;
    documents_ = nullptr;
    secure_ = nullptr;
    backEnd_ = nullptr;
    sinks_.clear();
    // The document worker finishes what it was given; answers after this go nowhere in the game.
    desktopDocuments_.reset();
    // Its units belong to the game, which is gone by now; its worker stops here.
    desktopAds_.reset();
    // Everything the game sent is in the files before the engine is gone.
    FlushAnalytics();
}

} // namespace sdk
