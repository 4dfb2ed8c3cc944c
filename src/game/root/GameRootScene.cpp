/*
 * Builds the game root with its systems, then carries it through frames, pauses and quitting. Both
 * constructors create the systems from the table first and then subscribe the root to its own
 * screen requests; the scene object starts the start-up coroutine and passes each frame to the
 * click effect and the back key. Pause and quit share one path: quitting runs the pause work when
 * the root isn't already paused, then waits for the save and tells the caller whether progress was
 * kept. A pause before start-up has finished does nothing.
 */
#include "game/root/GameRoot.h"

#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/AlertService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Config.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/platform/rules/ABTestSystem.h"
#include "game/platform/rules/LocalNotification.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameSystemTypes.h"
#include "game/root/Loading.h"
#include "game/root/ScreenRequests.h"
#include "game/root/TimeSystem.h"
#include "game/root/TimerSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/SeasonalBoxQueue.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/ui_common/ClickEffect.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/ScreenRequestAnswers.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/rules/OfflineSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "sdk/PlatformServices.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The root's composition: it makes the root's systems and the part of the root that works on the screens and
// the scene, answers the rules' screen requests, and brings the game to the background and back.

namespace {

// Play time below this sends no heart beat: at a pause, 9.9 seconds on logStageTime are skipped
// and 10 are reported.
constexpr float kHeartBeatSeconds = 10.f;
constexpr float kClickEffectSeconds = 1.5f;

} // namespace

// Holds no state of its own: each call gets the root it works on, so a copied root can simply make
// a new one.
class GameRoot::GameScene final : public GameRoot::Scene {
public:
    void Start(GameRoot& root) override {
        // Boxes the rules open show their contents one page after another from the start.
        SeasonalBoxQueue::Of(&root);
        root.StartCoroutine(root.StartRoutine());
    }
    void Frame(GameRoot& root) override {
        root.PlayClickEffect();
        root.HandleBackKey();
    }
    void ChangeMode(GameRoot& root, GameType type, std::function<void()> then) override {
        root.InGameSystem().ChangeMode(type, std::move(then));
    }
};

// ---- construction ----

template <class Row>
void GameRoot::CreateSystem(SystemSlot& slot, const Row& row) {
    // The raw pointer is taken while the unique_ptr still holds the system: after the move it
    // would read null. Both slot members point at one object, so typed is valid only as long as
    // slot.system keeps it.
    auto system = std::make_unique<typename Row::Type>();
    system->SetName(std::string(row.name));
    system->root_ = this;
    slot.typed = system.get();
    slot.system = std::move(system);
}

void GameRoot::CreateSystems() {
    std::size_t index = 0;
    // The comma fold runs left to right, so a row's position in kSystems is its index in systems_:
    // the third row lands in systems_[2]. InitGameSystem and OneSecondTick look systems up by that
    // same index.
    std::apply([&](const auto&... row) { (CreateSystem(systems_[index++], row), ...); }, kSystems);
    CurGameType = GameType::None;
}

GameRoot::GameRoot() : scene_(std::make_unique<GameScene>()) {
    CreateSystems();
    AnswerScreenRequests();
}

// Copies the listed references and the flag but no systems: the copy gets a fresh set, each with
// root_ pointing at the new root, and its own subscription. Shared systems would go on talking to
// the root they were made for.
GameRoot::GameRoot(const GameRoot& other)
    : eng::Behaviour(other), MainUITrans(other.MainUITrans), HUDUITrans(other.HUDUITrans), MainCanvas(other.MainCanvas),
      WorldCanvas(other.WorldCanvas), CheatWindow(other.CheatWindow), DebugObj(other.DebugObj),
      MainThreadDispatcher(other.MainThreadDispatcher), BasicDim(other.BasicDim), UILock(other.UILock),
      SnapshotCam(other.SnapshotCam), IsIOS_IAP_Review(other.IsIOS_IAP_Review), scene_(std::make_unique<GameScene>()) {
    CreateSystems();
    AnswerScreenRequests();
}

void GameRoot::AnswerScreenRequests() {
    screenRequests_ = std::make_unique<::ScreenRequests>();
    screenAnswers_ = screenRequests_->Subscribe(
        eng::BindToLife(*this, [this](const ScreenRequest& request) { AnswerScreenRequest(*this, request); }));
}

// ---- per frame ----

void GameRoot::PlayClickEffect() {
    // A touch counts as the primary button.
    bool released = eng::Input::GetMouseButtonUp(0);
    eng::Vector2 at =
        released ? eng::Vector2(eng::Input::mousePosition().x, eng::Input::mousePosition().y) : eng::Vector2{};
    if (!released) {
        // The first ended touch wins, so two fingers lifted in one frame give one effect.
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
    // The screen point becomes canvas-local first and world space after that, since the effect is
    // placed by a world position.
    eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas->rectTransform(), at,
                                                                  canvas->worldCamera.Get(), local);
    const eng::Vector3 world = canvas->transform()->TransformPoint({local.x, local.y, 0.f});
    // The effect goes back to its pool after a second and a half.
    EffectSystem().MultiPlay<ClickEffect>(
        world, 1.f, [](ClickEffect* effect) { effect->SetAutoRemove(true, kClickEffectSeconds); });
}

// One key release closes at most one thing, tried in the order front screen, task mission panel,
// merge mode. An active tutorial or a visible loading cover swallows the key before that.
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
        // The event carries the count from before the increase: with 4 stored, it sends "4" and
        // leaves 5 for the next one. The time is cut to whole seconds, so 37.8 goes out as 37.
        const eng::BigInteger count = UserData().HeartBeatCount;
        UserData().HeartBeatCount = count + eng::BigInteger(1);
        std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam();
        params.emplace_back("time", static_cast<int64_t>(logStageTime));
        params.emplace_back("count", count.ToString());
        params.insert(params.end(), ABTestSystem().ABTestParameters.begin(), ABTestSystem().ABTestParameters.end());
        AddCountParam(params);
        VsAnalyticsProp::AllEvent(IngameEventType::None, "heart_beat", params);
    }
    // Stamped before Save, so the file written below holds the time the player left, along with
    // the raised heart beat count.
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
    // A quit from the background has been through the pause work already; running it again could
    // send a second heart beat and end the seasonal session twice.
    if (!paused_) {
        OnApplicationPause(true);
    }
    // Nothing still on its way to the disk is left behind unreported (SaveBeforeQuit waits too).
    UserData().WaitForSave();
    // An unreadable save counts as not kept and skips SaveBeforeQuit, so the file isn't written
    // over here. Before start-up has finished no save is tried, and that alone doesn't make the
    // answer false.
    bool kept = UserData().UnreadableSave().empty();
    if (kept && LoadComplete() && !UserData().SaveBeforeQuit()) {
        kept = false;
        AlertAboutSave("The game could not be saved", UserData().LastSaveError());
    }
    eng::Log::Info(kept ? "[GameRoot] quitting" : "[GameRoot] quitting; the player's progress is not saved");
    return kept;
}

// An empty reason or folder is replaced by a general phrase, so the player reads a whole message
// in each case.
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
    // With no root there is no progress to lose, so the answer is true.
    GameRoot* root = Instance();
    return root == nullptr || root->OnApplicationQuit();
}
