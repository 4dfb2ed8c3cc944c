#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/Vector.h"
#include "engine/reactive/Subject.h"
#include "game/data/OrderedMap.h"
#include "game/root/GameSystem.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

struct ManagerData;
struct Manager_InfoData;
struct Manager_Skill_InfoData;
struct Manager_UpgradeData;
struct Manager_Recruit_InfoData;

// A manager took its place at a facility (0: the place was emptied); better says the income did not fall. The
// running stage redraws and closes its upgrade panel, shows the manager, and tells onAnchor at once where the
// camera goes when it has the facility.
struct ManagerEquipShowRequest {
    int facilityIdx = 0;
    int managerIdx = 0;
    bool better = false;
    std::function<void(eng::Vector3)> onAnchor;
};

// The rules of the managers: ownership from the first card, cards, levels bought with LuckyCoin up to the cap
// of the current promotion, promotions paid with own cards (or legend pieces for a legend's piece steps) and
// LuckyCoin, gem charges of a shortfall, the recruit box and legend crafting, the assignment of managers to
// facilities with their income bonus, and the skill data battles read. Every manager's state lives in the save
// records (UserDataSystem::Managerdata, Managerboxdata), changed in place; the system keeps only its settings
// and what the last gem charge of each manager paid for.
//
// The records sit in a vector-backed ordered map, and any query of a new index adds one: a pointer from
// GetManagerData is good only until the next call that may create a record.
template <class T>
class Table;

class ManagerSystem : public GameSystem {
public:
    // The index into a manager's promote_stat_up list.
    enum class E_PROMOTE_STAT : int { CURRENCY = 0, ATK = 1, HP = 2 };

    // Managers granted by some other system, to present on the recruit result page.
    class ManagerGetEffect {
    public:
        // Manager to cards granted, in the order the grant listed them.
        OrderedMap<int, int> results;
        // Those of results the player did not own before the grant.
        std::set<int> newlyAcquiredManagers;
    };

    // One skill of a fighter: its row index and level.
    struct SkillEntry {
        int skillIdx = 0;
        int skillLevel = 0;
        bool operator==(const SkillEntry&) const = default;
    };

    // Defaults of the Define settings, used for a missing or unusable row.
    static constexpr float kDefaultCardGemCost = 10.f;
    static constexpr float kDefaultLuckyCoinGemCost = 30.f;
    static constexpr int kDefaultLegendCraftShard = 60;
    // The promote_need_card_type of a legend's step paid with legend pieces.
    static constexpr int kPieceCardType = 2;
    // The tutorial scenario whose recruit always gives managers 1 and 2.
    static constexpr int kManagerTutorial = 4;
    // The camera's size when it moves to a newly assigned manager.
    static constexpr float kEquipFocusSize = 8.f;

    ManagerSystem() = default;
    // Cards were added to managers (a box opened): the manager page redraws its list.
    eng::Subject<eng::Unit> ManagersChanged;
    // Heard by the running world's stage; nothing happens without one.
    eng::Subject<ManagerEquipShowRequest> ManagerEquipShowRequested;
    // The facility (its index) redraws its manager's info.
    eng::Subject<int> FacilityManagerInfoRedrawRequested;
    ~ManagerSystem() override = default;

    // Reads the settings and the level table, then runs the card-refund migration once per save.
    void Init() override;
    // The one-second tick does nothing for managers.
    void UpdateOneSeconds() override {}

    // ---- settings (Define) ----
    // Gems per missing card.
    float manager_card_gem_cost = kDefaultCardGemCost;
    // LuckyCoin bought per gem.
    float manager_luckycoin_gem_cost = kDefaultLuckyCoinGemCost;
    // Legend pieces per crafted legend manager.
    int legend_manager_craft_shard = kDefaultLegendCraftShard;

    // ---- records and ownership ----
    // The record of a manager; null below 0, else created all zero (Idx set) when missing.
    ManagerData* GetManagerData(int idx);
    int GetLevel(int idx);
    int GetExp(int idx);
    int GetPromote(int idx);
    // Stars shown: Promote + 1.
    int GetStarCount(int idx);

