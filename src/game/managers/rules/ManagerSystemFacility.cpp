/*
 * Ties managers to facilities and answers what a manager adds there: which ones fit or are placed,
 * how much currency bonus they give, and which skills they bring at which level. Static values
 * come from table rows and progress from the user's records, with a level above 0 standing for
 * ownership throughout. EquipManager writes the assignment and then raises the screen requests
 * that show its effect. The skill queries build on each other: a manager gives a skill list, the
 * position in it gives a slot, the slot gives a step list, and the steps passed give the skill
 * level.
 */
#include "engine/core/BindToLife.h"
#include "game/data/FacilityData.h"
#include "game/data/ManagerData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/ScreenRequests.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/FacilitySystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

template <class T>
const Table<T>* TableOf() {
    // Null covers both an absent Tables instance and an absent table, so callers need just one
    // check before reading rows.
    const Tables* tables = Tables::Instance();
    return tables != nullptr ? tables->GetTable<T>() : nullptr;
}

// A per-level list read at level - 1, the last entry past its end; 0 below level 1, for no list and for a
// negative entry.
template <class T>
T PerLevel(const std::vector<T>* list, int level) {
    if (list == nullptr || list->empty() || level <= 0) {
        return T{};
    }
    // The guard above must come first: level 0 would wrap to a huge index and an empty list would
    // make size() - 1 wrap as well. With three entries, level 2 reads index 1, while level 5 gives
    // min(4, 2) and reads the last entry.
    const size_t at = std::min(static_cast<size_t>(level - 1), list->size() - 1);
    const T value = (*list)[at];
    return value < T{} ? T{} : value;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Assignment

bool ManagerSystem::IsManagerContentsOpen() const {
    GameRoot& root = Root();
    return root.ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::MANAGER);
}

// Owned managers whose table row matches the facility, in table order. The list is empty when the
// table is absent or nothing matches, and whether a manager is already placed plays no part.
std::vector<int> ManagerSystem::GetEquipableFacilityManagers(int facilityIdx) {
    std::vector<int> list;
    const Table<Manager_InfoData>* managers = TableOf<Manager_InfoData>();
    if (managers == nullptr) {
        return list;
    }
    for (const Manager_InfoData& info : managers->mDataList) {
        if (info._facility_matching == facilityIdx && GetLevel(info._idx) > 0) {
            list.push_back(info._idx);
        }
    }
    return list;
}

bool ManagerSystem::IsEquipManager(int idx) const {
    GameRoot& root = Root();
    const UserDataSystem* data = &root.UserData();
    if (data == nullptr || data->CurMode == nullptr) {
        return false;
    }
    // Scans the facilities of the current mode only. A facility that holds the manager but is not
    // open doesn't count, so such a manager is reported as not equipped.
    for (const auto& [facility, record] : data->CurMode->StageData.Facilitydata) {
        if (record.Manageridx.Value() == idx && record.Isopen.Value()) {
            return true;
        }
    }
    return false;
}

// True when at least one owned manager matching this facility already sits in some open facility.
// IsEquipManager looks through all facilities, so the match need not be in facilityIdx itself.
// With no owned match the answer is false, as any_of is false on an empty range.
bool ManagerSystem::CanEquipManager(int facilityIdx) {
    const std::vector<int> managers = GetEquipableFacilityManagers(facilityIdx);
    return std::any_of(managers.begin(), managers.end(), [this](int idx) { return IsEquipManager(idx); });
}

// A record alone doesn't mean ownership: records at level 0 are passed over, and having no records
// at all also yields true.
bool ManagerSystem::IsEmptyManager() const {
    GameRoot& root = Root();
    const auto& records = root.UserData().Managerdata;
    return std::none_of(records.begin(), records.end(), [](const auto& entry) { return entry.second.Level > 0; });
}

std::vector<int> ManagerSystem::GetOwnedManagers() const {
    std::vector<int> owned;
    GameRoot& root = Root();
    for (const auto& [idx, record] : root.UserData().Managerdata) {
        if (record.Level > 0) {
            owned.push_back(idx);
        }
    }
    return owned;
}

