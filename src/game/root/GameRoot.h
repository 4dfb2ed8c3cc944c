#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/routine/Routine.h"
#include "game/platform/rules/VsParameter.h"
#include "game/root/GameSystem.h"
#include "game/root/GameType.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace eng {
class Canvas;
class GameObject;
class RectTransform;
class Transform;
} // namespace eng

class UISystem;
class UserDataSystem;
class InGameSystem;
class EffectSystem;
class TimeSystem;
class TimerSystem;
class GameNotificationSystem;
class PluginSystem;
class TutorialSystem;
class SceneSystem;
class ShopSystem;
class ShopPackageSystem;
class AdsSystem;
class HudSystem;
class ContentsOpenSystem;
class OfflineSystem;
class PiggyBankSystem;
class ABTestSystem;
class UserSegmentSystem;
class FacilitySystem;
class MissionSystem;
class CharacterSystem;
class FollowerCampSystem;
class MergeSystem;
class TaskMissionSystem;
class ManagerSystem;
class BattleSystem;
class SniperSystem;
class SniperPassSystem;
class SeasonalSystem;
class SeasonalMissionSystem;
class InAppPurchaseManager;
class Loading;
class MainThreadDispatcher;
class SnapshotCamera;
class ScreenRequests;

// The one scene object that lives for the whole run. It creates every system once, keeps it, and is how
// systems reach each other (Root().UserData(); a system is handed its root when the root creates it). It brings the
// game up (Load, then its start routine), runs the per-frame loop and the one-second tick, answers pause and resume,
// and switches game types.
//
// The root comes from the template "GameRoot" through Load. A root built in code without the template's UI
// roots (tests and tools that only need the systems) owns its systems and runs the deferred save, but never
// starts the game; a root placed in a scene with its template fields starts a Load and removes itself.
class GameRoot : public eng::Behaviour {
public:
    GameRoot();
    // A copy (Instantiate) is a second root with systems of its own.
    GameRoot(const GameRoot& other);
    ~GameRoot() override;

    // ---- the root of the running engine ----
    // The root Load made, else a live object named "GameRoot" that carries the component; null otherwise.
    static GameRoot* Instance();
    // Starts Load when there is no root and none was asked for; true when a root exists now.
    static bool IsInit();
    // The start-up entry: instantiates the template "GameRoot" once per run.
    static void Load();
    // The template has been asked for in this run.
    static bool InitTry();
    // Start-up has finished; the loop and the pause handler run only from then on.
    static bool LoadComplete();
    // The start-up steps of this run so far, oldest first (each is also a log line).
    static const std::vector<std::string>& BootTrace();

    // ---- systems: one accessor each, named as the game names the property (rows of kSystems below) ----
    ::UISystem& UISystem() { return System<::UISystem>(); }
    ::UserDataSystem& UserData() { return System<::UserDataSystem>(); }
    ::InGameSystem& InGameSystem() { return System<::InGameSystem>(); }
    ::EffectSystem& EffectSystem() { return System<::EffectSystem>(); }
    ::TimeSystem& TimeSystem() { return System<::TimeSystem>(); }
    ::TimerSystem& TimerSystem() { return System<::TimerSystem>(); }
    ::GameNotificationSystem& GameNotification() { return System<::GameNotificationSystem>(); }
    ::PluginSystem& PluginSystem() { return System<::PluginSystem>(); }
    ::TutorialSystem& TutorialSystem() { return System<::TutorialSystem>(); }
    ::SceneSystem& SceneSystem() { return System<::SceneSystem>(); }
    ::ShopSystem& ShopSystem() { return System<::ShopSystem>(); }
    ::ShopPackageSystem& ShopPackageSystem() { return System<::ShopPackageSystem>(); }
    ::AdsSystem& AdsSystem() { return System<::AdsSystem>(); }
    ::HudSystem& HudSystem() { return System<::HudSystem>(); }
    ::ContentsOpenSystem& ContentsOpenSystem() { return System<::ContentsOpenSystem>(); }
    ::OfflineSystem& OfflineSystem() { return System<::OfflineSystem>(); }
    ::PiggyBankSystem& PiggyBankSystem() { return System<::PiggyBankSystem>(); }
    ::ABTestSystem& ABTestSystem() { return System<::ABTestSystem>(); }
    ::UserSegmentSystem& UserSegmentSystem() { return System<::UserSegmentSystem>(); }
    ::FacilitySystem& FacilitySystem() { return System<::FacilitySystem>(); }
    ::MissionSystem& MissionSystem() { return System<::MissionSystem>(); }
    ::CharacterSystem& CharacterSystem() { return System<::CharacterSystem>(); }
    ::FollowerCampSystem& FollowerCampSystem() { return System<::FollowerCampSystem>(); }
    ::MergeSystem& MergeSystem() { return System<::MergeSystem>(); }
    ::TaskMissionSystem& TaskMissionSystem() { return System<::TaskMissionSystem>(); }
    ::ManagerSystem& ManagerSystem() { return System<::ManagerSystem>(); }
    ::BattleSystem& BattleSystem() { return System<::BattleSystem>(); }
    ::SniperSystem& SniperSystem() { return System<::SniperSystem>(); }
    ::SniperPassSystem& SniperPassSystem() { return System<::SniperPassSystem>(); }
    ::SeasonalSystem& SeasonalSystem() { return System<::SeasonalSystem>(); }
    ::SeasonalMissionSystem& SeasonalMissionSystem() { return System<::SeasonalMissionSystem>(); }

