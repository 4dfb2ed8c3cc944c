/*
 * Runs start-up as one coroutine chain, from the opened scene to the first game mode. StartRoutine
 * sets up plugins, clock and UI roots, then awaits LoadGameData, which loads assets, tables and
 * the save and initialises the systems. Two conditions hold the chain on the way: loadingCnt,
 * raised once the loading screen is built, and isLastVersionCheck, set when the build passes the
 * version check. After the cover has had two frame ends to show, FinishStartUp marks loading
 * complete and opens the saved mode. The order matters: the save is read after the tables and
 * before the systems' Init.
 */
#include "game/root/GameRoot.h"
#ifdef PELLORIN_DEV_TOOLS
#include "game/devtools/CheatWindow.h"
#endif

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIService.h"
#include "engine/ui/UITweens.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/Config.h"
#include "game/framework/Materials.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/ABTestSystem.h"
#include "game/platform/rules/LocalNotification.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/SegmentContext.h"
#include "game/platform/rules/UserSegmentSystem.h"
#include "game/platform/rules/VostrandNative.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/platform/rules/VsRemoteProp.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/LoadingBasic.h"
#include "game/root/ProjectUtility.h"
#include "game/root/RootRunState.h"
#include "game/root/TimeSystem.h"
#include "game/root/TimerSystem.h"
#include "game/shop/rules/InAppPurchaseManager.h"

#include <charconv>
#include <locale>
#include <memory>
namespace {

// The six languages by the names the device reports.
constexpr std::pair<std::string_view, Config::Language> kLanguages[] = {
    {"en", Config::Language::en}, {"ko", Config::Language::ko}, {"es", Config::Language::es},
    {"ja", Config::Language::ja}, {"ru", Config::Language::ru}, {"vi", Config::Language::vi},
};

// Checks the number before the cast, since it comes from the save: -1, or a value at or past max,
// gives en and a warning instead of an enum value with no language behind it.
Config::Language SavedLanguage(int value) {
    if (value < 0 || value >= static_cast<int>(Config::Language::max)) {
        eng::Log::Warning("[GameRoot] the saved language " + std::to_string(value) + " is not one of ours; en is used");
        return Config::Language::en;
    }
    return static_cast<Config::Language>(value);
}

} // namespace

// ---- start-up ----

eng::Routine GameRoot::StartRoutine() {
    Trace("start routine");
    if (eng::UIService* ui = eng::UIService::Current()) {
        const eng::Vector2Int screen = ui->ScreenSize();
        OriginScreenWidth = screen.x;
        OriginScreenHeight = screen.y;
    }
    if (DebugObj) {
        DebugObj->SetActive(false);
    }
    UISystem().cacheMode = false;
    LocalNotification::AllClearNotification();
    // Numbers and dates are written and read the same way whatever the device's language.
    std::locale::global(std::locale::classic());
    // The desktop never dims the window by itself, so keeping the screen awake needs nothing here.
    eng::Input::SetMultiTouchEnabled(true);
    PluginSystem().Init();
    Trace("PluginSystem.Init");
    if (::InAppPurchaseManager* store = GetComponent<::InAppPurchaseManager>()) {
        inAppPurchaseManager_ = store;
        store->Init();
        Trace("InAppPurchaseManager.Init");
    }

    Trace("TimeSystem.FetchReferenceTime");
    // Waits and routines are named locals, never temporaries of the co_await expression: GCC 12 destroys such
    // temporaries twice.
    eng::Routine referenceClock = ::TimeSystem::FetchReferenceTime();
    co_await referenceClock;
    Trace("TimeSystem ready: " + ::TimeSystem::GetCurTime().ToString("yyyy-MM-dd HH:mm:ss"));

    UISystem().SetMainUI(MainUITrans.Get());
    UISystem().SetHudUI(HUDUITrans.Get());
    UISystem().SetWorldCanvas(WorldCanvas.Get());
    UISystem().LockScreen = UILock;
    if (!MainUITrans || !HUDUITrans || !WorldCanvas) {
        eng::Log::Error("[GameRoot] the template 'GameRoot' lacks a UI root; screens will have nowhere to go");
    }
    Trace("UISystem roots");

    eng::Routine gameData = LoadGameData();
    co_await gameData;
    // The desktop has no deep-link event and is never launched with a link, so there is nothing to
    // subscribe OnDeepLinkActivated to.
}