    // The level cap while at promotion step promote: that hurdle, else the grade's highest table level.
    int GetMaxLevel(const Manager_InfoData& info, int promote) const;
    int GetMaxLevel(int idx);
    bool IsMaxPromote(int idx);
    // Owned, not fully promoted, and at the cap.
    bool IsPromoteReady(int idx);
    // Step promote of a legend with card type 2 is paid with legend pieces.
    static bool IsPromotePieceCard(const Manager_InfoData& info, int promote);
    bool IsPromotePieceCard(int idx);
    int GetPromoteNeedCard(int idx);
    int GetPromoteNeedCoin(int idx);
    // The legend pieces held for a piece step, else the manager's cards.
    int GetPromoteCardCount(int idx);
    int GetPromoteLackCard(int idx);
    int GetPromoteLackCoin(int idx);
    // Missing cards may be bought with gems for every grade but LEGEND.
    bool IsPromoteCardGemAble(int idx);
    // The gems a promotion's shortfall costs; saturates at the largest gem count.
    int GetPromoteGemPrice(int idx);
    bool IsPromoteEnough(int idx);
    // LuckyCoin of the next level-up; 0 when none is possible.
    int GetLevelUpNeedCoin(int idx);
    int GetLevelUpLackCoin(int idx);
    int GetLevelUpGemPrice(int idx);
    bool IsLevelUpEnough(int idx);

    // ---- badges ----
    // idx above 0: that manager's new mark; otherwise whether any manager carries one.
    bool IsNewManager(int idx);
    // Some manager can level up or be promoted now.
    bool IsManagerUpgrade();
    // Some legend not owned can be crafted from the pieces held.
    bool IsLegendManagerExchangeReddot();

    // ---- changes ----
    // Adds cards (a negative exp spends them); the first positive grant to an unowned manager makes it owned at
    // level 1 and consumes one of the cards. Exp saturates at the 32-bit range.
    virtual void AddExp(int idx, int exp);
    // Adds levels without cost or cap (the caller pays and checks).
    void AddLevel(int idx, int level);
    // Spends a promotion's cards: legend pieces for a piece step, else the manager's own cards.
    void UsePromoteCard(int idx, int count);
    void AddPromote(int idx);
    // Pays and performs one promotion; false (nothing paid) when not enough.
    bool PromoteByCost(int idx);
    // Buys a promotion's shortfall with gems without promoting; false (nothing changed) when not possible.
    bool ChargePromoteByGem(int idx);
    // Buys a level-up's LuckyCoin shortfall with gems; false (nothing changed) when not possible.
    bool ChargeLevelUpByGem(int idx);
    void LogPromote(int idx, int type);
    // Clears every new mark (the manager page was shown).
    void SetAllManagerNewHide();
    // One manager was looked at: its new mark goes.
    void SetManagerNewHide(int idx);
    // Redraws the manager display of the facility the manager serves, when the world has it.
    void RedrawMatchingFacilityManagerInfo(int managerIdx);
    // What the last gem charge of a manager paid for (1 cards, 2 LuckyCoin, 3 both), until its next
    // promotion; 0 for none.
    int PromoteGemType(int idx) const;

    // ---- the recruit box and legend crafting ----
    int GetManagerBoxLevel() const;
    int GetManagerBoxExp() const;
    // Adds box experience; levels the box up at most once per call.
    void AddManagerBoxExp(int exp);
    void AddManagerBoxLevel(int level);
    void AddManagerBoxTotalOpenCount(int count);
    // The recruit row of the box's current level, or null (one log line) when the table has none: a recruit
    // must not be paid for then.
    const Manager_Recruit_InfoData* GetManagerBoxInfo() const;
    // Opens boxCount boxes with the odds of the current box level: grants the cards and shows the result page.
    // Spends nothing (the caller pays the Key).
    void StartManagerGacha(int boxCount);
    // count random managers of the grade among those whose facility is open; duplicates allowed.
    std::vector<int> GetRandomGachaManager(int grade, int count);
    // Every LEGEND manager not owned, ascending.
    std::vector<int> GetLegendManagerCraftList();
    bool IsLegendManagerCraftAble(int idx);
    // Crafts a legend from pieces; false (nothing changed) when it cannot.
    bool CraftLegendManager(int idx);
    // The managers of a reward list to present (asked before the grant), or none.
    std::optional<ManagerGetEffect> GetManagerGetEffect(const std::vector<int>* list_Type,
                                                        const std::vector<int>* list_Index,
                                                        const std::vector<int>* list_Value);
    // Presents the effect on the result page (onClose when it closes), or runs onClose at once without one.
    void ShowManagerGetEffect(std::optional<ManagerGetEffect> effect, std::function<void()> onClose = {});

