#pragma once

#include "engine/assets/AsyncOperation.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/framework/ConfigEnums.h"
#include "game/platform/rules/VsParameter.h"
#include "game/root/GameSystem.h"
#include "game/sniper/rules/SniperHitPart.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <string>

namespace eng {
class Sprite;
}

class UserDataSystem;
struct SniperData;
struct SniperWeaponData;
struct Sniper_Stage_InfoData;
struct Sniper_InfoData;
struct Sniper_UpgradeData;
struct Sniper_Ability_MaxData;
struct Sniper_Node_UpgradeData;
struct Sniper_RewardData;

// The sniper mode's rules: the stage ladder, the entry tickets (a timed charge, ad refills and gem refills),
// the reward-box keys, the weapons (opening, levelling, EPIC parts), the chain of upgrade nodes, and the
// player's combat values the battle reads. Everything the player owns lives in the save's SniperData and in
// the sniper currencies of the current mode; this object holds the tuning constants, the Define settings it
// reads at Init, caches, and the remaining times the screens observe.
//
// Timers are absolute game-clock times in the save, so they run on while the game is closed; the one-second
// tick catches every period that passed up by arithmetic. The operations are spread over SniperSystem.cpp
// (start-up, stages, reward boxes, battle counters, analytics), SniperSystemTickets.cpp (tickets and keys),
// SniperSystemWeapons.cpp and SniperSystemNodes.cpp (nodes and the player's values).
class SniperSystem : public GameSystem {
public:
    enum class E_ENEMY_TYPE : int { AGGRESSIVE = 0, NORMAL = 1, CAUTIOUS = 2 };
    enum class E_SNIPER_GRADE : int { RARE = 1, EPIC = 2 };
    enum class E_NODE_STAT : int {
        POWER = 1,
        HP = 2,
        AVOID = 3,
        HEADSHOT = 4,
        RELOAD = 5,
        FACILITY = 6,
        FACILITY_COST = 7,
    };
    enum class E_NODE_STATE : int { DONE = 0, ENABLE = 1, LACK = 2, STAGE_LOCK = 3, LOCK = 4 };
    using E_HIT_PART = SniperHitPart;
    // Called with the weapon picture's template address once it is loaded: Instantiate builds it at once.
    using WeaponImageCallback = std::function<void(const std::string& address)>;