eng::Routine GameRoot::LoadGameData() {
    eng::Routine materials = Materials::Create();
    co_await materials;
    Trace("Materials");
    eng::Routine sounds = SoundPlayer::Create();
    co_await sounds;
    Trace("SoundPlayer");
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->Root = transform();
    }
    eng::Routine config = Config::Create();
    co_await config;
    Trace("Config");
    AtlasManager::Instance()->Init();
    Trace("AtlasManager.Init");
    // ForceUpdateByAppVersion looks up its limits in these tables, so they are loaded before the
    // version check; the systems read their settings from them in Init.
    eng::Routine tables = Tables::Create();
    co_await tables;
    Trace("Tables");
    eng::Routine remote = VsRemoteProp::FetchRemote();
    co_await remote;
    Trace("VsRemoteProp.FetchRemote");

    UserData().Load();
    // Stopping here leaves InitSystem and FinishStartUp unrun. OnApplicationQuit checks
    // UnreadableSave as well and then skips SaveBeforeQuit.
    if (!UserData().UnreadableSave().empty()) {
        // Going on would save a fresh game over a file that may hold the player's progress.
        Trace("UserDataSystem.Load: the save can't be opened; start-up stops");
        AlertAboutSave("The saved game can't be opened", UserData().UnreadableSave());
        co_return;
    }
    Trace("UserDataSystem.Load: " + std::string(SaveStore::Describe(UserData().LastLoadSource())));
    // The desktop loop already runs at 60 frames a second.
    AtlasManager::Instance()->LoadAllAtlas();
    // The HasInstance test lets the wait end if the manager goes away, instead of asking a missing
    // object about its progress.
    auto atlases =
        eng::WaitUntil([] { return !AtlasManager::HasInstance() || AtlasManager::Instance()->IsLoadComplete(); });
    co_await atlases;
    Trace("AtlasManager.LoadAllAtlas");

    // Counted after Load, so that loading can't replace the raised number, and before the version
    // check, so a launch held there counts too.
    UserData().AddRecordCount(Config::RecordCountKeys::GameSessionCount, 1);
    // Reset before the request, not after: a load that calls back at once would have its count
    // wiped, and the wait for 1 would never end.
    loadingCnt = 0;
    InitUILoading();
    auto loadingUp = eng::WaitUntil(eng::BindToLife(*this, [this] { return loadingCnt == 1; }));
    co_await loadingUp;
    Trace("Loading");

    PluginSystem().LoginProp.InitPlatformLogin();
    Trace("InitPlatformLogin");
    // A build that is too old leaves the flag false, and the coroutine stays at the wait below
    // without reaching InitSystem.
    InitLastVersionCheck();
    auto versionPassed = eng::WaitUntil(eng::BindToLife(*this, [this] { return isLastVersionCheck; }));
    co_await versionPassed;
    Trace("version check");

    if (CheatWindow) {
        eng::Object::Destroy(CheatWindow.Get());
        CheatWindow = nullptr;
    }
    Trace("CheatWindow removed");
#ifdef PELLORIN_DEV_TOOLS
    // A developer build brings its own panel back, hidden, on a canvas above every screen.
    ::CheatWindow::Install(*this);
#endif
    InitSystem();
    TimerSystem().CheckFirstDay();
    Trace("TimerSystem.CheckFirstDay");
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->BgmSwitch(UserData().Bgm);
        sound->soundon = UserData().Effect;
    }
    Trace("SoundPlayer options");

    std::vector<VsParameter> launch = VsAnalyticsProp::GetBaseParam();
    launch.insert(launch.end(), ABTestSystem().ABTestParameters.begin(), ABTestSystem().ABTestParameters.end());
    AddCountParam(launch);
    VsAnalyticsProp::AllEvent(IngameEventType::None, "launch", launch);
    Trace("launch");

    if (::Loading* loading = loading_.Get()) {
        loading->Show(true);
    }
    Trace("Loading.Show");
    // Two frame ends, so the cover has been drawn before the first scene starts loading.
    WaitEndFrameCallback(
        eng::BindToLife(*this, [this] { WaitEndFrameCallback(eng::BindToLife(*this, [this] { FinishStartUp(); })); }));
}

