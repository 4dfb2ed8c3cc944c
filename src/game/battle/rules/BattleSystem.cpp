/*
 * Keeps the lasting side of battles: the saved stage, deck, speed and sweep counters, the
 * fighters' stats worked out from the tables, and the rewards of a cleared stage. The saved values
 * sit in one BattleData record of the current mode, reached through Data(); while that is null,
 * getters answer with defaults and setters leave things as they are. Init must read the settings
 * before it repairs the record, because the cool-down limit depends on them. The battle engine is
 * found by publishing a query and told of deck changes by published requests, so this code needs
 * no knowledge of its type.
 */
#include "game/battle/rules/BattleSystem.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "game/data/BattleData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsCore.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopSystem.h"

#include <algorithm>
#include <limits>

namespace {

// Missing tables and a missing table both come out as null, so callers have a single check to
// make.
template <class T>
const Table<T>* TableOf() {
    const Tables* tables = Tables::Instance();
    return tables != nullptr ? tables->GetTable<T>() : nullptr;
}

// A Define setting: its row when present and acceptable, else the default kept (one log line either way).
int Setting(const Tables& tables, std::string_view key, int fallback, int minimum) {
    // The row is looked up on its own first, so that a missing setting and a refused one get
    // different log lines.
    if (tables.GetTable<DefineData>() == nullptr || tables.GetTable<DefineData>()->GetData(key) == nullptr) {
        eng::Log::Warning("[BattleSystem] Define " + std::string(key) + " is missing; " + std::to_string(fallback) +
                          " is used");
        return fallback;
    }
    const int value = tables.GetDefineValue(key, fallback);
    // The minimum itself is accepted: with a minimum of 1, a value of 1 passes and 0 gives the
    // fallback.
    if (value < minimum) {
        eng::Log::Warning("[BattleSystem] Define " + std::string(key) + " = " + std::to_string(value) +
                          " is refused; " + std::to_string(fallback) + " is used");
        return fallback;
    }
    return value;
}

// Takes the highest index, not the number of rows, so gaps and row order do not matter. The result
// is 0 when the table is missing or empty, which Init treats as no known end.
int LastStage() {
    int last = 0;
    if (const Table<Stage_InfoData>* stages = TableOf<Stage_InfoData>()) {
        for (const Stage_InfoData& row : stages->mDataList) {
            last = std::max(last, row._idx);
        }
    }
    return last;
}

} // namespace

// The mode is read afresh on each call. Fetch the pointer where it is needed and do not keep it,
// since the current mode can be a different one later.
BattleData* BattleSystem::Data() const {
    GameRoot& root = Root();
    if (root.UserData().CurMode == nullptr) {
        return nullptr;
    }
    return &root.UserData().CurMode->StageData.Battledata;
}

void BattleSystem::Init() {
    IsBattleScene = false;
    battleManager = eng::Ref<BattleManager>(); // the engine's type stays unknown here
    trialManagerIdx = 0;
    cb_TrialReturn = {};
    ReadSettings();
    // The saved stage must name a row of the table: a stage past the table's end would have no enemies.
    if (BattleData* data = Data()) {
        CheckSavedDeck(*data);
        const int last = LastStage();
        // With a last stage of 200, a saved 250 becomes 200. When no table could be read, last is
        // 0 and the saved stage is kept.
        if (last > 0 && data->Stage > last) {
            eng::Log::Warning("[BattleSystem] saved stage " + std::to_string(data->Stage) + " is past the table; " +
                              std::to_string(last) + " is used");
            data->Stage = last;
        }
        // Applied whether or not a table was found, so a saved 0 or negative stage becomes 1.
        data->Stage = std::max(data->Stage, 1);
        // A cool-down saved further ahead than one recycle (a clock set forward, a damaged save) ends one
        // recycle from now.
        const eng::DateTime latest = TimeSystem::GetCurTime().AddSeconds(std::max(combat_sweep_ad_recycle, 0));
        // With a recycle of 28800 seconds, an end time three days ahead is pulled in to eight
        // hours from now, while one two hours ahead stays as it is.
        if (data->Sweepadscooltime > latest) {
            data->Sweepadscooltime = latest;
        }
    }
}

