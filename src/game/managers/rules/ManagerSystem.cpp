/*
 * Works out what a manager may do next and carries it out on the save records. The queries combine
 * a record (level, cards, promotion step) with its table rows and the currency held, giving caps,
 * costs, shortfalls and gem prices; the badge checks ask the same questions for the whole save.
 * The changing methods check first, then pay, then raise the record, and finally notify listeners
 * and send analytics. Init has to run first, because the cap beyond the last promotion hurdle
 * comes from a map it fills. A gem charge only fills up the shortfall, so PromoteByCost still has
 * to follow it.
 */
#include "game/managers/rules/ManagerSystem.h"

#include "engine/base/Log.h"
#include "game/data/ManagerData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using CurrencyID = ConfigEnums::CurrencyID;
using Grade = ConfigEnums::E_MANAGER_GRADE;
using Category = GameNotificationSystem::NotificationCategory;

// Table rows hold the grade as a plain int, so the enum value is converted once for comparing with
// _grade.
constexpr int kLegend = static_cast<int>(Grade::LEGEND);

// Null while there is no Tables instance, so callers test the result before reading rows.
template <class T>
const Table<T>* TableOf() {
    const Tables* tables = Tables::Instance();
    return tables != nullptr ? tables->GetTable<T>() : nullptr;
}

// Sums are made in 64 bits and brought back here: 2147483647 + 1 stays at 2147483647 instead of
// wrapping to a negative count.
int Saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// max(0, need - held) without leaving int: the held amount is a big integer.
int Lack(int need, const eng::BigInteger& held) {
    // The comparison is made on big integers, so a held amount too large for an int returns here
    // and is not narrowed below.
    if (need <= 0 || held >= eng::BigInteger(need)) {
        return 0;
    }
    // Held is below need at this point. A negative holding counts as 0, so the result cannot
    // exceed need: need 50 with 20 held gives 30, and with -5 held gives 50.
    return need - std::max(held.ToInt32(), 0);
}