    // ---- facilities ----
    bool IsManagerContentsOpen() const;
    // Owned managers that serve the facility, in table order.
    std::vector<int> GetEquipableFacilityManagers(int facilityIdx);
    // The manager works at an open facility of the current mode.
    bool IsEquipManager(int idx) const;
    bool CanEquipManager(int facilityIdx);
    // No manager is owned.
    bool IsEmptyManager() const;
    // Every owned manager, in the save's order.
    std::vector<int> GetOwnedManagers() const;
    // Puts the manager at the facility (0 clears it); checks neither ownership nor matching (callers do).
    void EquipManager(int facilityIdx, int managerIdx);

    // ---- bonuses ----
    // promote below 0: the saved one. promote × the stat's percent per step.
    int GetPromoteStatUp(int idx, E_PROMOTE_STAT stat, int promote = -1);
    // The income bonus in percent (level or promote below 0: the saved ones); 0 without rows.
    int GetCurrencyMultipleValue(int idx, int level = -1, int promote = -1);

    // ---- skills ----
    const Manager_Skill_InfoData* GetSkillInfo(int skillIdx) const;
    const std::vector<int>* GetManagerSkillIdxList(int managerIdx) const;
    const std::vector<int>* GetEnemySkillIdxList(int enemyIdx) const;
    const Manager_Skill_InfoData* GetManagerSignatureSkillInfo(int managerIdx) const;
    int GetManagerSkillSlot(int managerIdx, int skillIdx) const;
    static const std::vector<int>* GetSkillLevelStep(const Manager_InfoData& info, int skillSlot);
    int GetManagerSkillLevel(int managerIdx, int skillSlot);
    // The manager level at which the skill gains its next level, or -1.
    int GetRequiredManagerLevelForSkill(int managerIdx, int skillIdx);
    std::vector<SkillEntry> GetBattleSkillEntries(int managerIdx);
    std::vector<SkillEntry> GetEnemyBattleSkillEntries(int enemyIdx) const;
    static float GetSkillValue(const Manager_Skill_InfoData* info, int level);
    static float GetSkillValue2(const Manager_Skill_InfoData* info, int level);
    static float GetSkillPercent(const Manager_Skill_InfoData* info, int level);
    static float GetSkillProcChance(const Manager_Skill_InfoData* info, int level);
    static int GetSkillApplyTurn(const Manager_Skill_InfoData* info, int level);
    static int GetSkillApplyTurn2(const Manager_Skill_InfoData* info, int level);

    // A list read by position: 0 for a missing list, a negative position or one past the end.
    static int GetListValue(const std::vector<int>* list, int position);

private:
    const Manager_InfoData* Info(int idx) const;
    const Manager_UpgradeData* Upgrade(int grade, int level) const;
    eng::BigInteger Held(int currency) const;
    // The gem price of cards and coins, before saturation; a price past the gem range cannot be paid.
    double PriceOf(int lackCard, int lackCoin) const;
    static int SaturatedPrice(double price);
    // The affordability questions on a record and its row, against amounts read once (the badges walk every
    // manager with the same amounts).
    bool LevelUpAffordable(const ManagerData& record, const Manager_InfoData& info,
                           const Table<Manager_UpgradeData>* upgrade, int64_t luckyCoin) const;
    bool PromoteAffordable(const ManagerData& record, const Manager_InfoData& info, int64_t luckyCoin,
                           int64_t pieces) const;
    int64_t HeldCount(int currency) const;
    // Every manager of a grade whose facility is open, in table order.
    std::vector<int> GachaPool(int grade);
    static std::vector<int> PickFromPool(const std::vector<int>& pool, int count);
    void ReadSettings();
    void RunCardRefundMigration();
    void UpdateBadge(int category);
    void Send(std::string_view eventName, std::initializer_list<std::pair<std::string_view, int64_t>> params);
    // Opens the recruit result page for the grant.
    void OpenResultPage(OrderedMap<int, int> results, std::set<int> newlyAcquired, bool skipAble,
                        std::function<void()> onClose);

    // Per grade, the highest level in Manager_Upgrade.
    std::unordered_map<int, int> _tableMaxLevel;
    // Per manager, what the last gem charge paid for; lost at a restart.
    std::unordered_map<int, int> dict_PromoteGemType;
};