void BattleSystem::CheckSavedDeck(BattleData& data) {
    // A deck from a damaged or edited save: five slots at most, each manager once, no negative index.
    bool changed = false;
    // Slots past the limit are dropped. A shorter deck is not padded here; EnsureManagerDeckSize
    // does that when a swap needs it.
    if (data.Battledeck.size() > static_cast<size_t>(ManagerDeckSlotCount)) {
        data.Battledeck.resize(ManagerDeckSlotCount);
        changed = true;
    }
    for (size_t i = 0; i < data.Battledeck.size(); ++i) {
        int& idx = data.Battledeck[i];
        // Only the slots before this one are searched, so the first copy of a manager stays and
        // later ones are emptied: 5, 3, 5, -2 becomes 5, 3, 0, 0. Emptying a slot instead of
        // erasing it keeps the other managers in their places. Zeros may repeat, as they mark
        // empty slots.
        const bool repeated =
            idx > 0 && std::find(data.Battledeck.begin(), data.Battledeck.begin() + static_cast<std::ptrdiff_t>(i),
                                 idx) != data.Battledeck.begin() + static_cast<std::ptrdiff_t>(i);
        if (idx < 0 || repeated) {
            idx = 0;
            changed = true;
        }
    }
    if (data.Speed != 1 && data.Speed != 2) {
        data.Speed = 1;
        changed = true;
    }
    // The list holds the addresses of the counters, so each one is corrected in the record itself.
    for (int* counter : {&data.Sweepfreecount, &data.Sweepadscount, &data.Sweepgemcount, &data.Sweeptotalcount,
                         &data.Totalbattlecount}) {
        if (*counter < 0) {
            *counter = 0;
            changed = true;
        }
    }
    if (changed) {
        eng::Log::Warning("[BattleSystem] the saved battle record was out of range and has been corrected");
    }
}

// The last argument of each call is the smallest value accepted: the two gem settings must be at
// least 1, the others may be 0. Without tables the members keep the values they had.
void BattleSystem::ReadSettings() {
    const Tables* tables = Tables::Instance();
    if (tables == nullptr) {
        return;
    }
    combat_ad_reward_value = Setting(*tables, "combat_ad_reward_value", 2, 0);
    combat_sweep_free_count = Setting(*tables, "combat_sweep_free_count", 0, 0);
    combat_sweep_gem_value = Setting(*tables, "combat_sweep_gem_value", 10, 1);
    combat_sweep_gem_multiple_value = Setting(*tables, "combat_sweep_gem_multiple_value", 2, 1);
    combat_sweep_ad_recycle = Setting(*tables, "combat_sweep_ad_recycle", 28800, 0);
    combat_subscribe_package_benefit_stat = Setting(*tables, "combat_subscribe_package_benefit_stat", 15, 0);
}

// The badge is refreshed on a timer as well as after changes, because an ad cool-down runs out by
// time alone and no call marks that moment.
void BattleSystem::UpdateOneSeconds() {
    UpdateSweepBadge();
}

void BattleSystem::UpdateSweepBadge() {
    GameRoot& root = Root();
    root.GameNotification().UpdateNotification(GameNotificationSystem::NotificationCategory::Battle_Sweep, -1);
}

// Only the free and gem counters start again. The ad count, the total and the ad cool-down carry
// over.
void BattleSystem::InitBattleSweepCount() {
    if (BattleData* data = Data()) {
        data->Sweepfreecount = 0;
        data->Sweepgemcount = 0;
    }
    UpdateSweepBadge();
}

// ---- stats