    // Every system the root owns, one row each, in the order the root creates them. InitGameSystem calls
    // Init in the order of `init`, the one-second tick calls UpdateOneSeconds in the order of `tick` (rows
    // without one are left out), and the pause reaches every system in creation order. A new system is a row
    // here, its accessor above, its forward declaration at the top and its header in GameSystemTypes.h.
    static constexpr std::tuple kSystems{
        SystemRow<::UISystem>{.name = "UISystem"},
        SystemRow<::UserDataSystem>{.name = "UserDataSystem"},
        SystemRow<::InGameSystem>{.name = "InGameSystem"},
        SystemRow<::EffectSystem>{.name = "EffectSystem"},
        SystemRow<::TimeSystem>{.name = "TimeSystem"},
        SystemRow<::TimerSystem>{.name = "TimerSystem", .init = 50, .tick = 10},
        SystemRow<::GameNotificationSystem>{.name = "GameNotificationSystem", .tick = 20},
        SystemRow<::PluginSystem>{.name = "PluginSystem"},
        SystemRow<::TutorialSystem>{.name = "TutorialSystem"},
        SystemRow<::SceneSystem>{.name = "SceneSystem"},
        SystemRow<::ShopSystem>{.name = "ShopSystem", .init = 20, .tick = 80},
        SystemRow<::ShopPackageSystem>{.name = "ShopPackageSystem", .init = 30},
        SystemRow<::AdsSystem>{.name = "AdsSystem", .init = 40, .tick = 40},
        SystemRow<::HudSystem>{.name = "HudSystem", .init = 90},
        SystemRow<::ContentsOpenSystem>{.name = "ContentsOpenSystem", .init = 70},
        SystemRow<::OfflineSystem>{.name = "OfflineSystem", .init = 60},
        SystemRow<::PiggyBankSystem>{.name = "PiggyBankSystem", .init = 80},
        // First to Init: its groups may swap the tables every other Init reads.
        SystemRow<::ABTestSystem>{.name = "ABTestSystem", .init = 10},
        SystemRow<::UserSegmentSystem>{.name = "UserSegmentSystem"},
        SystemRow<::FacilitySystem>{.name = "FacilitySystem", .init = 110},
        SystemRow<::MissionSystem>{.name = "MissionSystem", .init = 120},
        SystemRow<::CharacterSystem>{.name = "CharacterSystem", .init = 100},
        SystemRow<::FollowerCampSystem>{.name = "FollowerCampSystem", .init = 130},
        SystemRow<::MergeSystem>{.name = "MergeSystem", .init = 140, .tick = 30},
        SystemRow<::TaskMissionSystem>{.name = "TaskMissionSystem", .init = 150},
        SystemRow<::ManagerSystem>{.name = "ManagerSystem", .init = 160, .tick = 50},
        SystemRow<::BattleSystem>{.name = "BattleSystem", .init = 170, .tick = 60},
        SystemRow<::SniperSystem>{.name = "SniperSystem", .init = 180, .tick = 70},
        SystemRow<::SniperPassSystem>{.name = "SniperPassSystem", .init = 190},
        SystemRow<::SeasonalSystem>{.name = "SeasonalSystem", .init = 200},
        SystemRow<::SeasonalMissionSystem>{.name = "SeasonalMissionSystem", .init = 210},
    };
    static constexpr std::size_t kSystemCount = std::tuple_size_v<std::remove_cvref_t<decltype(kSystems)>>;

