#include "game/root/GameRoot.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/AlertService.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIService.h"
#include "engine/ui/UITweens.h"
#include "game/ads/AdsSystem.h"
#include "game/battle/BattleSystem.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/Config.h"
#include "game/framework/Materials.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/managers/ManagerSystem.h"
#include "game/merge/MergeSystem.h"
#include "game/platform/ABTestSystem.h"
#include "game/platform/LocalNotification.h"
#include "game/platform/PluginSystem.h"
#include "game/platform/UserSegmentSystem.h"
#include "game/platform/VostrandNative.h"
#include "game/platform/VsAnalyticsProp.h"
#include "game/platform/VsRemoteProp.h"
#include "game/root/HudSystem.h"
#include "game/root/LoadingBasic.h"
#include "game/root/MainThreadDispatcher.h"
#include "game/root/ProjectUtility.h"
#include "game/root/SceneSystem.h"
#include "game/root/TimeSystem.h"
#include "game/root/TimerSystem.h"
#include "game/seasonal/InGameSeasonal.h"
#include "game/seasonal/SeasonalMissionSystem.h"
#include "game/seasonal/SeasonalSystem.h"
#include "game/shop/InAppPurchaseManager.h"
#include "game/shop/PiggyBankSystem.h"
#include "game/shop/ShopPackageSystem.h"
#include "game/shop/ShopSystem.h"
#include "game/sniper/SniperPassSystem.h"
#include "game/sniper/SniperSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui_common/ClickEffect.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/GameNotificationSystem.h"
#include "game/world/CharacterSystem.h"
#include "game/world/FacilitySystem.h"
#include "game/world/FollowerCampSystem.h"
#include "game/world/InGameSystem.h"
#include "game/world_ui/ContentsOpenSystem.h"
#include "game/world_ui/MissionSystem.h"
#include "game/world_ui/OfflineSystem.h"
#include "game/world_ui/TaskMissionSystem.h"

#include <charconv>
#include <locale>

namespace {

// What the phone engine keeps in static fields lives per engine here, so every run (and every test)
// starts clean.
class RootRunState final : public eng::EngineService {
public:
    eng::Ref<GameRoot> slot;
    bool initTry = false;
    bool loadComplete = false;
    std::vector<std::string> trace;
};

// Start-up adds about forty lines and every game-type switch one more; a long session must not grow it
// without bound.
constexpr size_t kMaxTraceLines = 1000;
constexpr const char* kTemplateAddress = "GameRoot";
constexpr float kOneSecond = 1.f;
constexpr float kHeartBeatSeconds = 10.f;
constexpr float kClickEffectSeconds = 1.5f;

RootRunState* State() {
    eng::Engine* engine = eng::Engine::Current();
    return engine != nullptr ? &engine->Service<RootRunState>() : nullptr;
}

const char* GameTypeName(GameType type) {
    switch (type) {
    case GameType::Main:
        return "Main";
    case GameType::Sniper:
        return "Sniper";
    case GameType::Seasonal:
        return "Seasonal";
    case GameType::None:
        return "None";
    }
    return "?";
}

// The six languages by the names the device reports.
constexpr std::pair<std::string_view, Config::Language> kLanguages[] = {
    {"en", Config::Language::en}, {"ko", Config::Language::ko}, {"es", Config::Language::es},
    {"ja", Config::Language::ja}, {"ru", Config::Language::ru}, {"vi", Config::Language::vi},
};

Config::Language SavedLanguage(int value) {
    if (value < 0 || value >= static_cast<int>(Config::Language::max)) {
        eng::Log::Warning("[GameRoot] the saved language " + std::to_string(value) + " is not one of ours; en is used");
        return Config::Language::en;
    }
    return static_cast<Config::Language>(value);
}

} // namespace

// ---- construction ----

GameRoot::GameRoot() {
    CreateSystems();
}

