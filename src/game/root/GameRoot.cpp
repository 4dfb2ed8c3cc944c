/*
 * Brings the game root to life and keeps it running. Load instantiates the template and its
 * callback records the root in RootRunState; that root's Start then hands control to scene_. The
 * static queries read the same run state and answer null, false or an empty list when there is
 * none. Once start-up is complete, Update drives the one-second tick and the scene's frame, while
 * ChangeGameType records the new type before asking scene_ to switch. The waiting helpers run as
 * coroutines on this behaviour.
 */
#include "game/root/GameRoot.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Config.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/MainThreadDispatcher.h"
#include "game/root/RootRunState.h"
#include "game/root/ScreenRequests.h"
#include "game/root/SnapshotCamera.h"
#include "game/root/TimeSystem.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/rules/FollowerCampSystem.h"

#include <string>
#include <vector>

namespace {

// Start-up adds about forty lines and every game-type switch one more; a long session must not grow it
// without bound.
constexpr size_t kMaxTraceLines = 1000;
constexpr float kOneSecond = 1.f;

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

// The strings are the keys a template uses to name its fields, so renaming one here unbinds the
// value in templates that still use the old key.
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

// Defined here because deleting screenRequests_ needs the complete ScreenRequests type, which the
// header only forward-declares.
GameRoot::~GameRoot() = default;

// ---- the root of the running engine ----

GameRoot* GameRoot::Instance() {
    RootRunState* state = RootRunState::Current();
    if (state == nullptr) {
        return nullptr;
    }
    if (GameRoot* live = state->slot.Get()) {
        return live;
    }
    // With no live root in the slot, a scene object of the template's name can stand in. It is
    // stored in the slot, so later calls skip the search.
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
    // Asked again because Load delivers its root through a callback; false can simply mean that it
    // hasn't arrived yet.
    return Instance() != nullptr;
}

void GameRoot::Load() {
    RootRunState* state = RootRunState::Current();
    if (state == nullptr) {
        eng::Log::Error("[GameRoot] no engine to start the game in");
        return;
    }
    if (state->initTry) {
        return;
    }
    // Raised before the request goes out, so further calls during the instantiation return above
    // instead of making a second root.
    state->initTry = true;
    Trace("GameRoot.Load");
    eng::Engine::Get().Service<eng::AssetService>().InstantiateAsync(
        kTemplateAddress, nullptr, [](eng::GameObject* object) {
            // A failed instantiation and an object without the component both end up as null here
            // and share one error path.
            GameRoot* root = object != nullptr ? object->GetComponent<GameRoot>() : nullptr;
            if (root == nullptr) {
                eng::Log::Error(std::string("[GameRoot] the template '") + kTemplateAddress +
                                "' gave no game root; the game can't start");
                return;
            }
            // Start branches on this flag. Without it, a root carrying the template's UI fields
            // would take the scene-placed path and destroy itself.
            root->createdByLoad_ = true;
            if (RootRunState* s = RootRunState::Current()) {
                s->slot = root;
            }
            object->SetName(kTemplateAddress);
            Trace("root instance");
        });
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
    // At the cap the oldest steps stay and new ones are dropped from the list, though each is
    // still logged.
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
    // Persistence across scene loads applies to top-level objects, so the climb finds the topmost
    // parent; everything beneath it survives too.
    while (top->Parent() != nullptr) {
        top = top->Parent();
    }
    eng::GameObject::DontDestroyOnLoad(top);
}

void GameRoot::Start() {
    if (createdByLoad_) {
        scene_->Start(*this);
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
    // A scene-placed root can be destroyed after the loaded one has taken the slot, so only the
    // slot's own occupant may clear it.
    if (RootRunState* state = RootRunState::Current(); state != nullptr && state->slot.Get() == this) {
        state->slot = nullptr;
    }
}

// ---- helpers ----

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
    // A panel already queued for destruction counts as closed, even while its active flag is still
    // set.
    const eng::GameObject* panel = CheatWindow.Get();
    return panel != nullptr && !panel->IsPendingDestroy() && panel->activeSelf();
}

// ---- the running game ----

void GameRoot::ChangeGameType(GameType type, bool /*changeData*/, std::function<void()> callBackAction, bool isForce) {
    // An ignored switch drops callBackAction too, so the callback can't be relied on unless the
    // type differs or isForce is set.
    if (!isForce && type == CurGameType) {
        return;
    }
    Trace(std::string("ChangeGameType: ") + GameTypeName(type));
    TutorialSystem().ClearRegisiter();
    // Set before ChangeMode, so code that runs during the switch already reads the new type.
    CurGameType = type;
    switch (type) {
    case GameType::Main:
        scene_->ChangeMode(*this, type, std::move(callBackAction));
        if (eng::Canvas* world = WorldCanvas.Get()) {
            // One hundred canvas units make one world unit: under an unscaled parent, an element
            // 200 wide spans 2.
            world->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
        }
        break;
    case GameType::Sniper:
    case GameType::Seasonal:
        // The main world's clock stops here: offline income and timers count from this moment.
        if (UserData().CurMode != nullptr) {
            UserData().CurMode->LastLoginTime = ::TimeSystem::GetCurTime();
        }
        // Comes after the LastLoginTime stamp so that this save includes it.
        UserData().Save(true);
        scene_->ChangeMode(*this, type, std::move(callBackAction));
        break;
    // Only CurGameType changes: no scene switch is requested and the callback isn't run.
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
    // Two fades on one image would both drive its alpha, so the earlier one ends first.
    eng::DOKill(image);
    dim->SetActive(true);
    // The dim may be gone by the time the fade completes, so the callback goes through this
    // reference and checks it.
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
        // Alpha drops to zero at once, before the delay, so the dim stays clear while waiting.
        // Fading in instead starts from the current alpha.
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
    // EndFrameRoutine calls its callback unchecked, and invoking an empty std::function throws, so
    // this test must stay.
    if (callback) {
        StartCoroutine(EndFrameRoutine(std::move(callback)));
    }
}

void GameRoot::WaitNoPopupCallback(std::function<void()> callback) {
    StartCoroutine(NoPopupRoutine(std::move(callback)));
}

// The callback is taken by value so that it lives in the coroutine frame; a reference could dangle
// once the caller returns during the wait.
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
    // Returning here also keeps loading time out of deltaTime, so the first tick comes a full
    // second of play after start-up.
    if (!LoadComplete()) {
        return;
    }
    PluginSystem().Update();
    FollowerCampSystem().Update();
    // Tested before this frame's time is added: at most one tick a frame, and missed seconds stay in the
    // accumulator to be caught up one a frame.
    if (deltaTime >= kOneSecond) {
        OneSecondTick();
        // Subtracting keeps the remainder: 1.25 leaves 0.25. After a single 3.5-second frame, the
        // next three short frames tick once each.
        deltaTime -= kOneSecond;
    }
    const float dt = eng::Time::DeltaTime();
    deltaTime += dt;
    if (CurGameType == GameType::Main) {
        logStageTime += dt;
    }
    // Runs after the tick, so the scene's frame sees whatever the tick changed.
    scene_->Frame(*this);
}