    // ---- tuning (fixed; times in seconds, rates are multipliers) ----
    static constexpr int StagePerChapter = 5;
    static constexpr int MaxBullet = 3;
    static constexpr float ReloadTime = 3.0f;
    static constexpr float ReloadTimeMin = 0.4f;
    static constexpr float ReloadAniTime = 3.0f;
    static constexpr int PlayerMaxHP = 100;
    static constexpr int NodeDiaAddPrice = 5;
    static constexpr int TicketGemPriceMax = 15;
    static constexpr float DamageRateHead = 2.0f;
    static constexpr float DamageRateBody = 1.0f;
    static constexpr float DamageRateTail = 0.8f;
    static constexpr int WeaponEpicNeedPart = 6;
    static constexpr int WeaponOpenAdsCount = 1;
    static constexpr bool UseWeaponOpenAds = false;
    static constexpr int WeaponIapIdx = 107;
    static constexpr float EnemyReloadTime = 3.0f;
    static constexpr float EnemyAttackDelayMin = 1.0f;
    static constexpr float EnemyAttackDelayMax = 2.0f;
    static constexpr float EnemyAttackDelayAimMin = 2.0f;
    static constexpr float EnemyAttackDelayAimMax = 3.0f;
    static constexpr float EnemyHideWaitMin = 1.0f;
    static constexpr float EnemyHideWaitMax = 3.0f;
    static constexpr float EnemyRateMin = 0.85f;
    static constexpr float EnemyRateMax = 1.2f;
    static constexpr float EnemyMoveRateMin = 0.85f;
    static constexpr float EnemyMoveRateMax = 1.15f;
    static constexpr int EnemyBulletRandom = 1;
    static constexpr float BossShotInterval = 0.35f;
    static constexpr int BossBurstShot = 3;
    static constexpr float BossBurstDelay = 1.0f;
    static constexpr float BossReloadTime = 1.0f;
    static constexpr int BossBurstMin = 2;
    static constexpr int BossBurstMax = 5;
    static constexpr float BossAttackAniSpeed = 2.1f;
    static constexpr float BossReloadAniSpeed = 3.0f;
    static constexpr float BossHitMoveRate = 1.5f;
    static constexpr float BossHitAniRate = 1.5f;
    static constexpr float EnemyHitMoveRate = 2.0f;
    static constexpr float EnemyHitAniRate = 1.5f;
    static constexpr float EnemyBulletMoveTime = 0.15f;
    static constexpr float EnemyBulletScale = 0.5f;
    static constexpr float EnemyBulletEndScale = 2.0f;
    static constexpr float EnemyBulletMissRateX = 0.5f;
    static constexpr float EnemyBulletMissRateMin = 0.2f;
    static constexpr float EnemyBulletMissRateMax = 0.6f;
    static constexpr float EnemyBulletSparkRate = 0.5f;
    static constexpr float EnemyBulletSparkScale = 1.5f;
    // By E_ENEMY_TYPE.
    static constexpr std::array<int, 3> EnemyTypeBullet{8, 6, 4};
    static constexpr std::array<int, 3> EnemyTypeBurstMin{3, 2, 1};
    static constexpr std::array<int, 3> EnemyTypeBurstMax{4, 3, 2};
    static constexpr std::array<float, 3> EnemyTypeAttackDelayRate{0.7f, 1.0f, 1.35f};
    static constexpr std::array<float, 3> EnemyTypeHideWaitRate{0.6f, 1.0f, 1.5f};
    static constexpr std::array<float, 3> EnemyTypeReloadRate{0.8f, 1.0f, 1.2f};

    // The Define keys Init reads, each with the value we ship (used, with one log line, when the row is
    // missing).
    struct DefineSetting {
        const char* key;
        int shipped;
    };
    static const std::array<DefineSetting, 11>& DefineSettings();

    SniperSystem() = default;
    ~SniperSystem() override;

    // ---- life cycle ----
    // The Define settings, then the weapons, the first tickets and the best stage of an old save.
    void Init() override;
    // The ticket charge, the end of the ad-refill cool-down and the return of ad keys.
    void UpdateOneSeconds() override;

    // ---- the Define settings (0 for one below 0) ----
    int sniper_entry_currency_max() const { return settings_[0]; }
    int sniper_entry_currency_cooltime() const { return settings_[1]; }
    int sniper_entry_add_ads_max() const { return settings_[2]; }
    int sniper_entry_add_ads_cooltime() const { return settings_[3]; }
    int sniper_entry_add_dia_value() const { return settings_[4]; }
    int sniper_node_dia_open_vaule() const { return settings_[5]; }
    int sniper_reward_base_open_value() const { return settings_[6]; }
    int sniper_reward_add_ads_open_value() const { return settings_[7]; }
    int sniper_reward_add_ads_open_cooltime() const { return settings_[8]; }
    int sniper_reward_add_dia_open_value() const { return settings_[9]; }
    int sniper_reward_add_dia_open_max_value() const { return settings_[10]; }

    // Whole seconds until the next timed ticket, until the ad refills are back, until the next ad key returns;
    // 0 while no timer runs.
    eng::ReactiveProperty<int> TicketChargeRemainTime{0};
    eng::ReactiveProperty<int> TicketAdsChargeRemainTime{0};
    eng::ReactiveProperty<int> RewardAdsChargeRemainTime{0};