GameRoot::GameRoot(const GameRoot& other)
    : eng::Behaviour(other), MainUITrans(other.MainUITrans), HUDUITrans(other.HUDUITrans), MainCanvas(other.MainCanvas),
      WorldCanvas(other.WorldCanvas), CheatWindow(other.CheatWindow), DebugObj(other.DebugObj),
      MainThreadDispatcher(other.MainThreadDispatcher), BasicDim(other.BasicDim), UILock(other.UILock),
      IsIOS_IAP_Review(other.IsIOS_IAP_Review) {
    CreateSystems();
}

GameRoot::~GameRoot() = default;

void GameRoot::CreateSystems() {
    uiSystem_ = std::make_unique<::UISystem>();
    userData_ = std::make_unique<::UserDataSystem>();
    inGameSystem_ = std::make_unique<::InGameSystem>();
    effectSystem_ = std::make_unique<::EffectSystem>();
    timeSystem_ = std::make_unique<::TimeSystem>();
    timerSystem_ = std::make_unique<::TimerSystem>();
    gameNotification_ = std::make_unique<::GameNotificationSystem>();
    pluginSystem_ = std::make_unique<::PluginSystem>();
    tutorialSystem_ = std::make_unique<::TutorialSystem>();
    sceneSystem_ = std::make_unique<::SceneSystem>();
    shopSystem_ = std::make_unique<::ShopSystem>();
    shopPackageSystem_ = std::make_unique<::ShopPackageSystem>();
    adsSystem_ = std::make_unique<::AdsSystem>();
    hudSystem_ = std::make_unique<::HudSystem>();
    contentsOpenSystem_ = std::make_unique<::ContentsOpenSystem>();
    offlineSystem_ = std::make_unique<::OfflineSystem>();
    piggyBankSystem_ = std::make_unique<::PiggyBankSystem>();
    abTestSystem_ = std::make_unique<::ABTestSystem>();
    userSegmentSystem_ = std::make_unique<::UserSegmentSystem>();
    facilitySystem_ = std::make_unique<::FacilitySystem>();
    missionSystem_ = std::make_unique<::MissionSystem>();
    characterSystem_ = std::make_unique<::CharacterSystem>();
    followerCampSystem_ = std::make_unique<::FollowerCampSystem>();
    mergeSystem_ = std::make_unique<::MergeSystem>();
    taskMissionSystem_ = std::make_unique<::TaskMissionSystem>();
    managerSystem_ = std::make_unique<::ManagerSystem>();
    battleSystem_ = std::make_unique<::BattleSystem>();
    sniperSystem_ = std::make_unique<::SniperSystem>();
    sniperPassSystem_ = std::make_unique<::SniperPassSystem>();
    seasonalSystem_ = std::make_unique<::SeasonalSystem>();
    seasonalMissionSystem_ = std::make_unique<::SeasonalMissionSystem>();
    CurGameType = GameType::None;
}

void GameRoot::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("MainUITrans", MainUITrans);
    f.Field("HUDUITrans", HUDUITrans);
    f.Field("MainCanvas", MainCanvas);
    f.Field("WorldCanvas", WorldCanvas);
    f.Field("CheatWindow", CheatWindow);
    f.Field("DebugObj", DebugObj);
    f.Field("MainThreadDispatcher", MainThreadDispatcher);
    f.Field("BasicDim", BasicDim);
    f.Field("UILock", UILock);
    f.Field("IsIOS_IAP_Review", IsIOS_IAP_Review);
}

// ---- the root of the running engine ----

GameRoot* GameRoot::Instance() {
    RootRunState* state = State();
    if (state == nullptr) {
        return nullptr;
    }
    if (GameRoot* live = state->slot.Get()) {
        return live;
    }
    if (eng::GameObject* found = eng::GameObject::Find(kTemplateAddress)) {
        if (GameRoot* root = found->GetComponent<GameRoot>()) {
            state->slot = root;
            return root;
        }
    }
    return nullptr;
}

bool GameRoot::IsInit() {
    if (Instance() == nullptr && !InitTry()) {
        Load();
    }
    return Instance() != nullptr;
}

