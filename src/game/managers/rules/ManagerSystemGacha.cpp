/*
 * Hands out managers: from recruit boxes, by crafting legends from pieces, and as an effect page
 * for rewards from elsewhere. A box run draws grades, picks managers from the pool of each grade,
 * adds up the cards per manager, grants them through AddExp and then opens the result page. Who
 * counts as newly acquired is decided by level, so that question must be settled before the cards
 * are granted. Box level, experience and open count live in the user's box data, and the level
 * selects the table row with the odds.
 */
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/data/ManagerData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ScreenRequests.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/rules/FacilitySystem.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace {

using CurrencyID = ConfigEnums::CurrencyID;
using Grade = ConfigEnums::E_MANAGER_GRADE;
using Category = GameNotificationSystem::NotificationCategory;

// Table rows keep the grade as an int, so the enum values are converted once here for comparison.
constexpr int kRare = static_cast<int>(Grade::RARE);
constexpr int kEpic = static_cast<int>(Grade::EPIC);
constexpr int kLegend = static_cast<int>(Grade::LEGEND);
constexpr int kManagerReward = static_cast<int>(ConfigEnums::RewardType::Manager);
// While the manager tutorial runs a box always gives one card of each.
constexpr int kTutorialManagers[] = {1, 2};

template <class T>
const Table<T>* TableOf() {
    const Tables* tables = Tables::Instance();
    return tables != nullptr ? tables->GetTable<T>() : nullptr;
}

void Badge(GameRoot& root, Category category) {
    root.GameNotification().UpdateNotification(category, -1);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The box

int ManagerSystem::GetManagerBoxLevel() const {
    GameRoot& root = Root();
    return root.UserData().Managerboxdata.Level;
}

int ManagerSystem::GetManagerBoxExp() const {
    GameRoot& root = Root();
    return root.UserData().Managerboxdata.Exp;
}

void ManagerSystem::AddManagerBoxExp(int exp) {
    GameRoot& root = Root();
    const Table<Manager_Recruit_InfoData>* recruit = TableOf<Manager_Recruit_InfoData>();
    ManagerBoxData& box = root.UserData().Managerboxdata;
    // The sum is formed in 64 bits, so it stops at INT32_MAX instead of overflowing.
    box.Exp = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(box.Exp) + exp, INT32_MAX));
    const Manager_Recruit_InfoData* row = recruit != nullptr ? recruit->GetData(box.Level) : nullptr;
    // One level per call, and none past the last row.
    if (row != nullptr && recruit->GetData(box.Level + 1) != nullptr && box.Exp >= row->_levelup_count) {
        // The surplus is carried over: 25 experience against a need of 10 leaves 15 at the next
        // level. Even if 15 is enough for another level, that waits for the next call. On the last
        // row nothing is deducted and experience keeps gathering.
        box.Exp -= row->_levelup_count;
        box.Level += 1;
    }
}

// Moves the level directly, leaving the experience and the recruit table out of it.
void ManagerSystem::AddManagerBoxLevel(int level) {
    GameRoot& root = Root();
    root.UserData().Managerboxdata.Level += level;
}

void ManagerSystem::AddManagerBoxTotalOpenCount(int count) {
    GameRoot& root = Root();
    int& total = root.UserData().Managerboxdata.Totalopencount;
    total = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(total) + count, INT32_MAX));
}

// Null, with a warning in the log, when the current box level has no row. StartManagerGacha then
// draws no cards.
const Manager_Recruit_InfoData* ManagerSystem::GetManagerBoxInfo() const {
    const Table<Manager_Recruit_InfoData>* recruit = TableOf<Manager_Recruit_InfoData>();
    const int level = GetManagerBoxLevel();
    const Manager_Recruit_InfoData* row = recruit != nullptr ? recruit->GetData(level) : nullptr;
    if (row == nullptr) {
        eng::Log::Warning("[ManagerSystem] Manager_Recruit_Info has no row for box level " + std::to_string(level));
    }
    return row;
}

// ---------------------------------------------------------------------------------------------------------------
// Recruit