    // Puts another object in a system's place and hands back the one it replaces: the reload of a downloaded
    // save gets fresh player data this way, and tests put fakes in. A null one is refused: the system stays
    // and null comes back.
    template <class T>
    std::unique_ptr<T> ReplaceSystem(std::unique_ptr<T> next) {
        constexpr std::size_t index = SystemIndex<T>();
        static_assert(index < kSystemCount, "a system needs its row in GameRoot::kSystems");
        if (next == nullptr) {
            RefuseEmptySystem(std::get<index>(kSystems).name);
            return nullptr;
        }
        SystemSlot& slot = systems_[index];
        // The same object as slot.system, now owned through its own type.
        std::unique_ptr<T> previous(static_cast<T*>(slot.typed));
        static_cast<void>(slot.system.release());
        next->SetName(std::string(std::get<index>(kSystems).name));
        next->root_ = this;
        slot.typed = next.get();
        slot.system = std::move(next);
        return previous;
    }

    // The store component on the root's object, when it has one (found at start-up).
    ::InAppPurchaseManager* InAppPurchaseManager() const { return inAppPurchaseManager_.Get(); }
    // The loading screen, once start-up has instantiated it.
    ::Loading* Loading() const { return loading_.Get(); }

    // ---- template fields (set in the template "GameRoot") ----
    eng::Ref<eng::Transform> MainUITrans;
    eng::Ref<eng::Transform> HUDUITrans;
    eng::Ref<eng::Canvas> MainCanvas;
    eng::Ref<eng::Canvas> WorldCanvas;
    eng::Ref<eng::GameObject> CheatWindow;
    eng::Ref<eng::GameObject> DebugObj;
    eng::Ref<::MainThreadDispatcher> MainThreadDispatcher;
    eng::Ref<eng::GameObject> BasicDim;
    eng::Ref<eng::GameObject> UILock;
    // Takes pictures of single objects (the outline effect's grey stand-ins).
    eng::Ref<::SnapshotCamera> SnapshotCam;
    // The store-review mode opens every content, package and shortcut. Read by other subsystems; no code of
    // the game sets it, and only a developer build reads it from a template, so a shipped build keeps false.
    bool IsIOS_IAP_Review = false;

    eng::Canvas* GetMainCanvas() const { return MainCanvas.Get(); }
    eng::RectTransform* GetMainCanvasTR() const;
    eng::Canvas* GetWorldCanvas() const { return WorldCanvas.Get(); }

    // ---- state ----
    GameType CurGameType = GameType::None;
    // The one-second accumulator (scaled seconds); never reset.
    float deltaTime = 0.f;
    // Main-type play since the last resume, for "heart_beat".
    float logStageTime = 0.f;
    int OriginScreenWidth = 0;
    int OriginScreenHeight = 0;
    bool EventDeepLink = false;
    int loadingCnt = 0;
    bool isLastVersionCheck = false;

    // ---- set-up (start-up, and the reload of a downloaded save) ----
    // First-install set-up, then every system's Init. Once, after the save is loaded.
    void InitSystem();
    // Init of the 21 systems that read tables and the save, ABTestSystem first. A reload repeats it.
    void InitGameSystem();
    // The player language from the device locale (en unless it is one of the six).
    void SetNativeLanguage();
    // Stamps the install time as first and last login, so the first daily reset is the next 09:00.
    void SetFirstGameData();
    // Back to no game type and unloaded data, before a reload of the save.
    void InitGameType();
    // The reload of a downloaded save: keeps the current player-data object, puts a new one in its place and
    // loads the save file into it. True when that worked; otherwise the kept object is back in place.
    bool ReloadUserData();
    // A reload that rebuilds the loading screen hands the new one over here.
    void SetLoading(::Loading* loading);

    // ---- helpers other code calls ----
    // Where a flying reward ends: the HUD icon of a currency while the main HUD is loaded, else zero.
    eng::Vector3 GetRewardEndPos(int rewardType, int rewardIdx, bool ispopup);
    // Appends "ads_count", "inapp_count" and "noads_count".
    void AddCountParam(std::vector<VsParameter>& list);
    // Where rules ask for a screen; the screens answer before Raise returns.
    ::ScreenRequests& ScreenRequests() { return *screenRequests_; }
    void SetCheatWindow(bool value);
    bool IsActiveCheatWindow() const;
    void RemoveDelayAdTimeContents() {}
    void CheckIOS_IAP_Review(int /*remote_version*/) {}

    // ---- the running game ----
    // Switches the running game type: ignored for the running type unless forced; the callback runs once
    // the new type's scene has loaded. changeData has no effect.
    void ChangeGameType(GameType type, bool changeData = false, std::function<void()> callBackAction = {},
                        bool isForce = false);
    // Fades the full-screen dim: in (to clear, then off) or out (to opaque, stays up), after delay seconds.
    // False when there is no dim to fade: then endCB never runs, and a caller waiting on it goes on itself.
    bool SetFadeInOut(bool isFadeIn, float duration, std::function<void()> endCB = {}, float delay = 0.f);
    // Runs the callback after time seconds of scaled time; the handle stops the wait.
    eng::RoutineHandle WaitTimeAndCallback(float time, std::function<void()> callback);
    eng::RoutineHandle WaitStageAndCallback(float time, std::function<void()> callback);
    // Runs the callback at the end of this frame; without one nothing starts.
    void WaitEndFrameCallback(std::function<void()> callback);
    // Runs the callback once no popup is open (checked from the next frame).
    void WaitNoPopupCallback(std::function<void()> callback);
    // A deep link arrived; only recorded.
    void OnDeepLinkActivated(const std::string& url);