bool GameRoot::InitTry() {
    RootRunState* state = State();
    return state != nullptr && state->initTry;
}

bool GameRoot::LoadComplete() {
    RootRunState* state = State();
    return state != nullptr && state->loadComplete;
}

const std::vector<std::string>& GameRoot::BootTrace() {
    static const std::vector<std::string> none;
    RootRunState* state = State();
    return state != nullptr ? state->trace : none;
}

void GameRoot::Trace(std::string step) {
    eng::Log::Info("[GameRoot] " + step);
    if (RootRunState* state = State(); state != nullptr && state->trace.size() < kMaxTraceLines) {
        state->trace.push_back(std::move(step));
    }
}

void GameRoot::Load() {
    RootRunState* state = State();
    if (state == nullptr) {
        eng::Log::Error("[GameRoot] no engine to start the game in");
        return;
    }
    if (state->initTry) {
        return;
    }
    state->initTry = true;
    Trace("GameRoot.Load");
    eng::Engine::Get().Service<eng::AssetService>().InstantiateAsync(
        kTemplateAddress, nullptr, [](eng::GameObject* object) {
            GameRoot* root = object != nullptr ? object->GetComponent<GameRoot>() : nullptr;
            if (root == nullptr) {
                eng::Log::Error(std::string("[GameRoot] the template '") + kTemplateAddress +
                                "' gave no game root; the game can't start");
                return;
            }
            root->createdByLoad_ = true;
            if (RootRunState* s = State()) {
                s->slot = root;
            }
            object->SetName(kTemplateAddress);
            Trace("root instance");
        });
}

eng::RectTransform* GameRoot::GetMainCanvasTR() const {
    return MainCanvas ? MainCanvas->rectTransform() : nullptr;
}

// ---- life cycle ----

void GameRoot::Awake() {
    // The root outlives every scene switch.
    eng::GameObject* top = gameObject();
    while (top->Parent() != nullptr) {
        top = top->Parent();
    }
    eng::GameObject::DontDestroyOnLoad(top);
}

void GameRoot::Start() {
    if (createdByLoad_) {
        StartCoroutine(StartRoutine());
        return;
    }
    if (!MainUITrans && !MainCanvas) {
        // No UI roots: a container of the systems for tools and tests; there is nothing to start a game on.
        return;
    }
    // A root placed in a scene: the addressed template takes over.
    Load();
    eng::Object::Destroy(gameObject());
}