// Assigns the manager, then shows the effect by comparing the facility's currency value on both
// sides of the write. An unknown facility leaves everything untouched. managerIdx is stored as
// given, without an ownership check, so callers choose it beforehand, for example from
// GetEquipableFacilityManagers.
void ManagerSystem::EquipManager(int facilityIdx, int managerIdx) {
    GameRoot& root = Root();
    FacilitySystem* facilities = &root.FacilitySystem();
    FacilityData* record = facilities != nullptr ? facilities->GetFacilityData(facilityIdx) : nullptr;
    if (record == nullptr) {
        return;
    }
    // Has to be read before SetValue, or both readings would see the new manager and the toast
    // below would never appear.
    const eng::BigInteger before = facilities->GetFacilityCurrencyValue(facilityIdx);
    record->Manageridx.SetValue(managerIdx);
    const eng::BigInteger after = facilities->GetFacilityCurrencyValue(facilityIdx);
    std::optional<eng::Vector3> anchor;
    // The callback writes to a local of this call, so a listener must call it before OnNext
    // returns and must not keep it. If no listener answers, anchor stays empty and the camera
    // request is skipped. The third value is also true when the currency value is unchanged.
    ManagerEquipShowRequested.OnNext(
        {facilityIdx, managerIdx, after >= before, [&anchor](eng::Vector3 at) { anchor = at; }});
    if (anchor) {
        // managerIdx is captured by value because the request may run this later. The deploy sound
        // is limited to ids above 0.
        root.ScreenRequests().Raise(CameraFocusRequest{*anchor, kEquipFocusSize, [managerIdx] {
                                                           SoundPlayer* sound = SoundPlayer::Instance();
                                                           if (managerIdx > 0 && sound != nullptr) {
                                                               sound->PlaySound("manager_deploy");
                                                           }
                                                       }});
    }
    // An unchanged value ends here, so the HUD is hidden only when there is a toast whose closing
    // brings it back.
    if (after == before) {
        return;
    }
    const ConfigEnums::CurrencyID currency = ProjectUtility::GetFacilityCurrencyID(facilityIdx);
    // Counterpart of the hide request below: closing the toast is what shows the HUD again, so the
    // two must change together. The lambda captures this and is handed to another screen, hence
    // the binding to this object's life.
    auto onClose = eng::BindToLife(*this, [this] {
        Root().ScreenRequests().Raise(MainHudShowRequest{.isShow = true, .isAni = true, .onlyAni = true});
    });
    root.ScreenRequests().Raise(CurrencyToastRequest{currency, before, after, false, std::move(onClose)});
    root.ScreenRequests().Raise(MainHudShowRequest{.isShow = false, .isAni = true, .onlyAni = false});
}

// ---------------------------------------------------------------------------------------------------------------
// Bonuses