    // The application went to the background (true) or came back (false). Does nothing before start-up
    // has finished.
    void OnApplicationPause(bool pause);
    // The window closes: the pause path (which saves) runs first unless the game is paused already, and a
    // save that failed is tried once more at once. False when the player's progress is not safe on disk (that
    // last try failed too, or the save could not be opened at start-up); the player has been told why and
    // where their data folder is, and the process should end with a failure status.
    bool OnApplicationQuit();
    // The same for the current root, from the platform's callbacks; nothing (and true) without a root.
    static void ApplicationPause(bool pause);
    static bool ApplicationQuit();

    // ---- start-up steps ----
    void InitUILoading();
    void InitLastVersionCheck();
    // True when the build number is below the hard ("hard_version_aos", ishard) or soft ("version_aos")
    // requirement; stores the build number then.
    bool ForceUpdateByAppVersion(bool& ishard);
    // The last dot-separated part of the application's version string as a decimal number; false when it
    // isn't one.
    static bool ParseBuildNumber(std::string_view version, int& build);
    static constexpr const char* kLastVersionPref = "MurlLastVersion";
    // The version check has stopped this start-up: it will not complete until a newer build is installed.
    bool VersionGateHolds() const { return versionHoldReported_; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static constexpr const char* kTemplateAddress = "GameRoot";

    // What the root does with the screens and the scene: the start of the run Load made, the frame's click ring
    // and back key, and the switch between modes. The composition that makes the root makes this with it
    // (GameRootScene.cpp), so the rest of the root, which every rule reaches, needs no screen to link.
    class Scene {
    public:
        virtual ~Scene() = default;
        virtual void Start(GameRoot& root) = 0;
        virtual void Frame(GameRoot& root) = 0;
        virtual void ChangeMode(GameRoot& root, GameType type, std::function<void()> then) = 0;
    };
    class GameScene;

    void CreateSystems();
    void AnswerScreenRequests();
    eng::Routine StartRoutine();
    eng::Routine LoadGameData();
    void FinishStartUp();
    void OneSecondTick();
    void PlayClickEffect();
    void HandleBackKey();
    eng::Routine WaitTimeRoutine(float time, std::function<void()> callback);
    eng::Routine EndFrameRoutine(std::function<void()> callback);
    eng::Routine NoPopupRoutine(std::function<void()> callback);
    static void Trace(std::string step);
    // Tells the player (blocking in the window, one line headless) what stops their data being kept.
    void AlertAboutSave(const std::string& title, const std::string& reason);

    // A system and the address of its own type (its GameSystem part may sit elsewhere inside it).
    struct SystemSlot {
        std::unique_ptr<GameSystem> system;
        void* typed = nullptr;
    };

    // Where T stands in kSystems; a type without a row doesn't compile.
    template <class T>
    static constexpr std::size_t SystemIndex() {
        return []<class... Rows>(const std::tuple<Rows...>&) {
            constexpr bool match[] = {std::is_same_v<typename Rows::Type, T>...};
            std::size_t at = 0;
            while (at < sizeof...(Rows) && !match[at]) {
                ++at;
            }
            return at;
        }(kSystems);
    }
    template <class T>
    T& System() {
        constexpr std::size_t index = SystemIndex<T>();
        static_assert(index < kSystemCount, "a system needs its row in GameRoot::kSystems");
        return *static_cast<T*>(systems_[index].typed);
    }
    template <class Row>
    void CreateSystem(SystemSlot& slot, const Row& row);
    static void RefuseEmptySystem(std::string_view name);
    // Tells every system, in creation order.
    void PauseSystems(bool pause);

    std::array<SystemSlot, kSystemCount> systems_;

    eng::Ref<::InAppPurchaseManager> inAppPurchaseManager_;
    eng::Ref<::Loading> loading_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<::ScreenRequests> screenRequests_;
    // The screens' subscription to the requests; ends before the requests do.
    eng::Disposable screenAnswers_;
    // Set by Load on the root it made: only that root runs the start-up.
    bool createdByLoad_ = false;
    bool paused_ = false;
    bool versionHoldReported_ = false;
};