// Marks loading complete before the first mode opens, not after it. The notifications and the
// next-day timer are left to the callback given to ChangeGameType, which is bound to the root's
// life because it captures this.
void GameRoot::FinishStartUp() {
    if (RootRunState* state = RootRunState::Current()) {
        state->loadComplete = true;
    }
    Trace("LoadComplete");
    ChangeGameType(UserData().LastMode, false,
                   eng::BindToLife(*this,
                                   [this] {
                                       GameNotification().Create();
                                       Trace("GameNotificationSystem.Create");
                                       TimerSystem().StartNextDay();
                                       Trace("TimerSystem.StartNextDay");
                                   }),
                   false);
}

// Only asks for the loading screen; LoadGameData waits for the callback to raise loadingCnt. With
// no MainUITrans the request goes out with a null parent rather than not at all.
void GameRoot::InitUILoading() {
    const std::string path = ::UISystem::GetUIPath<LoadingBasic>();
    if (path.empty()) {
        return;
    }
    if (!MainUITrans) {
        eng::Log::Error("[GameRoot] no MainUITrans for the loading screen; it goes to the top of the scene");
    }
    eng::Engine::Get().Service<eng::AssetService>().InstantiateAsync(
        path, MainUITrans.Get(), eng::BindToLife(*this, [this, path](eng::GameObject* object) {
            LoadingBasic* loading = object != nullptr ? object->GetComponent<LoadingBasic>() : nullptr;
            if (loading == nullptr) {
                // Start-up waits for the loading screen, so it stops here; say why.
                eng::Log::Error("[GameRoot] the loading screen '" + path + "' could not be built; start-up waits");
                return;
            }
            // loading_ is set before the count goes up, so code that sees loadingCnt at 1 can use
            // it.
            loading_ = loading;
            ++loadingCnt;
        }));
}