// A gem-cost setting that divides or multiplies a price; 0 or less would make prices infinite or free.
float GemCostSetting(const Tables& tables, const char* key, float fallback) {
    const float value = tables.GetDefineFloat(key, fallback);
    // Written as a negated comparison so that NaN is refused too; the second test refuses
    // infinity.
    if (!(value > 0.f) || !std::isfinite(value)) {
        eng::Log::Warning(std::string("[ManagerSystem] Define ") + key + " must be above 0; " +
                          std::to_string(static_cast<int>(fallback)) + " is used");
        return fallback;
    }
    return value;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Start-up

void ManagerSystem::Init() {
    ReadSettings();
    // Cleared first so that a repeated Init does not keep levels from an earlier table.
    _tableMaxLevel.clear();
    if (const Table<Manager_UpgradeData>* upgrade = TableOf<Manager_UpgradeData>()) {
        for (const Manager_UpgradeData& row : upgrade->mDataList) {
            auto [it, added] = _tableMaxLevel.try_emplace(row._grade, row._level);
            // The rows may come in any order: levels 3, 7, 5 of one grade leave 7.
            if (!added && it->second < row._level) {
                it->second = row._level;
            }
        }
    }
    RunCardRefundMigration();
}

// The defaults are set before the tables are looked for, so the settings are usable without tables
// and a repeated call does not keep old values.
void ManagerSystem::ReadSettings() {
    manager_card_gem_cost = kDefaultCardGemCost;
    manager_luckycoin_gem_cost = kDefaultLuckyCoinGemCost;
    legend_manager_craft_shard = kDefaultLegendCraftShard;
    const Tables* tables = Tables::Instance();
    if (tables == nullptr) {
        return;
    }
    manager_card_gem_cost = GemCostSetting(*tables, "manager_card_gem_cost", kDefaultCardGemCost);
    manager_luckycoin_gem_cost = GemCostSetting(*tables, "manager_luckycoin_gem_cost", kDefaultLuckyCoinGemCost);
    const int shard = tables->GetDefineRatioInt("legend_manager_craft_shard", kDefaultLegendCraftShard);
    if (shard <= 0) {
        // A craft for no pieces would hand out every legend.
        eng::Log::Warning("[ManagerSystem] Define legend_manager_craft_shard must be above 0; " +
                          std::to_string(kDefaultLegendCraftShard) + " is used");
        legend_manager_craft_shard = kDefaultLegendCraftShard;
    } else {
        legend_manager_craft_shard = shard;
    }
}

// Levels used to cost cards as well as LuckyCoin. Saves from then get those cards back once, minus what the
// promotions they have passed cost, and their promotion is raised to match the level they reached.
void ManagerSystem::RunCardRefundMigration() {
    GameRoot& root = Root();
    UserDataSystem& data = root.UserData();
    // The marker is stored in the save, so a second run does not refund the same levels again.
    if (data.GetRecordValue(ConfigEnums::RecordKeys::Manager_CardRefundMigrated) > 0) {
        return;
    }
    for (auto& [idx, record] : data.Managerdata) {
        const Manager_InfoData* info = Info(idx);
        // Level 0 means the manager is not owned: its cards bought no levels, so they stay as they
        // are.
        if (record.Level <= 0 || info == nullptr) {
            continue;
        }
        int64_t refund = 0;
        // The row of a level holds the cost of leaving it, so a manager at level 4 gets back the
        // cards of rows 1, 2 and 3.
        for (int level = 1; level < record.Level; ++level) {
            if (const Manager_UpgradeData* row = Upgrade(info->_grade, level)) {
                refund += row->_levelup_need_card_value;
            }
        }
        int passed = 0;
        int64_t spent = 0;
        for (size_t step = 0; step < info->_promote_hurdle_level.size(); ++step) {
            // A hurdle equal to the level is reached but not passed. With hurdles 10, 20, 30 and
            // level 20, only 10 counts, so passed is 1 and the cap becomes 20, which leaves the
            // manager ready for its next promotion. The early exit relies on hurdles in ascending
            // order.
            if (info->_promote_hurdle_level[step] >= record.Level) {
                break;
            }
            ++passed;
            // Steps paid with legend pieces took none of the manager's own cards, so they are not
            // held against the refund.
            if (!IsPromotePieceCard(*info, static_cast<int>(step))) {
                spent += GetListValue(&info->_promote_need_card_value, static_cast<int>(step));
            }
        }
        // Only ever raises the step; a promotion already beyond the computed one is kept.
        record.Promote = std::max(record.Promote, passed);
        // The balance does not drop below 0: 5 cards plus a refund of 40 minus 60 spent gives 0,
        // not -15.
        record.Exp = Saturate(std::max<int64_t>(0, static_cast<int64_t>(record.Exp) + refund - spent));
    }
    data.SetRecordValue(ConfigEnums::RecordKeys::Manager_CardRefundMigrated, 1);
}

// ---------------------------------------------------------------------------------------------------------------
// Lookups

const Manager_InfoData* ManagerSystem::Info(int idx) const {
    const Table<Manager_InfoData>* table = TableOf<Manager_InfoData>();
    return table != nullptr ? table->GetData(idx) : nullptr;
}

// The row of the current level prices the step to the next one.
const Manager_UpgradeData* ManagerSystem::Upgrade(int grade, int level) const {
    const Table<Manager_UpgradeData>* table = TableOf<Manager_UpgradeData>();
    return table != nullptr ? table->GetData(grade, level) : nullptr;
}

// Cash sits on the user data itself, while the other currencies belong to the current mode's stage
// data. Without a current mode they all count as 0, so nothing that costs them looks affordable.
eng::BigInteger ManagerSystem::Held(int currency) const {
    GameRoot& root = Root();
    const UserDataSystem& data = root.UserData();
    if (currency == static_cast<int>(CurrencyID::Cash)) {
        return eng::BigInteger(data.Cash.Value());
    }
    return data.CurMode != nullptr ? data.CurMode->StageData.GetCurrency(currency) : eng::BigInteger(0);
}

// Because a missing position reads as 0, a promotion step without an entry in a cost list has no
// cost.
int ManagerSystem::GetListValue(const std::vector<int>* list, int position) {
    if (list == nullptr || position < 0 || static_cast<size_t>(position) >= list->size()) {
        return 0;
    }
    return (*list)[static_cast<size_t>(position)];
}

// ---------------------------------------------------------------------------------------------------------------
// Records

ManagerData* ManagerSystem::GetManagerData(int idx) {
    GameRoot& root = Root();
    if (idx < 0) {
        return nullptr;
    }
    auto& records = root.UserData().Managerdata;
    if (ManagerData* found = records.Find(idx)) {
        return found;
    }
    // Adding an entry can move the stored records, so pointers and references obtained earlier
    // must not be used after this.
    ManagerData& created = records.GetOrAdd(idx);
    created.Idx = idx;
    return &created;
}

// Not const, because asking about an index without a record adds one. A result of 0 also means
// that the manager is not owned.
int ManagerSystem::GetLevel(int idx) {
    const ManagerData* record = GetManagerData(idx);
    return record != nullptr ? record->Level : 0;
}

int ManagerSystem::GetExp(int idx) {
    const ManagerData* record = GetManagerData(idx);
    return record != nullptr ? record->Exp : 0;
}

int ManagerSystem::GetPromote(int idx) {
    const ManagerData* record = GetManagerData(idx);
    return record != nullptr ? record->Promote : 0;
}

// A manager without promotions shows one star, and so does a negative index, whose promotion reads
// as 0.
int ManagerSystem::GetStarCount(int idx) {
    return GetPromote(idx) + 1;
}

// ---------------------------------------------------------------------------------------------------------------
// Caps and promotion

int ManagerSystem::GetMaxLevel(const Manager_InfoData& info, int promote) const {
    // With hurdles 10 and 20, step 0 is capped at 10 and step 1 at 20. From step 2 on, the highest
    // table level of the grade applies.
    if (promote >= 0 && static_cast<size_t>(promote) < info._promote_hurdle_level.size()) {
        return info._promote_hurdle_level[static_cast<size_t>(promote)];
    }
    // Gives 0 for a grade without upgrade rows, which blocks further levels because the level-up
    // checks need a level below the cap.
    auto it = _tableMaxLevel.find(info._grade);
    return it != _tableMaxLevel.end() ? it->second : 0;
}

int ManagerSystem::GetMaxLevel(int idx) {
    const Manager_InfoData* info = Info(idx);
    return info != nullptr ? GetMaxLevel(*info, GetPromote(idx)) : 0;
}

bool ManagerSystem::IsMaxPromote(int idx) {
    const Manager_InfoData* info = Info(idx);
    // A manager without a row or without hurdles counts as fully promoted, so it is never reported
    // as ready.
    if (info == nullptr || info->_promote_hurdle_level.empty()) {
        return true;
    }
    return static_cast<size_t>(std::max(GetPromote(idx), 0)) >= info->_promote_hurdle_level.size();
}

// The level is compared with >= because AddLevel applies no cap and may leave a manager above its
// hurdle.
bool ManagerSystem::IsPromoteReady(int idx) {
    const int level = GetLevel(idx);
    return level > 0 && !IsMaxPromote(idx) && level >= GetMaxLevel(idx);
}

bool ManagerSystem::IsPromotePieceCard(const Manager_InfoData& info, int promote) {
    return info._grade == kLegend && GetListValue(&info._promote_need_card_type, promote) == kPieceCardType;
}

bool ManagerSystem::IsPromotePieceCard(int idx) {
    const Manager_InfoData* info = Info(idx);
    return info != nullptr && IsPromotePieceCard(*info, GetPromote(idx));
}

// The current step is the index into the cost list, so this is the price of the next promotion,
// and 0 once the list is used up.
int ManagerSystem::GetPromoteNeedCard(int idx) {
    const Manager_InfoData* info = Info(idx);
    return info != nullptr ? GetListValue(&info->_promote_need_card_value, GetPromote(idx)) : 0;
}

int ManagerSystem::GetPromoteNeedCoin(int idx) {
    const Manager_InfoData* info = Info(idx);
    return info != nullptr ? GetListValue(&info->_promote_need_coin_value, GetPromote(idx)) : 0;
}

int ManagerSystem::GetPromoteCardCount(int idx) {
    if (IsPromotePieceCard(idx)) {
        return Held(static_cast<int>(CurrencyID::Legend_Manager_Piece)).ToInt32();
    }
    return GetExp(idx);
}

// The pieces held stay a big integer for this comparison, unlike in GetPromoteCardCount, which
// narrows them to an int.
int ManagerSystem::GetPromoteLackCard(int idx) {
    const int need = GetPromoteNeedCard(idx);
    const eng::BigInteger held = IsPromotePieceCard(idx) ? Held(static_cast<int>(CurrencyID::Legend_Manager_Piece))
                                                         : eng::BigInteger(GetExp(idx));
    return Lack(need, held);
}

int ManagerSystem::GetPromoteLackCoin(int idx) {
    return Lack(GetPromoteNeedCoin(idx), Held(static_cast<int>(CurrencyID::LuckyCoin)));
}

// An index without a table row is refused as well.
bool ManagerSystem::IsPromoteCardGemAble(int idx) {
    const Manager_InfoData* info = Info(idx);
    return info != nullptr && info->_grade != kLegend;
}

// The sum is rounded up once, at the end. With the default rates, 3 cards and 45 LuckyCoin give 10
// × 3 + 45 / 30 = 31.5, so 32 gems, and a single missing coin still costs 1. Using double keeps
// large shortfalls from overflowing before the range is checked.
double ManagerSystem::PriceOf(int lackCard, int lackCoin) const {
    return std::ceil(static_cast<double>(manager_card_gem_cost) * std::max(lackCard, 0) +
                     static_cast<double>(std::max(lackCoin, 0)) / static_cast<double>(manager_luckycoin_gem_cost));
}

int ManagerSystem::SaturatedPrice(double price) {
    // The range is settled before the cast, since converting a double outside the int range is
    // undefined. NaN ends here as 0.
    if (!(price > 0.0)) {
        return 0;
    }
    return price >= static_cast<double>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                             : static_cast<int>(price);
}

// This is only the arithmetic of the shortfall: a legend short of cards gets a price too, although
// ChargePromoteByGem refuses to sell them.
int ManagerSystem::GetPromoteGemPrice(int idx) {
    return SaturatedPrice(PriceOf(GetPromoteLackCard(idx), GetPromoteLackCoin(idx)));
}

int64_t ManagerSystem::HeldCount(int currency) const {
    return Held(currency).ToInt64();
}

bool ManagerSystem::PromoteAffordable(const ManagerData& record, const Manager_InfoData& info, int64_t luckyCoin,
                                      int64_t pieces) const {
    // Repeats the conditions of IsPromoteReady on a record already at hand; a change to one has to
    // be made in the other, or the badge and the gem charge will disagree.
    const int promote = record.Promote;
    const bool ready = record.Level > 0 && !info._promote_hurdle_level.empty() &&
                       static_cast<size_t>(std::max(promote, 0)) < info._promote_hurdle_level.size() &&
                       record.Level >= GetMaxLevel(info, promote);
    if (!ready) {
        return false;
    }
    // The step decides which stock is compared, the shared legend pieces or the manager's own
    // cards.
    const int64_t cards = IsPromotePieceCard(info, promote) ? pieces : record.Exp;
    return cards >= GetListValue(&info._promote_need_card_value, promote) &&
           luckyCoin >= GetListValue(&info._promote_need_coin_value, promote);
}

bool ManagerSystem::IsPromoteEnough(int idx) {
    const Manager_InfoData* info = Info(idx);
    // The row is looked up first, so an index unknown to the table does not gain a save record.
    const ManagerData* record = info != nullptr ? GetManagerData(idx) : nullptr;
    return record != nullptr && PromoteAffordable(*record, *info, HeldCount(static_cast<int>(CurrencyID::LuckyCoin)),
                                                  HeldCount(static_cast<int>(CurrencyID::Legend_Manager_Piece)));
}

// ---------------------------------------------------------------------------------------------------------------
// Level-up

int ManagerSystem::GetLevelUpNeedCoin(int idx) {
    const Manager_InfoData* info = Info(idx);
    const int level = GetLevel(idx);
    // At the cap this is 0 until a promotion raises it. As 0 can also be a real cost,
    // LevelUpAffordable is what tells whether a level-up is possible.
    if (info == nullptr || level <= 0 || level >= GetMaxLevel(idx)) {
        return 0;
    }
    const Manager_UpgradeData* row = Upgrade(info->_grade, level);
    return row != nullptr ? row->_levelup_need_cigarette_value : 0;
}

int ManagerSystem::GetLevelUpLackCoin(int idx) {
    return Lack(GetLevelUpNeedCoin(idx), Held(static_cast<int>(CurrencyID::LuckyCoin)));
}

int ManagerSystem::GetLevelUpGemPrice(int idx) {
    return SaturatedPrice(PriceOf(0, GetLevelUpLackCoin(idx)));
}

// The table is passed in so that the badge check over all records finds it once instead of once
// per manager.
bool ManagerSystem::LevelUpAffordable(const ManagerData& record, const Manager_InfoData& info,
                                      const Table<Manager_UpgradeData>* upgrade, int64_t luckyCoin) const {
    if (upgrade == nullptr || record.Level <= 0 || record.Level >= GetMaxLevel(info, record.Promote)) {
        return false;
    }
    // Without a row for the current level there is no price, and that counts as not possible
    // rather than free.
    const Manager_UpgradeData* row = upgrade->GetData(info._grade, record.Level);
    return row != nullptr && luckyCoin >= row->_levelup_need_cigarette_value;
}

bool ManagerSystem::IsLevelUpEnough(int idx) {
    const Manager_InfoData* info = Info(idx);
    const ManagerData* record = info != nullptr ? GetManagerData(idx) : nullptr;
    return record != nullptr && LevelUpAffordable(*record, *info, TableOf<Manager_UpgradeData>(),
                                                  HeldCount(static_cast<int>(CurrencyID::LuckyCoin)));
}

// ---------------------------------------------------------------------------------------------------------------
// Badges

bool ManagerSystem::IsNewManager(int idx) {
    if (idx > 0) {
        const ManagerData* record = GetManagerData(idx);
        return record != nullptr && record->Isnew;
    }
    GameRoot& root = Root();
    for (const auto& [key, record] : root.UserData().Managerdata) {
        if (record.Isnew) {
            return true;
        }
    }
    return false;
}

bool ManagerSystem::IsManagerUpgrade() {
    GameRoot& root = Root();
    const Table<Manager_InfoData>* rows = TableOf<Manager_InfoData>();
    const Table<Manager_UpgradeData>* upgrade = TableOf<Manager_UpgradeData>();
    if (rows == nullptr) {
        return false;
    }
    // Read once: every manager compares against the same amounts.
    const int64_t luckyCoin = HeldCount(static_cast<int>(CurrencyID::LuckyCoin));
    const int64_t pieces = HeldCount(static_cast<int>(CurrencyID::Legend_Manager_Piece));
    for (const auto& [idx, record] : root.UserData().Managerdata) {
        const Manager_InfoData* info = rows->GetData(idx);
        // Records of managers not yet owned fail both tests, since each requires a level above 0.
        if (info != nullptr && (LevelUpAffordable(record, *info, upgrade, luckyCoin) ||
                                PromoteAffordable(record, *info, luckyCoin, pieces))) {
            return true;
        }
    }
    return false;
}

bool ManagerSystem::IsLegendManagerExchangeReddot() {
    // Tested first so that the craft list is only built when the pieces pay for at least one
    // legend.
    if (Held(static_cast<int>(CurrencyID::Legend_Manager_Piece)) < eng::BigInteger(legend_manager_craft_shard)) {
        return false;
    }
    for (int idx : GetLegendManagerCraftList()) {
        if (IsLegendManagerCraftAble(idx)) {
            return true;
        }
    }
    return false;
}

// The category arrives as an int because the header declares it so, and is turned back into the
// notification enum here.
void ManagerSystem::UpdateBadge(int category) {
    GameRoot& root = Root();
    root.GameNotification().UpdateNotification(static_cast<Category>(category), -1);
}

// ---------------------------------------------------------------------------------------------------------------
// Changes

void ManagerSystem::AddExp(int idx, int exp) {
    ManagerData* record = GetManagerData(idx);
    if (record == nullptr) {
        return;
    }
    // Nothing holds the result at 0: spending more cards than are held leaves a negative count, so
    // a caller that spends checks the amount beforehand.
    record->Exp = Saturate(static_cast<int64_t>(record->Exp) + exp);
    // Spending and grants to an owned manager end here. Only a positive grant at level 0 goes on
    // to create ownership.
    if (exp <= 0 || record->Level > 0) {
        return;
    }
    // The first card makes the manager: it is used up as the manager joins.
    record->Exp = Saturate(static_cast<int64_t>(record->Exp) - 1);
    // A first grant of 5 cards ends with level 1 and 4 cards left.
    record->Level = 1;
    record->Isnew = true;
    // Listeners run inside this call and may query managers, which can add records, so the record
    // pointer is not used from here on.
    RedrawMatchingFacilityManagerInfo(idx);
    LogPromote(idx, 0);
}

void ManagerSystem::AddLevel(int idx, int level) {
    ManagerData* record = GetManagerData(idx);
    if (record == nullptr) {
        return;
    }
    record->Level = Saturate(static_cast<int64_t>(record->Level) + level);
    // Copied out of the record, so the calls below do not depend on the pointer.
    const int now = record->Level;
    Send("m_manager_upgrade", {{"idx", idx}, {"lv", now}});
    RedrawMatchingFacilityManagerInfo(idx);
}

void ManagerSystem::UsePromoteCard(int idx, int count) {
    GameRoot& root = Root();
    // Which stock is spent depends on the saved step, so this has to run before AddPromote;
    // afterwards the next step would be asked instead.
    if (IsPromotePieceCard(idx)) {
        root.UserData().SetReward(CurrencyID::Legend_Manager_Piece, eng::BigInteger(-static_cast<int64_t>(count)),
                                  true);
        return;
    }
    // A negative amount leaves AddExp before the ownership part, so spending cannot make a manager
    // owned.
    AddExp(idx, -count);
}

// Checks neither readiness nor cost; PromoteByCost does both before calling it.
void ManagerSystem::AddPromote(int idx) {
    if (ManagerData* record = GetManagerData(idx)) {
        record->Promote = Saturate(static_cast<int64_t>(record->Promote) + 1);
    }
    UpdateBadge(static_cast<int>(Category::ManagerUpgrade));
}

bool ManagerSystem::PromoteByCost(int idx) {
    GameRoot& root = Root();
    if (!IsPromoteEnough(idx)) {
        return false;
    }
    // Both costs are read through the current step, so coins and cards are paid before AddPromote
    // moves on to the next one.
    root.UserData().SetReward(CurrencyID::LuckyCoin, eng::BigInteger(-static_cast<int64_t>(GetPromoteNeedCoin(idx))),
                              true);
    UsePromoteCard(idx, GetPromoteNeedCard(idx));
    AddPromote(idx);
    int type = 0;
    // The remembered charge is used up here, so a later promotion without gems is logged with type
    // 0.
    if (auto it = dict_PromoteGemType.find(idx); it != dict_PromoteGemType.end()) {
        type = it->second;
        dict_PromoteGemType.erase(it);
    }
    // Logged after the step was raised, so the event carries the new star count.
    LogPromote(idx, type);
    return true;
}

// After a successful charge the manager can afford its promotion but has not received it; the
// payment itself is left to PromoteByCost.
bool ManagerSystem::ChargePromoteByGem(int idx) {
    GameRoot& root = Root();
    if (!IsPromoteReady(idx)) {
        return false;
    }
    // Both shortfalls are taken before anything is granted, since the grants below change what
    // these queries return.
    const int lackCard = GetPromoteLackCard(idx);
    const int lackCoin = GetPromoteLackCoin(idx);
    if (lackCard >= 1 && !IsPromoteCardGemAble(idx)) {
        // A legend's cards and pieces are never sold.
        return false;
    }
    const double price = PriceOf(lackCard, lackCoin);
    // A price of 0 means nothing is missing. A price beyond the int range is refused instead of
    // being capped, because the capped amount would buy the shortfall for too few gems.
    if (!(price > 0.0) || price > static_cast<double>(std::numeric_limits<int32_t>::max()) ||
        !ProjectUtility::CheckCost(1, static_cast<int>(CurrencyID::Cash), eng::BigInteger(SaturatedPrice(price)))) {
        return false;
    }
    const int gems = SaturatedPrice(price);
    UserDataSystem& data = root.UserData();
    data.SetReward(CurrencyID::Cash, eng::BigInteger(-static_cast<int64_t>(gems)), true);
    ProjectUtility::LogCash(LogCashPlaceType::Use_Manager_Promote, gems);
    if (lackCard >= 1) {
        // Readiness already guarantees a level above 0, so AddExp adds the full amount and does
        // not use up a card for joining.
        AddExp(idx, lackCard);
    }
    if (lackCoin >= 1) {
        data.SetReward(CurrencyID::LuckyCoin, eng::BigInteger(lackCoin), true);
    }
    // Adds 1 for cards and 2 for LuckyCoin, so buying both stores 3. A later charge for the same
    // manager overwrites the value.
    dict_PromoteGemType[idx] = (lackCard >= 1 ? 1 : 0) + (lackCoin >= 1 ? 2 : 0);
    return true;
}

bool ManagerSystem::ChargeLevelUpByGem(int idx) {
    GameRoot& root = Root();
    const int lack = GetLevelUpLackCoin(idx);
    // Also covers a manager that cannot level up at all, as its need and therefore its shortfall
    // are 0.
    if (lack <= 0) {
        return false;
    }
    const double price = PriceOf(0, lack);
    // No test for a zero price is needed: at least one coin is missing, and a positive rate rounds
    // up to at least 1 gem.
    if (price > static_cast<double>(std::numeric_limits<int32_t>::max()) ||
        !ProjectUtility::CheckCost(1, static_cast<int>(CurrencyID::Cash), eng::BigInteger(SaturatedPrice(price)))) {
        return false;
    }
    const int gems = SaturatedPrice(price);
    UserDataSystem& data = root.UserData();
    data.SetReward(CurrencyID::Cash, eng::BigInteger(-static_cast<int64_t>(gems)), true);
    ProjectUtility::LogCash(LogCashPlaceType::Use_Manager_LevelUp, gems);
    // Grants exactly the missing coins, not what the rounded gems would buy: 45 missing at 30 per
    // gem costs 2 gems and adds 45, not 60.
    data.SetReward(CurrencyID::LuckyCoin, eng::BigInteger(lack), true);
    return true;
}

// Reading leaves the entry in place; only PromoteByCost removes it.
int ManagerSystem::PromoteGemType(int idx) const {
    auto it = dict_PromoteGemType.find(idx);
    return it != dict_PromoteGemType.end() ? it->second : 0;
}

void ManagerSystem::LogPromote(int idx, int type) {
    GameRoot& root = Root();
    // Uses Find instead of GetManagerData so that logging does not add a record. Without one,
    // promote is sent as 1, the star count of a manager without promotions.
    const ManagerData* record = idx >= 0 ? root.UserData().Managerdata.Find(idx) : nullptr;
    Send("m_manager_promote", {{"idx", idx}, {"promote", record != nullptr ? record->Promote + 1 : 1}, {"type", type}});
}

void ManagerSystem::Send(std::string_view eventName,
                         std::initializer_list<std::pair<std::string_view, int64_t>> params) {
    // The event's own values are appended after the shared base parameters.
    std::vector<VsParameter> args = VsAnalyticsProp::GetBaseParam(false);
    for (const auto& [key, value] : params) {
        args.emplace_back(std::string(key), value);
    }
    VsAnalyticsProp::AllEvent(IngameEventType::None, eventName, args);
}

void ManagerSystem::SetManagerNewHide(int idx) {
    ManagerData* record = GetManagerData(idx);
    // Leaving early when the mark is already gone saves a badge update that would change nothing.
    if (record == nullptr || !record->Isnew) {
        return;
    }
    record->Isnew = false;
    UpdateBadge(static_cast<int>(Category::ManagerNew));
}

void ManagerSystem::SetAllManagerNewHide() {
    GameRoot& root = Root();
    for (auto& [idx, record] : root.UserData().Managerdata) {
        record.Isnew = false;
    }
    // One update after the loop covers all the marks cleared in it.
    UpdateBadge(static_cast<int>(Category::ManagerNew));
}

// Publishes the facility named in the manager's table row, not the one it is currently assigned
// to. Without a row nothing is published.
void ManagerSystem::RedrawMatchingFacilityManagerInfo(int managerIdx) {
    if (const Manager_InfoData* info = Info(managerIdx)) {
        FacilityManagerInfoRedrawRequested.OnNext(info->_facility_matching);
    }
}