void ManagerSystem::StartManagerGacha(int boxCount) {
    GameRoot& root = Root();
    const Manager_Recruit_InfoData* row = GetManagerBoxInfo();
    // Must be read before the open count is raised at the end. It makes the result page of the
    // very first opening one that can't be skipped.
    const bool firstBox = root.UserData().Managerboxdata.Totalopencount == 0;
    // Cards of all boxes are added up per manager, so opening several boxes leads to a single
    // result page.
    OrderedMap<int, int> gachaManagers;
    if (row != nullptr) {
        const float rare = static_cast<float>(row->_rare_percent);
        const float epic = static_cast<float>(row->_epic_percent);
        // The facilities don't change while the boxes open.
        const std::vector<int> rarePool = GachaPool(kRare);
        const std::vector<int> epicPool = GachaPool(kEpic);
        for (int box = 0; box < boxCount; ++box) {
            int rareCount = 0;
            int epicCount = 0;
            for (int draw = 0; draw < row->_recruit_capo_value; ++draw) {
                // With shares of 70 and 25, a roll of 60 is rare, 80 is epic, and 98 falls past
                // both and counts as rare. Shares that add up to less than 100 thus leave the rest
                // to the rare grade.
                const float r = eng::Random::Range(0.f, 100.f);
                if (r <= rare) {
                    ++rareCount;
                } else if (r <= rare + epic) {
                    ++epicCount;
                } else {
                    ++rareCount;
                }
            }
            // Grades are counted first and managers picked afterwards, each grade from its own
            // pool.
            for (int idx : PickFromPool(rarePool, rareCount)) {
                gachaManagers[idx] += 1;
            }
            for (int idx : PickFromPool(epicPool, epicCount)) {
                gachaManagers[idx] += 1;
            }
        }
    }
    // Replaces whatever was drawn, regardless of boxCount, and also fills the result when the box
    // row was missing.
    if (root.TutorialSystem().IsActive(kManagerTutorial)) {
        gachaManagers.clear();
        for (int idx : kTutorialManagers) {
            gachaManagers[idx] = 1;
        }
    }
    std::set<int> newlyAcquired;
    // Needs its own pass ahead of AddExp: once the cards are granted, a new manager could no
    // longer be told from an owned one.
    for (const auto& [idx, cards] : gachaManagers) {
        if (GetLevel(idx) <= 0) {
            newlyAcquired.insert(idx);
        }
    }
    for (const auto& [idx, cards] : gachaManagers) {
        AddExp(idx, cards);
    }
    if (!gachaManagers.empty()) {
        // The cards are already granted at this point, so the page only displays them and skipping
        // it loses nothing.
        OpenResultPage(gachaManagers, newlyAcquired, !firstBox, {});
        ManagersChanged.OnNext();
    }
    AddManagerBoxTotalOpenCount(boxCount);
    Badge(Root(), Category::ManagerNew);
    Badge(Root(), Category::ManagerUpgrade);
}

std::vector<int> ManagerSystem::GetRandomGachaManager(int grade, int count) {
    if (count <= 0) {
        return {};
    }
    // Builds the pool anew on each call, so it reflects the facilities open right now;
    // StartManagerGacha reuses one pool for all its boxes.
    return PickFromPool(GachaPool(grade), count);
}

// A manager can be drawn only while the facility it matches is open. The pool may therefore be
// empty even though the table has managers of that grade.
std::vector<int> ManagerSystem::GachaPool(int grade) {
    std::vector<int> pool;
    const Table<Manager_InfoData>* managers = TableOf<Manager_InfoData>();
    GameRoot& root = Root();
    if (managers == nullptr) {
        return pool;
    }
    FacilitySystem& facilities = root.FacilitySystem();
    for (const Manager_InfoData& info : managers->mDataList) {
        if (info._grade == grade && facilities.IsOpenFacility(info._facility_matching)) {
            pool.push_back(info._idx);
        }
    }
    return pool;
}

// Draws with replacement, so one manager can come up several times and count may exceed the pool
// size. An empty pool gives no picks at all rather than a substitute.
std::vector<int> ManagerSystem::PickFromPool(const std::vector<int>& pool, int count) {
    std::vector<int> picks;
    if (count <= 0 || pool.empty()) {
        return picks;
    }
    picks.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Relies on the integer Range leaving out its upper bound; pool.size() itself is no valid
        // index.
        picks.push_back(pool[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(pool.size())))]);
    }
    return picks;
}

// Takes its containers by value and moves them into the request, so the page holds its own data
// and doesn't depend on the caller's variables.
void ManagerSystem::OpenResultPage(OrderedMap<int, int> results, std::set<int> newlyAcquired, bool skipAble,
                                   std::function<void()> onClose) {
    GameRoot& root = Root();
    root.ScreenRequests().Raise(
        GachaResultRequest{std::move(results), std::move(newlyAcquired), skipAble, std::move(onClose)});
}

// ---------------------------------------------------------------------------------------------------------------
// Legend crafting