void GameRoot::OnDestroy() {
    if (RootRunState* state = State(); state != nullptr && state->slot.Get() == this) {
        state->slot = nullptr;
    }
}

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
    uiSystem_->cacheMode = false;
    LocalNotification::AllClearNotification();
    // Numbers and dates are written and read the same way whatever the device's language.
    std::locale::global(std::locale::classic());
    // The desktop never dims the window by itself, so keeping the screen awake needs nothing here.
    eng::Input::SetMultiTouchEnabled(true);
    pluginSystem_->Init();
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

    uiSystem_->SetMainUI(MainUITrans.Get());
    uiSystem_->SetHudUI(HUDUITrans.Get());
    uiSystem_->SetWorldCanvas(WorldCanvas.Get());
    uiSystem_->LockScreen = UILock;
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
    eng::Routine tables = Tables::Create();
    co_await tables;
    Trace("Tables");
    eng::Routine remote = VsRemoteProp::FetchRemote();
    co_await remote;
    Trace("VsRemoteProp.FetchRemote");

    userData_->Load();
    if (!userData_->UnreadableSave().empty()) {
        // Going on would save a fresh game over a file that may hold the player's progress.
        Trace("UserDataSystem.Load: the save can't be opened; start-up stops");
        AlertAboutSave("The saved game can't be opened", userData_->UnreadableSave());
        co_return;
    }
    Trace("UserDataSystem.Load: " + std::string(SaveStore::Describe(userData_->LastLoadSource())));
    // The desktop loop already runs at 60 frames a second.
    AtlasManager::Instance()->LoadAllAtlas();
    auto atlases =
        eng::WaitUntil([] { return !AtlasManager::HasInstance() || AtlasManager::Instance()->IsLoadComplete(); });
    co_await atlases;
    Trace("AtlasManager.LoadAllAtlas");

    userData_->AddRecordCount(Config::RecordCountKeys::GameSessionCount, 1);
    loadingCnt = 0;
    InitUILoading();
    auto loadingUp = eng::WaitUntil([this] { return loadingCnt == 1; });
    co_await loadingUp;
    Trace("Loading");

    pluginSystem_->LoginProp.InitPlatformLogin();
    Trace("InitPlatformLogin");
    InitLastVersionCheck();
    auto versionPassed = eng::WaitUntil([this] { return isLastVersionCheck; });
    co_await versionPassed;
    Trace("version check");

    if (CheatWindow) {
        eng::Object::Destroy(CheatWindow.Get());
        CheatWindow = nullptr;
    }
    Trace("CheatWindow removed");
    InitSystem();
    timerSystem_->CheckFirstDay();
    Trace("TimerSystem.CheckFirstDay");
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->BgmSwitch(userData_->Bgm);
        sound->soundon = userData_->Effect;
    }
    Trace("SoundPlayer options");

    std::vector<VsParameter> launch = VsAnalyticsProp::GetBaseParam();
    launch.insert(launch.end(), abTestSystem_->ABTestParameters.begin(), abTestSystem_->ABTestParameters.end());
    AddCountParam(launch);
    VsAnalyticsProp::AllEvent(IngameEventType::None, "launch", launch);
    Trace("launch");

    if (::Loading* loading = loading_.Get()) {
        loading->Show(true);
    }
    Trace("Loading.Show");
    // Two frame ends, so the cover has been drawn before the first scene starts loading.
    eng::Ref<GameRoot> self(this);
    WaitEndFrameCallback([self] {
        if (GameRoot* root = self.Get()) {
            root->WaitEndFrameCallback([self] {
                if (GameRoot* r = self.Get()) {
                    r->FinishStartUp();
                }
            });
        }
    });
}

void GameRoot::FinishStartUp() {
    if (RootRunState* state = State()) {
        state->loadComplete = true;
    }
    Trace("LoadComplete");
    eng::Ref<GameRoot> self(this);
    ChangeGameType(
        userData_->LastMode, false,
        [self] {
            GameRoot* root = self.Get();
            if (root == nullptr) {
                return;
            }
            root->gameNotification_->Create();
            Trace("GameNotificationSystem.Create");
            root->timerSystem_->StartNextDay();
            Trace("TimerSystem.StartNextDay");
        },
        false);
}

void GameRoot::InitUILoading() {
    const std::string path = ::UISystem::GetUIPath<LoadingBasic>();
    if (path.empty()) {
        return;
    }
    if (!MainUITrans) {
        eng::Log::Error("[GameRoot] no MainUITrans for the loading screen; it goes to the top of the scene");
    }
    eng::Ref<GameRoot> self(this);
    eng::Engine::Get().Service<eng::AssetService>().InstantiateAsync(
        path, MainUITrans.Get(), [self, path](eng::GameObject* object) {
            GameRoot* root = self.Get();
            if (root == nullptr) {
                return;
            }
            LoadingBasic* loading = object != nullptr ? object->GetComponent<LoadingBasic>() : nullptr;
            if (loading == nullptr) {
                // Start-up waits for the loading screen, so it stops here; say why.
                eng::Log::Error("[GameRoot] the loading screen '" + path + "' could not be built; start-up waits");
                return;
            }
            root->loading_ = loading;
            ++root->loadingCnt;
        });
}