eng::BigInteger BattleSystem::BattleStat(int managerIdx, int level, int promote, bool isAtk) const {
    // The table's value for the manager's grade and level is raised by the promotion bonus, and
    // that result by the subscription's. With a base of 1000, a promotion bonus of 20 and a
    // subscription bonus of 15, it goes to 1000 * 120 / 100 = 1200 and then to 1200 + 180 = 1380.
    // A manager or level without a row gives 0.
    GameRoot& root = Root();
    const Table<Manager_InfoData>* infos = TableOf<Manager_InfoData>();
    const Table<Manager_UpgradeData>* upgrades = TableOf<Manager_UpgradeData>();
    const Manager_InfoData* info = infos != nullptr ? infos->GetData(managerIdx) : nullptr;
    if (info == nullptr || upgrades == nullptr) {
        return eng::BigInteger(0);
    }
    ManagerSystem& managers = root.ManagerSystem();
    // Here -1 is replaced by the saved level. A promotion of -1 is passed on unchanged to
    // GetPromoteStatUp.
    if (level == -1) {
        level = managers.GetLevel(managerIdx);
    }
    const Manager_UpgradeData* upgrade = upgrades->GetData(info->_grade, level);
    if (upgrade == nullptr) {
        return eng::BigInteger(0);
    }
    const auto stat = isAtk ? ManagerSystem::E_PROMOTE_STAT::ATK : ManagerSystem::E_PROMOTE_STAT::HP;
    const int bonus = managers.GetPromoteStatUp(managerIdx, stat, promote);
    const eng::BigInteger base(isAtk ? upgrade->_atk : upgrade->_hp);
    // Multiplied before it is divided, because whole-number division drops the fraction: 50 with a
    // bonus of 10 gives 5500 / 100 = 55, while 50 / 100 first would give 0.
    eng::BigInteger v = base * eng::BigInteger(100 + bonus) / eng::BigInteger(100);
    if (root.ShopSystem().IsSubscribePackageActiveCheck(kPackageBattle)) {
        v = v + v * eng::BigInteger(combat_subscribe_package_benefit_stat) / eng::BigInteger(100);
    }
    return v;
}

eng::BigInteger BattleSystem::GetManagerBattleAtk(int managerIdx, int level, int promote) const {
    return BattleStat(managerIdx, level, promote, true);
}

eng::BigInteger BattleSystem::GetManagerBattleHp(int managerIdx, int level, int promote) const {
    return BattleStat(managerIdx, level, promote, false);
}

// ---- progress

int BattleSystem::GetBattleSpeed() const {
    const BattleData* data = Data();
    return data != nullptr ? data->Speed : 1;
}

// Anything other than 2 is stored as 1, so the record holds only the two speeds that
// CheckSavedDeck accepts.
void BattleSystem::SetBattleSpeed(int speed) {
    if (BattleData* data = Data()) {
        data->Speed = speed == 2 ? 2 : 1;
    }
}

int BattleSystem::GetStage() const {
    const BattleData* data = Data();
    return data != nullptr ? data->Stage : 1;
}

int BattleSystem::GetBattleStage() const {
    return IsTrialBattle() ? TrialStage : GetStage();
}

std::string BattleSystem::StageNumberText(int stage) {
    // Ten stages make a chapter, counted from 1. Taking 1 off before the division keeps the tenth
    // stage in its own chapter: stage 10 gives 9 / 10 + 1 = 1 and reads 1-10, and stage 11 gives
    // 10 / 10 + 1 = 2 and reads 2-1.
    const int chapter = (stage - 1) / 10 + 1;
    const int position = stage % 10 == 0 ? 10 : stage % 10;
    return std::to_string(chapter) + "-" + std::to_string(position);
}

std::string BattleSystem::GetStageName(int stage) const {
    if (stage == -1) {
        stage = GetStage();
    }
    return ProjectUtility::GetLocalFormat("str_street_battle_2", StageNumberText(stage));
}

