#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/DateTime.h"
#include "engine/base/Vector.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subject.h"
#include "game/platform/rules/VsParameter.h"
#include "game/root/GameSystem.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class BattleManager;
class HudSeasonal;
struct BattleData;

// What the fight engine the rules hold does for them; the running world hands it on.
struct BattleEngineRequest {
    enum class Kind {
        Init,           // the battle scene opens
        SyncDeck,       // the fighters follow the saved deck
        AddToDeck,      // `managerIdx` joins at `slot`
        RemoveFromDeck, // `managerIdx` leaves
        StopBattle,
        BattleOut,
    };
    Kind kind = Kind::SyncDeck;
    int managerIdx = 0;
    int slot = -1;
};

// Where the running mode's camera goes for the battle area or back out of it.
struct BattleCameraPlacement {
    float x = 0.f;
    float y = 0.f;
    float size = 0.f;
};

// Asked when the rules hold no live engine: the running world answers with its Dungeon's.
struct BattleEngineQuery {
    eng::Ref<BattleManager> engine;
};

// The stage battles' rules outside the fight itself: battle stats of the managers, progress through the
// stages, the deck of five slots, stage rewards, sweep counters and the ad cool-down, the battle area in the
// idle world and the one-manager trial battles. All progress lives in the current mode's BattleData record,
// read at every call and changed in place.
class BattleSystem : public GameSystem {
public:
    static constexpr int ManagerDeckSlotCount = 5;
    // The stage number reported while a trial battle runs.
    static constexpr int TrialStage = -1;
    // From this turn of a trial, an HP-threshold signature fires regardless of hit points.
    static constexpr int TrialForceSignatureTurn = 4;
    // The battle subscription's shop row.
    static constexpr int kPackageBattle = 111;
    // The Dungeon, whose component carries the battle engine.
    static constexpr int kDungeonFacility = 9;

    // The trial line-up by slot; 0 marks the tried manager's slot.
    static constexpr std::array<int, 5> TrialManagerDeck{1, 2, 0, 7, 3};
    static constexpr std::array<int, 5> TrialManagerHp{5000, 200, 3000, 4000, 4000};
    static constexpr std::array<int, 5> TrialManagerAtk{300, 500, 1000, 350, 150};
    static constexpr std::array<int, 5> TrialEnemyIdx{1, 2, 5, 3, 4};
    static constexpr std::array<int, 5> TrialEnemyHp{2500, 2500, 7000, 2000, 1000};
    static constexpr std::array<int, 5> TrialEnemyAtk{180, 200, 550, 100, 120};

    // ---- settings (Define), with the defaults kept for a missing or refused row ----
    int combat_ad_reward_value = 2;
    int combat_sweep_free_count = 0;
    int combat_sweep_gem_value = 0;
    int combat_sweep_gem_multiple_value = 0;
    int combat_sweep_ad_recycle = 28800;
    int combat_subscribe_package_benefit_stat = 15;

    // ---- the battle area's camera ----
    eng::Vector3 Pos_BattleCameraInit{500.f, -100.f, 0.f};
    float BattleCameraSize = 8.2f;
    // Between the Dungeon's two door wings on the stage: the entry zoom closes in on this point.
    eng::Vector2 Pos_BattleEntry{19.5f, 3.77f};
    float BattleOutCameraSize = 14.f;
    float BattleEntryCameraSize = 13.f;
    // True while the camera is in the battle area.
    bool IsBattleScene = false;

    // Resets the area and trial state, reads the settings and checks the saved progress against the table.
    void Init() override;
    // Recomputes the sweep badge.
    void UpdateOneSeconds() override;
    // The daily reset of free and gem sweeps.
    void InitBattleSweepCount();

    // ---- stats ----
    // Battle attack and HP at a level and promotion (-1: the saved ones); 0 without the rows they need.
    eng::BigInteger GetManagerBattleAtk(int managerIdx, int level = -1, int promote = -1) const;
    eng::BigInteger GetManagerBattleHp(int managerIdx, int level = -1, int promote = -1) const;