bool GameRoot::ParseBuildNumber(std::string_view version, int& build) {
    const size_t dot = version.rfind('.');
    const std::string_view last = dot == std::string_view::npos ? version : version.substr(dot + 1);
    if (last.empty()) {
        return false;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(last.data(), last.data() + last.size(), value);
    if (ec != std::errc() || end != last.data() + last.size() || value < 0) {
        return false;
    }
    build = value;
    return true;
}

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

void GameRoot::InitLastVersionCheck() {
    if (eng::Prefs::HasKey(kLastVersionPref)) {
        bool ishard = false;
        if (ForceUpdateByAppVersion(ishard)) {
            eng::Prefs::Save();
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
    UserDataSystem& data = *userData_;
    const int initCount = data.GetRecordCount(Config::RecordCountKeys::Init);
    if (data.Curstageidx == 1 && initCount == 0) {
        data.AddRecordCount(Config::RecordCountKeys::Init, 1);
        SetNativeLanguage();
        pluginSystem_->InitAdx([] { VsAnalyticsProp::AllEvent(IngameEventType::None, "install", {}); });
        SetFirstGameData();
        data.Curstageidx = 1;
        Trace("first install");
    } else {
        pluginSystem_->InitAdx();
        if (Config* config = Config::Instance()) {
            config->UpdateFallbackOrder(SavedLanguage(data.Language));
        }
    }
    ProjectUtility::Init();
    InitGameSystem();
    userSegmentSystem_->Init(SegmentContext{});
    userSegmentSystem_->UserDataLoadDone();
    Trace("UserSegmentSystem.Init");
}

void GameRoot::InitGameSystem() {
    // ABTestSystem first: its groups may swap the tables every other Init reads.
    abTestSystem_->Init();
    Trace("ABTestSystem.Init");
    shopSystem_->Init();
    Trace("ShopSystem.Init");
    shopPackageSystem_->Init();
    Trace("ShopPackageSystem.Init");
    adsSystem_->Init();
    Trace("AdsSystem.Init");
    timerSystem_->Init();
    Trace("TimerSystem.Init");
    offlineSystem_->Init();
    Trace("OfflineSystem.Init");
    contentsOpenSystem_->Init();
    Trace("ContentsOpenSystem.Init");
    piggyBankSystem_->Init();
    Trace("PiggyBankSystem.Init");
    hudSystem_->Init();
    Trace("HudSystem.Init");
    characterSystem_->Init();
    Trace("CharacterSystem.Init");
    facilitySystem_->Init();
    Trace("FacilitySystem.Init");
    missionSystem_->Init();
    Trace("MissionSystem.Init");
    followerCampSystem_->Init();
    Trace("FollowerCampSystem.Init");
    mergeSystem_->Init();
    Trace("MergeSystem.Init");
    taskMissionSystem_->Init();
    Trace("TaskMissionSystem.Init");
    managerSystem_->Init();
    Trace("ManagerSystem.Init");
    battleSystem_->Init();
    Trace("BattleSystem.Init");
    sniperSystem_->Init();
    Trace("SniperSystem.Init");
    sniperPassSystem_->Init();
    Trace("SniperPassSystem.Init");
    seasonalSystem_->Init();
    Trace("SeasonalSystem.Init");
    seasonalMissionSystem_->Init();
    Trace("SeasonalMissionSystem.Init");
}

void GameRoot::SetNativeLanguage() {
    const std::string code = VostrandNative::getLocaleCode();
    Config::Language language = Config::Language::en;
    for (const auto& [name, value] : kLanguages) {
        if (code == name) {
            language = value;
        }
    }
    userData_->Language = static_cast<int>(language);
    if (Config* config = Config::Instance()) {
        config->UpdateFallbackOrder(language);
    }
    uiSystem_->RefreshLocalizeText();
}

void GameRoot::SetFirstGameData() {
    const eng::DateTime now = ::TimeSystem::GetCurTime();
    if (userData_->CurMode != nullptr) {
        userData_->CurMode->LastLoginTime = now;
    }
    userData_->FirstLoginTime = now;
    timerSystem_->InitLastGameTime();
}

void GameRoot::InitGameType() {
    CurGameType = GameType::None;
    userData_->InitDataState();
}

std::unique_ptr<::UserDataSystem> GameRoot::ReplaceUserData(std::unique_ptr<::UserDataSystem> next) {
    if (next == nullptr) {
        eng::Log::Error("[GameRoot] no player data to put in place; the current data stays");
        return nullptr;
    }
    std::swap(userData_, next);
    return next;
}

void GameRoot::SetLoading(::Loading* loading) {
    loading_ = loading;
}

// ---- helpers ----

eng::Vector3 GameRoot::GetRewardEndPos(int /*rewardType*/, int /*rewardIdx*/, bool /*ispopup*/) {
    // The main HUD, whose currency icons are the targets, isn't built yet.
    return {};
}

void GameRoot::AddCountParam(std::vector<VsParameter>& list) {
    list.emplace_back("ads_count", userData_->GetRecordCount(Config::RecordCountKeys::AdWatchCount));
    list.emplace_back("inapp_count", userData_->GetRecordCount(Config::RecordCountKeys::BuyInAppCountTotal));
    list.emplace_back("noads_count", userData_->GetRecordCount(Config::RecordCountKeys::NoAdsRewardCount));
}

void GameRoot::SetCheatWindow(bool value) {
    if (eng::GameObject* panel = CheatWindow.Get()) {
        panel->SetActive(value);
    }
}

bool GameRoot::IsActiveCheatWindow() const {
    const eng::GameObject* panel = CheatWindow.Get();
    return panel != nullptr && !panel->IsPendingDestroy() && panel->activeSelf();
}

// ---- the running game ----

void GameRoot::ChangeGameType(GameType type, bool /*changeData*/, std::function<void()> callBackAction, bool isForce) {
    if (!isForce && type == CurGameType) {
        return;
    }
    Trace(std::string("ChangeGameType: ") + GameTypeName(type));
    tutorialSystem_->ClearRegisiter();
    CurGameType = type;
    switch (type) {
    case GameType::Main:
        inGameSystem_->ChangeMode(type, std::move(callBackAction));
        if (eng::Canvas* world = WorldCanvas.Get()) {
            world->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
        }
        break;
    case GameType::Sniper:
    case GameType::Seasonal:
        // The main world's clock stops here: offline income and timers count from this moment.
        if (userData_->CurMode != nullptr) {
            userData_->CurMode->LastLoginTime = ::TimeSystem::GetCurTime();
        }
        userData_->Save(true);
        inGameSystem_->ChangeMode(type, std::move(callBackAction));
        break;
    case GameType::None:
        break;
    }
}

void GameRoot::SetFadeInOut(bool isFadeIn, float duration, std::function<void()> endCB, float delay) {
    eng::GameObject* dim = BasicDim.Get();
    eng::Image* image = dim != nullptr ? dim->GetComponent<eng::Image>() : nullptr;
    if (image == nullptr) {
        return;
    }
    eng::DOKill(image);
    dim->SetActive(true);
    eng::Ref<eng::GameObject> dimRef(dim);
    if (isFadeIn) {
        eng::DOFade(image, 0.f, duration).SetDelay(delay).OnComplete([dimRef, endCB = std::move(endCB)] {
            if (eng::GameObject* d = dimRef.Get()) {
                d->SetActive(false);
            }
            if (endCB) {
                endCB();
            }
        });
    } else {
        eng::Color color = image->color;
        color.a = 0.f;
        image->color = color;
        eng::DOFade(image, 1.f, duration).SetDelay(delay).OnComplete([endCB = std::move(endCB)] {
            if (endCB) {
                endCB();
            }
        });
    }
}

eng::RoutineHandle GameRoot::WaitTimeAndCallback(float time, std::function<void()> callback) {
    return StartCoroutine(WaitTimeRoutine(time, std::move(callback)));
}

eng::RoutineHandle GameRoot::WaitStageAndCallback(float time, std::function<void()> callback) {
    return StartCoroutine(WaitTimeRoutine(time, std::move(callback)));
}

void GameRoot::WaitEndFrameCallback(std::function<void()> callback) {
    if (callback) {
        StartCoroutine(EndFrameRoutine(std::move(callback)));
    }
}

void GameRoot::WaitNoPopupCallback(std::function<void()> callback) {
    StartCoroutine(NoPopupRoutine(std::move(callback)));
}

eng::Routine GameRoot::WaitTimeRoutine(float time, std::function<void()> callback) {
    auto delay = eng::WaitForSeconds(time);
    co_await delay;
    if (callback) {
        callback();
    }
}

eng::Routine GameRoot::EndFrameRoutine(std::function<void()> callback) {
    auto endOfFrame = eng::WaitForEndOfFrame();
    co_await endOfFrame;
    callback();
}

eng::Routine GameRoot::NoPopupRoutine(std::function<void()> callback) {
    auto nextFrame = eng::NextFrame();
    co_await nextFrame;
    auto noPopup = eng::WaitUntil([this] { return uiSystem_->GetOpenPopupCount() <= 0; });
    co_await noPopup;
    if (callback) {
        callback();
    }
}

void GameRoot::OnDeepLinkActivated(const std::string& /*url*/) {
    EventDeepLink = true;
}

// ---- per frame ----

void GameRoot::Update() {
    // The deferred save counts real time from the first frame; it writes nothing before the save is loaded.
    userData_->Update();
    if (!LoadComplete()) {
        return;
    }
    pluginSystem_->Update();
    followerCampSystem_->Update();
    // Tested before this frame's time is added: at most one tick a frame, and missed seconds stay in the
    // accumulator to be caught up one a frame.
    if (deltaTime >= kOneSecond) {
        OneSecondTick();
        deltaTime -= kOneSecond;
    }
    const float dt = eng::Time::DeltaTime();
    deltaTime += dt;
    if (CurGameType == GameType::Main) {
        logStageTime += dt;
    }
    PlayClickEffect();
    HandleBackKey();
}

void GameRoot::OneSecondTick() {
    auto tick = [this](std::string_view name, auto& system) {
        if (OnSystemTick) {
            OnSystemTick(name);
        }
        system.UpdateOneSeconds();
    };
    tick("TimerSystem", *timerSystem_);
    tick("GameNotificationSystem", *gameNotification_);
    tick("MergeSystem", *mergeSystem_);
    tick("AdsSystem", *adsSystem_);
    tick("ManagerSystem", *managerSystem_);
    tick("BattleSystem", *battleSystem_);
    tick("SniperSystem", *sniperSystem_);
    tick("ShopSystem", *shopSystem_);
}

void GameRoot::PlayClickEffect() {
    // A touch counts as the primary button.
    bool released = eng::Input::GetMouseButtonUp(0);
    eng::Vector2 at =
        released ? eng::Vector2(eng::Input::mousePosition().x, eng::Input::mousePosition().y) : eng::Vector2{};
    if (!released) {
        for (const eng::Touch& touch : eng::Input::touches()) {
            if (touch.phase == eng::TouchPhase::Ended) {
                released = true;
                at = touch.position;
                break;
            }
        }
    }
    eng::Canvas* canvas = MainCanvas.Get();
    if (!released || canvas == nullptr || canvas->rectTransform() == nullptr) {
        return;
    }
    eng::Vector2 local{};
    eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas->rectTransform(), at,
                                                                  canvas->worldCamera.Get(), local);
    const eng::Vector3 world = canvas->transform()->TransformPoint({local.x, local.y, 0.f});
    // The effect goes back to its pool after a second and a half.
    eng::Ref<GameRoot> self(this);
    effectSystem_->MultiPlay<ClickEffect>(world, 1.f, [self](ClickEffect* effect) {
        GameRoot* root = self.Get();
        if (root == nullptr) {
            return;
        }
        eng::Ref<ClickEffect> played(effect);
        root->WaitTimeAndCallback(kClickEffectSeconds, [self, played] {
            GameRoot* r = self.Get();
            ClickEffect* e = played.Get();
            if (r != nullptr && e != nullptr && e->gameObject()->activeSelf()) {
                r->EffectSystem().ReturnMultiEffect(e);
            }
        });
    });
}

void GameRoot::HandleBackKey() {
    if (!eng::Input::GetKeyUp(eng::KeyCode::Escape) || tutorialSystem_->IsActive(-1)) {
        return;
    }
    if (loading_ && loading_->gameObject()->activeSelf()) {
        return;
    }
    if (uiSystem_->GetOpenPopupLastUI() != nullptr) {
        uiSystem_->ClosePopupBackBtn();
    } else if (mergeSystem_->IsMergeMode.Value()) {
        mergeSystem_->SetMergeMode(false, true, false);
    }
}

// ---- pause, resume, quit ----

void GameRoot::OnApplicationPause(bool pause) {
    if (!LoadComplete()) {
        return;
    }
    paused_ = pause;
    pluginSystem_->OnApplicationPause(pause);
    if (!pause) {
        logStageTime = 0.f;
        if (InGameSeasonal* seasonal = inGameSystem_->GetInGame<InGameSeasonal>()) {
            seasonalSystem_->StartPlaySession();
            seasonal->OpenOfflinePopup();
        }
        LocalNotification::AllClearNotification();
        offlineSystem_->CheckOfflinePopup();
        if (timerSystem_->IsFirstDay()) {
            timerSystem_->CheckFirstDay();
        }
        eng::Log::Info("[GameRoot] resumed");
        return;
    }

    if (logStageTime >= kHeartBeatSeconds) {
        const eng::BigInteger count = userData_->HeartBeatCount;
        userData_->HeartBeatCount = count + eng::BigInteger(1);
        std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam();
        params.emplace_back("time", static_cast<int64_t>(logStageTime));
        params.emplace_back("count", count.ToString());
        params.insert(params.end(), abTestSystem_->ABTestParameters.begin(), abTestSystem_->ABTestParameters.end());
        AddCountParam(params);
        VsAnalyticsProp::AllEvent(IngameEventType::None, "heart_beat", params);
    }
    if (userData_->CurMode != nullptr) {
        userData_->CurMode->LastLoginTime = ::TimeSystem::GetCurTime();
    }
    userData_->Save(true);
    if (inGameSystem_->GetInGame<InGameSeasonal>() != nullptr) {
        seasonalSystem_->EndPlaySession();
        seasonalSystem_->SetLastPlayTime();
    }
    eng::Log::Info(userData_->LastSaveFailed() ? "[GameRoot] paused; the save failed"
                                               : "[GameRoot] paused; the game is saved");
}

bool GameRoot::OnApplicationQuit() {
    if (!paused_) {
        OnApplicationPause(true);
    }
    bool kept = userData_->UnreadableSave().empty();
    if (kept && LoadComplete() && !userData_->SaveBeforeQuit()) {
        kept = false;
        AlertAboutSave("The game could not be saved", userData_->LastSaveError());
    }
    eng::Log::Info(kept ? "[GameRoot] quitting" : "[GameRoot] quitting; the player's progress is not saved");
    return kept;
}

void GameRoot::AlertAboutSave(const std::string& title, const std::string& reason) const {
    const std::filesystem::path folder = userData_->GetSaveFilePath().parent_path();
    const std::string where =
        folder.empty() ? std::string("no data folder could be used") : "the data folder is " + folder.string();
    eng::Engine::Get().Service<eng::AlertService>().Show(
        title, (reason.empty() ? std::string("the save could not be written") : reason) + "; " + where +
                   ". Make the folder and its files readable and writable, with space to spare, then start the "
                   "game again.");
}

void GameRoot::ApplicationPause(bool pause) {
    if (GameRoot* root = Instance()) {
        root->OnApplicationPause(pause);
    }
}

bool GameRoot::ApplicationQuit() {
    GameRoot* root = Instance();
    return root == nullptr || root->OnApplicationQuit();
}
