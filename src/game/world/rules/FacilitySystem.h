#pragma once

#include "engine/base/BigInteger.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "game/root/GameSystem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct FacilityData;
struct Facility_InfoData;
struct Facility_UpgradeData;

// Asks the running world to show a facility's object opened; onOpened runs at once when it has that facility.
struct FacilityObjectOpenRequest {
    int idx = 0;
    std::function<void()> onOpened;
};

// A facility's panel redraws after a level-up; rankUpStarted also shows and redraws its build panel.
struct FacilityLevelRedraw {
    int idx = 0;
    bool rankUpStarted = false;
};

// The rules of the idle world's facilities: unlocking, build and rank-up timers and their skips, level-ups
// and their costs, what a facility yields per work cycle and per second, its worker cap, the one-shot
// callbacks of a facility opening and the redraws of the facility panels. Every facility's state is its
// FacilityData record in the current mode's stage data; every number comes from Facility_Info and
// Facility_Upgrade. Amounts are big integers: a product is taken in full before it is divided.
class FacilitySystem : public GameSystem {
public:
    enum class FacilityType : int {
        None = -1,
        Gate = 1,
        Chapel = 2,
        Sawmill = 3,
        Creatures = 4,
        Altar = 5,
        Quarry = 6,
        Laboratory = 7,
        Library = 8,
        Dungeon = 9,
        LuckySlot = 10,
        GunSmithing = 11,
        BlastFurnace = 12,
        CigarFactory = 13,
        LighterFactory = 14,
        CocktailBar = 15,
        Restaurant = 16,
        StashHouse = 17,
        RingFactory = 18,
        FireBlastFactory = 19,
        LuxuryBuffet = 20,
    };

    // Clears the tutorial flag and the open callbacks and reads the delivery multiplier.
    void Init() override;

    // ---- records ----
    // The record of idx in the current mode, created (closed, level 0) the first time a designed facility
    // is asked for; null for an index below 0, one the table lacks, or before the save is loaded. The
    // pointer is only good until the next record is created: keep the index, not the pointer.
    FacilityData* GetFacilityData(int idx);
    bool IsOpenFacility(int idx);
    int GetFacility_Level(int idx);
    int GetFacility_Rank(int idx);
    // Not open and no build running.
    bool IsLockFacility(int idx);
    // A build runs and its end has been reached.
    bool IsBuildComplete(int idx);
    // Whether a facility's loop credits a currency; the Chapel and the LuckySlot only when asked.
    static bool IsCurrencyFacility(int idx, bool isChapel, bool isCoin);
    // The first record with a manager; -1 when none has one.
    int FindFacility_ManagerHire();

    // ---- economy ----
    // True when the player may start the first build (or the facility is open).
    bool IsUnlockFacility(int idx);
    // The worker cap of a production facility (3); for the Gate, Chapel, Creatures, Altar and Dungeon the
    // table value of the record's rank and level (1 without a row), clamped to 32 bits.
    eng::BigInteger GetFacilityGainValue(int idx);
    // What one believer's work cycle yields, manager and sniper bonus included; 0 without a row.
    eng::BigInteger GetFacilityCurrencyValue(int idx);
    // value with the facility's manager and sniper bonus applied.
    eng::BigInteger GetFacilityCurrencyValue(int idx, const eng::BigInteger& value);
    // The manager's factor in percent: 100 without one.
    int GetFacilityManagerValue(int facilityIdx);
    // A level-up cost after the sniper discount.
    eng::BigInteger GetFacilityLevelUpCost(int idx, const eng::BigInteger& value);
    // Both costs of the next level can be paid now.
    bool IsLevelUpCostCheck(int idx);
    // What the facility yields in sec seconds (offline income); with isOfflineCorrection divided by the
    // offline correction. 0 for a closed facility, no believers, or a divisor that would be 0.
    eng::BigInteger GetValuePerSec(int idx, int64_t sec, bool isOfflineCorrection);
    // Indices of the open records with believers that earn while the game is closed, in record order.
    std::vector<int> GetOfflineFacilityList();
    // A sniper stat (a percentage) in hundredths of a percent, rounded half to even and saturated.
    static int32_t StatBasisPoints(float stat);

    // ---- open callbacks ----
    // One callback per (facility, key): a second registration under the key replaces the first.
    void SubscribeFacilityOpen(int facilityIdx, const std::string& strKey, std::function<void()> callback);
    // Runs the facility's callbacks in registration order, then forgets them.
    void InvokeFacilityOpen(int facilityIdx);
    void ClearFacilityOpenSubscribe();