// Pays the rewards, logs the clear and then moves the saved stage on. A stage without a row pays
// nothing but is still logged.
void BattleSystem::StageClear(int stage) {
    GameRoot& root = Root();
    BattleData* data = Data();
    const Table<Stage_InfoData>* stages = TableOf<Stage_InfoData>();
    if (data == nullptr) {
        return;
    }
    if (const Stage_InfoData* row = stages != nullptr ? stages->GetData(stage) : nullptr) {
        // The shortest of the three lists: a short list means a broken row, not a reward of 0.
        const size_t count =
            std::min({row->_stage_reward_type.size(), row->_stage_reward_idx.size(), row->_stage_reward_value.size()});
        // The three lists run side by side: position i of each describes the same reward.
        for (size_t i = 0; i < count; ++i) {
            const int type = row->_stage_reward_type[i];
            const int idx = row->_stage_reward_idx[i];
            const int value = row->_stage_reward_value[i];
            root.UserData().SetReward(static_cast<ConfigEnums::RewardType>(type), idx, eng::BigInteger(value), true);
            if (type == static_cast<int>(ConfigEnums::RewardType::Currency) &&
                idx == static_cast<int>(ConfigEnums::CurrencyID::Cash)) {
                ProjectUtility::LogCash(LogCashPlaceType::Get_Battle_Reward, value);
            }
        }
    } else {
        eng::Log::Warning("[BattleSystem] stage " + std::to_string(stage) + " has no Stage_Info row; no reward");
    }
    // Collected before the saved stage moves on, since the log takes its stage from GetStage and
    // would otherwise name the next one.
    std::vector<VsParameter> args = GetBattleManagerDeckLog();
    args.emplace_back("2x_speed", static_cast<int64_t>(data->Speed == 2 ? 1 : 0));
    VsAnalyticsProp::AllEvent(IngameEventType::None, "m_manager_stage_clear", args);
    // The saved stage only moves forward, and only to a stage that has a row. Clearing stage 5
    // with 12 saved leaves 12, and clearing the table's last stage leaves the saved stage there.
    if (stages != nullptr && stages->GetData(stage + 1) != nullptr && data->Stage < stage + 1) {
        data->Stage = stage + 1;
        UpdateSweepBadge();
    }
}

std::vector<VsParameter> BattleSystem::GetBattleManagerDeckLog() const {
    std::vector<VsParameter> args = VsAnalyticsProp::GetBaseParam(false);
    args.emplace_back("stage", static_cast<int64_t>(GetStage()));
    const std::vector<int>& deck = GetManagerDeck();
    GameRoot& root = Root();
    // Slots are numbered from 1 in the keys and from 0 in the deck. Each slot adds both of its
    // entries, with 0 for an empty or absent one, so the set of keys does not depend on how full
    // the deck is.
    for (int n = 1; n <= ManagerDeckSlotCount; ++n) {
        const int idx = static_cast<size_t>(n - 1) < deck.size() ? deck[static_cast<size_t>(n - 1)] : 0;
        const int level = idx > 0 ? root.ManagerSystem().GetLevel(idx) : 0;
        args.emplace_back(eng::Format("manager_{0}_idx", n), static_cast<int64_t>(std::max(idx, 0)));
        args.emplace_back(eng::Format("manager_{0}_lv", n), static_cast<int64_t>(level));
    }
    return args;
}

BattleManager* BattleSystem::GetBattleManager() {
    if (battleManager.Get() != nullptr) {
        return battleManager.Get();
    }
    // The query is passed by address and read straight after OnNext, so an engine has to write
    // itself into it during that call. If none does, nothing is cached and the next call asks
    // again. The same happens once a cached engine is gone and its reference reads null.
    BattleEngineQuery query;
    EngineQueried.OnNext(&query);
    if (query.engine.Get() == nullptr) {
        return nullptr;
    }
    battleManager = query.engine;
    return battleManager.Get();
}

// ---- the deck

const std::vector<int>& BattleSystem::GetManagerDeck() const {
    // The function returns a reference, so the empty deck must outlive the call. Otherwise the
    // reference points into the saved record, and iterators taken from it do not survive the deck
    // growing.
    static const std::vector<int> kNone;
    const BattleData* data = Data();
    return data != nullptr ? data->Battledeck : kNone;
}