std::vector<int> ManagerSystem::GetLegendManagerCraftList() {
    std::vector<int> list;
    const Table<Manager_InfoData>* managers = TableOf<Manager_InfoData>();
    if (managers == nullptr) {
        return list;
    }
    for (const Manager_InfoData& info : managers->mDataList) {
        // Only legends the user doesn't own yet are offered; IsLegendManagerCraftAble applies the
        // same rule to a single id.
        if (info._grade == kLegend && GetLevel(info._idx) <= 0) {
            list.push_back(info._idx);
        }
    }
    // Sorted by id so that the order doesn't depend on the order of the table rows.
    std::sort(list.begin(), list.end());
    return list;
}

// Requires a known legend, not yet owned, and enough pieces in the current mode. Holding exactly
// legend_manager_craft_shard pieces is enough.
bool ManagerSystem::IsLegendManagerCraftAble(int idx) {
    const Table<Manager_InfoData>* managers = TableOf<Manager_InfoData>();
    const Manager_InfoData* info = managers != nullptr ? managers->GetData(idx) : nullptr;
    if (info == nullptr || info->_grade != kLegend || GetLevel(idx) > 0) {
        return false;
    }
    GameRoot& root = Root();
    const UserDataSystem* data = &root.UserData();
    if (data == nullptr || data->CurMode == nullptr) {
        return false;
    }
    return data->CurMode->StageData.GetCurrency(CurrencyID::Legend_Manager_Piece) >=
           eng::BigInteger(legend_manager_craft_shard);
}

bool ManagerSystem::CraftLegendManager(int idx) {
    GameRoot& root = Root();
    // Every condition is checked here before anything changes, so a false result means no pieces
    // were spent.
    if (!IsLegendManagerCraftAble(idx)) {
        return false;
    }
    // Spending is booked as a negative reward. The cost is widened to 64 bits before the sign is
    // turned.
    root.UserData().SetReward(CurrencyID::Legend_Manager_Piece,
                              eng::BigInteger(-static_cast<int64_t>(legend_manager_craft_shard)), true);
    // A single card is the grant itself, taken through the same path as cards from a box.
    AddExp(idx, 1);
    std::vector<VsParameter> args = VsAnalyticsProp::GetBaseParam(false);
    args.emplace_back("idx", idx);
    VsAnalyticsProp::AllEvent(IngameEventType::None, "m_manager_shard_exchange", args);
    OrderedMap<int, int> results;
    results[idx] = 1;
    // The id goes straight into the newly acquired set, because the check at the top has already
    // ruled out an owned manager.
    OpenResultPage(std::move(results), {idx}, true, {});
    Badge(Root(), Category::ManagerNew);
    Badge(Root(), Category::ManagerUpgrade);
    Badge(Root(), Category::ManagerLegendExchange);
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Grants of other systems

std::optional<ManagerSystem::ManagerGetEffect> ManagerSystem::GetManagerGetEffect(const std::vector<int>* list_Type,
                                                                                  const std::vector<int>* list_Index,
                                                                                  const std::vector<int>* list_Value) {
    // The three lists run in parallel: entry i of each describes one reward. Call this before the
    // rewards are granted, since ownership is read from the current level and a manager granted
    // earlier would no longer show as new.
    if (list_Type == nullptr) {
        return std::nullopt;
    }
    const Table<Manager_InfoData>* managers = TableOf<Manager_InfoData>();
    std::optional<ManagerGetEffect> effect;
    for (size_t i = 0; i < list_Type->size(); ++i) {
        if ((*list_Type)[i] != kManagerReward) {
            continue;
        }
        const int idx = GetListValue(list_Index, static_cast<int>(i));
        const Manager_InfoData* info = managers != nullptr ? managers->GetData(idx) : nullptr;
        if (info == nullptr) {
            continue;
        }
        const bool owned = GetLevel(idx) > 0;
        // Further cards of an owned manager below legend get no page, while a legend is shown even
        // when owned. The comparison relies on the grade values rising towards legend.
        if (owned && info->_grade < kLegend) {
            continue;
        }
        // Created with the first entry worth showing, so an empty optional means there is nothing
        // to display.
        if (!effect) {
            effect.emplace();
        }
        // Assigned rather than added, so an id listed twice keeps the value of its later entry.
        effect->results[idx] = GetListValue(list_Value, static_cast<int>(i));
        if (!owned) {
            effect->newlyAcquiredManagers.insert(idx);
        }
    }
    return effect;
}

void ManagerSystem::ShowManagerGetEffect(std::optional<ManagerGetEffect> effect, std::function<void()> onClose) {
    if (!effect) {
        if (onClose) {
            // With nothing to show, onClose runs at once, so a caller can continue from it in both
            // cases.
            onClose();
        }
        return;
    }
    OpenResultPage(std::move(effect->results), std::move(effect->newlyAcquiredManagers), true, std::move(onClose));
}