int ManagerSystem::GetPromoteStatUp(int idx, E_PROMOTE_STAT stat, int promote) {
    const Manager_InfoData* info = Info(idx);
    if (info == nullptr) {
        return 0;
    }
    // A negative promote asks for the manager's current rank; 0 or more lets a caller look at
    // another rank without changing the record.
    if (promote < 0) {
        promote = GetPromote(idx);
    }
    // Grows linearly with the rank: a table value of 5 at rank 3 gives 15. The cast comes before
    // the multiplication so that the product is formed in 64 bits, then clamped to the int range.
    const int64_t value = static_cast<int64_t>(promote) * GetListValue(&info->_promote_stat_up, static_cast<int>(stat));
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Combines the upgrade row's percentage with the promotion percentage into one bonus percentage.
// Negative level or promote means the current one; promote is passed on as it is and resolved in
// GetPromoteStatUp.
int ManagerSystem::GetCurrencyMultipleValue(int idx, int level, int promote) {
    const Manager_InfoData* info = Info(idx);
    if (info == nullptr) {
        return 0;
    }
    if (level < 0) {
        level = GetLevel(idx);
    }
    const Manager_UpgradeData* row = Upgrade(info->_grade, level);
    // Without a row for this grade and level the whole bonus is 0, the promotion part included.
    if (row == nullptr) {
        return 0;
    }
    // The two percentages multiply rather than add: 50 and 20 give 150 * 120 / 100 - 100 = 80, not
    // 70. The integer division drops fractions, so 5 and 5 give 11025 / 100 - 100 = 10.
    const int64_t m = row->_currency_mutiple_value;
    const int64_t p = GetPromoteStatUp(idx, E_PROMOTE_STAT::CURRENCY, promote);
    // In 64 bits: large table values would overflow the product; the answer saturates.
    const int64_t bonus = (m + 100) * (p + 100) / 100 - 100;
    return static_cast<int>(
        std::clamp<int64_t>(bonus, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// ---------------------------------------------------------------------------------------------------------------
// Skills

const Manager_Skill_InfoData* ManagerSystem::GetSkillInfo(int skillIdx) const {
    // Ids of 0 or below are treated as empty entries and give null without a table lookup.
    const Table<Manager_Skill_InfoData>* skills = TableOf<Manager_Skill_InfoData>();
    return skillIdx > 0 && skills != nullptr ? skills->GetData(skillIdx) : nullptr;
}

// The pointer leads into the table row, so callers read it and don't own it. An unknown manager
// gives null, which differs from a manager with an empty list.
const std::vector<int>* ManagerSystem::GetManagerSkillIdxList(int managerIdx) const {
    const Manager_InfoData* info = Info(managerIdx);
    return info != nullptr ? &info->_skill : nullptr;
}

const std::vector<int>* ManagerSystem::GetEnemySkillIdxList(int enemyIdx) const {
    const Table<Enemy_InfoData>* enemies = TableOf<Enemy_InfoData>();
    const Enemy_InfoData* enemy = enemies != nullptr ? enemies->GetData(enemyIdx) : nullptr;
    return enemy != nullptr ? &enemy->_skill : nullptr;
}

// Takes the first flagged skill in list order. Ids without a skill row are passed over instead of
// ending the search.
const Manager_Skill_InfoData* ManagerSystem::GetManagerSignatureSkillInfo(int managerIdx) const {
    const std::vector<int>* list = GetManagerSkillIdxList(managerIdx);
    if (list == nullptr) {
        return nullptr;
    }
    for (int skillIdx : *list) {
        const Manager_Skill_InfoData* skill = GetSkillInfo(skillIdx);
        if (skill != nullptr && skill->_signature_bool == 1) {
            return skill;
        }
    }
    return nullptr;
}

// The slot is the zero-based position in the manager's skill list, which is also what
// GetSkillLevelStep expects. Ids of 0 or below are refused up front, since a search for 0 could
// otherwise hit an empty entry.
int ManagerSystem::GetManagerSkillSlot(int managerIdx, int skillIdx) const {
    const std::vector<int>* list = skillIdx > 0 ? GetManagerSkillIdxList(managerIdx) : nullptr;
    if (list == nullptr) {
        return -1;
    }
    auto it = std::find(list->begin(), list->end(), skillIdx);
    return it != list->end() ? static_cast<int>(it - list->begin()) : -1;
}

// Step lists exist for slots 0 to 2. A skill further down the list gets null here, therefore level
// 0, and so stays out of GetBattleSkillEntries.
const std::vector<int>* ManagerSystem::GetSkillLevelStep(const Manager_InfoData& info, int skillSlot) {
    switch (skillSlot) {
    case 0:
        return &info._skill_1_level_step;
    case 1:
        return &info._skill_2_level_step;
    case 2:
        return &info._skill_3_level_step;
    default:
        return nullptr;
    }
}

int ManagerSystem::GetManagerSkillLevel(int managerIdx, int skillSlot) {
    const Manager_InfoData* info = Info(managerIdx);
    const std::vector<int>* steps = info != nullptr ? GetSkillLevelStep(*info, skillSlot) : nullptr;
    if (steps == nullptr || steps->empty()) {
        return 0;
    }
    const int level = GetLevel(managerIdx);
    int count = 0;
    for (int step : *steps) {
        // Counting stops at the first step above the manager's level, so steps must ascend: {1,
        // 10, 20} at level 15 gives 2, but {1, 20, 10} would give 1. A negative step ends the list
        // early.
        if (step < 0 || step > level) {
            break;
        }
        ++count;
    }
    return count;
}

int ManagerSystem::GetRequiredManagerLevelForSkill(int managerIdx, int skillIdx) {
    const int slot = GetManagerSkillSlot(managerIdx, skillIdx);
    if (slot < 0) {
        return -1;
    }
    // A skill still at level 0 is treated as level 1, so the answer is then the step that leads to
    // level 2.
    const int k = std::max(GetManagerSkillLevel(managerIdx, slot), 1);
    const Manager_Skill_InfoData* skill = GetSkillInfo(skillIdx);
    // The skill's own maximum wins over a longer step list. An unknown skill has no such cap, and
    // the step list alone decides.
    if (skill != nullptr && k >= skill->_skill_max_lv) {
        return -1;
    }
    const Manager_InfoData* info = Info(managerIdx);
    const std::vector<int>* steps = info != nullptr ? GetSkillLevelStep(*info, slot) : nullptr;
    if (steps == nullptr || static_cast<size_t>(k) >= steps->size()) {
        return -1;
    }
    // As k steps are already reached, index k holds the next one: with {1, 10, 20} at manager
    // level 15, k is 2 and the answer is 20. A negative entry means there is no further level,
    // reported as -1 like the other dead ends.
    const int next = (*steps)[static_cast<size_t>(k)];
    return next < 0 ? -1 : next;
}

std::vector<ManagerSystem::SkillEntry> ManagerSystem::GetBattleSkillEntries(int managerIdx) {
    std::vector<SkillEntry> entries;
    const std::vector<int>* list = GetManagerSkillIdxList(managerIdx);
    if (list == nullptr) {
        return entries;
    }
    // A copy: the level queries may add the manager's record, and the list lives in the table anyway.
    const std::vector<int> skills = *list;
    for (size_t slot = 0; slot < skills.size(); ++slot) {
        // The slot is the position in the full list, empty entries included. For {7, 0, 9}, skill
        // 9 is measured with the steps of slot 2; dropping the 0 first would pair it with the
        // wrong list.
        const int level = GetManagerSkillLevel(managerIdx, static_cast<int>(slot));
        if (skills[slot] > 0 && level > 0) {
            entries.push_back({skills[slot], level});
        }
    }
    return entries;
}

std::vector<ManagerSystem::SkillEntry> ManagerSystem::GetEnemyBattleSkillEntries(int enemyIdx) const {
    std::vector<SkillEntry> entries;
    if (const std::vector<int>* list = GetEnemySkillIdxList(enemyIdx)) {
        for (int skillIdx : *list) {
            if (skillIdx > 0) {
                // Enemies have no step lists here, so each of their skills enters battle at level
                // 1.
                entries.push_back({skillIdx, 1});
            }
        }
    }
    return entries;
}

// A null skill is passed on as a null list, which PerLevel turns into 0. The getters below follow
// the same path, so callers can hand over a GetSkillInfo result unchecked.
float ManagerSystem::GetSkillValue(const Manager_Skill_InfoData* info, int level) {
    return PerLevel(info != nullptr ? &info->_value : nullptr, level);
}

float ManagerSystem::GetSkillValue2(const Manager_Skill_InfoData* info, int level) {
    return PerLevel(info != nullptr ? &info->_value_2 : nullptr, level);
}

float ManagerSystem::GetSkillPercent(const Manager_Skill_InfoData* info, int level) {
    return PerLevel(info != nullptr ? &info->_percent : nullptr, level);
}

// The chance is read from the same column as GetSkillPercent, so a change to that column moves
// both.
float ManagerSystem::GetSkillProcChance(const Manager_Skill_InfoData* info, int level) {
    return GetSkillPercent(info, level);
}

int ManagerSystem::GetSkillApplyTurn(const Manager_Skill_InfoData* info, int level) {
    return PerLevel(info != nullptr ? &info->_apply_time : nullptr, level);
}

int ManagerSystem::GetSkillApplyTurn2(const Manager_Skill_InfoData* info, int level) {
    return PerLevel(info != nullptr ? &info->_apply_time_2 : nullptr, level);
}