void BattleSystem::StoreDeck(std::vector<int> deck) {
    if (BattleData* data = Data()) {
        data->Battledeck = std::move(deck);
    }
}

// Empties the slots of managers whose level is 0 or less. Only the record changes: no request goes
// to the engine and no list event is sent.
void BattleSystem::CheckValidManagerDeck() {
    GameRoot& root = Root();
    BattleData* data = Data();
    if (data == nullptr) {
        return;
    }
    for (int& idx : data->Battledeck) {
        if (idx > 0 && root.ManagerSystem().GetLevel(idx) <= 0) {
            idx = 0;
        }
    }
}

// The test for a positive index keeps 0, the mark of an empty slot, from being found as a manager.
bool BattleSystem::IsSelectCharacter(int managerIdx) const {
    const std::vector<int>& deck = GetManagerDeck();
    return managerIdx > 0 && std::find(deck.begin(), deck.end(), managerIdx) != deck.end();
}

bool BattleSystem::AddSelectCharacter(int managerIdx) {
    BattleData* data = Data();
    if (data == nullptr || managerIdx <= 0 || IsSelectCharacter(managerIdx)) {
        return false;
    }
    std::vector<int>& deck = data->Battledeck;
    int slot = -1;
    // The first empty slot is filled before the deck grows: adding 9 to 4, 0, 7 gives 4, 9, 7. A
    // new slot is appended only when there is no gap and the limit is not reached; a full deck
    // returns false unchanged.
    const size_t last = std::min<size_t>(ManagerDeckSlotCount, deck.size());
    for (size_t i = 0; i < last; ++i) {
        if (deck[i] <= 0) {
            deck[i] = managerIdx;
            slot = static_cast<int>(i);
            break;
        }
    }
    if (slot < 0) {
        if (deck.size() >= static_cast<size_t>(ManagerDeckSlotCount)) {
            return false;
        }
        deck.push_back(managerIdx);
        slot = static_cast<int>(deck.size()) - 1;
    }
    // The record is already changed here, so a receiver that reads the deck sees the new manager.
    // Without an engine the change still stands and the result is still true.
    if (GetBattleManager() != nullptr) {
        EngineRequested.OnNext({.kind = BattleEngineRequest::Kind::AddToDeck, .managerIdx = managerIdx, .slot = slot});
    }
    return true;
}

void BattleSystem::RemoveSelectCharacter(int managerIdx) {
    BattleData* data = Data();
    if (data == nullptr || managerIdx <= 0) {
        return;
    }
    // The first match is enough, since a manager is kept at most once. Its slot is set to 0 and
    // not erased, so the managers behind it keep their slots.
    auto it = std::find(data->Battledeck.begin(), data->Battledeck.end(), managerIdx);
    if (it == data->Battledeck.end()) {
        return;
    }
    *it = 0;
    if (GetBattleManager() != nullptr) {
        EngineRequested.OnNext({.kind = BattleEngineRequest::Kind::RemoveFromDeck, .managerIdx = managerIdx});
    }
}

void BattleSystem::EnsureManagerDeckSize() {
    if (BattleData* data = Data()) {
        while (data->Battledeck.size() < static_cast<size_t>(ManagerDeckSlotCount)) {
            data->Battledeck.push_back(0);
        }
    }
}

// Moving to an empty slot is a swap with 0: with five slots, moving slot 0 of 4, 7 to slot 3 gives
// 0, 7, 0, 4, 0. The source must hold a manager, the target need not. The padding stays even when
// the move is then refused.
bool BattleSystem::SwapManagerDeckSlot(int fromSlot, int toSlot) {
    if (fromSlot == toSlot || Data() == nullptr) {
        return false;
    }
    EnsureManagerDeckSize();
    std::vector<int> deck = Data()->Battledeck;
    // The range tests must stay ahead of the deck access, which is reached only when both slots
    // are valid.
    if (fromSlot < 0 || toSlot < 0 || fromSlot >= ManagerDeckSlotCount || toSlot >= ManagerDeckSlotCount ||
        deck[static_cast<size_t>(fromSlot)] <= 0) {
        return false;
    }
    std::swap(deck[static_cast<size_t>(fromSlot)], deck[static_cast<size_t>(toSlot)]);
    StoreDeck(std::move(deck));
    RefreshManagerDeckView();
    return true;
}