// Takes the number after the last dot: "1.0.100" gives 100, and "7" without a dot gives 7. build
// is written only on success, so a caller's value survives a false.
bool GameRoot::ParseBuildNumber(std::string_view version, int& build) {
    const size_t dot = version.rfind('.');
    const std::string_view last = dot == std::string_view::npos ? version : version.substr(dot + 1);
    if (last.empty()) {
        return false;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(last.data(), last.data() + last.size(), value);
    // Rejects what from_chars alone would let through: in "1.0.5b" it stops at the b with 5 read,
    // and "1.0.-3" parses as -3. A number too large for int comes back as an error in ec.
    if (ec != std::errc() || end != last.data() + last.size() || value < 0) {
        return false;
    }
    build = value;
    return true;
}

// True means the build is too old to go on; ishard tells which limit stopped it. With a required
// build of 90 and a recommended one of 110, build 80 returns true with ishard set, 100 returns
// true with it clear, and 110 returns false. A version that can't be parsed holds nobody back, and
// a missing row drops its limit. The pref is only set here; the caller saves it.
bool GameRoot::ForceUpdateByAppVersion(bool& ishard) {
    ishard = false;
    int build = 0;
    if (!ParseBuildNumber(eng::DeviceInfo::AppVersion(), build)) {
        return false;
    }
    const Tables* tables = Tables::Instance();
    const Table<DefineData>* define = tables != nullptr ? tables->GetTable<DefineData>() : nullptr;
    const DefineData* hard = define != nullptr ? define->GetData("hard_version_aos") : nullptr;
    const DefineData* soft = define != nullptr ? define->GetData("version_aos") : nullptr;
    if (hard != nullptr && build < hard->_value) {
        eng::Prefs::SetInt(kLastVersionPref, build);
        ishard = true;
        return true;
    }
    if (soft == nullptr || build >= soft->_value) {
        return false;
    }
    eng::Prefs::SetInt(kLastVersionPref, build);
    return true;
}

// Sets isLastVersionCheck, which ends the wait in LoadGameData, unless the build is held. The
// comparison runs only when the version key is already stored: without it, the build is recorded
// and start-up goes on.
void GameRoot::InitLastVersionCheck() {
    if (eng::Prefs::HasKey(kLastVersionPref)) {
        bool ishard = false;
        if (ForceUpdateByAppVersion(ishard)) {
            eng::Prefs::Save();
            // Logged once per root, however often the check is repeated.
            if (!versionHoldReported_) {
                versionHoldReported_ = true;
                eng::Log::Warning("[GameRoot] start-up stops: version " + eng::DeviceInfo::AppVersion() +
                                  " is older than the " + (ishard ? "required" : "recommended") + " build (Define \"" +
                                  (ishard ? "hard_version_aos" : "version_aos") +
                                  "\"); install the latest version to play");
            }
            return;
        }
    } else if (int build = 0; ParseBuildNumber(eng::DeviceInfo::AppVersion(), build)) {
        eng::Prefs::SetInt(kLastVersionPref, build);
        eng::Prefs::Save();
    }
    isLastVersionCheck = true;
}

void GameRoot::InitSystem() {
    Trace("InitSystem");
    UserDataSystem& data = UserData();
    const int initCount = data.GetRecordCount(Config::RecordCountKeys::Init);
    // A new player is on stage 1 with an Init count of 0. The count is raised at once, so a player
    // still on stage 1 at the next launch has 1 and takes the other branch, which keeps the saved
    // language and first login time.
    if (data.Curstageidx == 1 && initCount == 0) {
        data.AddRecordCount(Config::RecordCountKeys::Init, 1);
        SetNativeLanguage();
        PluginSystem().InitAdx([] { VsAnalyticsProp::AllEvent(IngameEventType::None, "install", {}); });
        SetFirstGameData();
        data.Curstageidx = 1;
        Trace("first install");
    } else {
        PluginSystem().InitAdx();
        if (Config* config = Config::Instance()) {
            config->UpdateFallbackOrder(SavedLanguage(data.Language));
        }
    }
    ProjectUtility::Init();
    InitGameSystem();
    UserSegmentSystem().Init(std::make_unique<::SegmentContext>());
    UserSegmentSystem().UserDataLoadDone();
    Trace("UserSegmentSystem.Init");
}

// Matches the device's code exactly: "ko" picks ko, while "fr" or "ko-KR" matches no entry and
// leaves en. The choice is stored as a number, which SavedLanguage turns back on later launches;
// the texts are refreshed last, once the fallback order has changed.
void GameRoot::SetNativeLanguage() {
    const std::string code = VostrandNative::getLocaleCode();
    Config::Language language = Config::Language::en;
    for (const auto& [name, value] : kLanguages) {
        if (code == name) {
            language = value;
        }
    }
    UserData().Language = static_cast<int>(language);
    if (Config* config = Config::Instance()) {
        config->UpdateFallbackOrder(language);
    }
    UISystem().RefreshLocalizeText();
}

// Both dates take one reading of the clock, so a new player's first and last login are equal.
// CurMode may be null; the first login is stamped all the same.
void GameRoot::SetFirstGameData() {
    const eng::DateTime now = ::TimeSystem::GetCurTime();
    if (UserData().CurMode != nullptr) {
        UserData().CurMode->LastLoginTime = now;
    }
    UserData().FirstLoginTime = now;
    TimerSystem().InitLastGameTime();
}

void GameRoot::InitGameType() {
    CurGameType = GameType::None;
    UserData().InitDataState();
}

// Replaces the cover that LoadGameData shows and HandleBackKey checks. Null is allowed: both test
// for it first.
void GameRoot::SetLoading(::Loading* loading) {
    loading_ = loading;
}