    // ---- progress ----
    int GetBattleSpeed() const;
    void SetBattleSpeed(int speed);
    int GetStage() const;
    // TrialStage while a trial runs, else GetStage.
    int GetBattleStage() const;
    // "chapter-position" in the localised stage title; -1 means the current stage.
    std::string GetStageName(int stage = -1) const;
    static std::string StageNumberText(int stage);
    // Grants the stage's rewards, reports the clear and advances the progress.
    void StageClear(int stage);
    std::vector<VsParameter> GetBattleManagerDeckLog() const;

    // The engine of the current idle stage's Dungeon, or null.
    BattleManager* GetBattleManager();

    // ---- the deck ----
    // The live saved deck (read it; change it through the operations below). Empty without a save.
    const std::vector<int>& GetManagerDeck() const;
    void CheckValidManagerDeck();
    bool IsSelectCharacter(int managerIdx) const;
    bool AddSelectCharacter(int managerIdx);
    void RemoveSelectCharacter(int managerIdx);
    void EnsureManagerDeckSize();
    bool SwapManagerDeckSlot(int fromSlot, int toSlot);
    void RefreshManagerDeckView();
    // The managers a deck can pick from changed (a refresh, a manager bought): the battle popup redraws its list.
    eng::Subject<eng::Unit> ManagerListChanged;
    eng::Subject<BattleEngineRequest> EngineRequested;
    // Answered at once by the running world.
    eng::Subject<BattleEngineQuery*> EngineQueried;
    // Answered at once by the running world: true while the engine the rules hold runs a battle.
    eng::Subject<bool*> BattleRunningQueried;
    // Leaving the battle scene: the running world's Dungeon shuts its doors at once.
    eng::Subject<eng::Unit> DungeonDoorsShutRequested;
    // The running mode moves its main camera there at once.
    eng::Subject<BattleCameraPlacement> CameraPlaceRequested;

    // ---- sweeps ----
    int GetBattleSweepFreeCount() const;
    int GetBattleSweepAdCount() const;
    int GetBattleSweepGemCount() const;
    int GetBattleSweepTotalCount() const;
    void AddBattleSweepFreeCount();
    void AddBattleSweepAdCount();
    void AddBattleSweepGemCount();
    void AddBattleSweepTotalCount();
    void SetBattleSweepAdCoolTime();
    // Whole seconds left of the ad cool-down, 0 when none; never past the recycle time.
    int64_t GetBattleSweepRemainAdTime() const;
    bool IsBattleSweepAds() const;
    // The free sweep is switched off.
    bool IsBattleSweepFree() const { return false; }

    // ---- the battle area and trials ----
    void SetBattleScene(bool isBattle);
    bool IsTrialBattle() const { return trialManagerIdx > 0; }
    bool IsTrialManager(int managerIdx) const { return IsTrialBattle() && managerIdx == trialManagerIdx; }
    std::vector<int> GetTrialManagerDeck() const;
    eng::BigInteger GetTrialManagerHp(int slot) const;
    eng::BigInteger GetTrialManagerAtk(int slot) const;
    std::vector<int> GetTrialEnemyIdx() const;
    eng::BigInteger GetTrialEnemyHp(int slot) const;
    eng::BigInteger GetTrialEnemyAtk(int slot) const;
    void StartTrialBattle(int managerIdx, std::function<void()> returnAction = {});
    void EndTrialBattle();
    void StartSeasonalTrialBattle(int managerIdx);
    bool IsPendingSeasonalTrial() const { return seasonalTrialManagerIdx > 0; }
    void StartPendingSeasonalTrial();
    void ReturnSeasonalAfterTrial(int managerIdx);
    void OpenSeasonalTrialReturnUI(HudSeasonal* hud);

    int trialManagerIdx = 0;
    bool isTrialFromBattleScene = false;
    bool isTrialFromPageManager = false;
    bool isTrialFromMergeMode = false;
    std::function<void()> cb_TrialReturn;
    int seasonalTrialManagerIdx = 0;
    int seasonalReturnManagerIdx = 0;
    eng::DateTime seasonalTrialLastLoginTime;

private:
    BattleData* Data() const;
    eng::BigInteger BattleStat(int managerIdx, int level, int promote, bool isAtk) const;
    void ReadSettings();
    static void CheckSavedDeck(BattleData& data);
    void UpdateSweepBadge();
    void StoreDeck(std::vector<int> deck);

    eng::Ref<BattleManager> battleManager;
};