    // ---- stages ----
    // The stage to play next (at least 1) and the best stage cleared (0 for none).
    int GetStage() const;
    int GetMaxStage() const;
    // Five stages to a chapter: stage 7 is chapter 2, stage 2.
    int GetChapter() const { return GetChapter(GetStage()); }
    static int GetChapter(int stage);
    int GetStageIdx() const { return GetStageIdx(GetStage()); }
    static int GetStageIdx(int stage);
    const Sniper_Stage_InfoData* GetStageInfo(int stage) const;
    // The chapter number a stage's template names ("Stage_Sniper_03_2" is 3), else its chapter.
    int GetBgChapter() const { return GetBgChapter(GetStage()); }
    int GetBgChapter(int stage) const;
    bool IsLastStage() const;
    bool IsBonusStage(int stage) const;
    // To the next stage; at the last stage nothing changes.
    void AddStage();
    // The stage to play next; the best stage becomes the one before it (also lowering it). Saves.
    void SetStage(int stage);
    // A won stage: grants every reward slot (points less per dead hostage) and records the best stage.
    void StageClear(int stage, int hostageDeadCount);
    // Reward slots of a stage: only where the type, index and value lists all have one.
    int GetStageRewardSlotCount(int stage) const;
    // The slot of the sniper points; -1 when the stage grants none.
    int GetStagePointSlot(int stage) const;
    int GetStageRewardValue(int stage, int slot, int hostageDeadCount) const;

    // ---- the current stage's enemies (element 1 for the boss, 0 for the others; 0 without one) ----
    static int GetEnemyStat(const std::vector<int>& list, bool isBoss);
    int GetEnemyValue(bool isBoss) const;
    std::vector<int> GetEnemyArea() const;
    int GetEnemyHP(bool isBoss) const;
    int GetEnemyAttackDamage(bool isBoss) const;
    float GetEnemyAttackHitRate(bool isBoss) const;

    // ---- entry tickets ----
    // The tickets held, saturated to the int range (never negative).
    int GetTicketCount() const;
    int GetTicketMaxCount() const { return sniper_entry_currency_max(); }
    bool IsTicketFull() const;
    int GetTicketChargeInterval() const;
    int GetTicketChargeableCount() const;
    // Spends one; false with none. Never moves a running charge timer.
    bool UseTicket();
    void AddTicket(int count);
    void AddTicketFull();
    // Starts the charge while tickets are missing, stops it at the cap.
    void CheckTicketChargeTimer();
    // The tickets of addCount charge intervals, at most up to the cap.
    void AddTicketByTimer(int addCount);
    void RedrawTicketRemainTime();
    // Seconds until the tickets are full, for the notification; 0 when there is nothing to tell.
    int GetLocalPushRemainTime() const;
    int GetTicketGemCount() const;
    // The day's next gem refill: the price step times the refills bought today plus one, at most 15.
    int GetTicketGemPrice() const;
    void AddTicketGemCount();
    void ResetTicketGemCount();
    int GetTicketAdsCount() const;
    int GetTicketAdsRemainCount() const;
    bool IsTicketAdsAvailable() const;
    int GetTicketAdsChargeInterval() const;
    bool IsTicketAdsCharging() const;
    // After a watched ad: the last refill of the allowance starts the cool-down.
    void AddTicketAdsCount();
    void RedrawTicketAdsRemainTime();
    void ResetTicketAdsCount();

    // ---- reward-box keys ----
    int GetRewardKeyCount() const;
    int GetRewardAdsChargeInterval() const;
    int GetRewardAdsRemainCount() const;
    bool IsRewardAdsAvailable() const;
    // One ad key refill used; the first use starts the return clock.
    void UseRewardAdsCount();
    void RedrawRewardAdsRemainTime();
    int GetRewardGemCount() const;
    int GetRewardGemPrice() const;
    void AddRewardGemCount();
    void ResetRewardGemCount();

    // ---- reward boxes ----
    // Every Sniper_Reward row in table order, a new list each call.
    std::vector<const Sniper_RewardData*> GetRewardList() const;
    const Sniper_RewardData* GetRewardInfo(int idx) const;
    // The box's amount at a stage: the drop times the stage times the multiplier, never below 0.
    static int GetRewardValue(const Sniper_RewardData* info, int stage);
    static bool IsRewardPart(const Sniper_RewardData* info);

