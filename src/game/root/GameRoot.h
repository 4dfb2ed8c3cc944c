#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/platform/VsParameter.h"
#include "game/root/GameType.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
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

// The one scene object that lives for the whole run. It creates every system once, keeps it, and is how
// systems reach each other (GameRoot::Instance()->UserData()). It brings the game up (Load, then its start
// routine), runs the per-frame loop and the one-second tick, answers pause and resume, and switches game
// types.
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

    // ---- systems, created in this order and never replaced ----
    ::UISystem& UISystem() { return *uiSystem_; }
    ::UserDataSystem& UserData() { return *userData_; }
    ::InGameSystem& InGameSystem() { return *inGameSystem_; }
    ::EffectSystem& EffectSystem() { return *effectSystem_; }
    ::TimeSystem& TimeSystem() { return *timeSystem_; }
    ::TimerSystem& TimerSystem() { return *timerSystem_; }
    ::GameNotificationSystem& GameNotification() { return *gameNotification_; }
    ::PluginSystem& PluginSystem() { return *pluginSystem_; }
    ::TutorialSystem& TutorialSystem() { return *tutorialSystem_; }
    ::SceneSystem& SceneSystem() { return *sceneSystem_; }
    ::ShopSystem& ShopSystem() { return *shopSystem_; }
    ::ShopPackageSystem& ShopPackageSystem() { return *shopPackageSystem_; }
    ::AdsSystem& AdsSystem() { return *adsSystem_; }
    ::HudSystem& HudSystem() { return *hudSystem_; }
    ::ContentsOpenSystem& ContentsOpenSystem() { return *contentsOpenSystem_; }
    ::OfflineSystem& OfflineSystem() { return *offlineSystem_; }
    ::PiggyBankSystem& PiggyBankSystem() { return *piggyBankSystem_; }
    ::ABTestSystem& ABTestSystem() { return *abTestSystem_; }
    ::UserSegmentSystem& UserSegmentSystem() { return *userSegmentSystem_; }
    ::FacilitySystem& FacilitySystem() { return *facilitySystem_; }
    ::MissionSystem& MissionSystem() { return *missionSystem_; }
    ::CharacterSystem& CharacterSystem() { return *characterSystem_; }
    ::FollowerCampSystem& FollowerCampSystem() { return *followerCampSystem_; }
    ::MergeSystem& MergeSystem() { return *mergeSystem_; }
    ::TaskMissionSystem& TaskMissionSystem() { return *taskMissionSystem_; }
    ::ManagerSystem& ManagerSystem() { return *managerSystem_; }
    ::BattleSystem& BattleSystem() { return *battleSystem_; }
    ::SniperSystem& SniperSystem() { return *sniperSystem_; }
    ::SniperPassSystem& SniperPassSystem() { return *sniperPassSystem_; }
    ::SeasonalSystem& SeasonalSystem() { return *seasonalSystem_; }
    ::SeasonalMissionSystem& SeasonalMissionSystem() { return *seasonalMissionSystem_; }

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
    // Read by other subsystems; the game never sets it.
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
    // The reload of a downloaded save: puts another player-data object in place and hands back the one it
    // replaces (kept to be put back when the new one can't load). A null one is refused: the current data
    // stays and null comes back.
    std::unique_ptr<::UserDataSystem> ReplaceUserData(std::unique_ptr<::UserDataSystem> next);
    // A reload that rebuilds the loading screen hands the new one over here.
    void SetLoading(::Loading* loading);

    // ---- helpers other code calls ----
    // Where a flying reward ends: the HUD icon of a currency while the main HUD is loaded, else zero.
    eng::Vector3 GetRewardEndPos(int rewardType, int rewardIdx, bool ispopup);
    // Appends "ads_count", "inapp_count" and "noads_count".
    void AddCountParam(std::vector<VsParameter>& list);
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
    void SetFadeInOut(bool isFadeIn, float duration, std::function<void()> endCB = {}, float delay = 0.f);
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
    // The window closes: the pause path (which saves) runs first unless the game is paused already.
    void OnApplicationQuit();
    // The same for the current root, from the platform's callbacks; nothing without a root.
    static void ApplicationPause(bool pause);
    static void ApplicationQuit();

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

    // Told the name of every system as the one-second tick calls it (tests watch the order).
    std::function<void(std::string_view system)> OnSystemTick;

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateSystems();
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

    // In the order the root creates them.
    std::unique_ptr<::UISystem> uiSystem_;
    std::unique_ptr<::UserDataSystem> userData_;
    std::unique_ptr<::InGameSystem> inGameSystem_;
    std::unique_ptr<::EffectSystem> effectSystem_;
    std::unique_ptr<::TimeSystem> timeSystem_;
    std::unique_ptr<::TimerSystem> timerSystem_;
    std::unique_ptr<::GameNotificationSystem> gameNotification_;
    std::unique_ptr<::PluginSystem> pluginSystem_;
    std::unique_ptr<::TutorialSystem> tutorialSystem_;
    std::unique_ptr<::SceneSystem> sceneSystem_;
    std::unique_ptr<::ShopSystem> shopSystem_;
    std::unique_ptr<::ShopPackageSystem> shopPackageSystem_;
    std::unique_ptr<::AdsSystem> adsSystem_;
    std::unique_ptr<::HudSystem> hudSystem_;
    std::unique_ptr<::ContentsOpenSystem> contentsOpenSystem_;
    std::unique_ptr<::OfflineSystem> offlineSystem_;
    std::unique_ptr<::PiggyBankSystem> piggyBankSystem_;
    std::unique_ptr<::ABTestSystem> abTestSystem_;
    std::unique_ptr<::UserSegmentSystem> userSegmentSystem_;
    std::unique_ptr<::FacilitySystem> facilitySystem_;
    std::unique_ptr<::MissionSystem> missionSystem_;
    std::unique_ptr<::CharacterSystem> characterSystem_;
    std::unique_ptr<::FollowerCampSystem> followerCampSystem_;
    std::unique_ptr<::MergeSystem> mergeSystem_;
    std::unique_ptr<::TaskMissionSystem> taskMissionSystem_;
    std::unique_ptr<::ManagerSystem> managerSystem_;
    std::unique_ptr<::BattleSystem> battleSystem_;
    std::unique_ptr<::SniperSystem> sniperSystem_;
    std::unique_ptr<::SniperPassSystem> sniperPassSystem_;
    std::unique_ptr<::SeasonalSystem> seasonalSystem_;
    std::unique_ptr<::SeasonalMissionSystem> seasonalMissionSystem_;

    eng::Ref<::InAppPurchaseManager> inAppPurchaseManager_;
    eng::Ref<::Loading> loading_;
    // Set by Load on the root it made: only that root runs the start-up.
    bool createdByLoad_ = false;
    bool paused_ = false;
    bool versionHoldReported_ = false;
};