    // ---- build timer and skips ----
    void SetBuildStart(int idx);
    static double GetBuildRemainSecondsPrecise(const FacilityData* data);
    // Rounded up to whole seconds.
    static int GetBuildRemainSeconds(const FacilityData* data);
    static bool CanSkipBuild(const FacilityData* data);
    // The whole length of the record's build from its row (the first build, else the rank-up); -1 without a row.
    static int GetBuildDurationSeconds(const FacilityData* data);
    // Ends a build that would wait longer than its whole length no later than that length from now. True when
    // it moved.
    static bool BoundBuildEnd(FacilityData& data);
    // Every build of the current stage, after the clock or the save changed under it.
    void BoundBuildEnds();
    bool CanAdSkipBuild(const FacilityData* data) const;
    static int GetAdSkipCount(const FacilityData* data);
    // One gem per started minute left; 0 when nothing is left.
    static int GetBuildSkipGemPrice(const FacilityData* data);
    void ApplyAdBuildSkip(int idx);
    // True when it paid and finished the build.
    bool ApplyGemBuildSkip(int idx);
    static void ResetBuildSkipCount(FacilityData* data);

    // ---- growth ----
    // Ends the first build: open at level 1, rank 1.
    void SetOpenFacility(int idx);
    // One level up, or at the last level of a rank the start of the rank-up; true when done (and paid).
    bool FacilityLevelUP(int idx);
    // Ends a rank-up: level 1 of the next rank.
    void SetRankUpFacility(int idx);

    // ---- redraws of the facility panels (nothing without the idle world's stage) ----
    void RedrawAllFacilityUIReddot();
    virtual void RedrawAllFacilityUIArrow();
    void SetActiveInitiationUI(bool isActive);

    // What the running world's stage hears and answers; without a stage nobody does.
    // Every facility panel redraws its red dot.
    eng::Subject<eng::Unit> FacilityReddotsRedrawRequested;
    // Every facility panel redraws its value arrows.
    eng::Subject<eng::Unit> FacilityArrowsRedrawRequested;
    // The Gate's and the Altar's panels are redrawn (true) or hidden (false).
    eng::Subject<bool> InitiationUIShowRequested;
    eng::Subject<FacilityObjectOpenRequest> FacilityObjectOpenRequested;
    eng::Subject<FacilityLevelRedraw> FacilityLevelRedrawRequested;

    // ---- analytics and notifications ----
    // The highest open facility; 0 when none is open.
    int GetLog_HighOpenFacilityIdx();
    // "rank,level" of every designed facility in table order, joined with ","; the Creatures report the
    // merge level.
    std::string GetLog_FacilitysRankLevel();
    // The same text with the Creatures' figure at mergeLevel and every other figure as the last call read it,
    // for events of one moment in which only the merge level moved; reads the records when nothing was read yet.
    std::string GetLog_FacilitysRankLevelAtMergeLevel(int mergeLevel);
    // Seconds to the soonest build end at least 10 s away; 0 when none.
    int GetLocalPushRemainTime();

    // Work-speed factor of the Sawmill's believers while the gun tutorial waits.
    float Tutorial_Gun_Work_Time = 2.5f;
    bool IsTutorial_Gun_Work_Time = false;
    // Input one work cycle takes from its producer: the consumer's per-cycle value times this.
    int vesk_facility_to_facility_delivery_value = 100;

private:
    // The analytics summary with the ranks and levels it was made from: every event asks for it, and they
    // seldom change between two events.
    struct RankLevelLog {
        std::vector<int> figures; // rank, level of every designed facility in table order
        std::string text;
        std::size_t creaturesAt = 0;     // where the merge level stands among the figures; past the end for none
        std::size_t creaturesTextAt = 0; // and where it is written in the text, in how many characters
        std::size_t creaturesTextLength = 0;
        bool valid = false;
    };
    RankLevelLog rankLevelLog_;
    std::vector<int> rankLevelFigures_;
    // The kept text for these figures, written again only when they differ from the kept ones.
    const std::string& RankLevelText(std::vector<int>& figures, std::size_t creaturesAt);

    const Facility_UpgradeData* UpgradeRow(int idx, int rank) const;
    // The list position of the record's level in a row's lists.
    static size_t LevelEntry(const FacilityData& data, const Facility_UpgradeData& row);
    // Both costs of the record's next level, after the discount; currency -1 for none.
    struct LevelCost {
        int currency1 = -1;
        eng::BigInteger cost1;
        int currency2 = -1;
        eng::BigInteger cost2;
    };
    LevelCost NextLevelCost(int idx, const FacilityData& data, const Facility_UpgradeData& row);
    bool CanPay(const LevelCost& cost) const;
    // The stage's side of an opening, a level-up and the Gate's chapter missions; false without the stage
    // (or its object, or the main HUD).
    bool OpenFacilityObject(int idx);
    bool ShowChapterMissions();
    void RedrawLevelUp(int idx, bool rankUpStarted);
    void LogBuildingLevel(int idx, int rank, int level, int managerIdx);
    void LogTimeSkip(int minutes, const char* type);

    std::map<int, std::vector<std::pair<std::string, std::function<void()>>>> cb_FacilityOpen;
};