    // ---- battle counters ----
    int CurBullet = 0;
    int PlayerHP = 0;
    int GetMaxBullet() const;
    void InitBattle();
    void UseBullet();
    void ReloadBullet();
    // Damage takes hit points, a negative one heals; always within 0 and the maximum.
    void SetPlayerDamage(int damage);

    // ---- run state of the battle scene (a new engine starts from scratch) ----
    // Counts barrel chains for the whole run.
    int BombChainSeq = 0;
    // Set by the cheat panel; above 0 it replaces the scope's drag factor at the next mode load.
    float CheatAimDragSpeed = 0.f;

    // ---- analytics ----
    void LogEnter();
    // The base parameters with "sniper_stage" set to stage, then the weapon and node of the player.
    std::vector<VsParameter> GetBattleLogParam(int stage) const;
    // The base parameters every sniper event starts with, "sniper_stage" the stage to play next.
    std::vector<VsParameter> GetLogParam() const { return SniperParams(GetStage()); }

    // ---- weapons (SniperSystemWeapons.cpp) ----
    const Sniper_InfoData* GetWeaponInfo(int idx) const;
    const Sniper_UpgradeData* GetWeaponUpgradeInfo(int idx) const;
    // The weapons of a grade, the shop weapon first, the others by index.
    std::vector<const Sniper_InfoData*> GetWeaponList(E_SNIPER_GRADE grade) const;
    static bool IsWeaponIap(int idx) { return idx == WeaponIapIdx; }
    int GetWeaponMaxLevel(int idx) const;
    // The display range of a stat (1 damage, 2 zoom speed, 3 bullets, 4 hit points) for a grade.
    const Sniper_Ability_MaxData* GetAbilityRange(E_SNIPER_GRADE grade, int stat) const;
    eng::Sprite* GetWeaponIcon(int idx) const;
    eng::Sprite* GetWeaponOutlineIcon(int idx) const;
    eng::Sprite* GetWeaponPartIcon(int idx, int part) const;
    eng::Sprite* GetWeaponSprite(int idx) const { return GetWeaponIcon(idx); }
    // The weapon's reward picture: its template is loaded once and kept for the run; onLoaded runs (while
    // caller lives) once it is there, and never when it can't be loaded.
    void LoadWeaponImage(int idx, const eng::Object& caller, WeaponImageCallback onLoaded);
    // The weapon's record; with isCreate one is made for a weapon with a Sniper_Info row (never for others).
    SniperWeaponData* GetWeaponData(int idx, bool isCreate);
    const SniperWeaponData* GetWeaponData(int idx) const;
    bool IsWeaponOpen(int idx) const;
    int GetWeaponLevel(int idx) const;
    bool IsWeaponMaxLevel(int idx) const;
    bool IsWeaponUpgradable() const;
    bool IsWeaponUpgradable(E_SNIPER_GRADE grade) const;
    bool IsWeaponUpgradable(int idx) const;
    // The next level's price in upgrade stones; 0 without an upgrade row, never below 0.
    int GetWeaponUpgradePrice(int idx) const;
    int GetWeaponUpgradeCount(int idx) const;
    // Pays a price above 0 and levels up; false (nothing changed) otherwise.
    bool UpgradeWeapon(int idx);
    bool IsWeaponEquip(int idx) const { return idx == GetEquipWeaponIdx(); }
    int GetEquipWeaponIdx() const;
    void SetEquipWeaponIdx(int idx);
    int GetWeaponOpenNeedIdx(int idx) const;
    int GetWeaponOpenGemPrice(int idx) const;
    // The first weapon of the grade still closed (the shop weapon never); 0 when all are open.
    int GetNextOpenWeaponIdx(E_SNIPER_GRADE grade) const;
    bool IsWeaponOpenable(int idx) const;
    bool IsWeaponSelectable(int idx) const;
    // Opens for good (also a reward). Nothing for an open weapon or one without a row.
    void OpenWeapon(int idx);
    bool OpenWeaponByGem(int idx);
    // Opens every RARE weapon whose prerequisite is at its maximum level; the last one opened, or 0.
    int CheckWeaponLevelOpen();
    int GetPartTargetWeaponIdx() const { return GetNextOpenWeaponIdx(E_SNIPER_GRADE::EPIC); }
    int GetWeaponPartCount(int idx) const;
    // Parts for a closed weapon with a row; true when they opened the part target.
    bool AddWeaponPart(int idx, int value);
    int CheckWeaponPartOpen();
    float GetWeaponPower(int idx) const;
    float GetWeaponZoomSpeed(int idx) const;
    float GetWeaponHP(int idx) const;
    float GetWeaponBulletCount(int idx) const;
    void LogGunUnlock(int idx, const std::string& type) const;

