#include "game/root/GameRoot.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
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
#include "game/data/UserDataSystem.h"
#include "game/framework/Config.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/platform/rules/ABTestSystem.h"
#include "game/platform/rules/LocalNotification.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/Loading.h"
#include "game/root/MainThreadDispatcher.h"
#include "game/root/RootRunState.h"
#include "game/root/ScreenRequests.h"
#include "game/root/TimeSystem.h"
#include "game/root/TimerSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/SeasonalBoxQueue.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/ui_common/ClickEffect.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/GameNotificationSystem.h"
#include "game/ui_common/ScreenRequestAnswers.h"
#include "game/ui_common/SnapshotCamera.h"
#include "game/world/rules/FollowerCampSystem.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/rules/OfflineSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "sdk/PlatformServices.h"

#include <charconv>
#include <locale>

namespace {

// Start-up adds about forty lines and every game-type switch one more; a long session must not grow it
// without bound.
constexpr size_t kMaxTraceLines = 1000;
constexpr float kOneSecond = 1.f;
constexpr float kHeartBeatSeconds = 10.f;
constexpr float kClickEffectSeconds = 1.5f;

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

} // namespace

// ---- construction ----

GameRoot::GameRoot() {
    CreateSystems();
    AnswerScreenRequests();
}

GameRoot::GameRoot(const GameRoot& other)
    : eng::Behaviour(other), MainUITrans(other.MainUITrans), HUDUITrans(other.HUDUITrans), MainCanvas(other.MainCanvas),
      WorldCanvas(other.WorldCanvas), CheatWindow(other.CheatWindow), DebugObj(other.DebugObj),
      MainThreadDispatcher(other.MainThreadDispatcher), BasicDim(other.BasicDim), UILock(other.UILock),
      SnapshotCam(other.SnapshotCam), IsIOS_IAP_Review(other.IsIOS_IAP_Review) {
    CreateSystems();
    AnswerScreenRequests();
}

GameRoot::~GameRoot() = default;

void GameRoot::AnswerScreenRequests() {
    screenRequests_ = std::make_unique<::ScreenRequests>();
    screenAnswers_ = screenRequests_->Subscribe(
        eng::BindToLife(*this, [this](const ScreenRequest& request) { AnswerScreenRequest(*this, request); }));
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
    f.Field("SnapshotCam", SnapshotCam);
#ifdef PELLORIN_DEV_TOOLS
    // Only a developer build's own test template may turn the store-review mode on; a shipped build has no
    // such field, so a template naming it is reported and changes nothing.
    f.Field("IsIOS_IAP_Review", IsIOS_IAP_Review);
#endif
}

// ---- the root of the running engine ----

GameRoot* GameRoot::Instance() {
    RootRunState* state = RootRunState::Current();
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
    RootRunState* state = RootRunState::Current();
    return state != nullptr && state->initTry;
}

bool GameRoot::LoadComplete() {
    RootRunState* state = RootRunState::Current();
    return state != nullptr && state->loadComplete;
}

const std::vector<std::string>& GameRoot::BootTrace() {
    static const std::vector<std::string> none;
    RootRunState* state = RootRunState::Current();
    return state != nullptr ? state->trace : none;
}

void GameRoot::Trace(std::string step) {
    eng::Log::Info("[GameRoot] " + step);
    if (RootRunState* state = RootRunState::Current(); state != nullptr && state->trace.size() < kMaxTraceLines) {
        state->trace.push_back(std::move(step));
    }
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
        // Boxes the rules open show their contents one page after another from the start.
        SeasonalBoxQueue::Of(this);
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
    if (RootRunState* state = RootRunState::Current(); state != nullptr && state->slot.Get() == this) {
        state->slot = nullptr;
    }
}

// ---- helpers ----

eng::Vector3 GameRoot::GetRewardEndPos(int rewardType, int rewardIdx, bool /*ispopup*/) {
    ::HUDTotal* hud = UISystem().GetUI<::HUDTotal>();
    if (rewardType != static_cast<int>(ConfigEnums::RewardType::Currency) || hud == nullptr) {
        return {};
    }
    return hud->GetHUDWorldPos(static_cast<ConfigEnums::CurrencyID>(rewardIdx));
}

void GameRoot::AddCountParam(std::vector<VsParameter>& list) {
    list.emplace_back("ads_count", UserData().GetRecordCount(Config::RecordCountKeys::AdWatchCount));
    list.emplace_back("inapp_count", UserData().GetRecordCount(Config::RecordCountKeys::BuyInAppCountTotal));
    list.emplace_back("noads_count", UserData().GetRecordCount(Config::RecordCountKeys::NoAdsRewardCount));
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
    TutorialSystem().ClearRegisiter();
    CurGameType = type;
    switch (type) {
    case GameType::Main:
        InGameSystem().ChangeMode(type, std::move(callBackAction));
        if (eng::Canvas* world = WorldCanvas.Get()) {
            world->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
        }
        break;
    case GameType::Sniper:
    case GameType::Seasonal:
        // The main world's clock stops here: offline income and timers count from this moment.
        if (UserData().CurMode != nullptr) {
            UserData().CurMode->LastLoginTime = ::TimeSystem::GetCurTime();
        }
        UserData().Save(true);
        InGameSystem().ChangeMode(type, std::move(callBackAction));
        break;
    case GameType::None:
        break;
    }
}