// The engine is brought in line before the lists are told to redraw. The list event goes out even
// when there is no engine.
void BattleSystem::RefreshManagerDeckView() {
    if (GetBattleManager() != nullptr) {
        EngineRequested.OnNext({.kind = BattleEngineRequest::Kind::SyncDeck});
    }
    ManagerListChanged.OnNext();
}

// ---- sweeps

int BattleSystem::GetBattleSweepFreeCount() const {
    const BattleData* data = Data();
    return data != nullptr ? data->Sweepfreecount : 0;
}
int BattleSystem::GetBattleSweepAdCount() const {
    const BattleData* data = Data();
    return data != nullptr ? data->Sweepadscount : 0;
}
int BattleSystem::GetBattleSweepGemCount() const {
    const BattleData* data = Data();
    return data != nullptr ? data->Sweepgemcount : 0;
}
int BattleSystem::GetBattleSweepTotalCount() const {
    const BattleData* data = Data();
    return data != nullptr ? data->Sweeptotalcount : 0;
}

namespace {
// Stops at the largest int, because counting past it is undefined behaviour for a signed number.
void AddCount(int& counter) {
    if (counter < std::numeric_limits<int>::max()) {
        ++counter;
    }
}
} // namespace

void BattleSystem::AddBattleSweepFreeCount() {
    if (BattleData* data = Data()) {
        AddCount(data->Sweepfreecount);
    }
}
void BattleSystem::AddBattleSweepAdCount() {
    if (BattleData* data = Data()) {
        AddCount(data->Sweepadscount);
    }
}
void BattleSystem::AddBattleSweepGemCount() {
    if (BattleData* data = Data()) {
        AddCount(data->Sweepgemcount);
    }
}
void BattleSystem::AddBattleSweepTotalCount() {
    if (BattleData* data = Data()) {
        AddCount(data->Sweeptotalcount);
    }
}

void BattleSystem::SetBattleSweepAdCoolTime() {
    if (BattleData* data = Data()) {
        // The end time is stored, not a length, so the cool-down needs no counting down and passes
        // while the game is closed.
        data->Sweepadscooltime = TimeSystem::GetCurTime().AddSeconds(combat_sweep_ad_recycle);
    }
    UpdateSweepBadge();
}

int64_t BattleSystem::GetBattleSweepRemainAdTime() const {
    const BattleData* data = Data();
    // Zero ticks mean that no cool-down has been set.
    if (data == nullptr || data->Sweepadscooltime.Ticks() == 0) {
        return 0;
    }
    const eng::DateTime now = TimeSystem::GetCurTime();
    if (now >= data->Sweepadscooltime) {
        return 0;
    }
    // Whole seconds, rounded down: 90.7 seconds left give 90. In the last second this is already 0
    // while IsBattleSweepAds still answers false, so readiness has to be asked there and not
    // derived from this number.
    const int64_t seconds = (data->Sweepadscooltime - now).Ticks() / eng::TimeSpan::TicksPerSecond;
    // A cool-down saved far ahead (a clock set forward, a damaged save) waits no longer than one recycle.
    return std::min<int64_t>(seconds, std::max(combat_sweep_ad_recycle, 0));
}

// True without a record or a set cool-down, and from the exact end time on.
bool BattleSystem::IsBattleSweepAds() const {
    const BattleData* data = Data();
    if (data == nullptr || data->Sweepadscooltime.Ticks() == 0) {
        return true;
    }
    return TimeSystem::GetCurTime() >= data->Sweepadscooltime;
}