    // ---- upgrade nodes (SniperSystemNodes.cpp), bought strictly in index order ----
    const Sniper_Node_UpgradeData* GetNodeInfo(int idx) const;
    int GetNodeMaxIdx() const;
    int GetNodeUpgradeIdx() const;
    int GetNodeNextIdx() const { return GetNodeUpgradeIdx() + 1; }
    bool IsNodeMax() const { return GetNodeUpgradeIdx() >= GetNodeMaxIdx(); }
    // In sniper points, never below 0.
    int GetNodeCost(int idx) const;
    bool IsNodeSpecial(int idx) const;
    E_NODE_STATE GetNodeState(int idx) const;
    bool UpgradeNode();
    int GetNodeDiaCount() const;
    // The gem price: the base and 5 more for each gem node bought today, without a cap.
    int GetNodeDiaPrice() const;
    bool UpgradeNodeByGem();
    void ResetNodeDiaCount();
    void LogNodeUpgrade(int idx, const std::string& type) const;
    // The summed value of the bought nodes of a stat (a percentage for the percent stats); 0 without any.
    float GetNodeStat(E_NODE_STAT statType) const;
    // Rebuilds the sums from the bought index (lazily done when that index moves).
    void RefreshNodeStat() const;
    float GetNodeStatCurValue(E_NODE_STAT statType) const;
    float GetNodeStatNextValue(const Sniper_Node_UpgradeData* info) const;
    static std::string GetNodeStatUnit(E_NODE_STAT statType);
    static std::string GetNodeStatValueString(float value);
    static std::string GetNodeStatAddString(const Sniper_Node_UpgradeData* info);

    // ---- the player's values in battle ----
    int GetPlayerPower() const;
    int GetPlayerMaxHP() const;
    float GetReloadTime() const;
    float GetPlayerAvoidRate() const;
    int GetPlayerDamage(E_HIT_PART part) const;

private:
    // The sniper record and the loaded player data, or null before the save is loaded.
    static SniperData* Record();
    static UserDataSystem* Data();
    void ReadSettings();
    void InitTicket();
    void InitMaxStage();
    void InitWeapon();
    // Logs, once per Init, the table cells the rules read as 0 (negative costs and amounts).
    void ReportNegativeCells() const;
    void CheckTicketCharge();
    void CheckTicketAdsCharge();
    void CheckRewardAdsCharge();
    // The base parameters with "sniper_stage" at stage.
    std::vector<VsParameter> SniperParams(int stage) const;
    bool PayGems(int price);
    static void UpdateBadge(int category);

    std::array<int, 11> settings_{};

    // Node sums by stat (index = E_NODE_STAT), valid for the bought index nodeStatIdx.
    mutable std::array<float, 8> dic_NodeStat{};
    mutable int nodeStatIdx = -1;

    // One load of each weapon's reward picture for the whole run, and the callers waiting for it.
    struct WeaponImage {
        std::string address;
        eng::AsyncOperation<nlohmann::json> handle;
        bool finished = false;
        bool loaded = false;
        std::vector<WeaponImageCallback> waiting;
    };
    std::map<int, WeaponImage> dic_WeaponImageHandle;
};