bool GameRoot::SetFadeInOut(bool isFadeIn, float duration, std::function<void()> endCB, float delay) {
    eng::GameObject* dim = BasicDim.Get();
    eng::Image* image = dim != nullptr ? dim->GetComponent<eng::Image>() : nullptr;
    if (image == nullptr) {
        return false;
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
    return true;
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
    auto noPopup = eng::WaitUntil(eng::BindToLife(*this, [this] { return UISystem().GetOpenPopupCount() <= 0; }));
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
    UserData().Update();
    if (!LoadComplete()) {
        return;
    }
    PluginSystem().Update();
    FollowerCampSystem().Update();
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
    EffectSystem().MultiPlay<ClickEffect>(
        world, 1.f, [](ClickEffect* effect) { effect->SetAutoRemove(true, kClickEffectSeconds); });
}

void GameRoot::HandleBackKey() {
    if (!eng::Input::GetKeyUp(eng::KeyCode::Escape) || TutorialSystem().IsActive(-1)) {
        return;
    }
    if (loading_ && loading_->gameObject()->activeSelf()) {
        return;
    }
    // The screen in front decides, even when it refuses: what lies under it is covered.
    if (UISystem().GetFrontUI() != nullptr) {
        UISystem().ClosePopupBackBtn();
    } else if (HUDTotal* hud = UISystem().GetUI<HUDTotal>(); hud != nullptr && hud->IsTaskMissionOpen()) {
        hud->OnClick_TaskMissionClose();
    } else if (MergeSystem().IsMergeMode.Value()) {
        MergeSystem().SetMergeMode(false, true, false);
    }
}

// ---- pause, resume, quit ----

void GameRoot::OnApplicationPause(bool pause) {
    if (!LoadComplete()) {
        return;
    }
    paused_ = pause;
    // First, in both directions: the platform wrapper schedules or clears the local notifications.
    PauseSystems(pause);
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        // The music goes quiet while the game is away and fades back in on return.
        sound->SetBGMVolume(0.f, false);
        if (!pause) {
            sound->SetBGMVolume(-1.f, true);
        }
    }
    if (!pause) {
        logStageTime = 0.f;
        if (InGameSeasonal* seasonal = InGameSystem().GetInGame<InGameSeasonal>()) {
            SeasonalSystem().StartPlaySession();
            seasonal->OpenOfflinePopup();
        }
        LocalNotification::AllClearNotification();
        OfflineSystem().CheckOfflinePopup();
        if (TimerSystem().IsFirstDay()) {
            TimerSystem().CheckFirstDay();
        }
        eng::Log::Info("[GameRoot] resumed");
        return;
    }

    if (logStageTime >= kHeartBeatSeconds) {
        const eng::BigInteger count = UserData().HeartBeatCount;
        UserData().HeartBeatCount = count + eng::BigInteger(1);
        std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam();
        params.emplace_back("time", static_cast<int64_t>(logStageTime));
        params.emplace_back("count", count.ToString());
        params.insert(params.end(), ABTestSystem().ABTestParameters.begin(), ABTestSystem().ABTestParameters.end());
        AddCountParam(params);
        VsAnalyticsProp::AllEvent(IngameEventType::None, "heart_beat", params);
    }
    if (UserData().CurMode != nullptr) {
        UserData().CurMode->LastLoginTime = ::TimeSystem::GetCurTime();
    }
    UserData().Save(true);
    // The process may be stopped any moment once paused: the save must be on disk before we say so.
    UserData().WaitForSave();
    // The analytics log too: its writer appends off the frame.
    if (sdk::PlatformServices* services = sdk::PlatformServices::Current()) {
        services->FlushAnalytics();
    }
    if (InGameSystem().GetInGame<InGameSeasonal>() != nullptr) {
        SeasonalSystem().EndPlaySession();
        SeasonalSystem().SetLastPlayTime();
    }
    eng::Log::Info(UserData().LastSaveFailed() ? "[GameRoot] paused; the save failed"
                                               : "[GameRoot] paused; the game is saved");
}

bool GameRoot::OnApplicationQuit() {
    if (!paused_) {
        OnApplicationPause(true);
    }
    // Nothing still on its way to the disk is left behind unreported (SaveBeforeQuit waits too).
    UserData().WaitForSave();
    bool kept = UserData().UnreadableSave().empty();
    if (kept && LoadComplete() && !UserData().SaveBeforeQuit()) {
        kept = false;
        AlertAboutSave("The game could not be saved", UserData().LastSaveError());
    }
    eng::Log::Info(kept ? "[GameRoot] quitting" : "[GameRoot] quitting; the player's progress is not saved");
    return kept;
}

void GameRoot::AlertAboutSave(const std::string& title, const std::string& reason) {
    const std::filesystem::path folder = UserData().GetSaveFilePath().parent_path();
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
