/*
 * Joins the table rows that describe each sniper weapon with that weapon's record in the player's
 * save, and changes the record as weapons open and level up. A missing row or record gives a
 * neutral value such as 0, false or null. The ways to gain a weapon (gems, a prerequisite, parts)
 * each test their own condition and then meet in OpenWeapon, which sets level 1, saves and
 * refreshes the badge. Price and stats are worked out from the saved level on each call, so no
 * copy of them has to be kept in step. Weapon pictures take a separate path: one load per index,
 * shared by its callers.
 */
#include "engine/assets/AssetService.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "game/data/SniperData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/AtlasManager.h"
#include "game/root/GameIconNames.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/ProjectUtility.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/rules/SniperTables.h"

#include <algorithm>
#include <string>

// The weapon collection: opening (in order, by gems, by a prerequisite at its maximum, by EPIC parts),
// levelling with upgrade stones and the stats the battle reads.

using namespace sniper_rules;

namespace {

using CID = ConfigEnums::CurrencyID;
constexpr int kCurrencyCost = 1;
// The badge is refreshed after a weapon opens or gains a level, since both change what can be
// upgraded.
constexpr int kWeaponBadge = static_cast<int>(GameNotificationSystem::NotificationCategory::Sniper_Weapon_Upgrade);

eng::Sprite* SniperSprite(const std::string& name) {
    return ProjectUtility::GetSprite(SpriteName{Atlas::Atlas_UI_Sniper, name});
}

} // namespace

const Sniper_InfoData* SniperSystem::GetWeaponInfo(int idx) const {
    return RowOf<Sniper_InfoData>(idx);
}

const Sniper_UpgradeData* SniperSystem::GetWeaponUpgradeInfo(int idx) const {
    return RowOf<Sniper_UpgradeData>(idx);
}

// The pointers lead into the table's own rows, so they hold only while that list stays unchanged.
// A grade without rows gives an empty list.
std::vector<const Sniper_InfoData*> SniperSystem::GetWeaponList(E_SNIPER_GRADE grade) const {
    std::vector<const Sniper_InfoData*> out;
    if (const auto* table = TableOf<Sniper_InfoData>()) {
        for (const Sniper_InfoData& row : table->mDataList) {
            if (row._grade == static_cast<int>(grade)) {
                out.push_back(&row);
            }
        }
    }
    // The shop weapon leads its grade's list; the others follow by index.
    std::stable_sort(out.begin(), out.end(), [](const Sniper_InfoData* a, const Sniper_InfoData* b) {
        const bool shopA = IsWeaponIap(a->_idx);
        const bool shopB = IsWeaponIap(b->_idx);
        return shopA != shopB ? shopA : a->_idx < b->_idx;
    });
    return out;
}

int SniperSystem::GetWeaponMaxLevel(int idx) const {
    const Sniper_UpgradeData* up = GetWeaponUpgradeInfo(idx);
    return up != nullptr ? std::max(0, up->_max_level) : 0;
}

// Here stat is a position counted from 1 among the grade's rows in index order, not a row index.
// With rows 4, 5 and 6 in the grade, stat 2 gives row 5 and stat 4 gives null.
const Sniper_Ability_MaxData* SniperSystem::GetAbilityRange(E_SNIPER_GRADE grade, int stat) const {
    std::vector<const Sniper_Ability_MaxData*> rows;
    if (const auto* table = TableOf<Sniper_Ability_MaxData>()) {
        for (const Sniper_Ability_MaxData& row : table->mDataList) {
            if (row._grade == static_cast<int>(grade)) {
                rows.push_back(&row);
            }
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Sniper_Ability_MaxData* a, const Sniper_Ability_MaxData* b) {
        return a->_idx < b->_idx;
    });
    // The test for values below 1 must come first: a negative stat cast to size_t would become a
    // huge number.
    if (stat < 1 || static_cast<size_t>(stat) > rows.size()) {
        return nullptr;
    }
    return rows[static_cast<size_t>(stat - 1)];
}

eng::Sprite* SniperSystem::GetWeaponIcon(int idx) const {
    const Sniper_InfoData* info = GetWeaponInfo(idx);
    return info != nullptr ? SniperSprite(info->_image) : nullptr;
}

eng::Sprite* SniperSystem::GetWeaponOutlineIcon(int idx) const {
    const Sniper_InfoData* info = GetWeaponInfo(idx);
    return info != nullptr ? SniperSprite(info->_image + "_Outline") : nullptr;
}

eng::Sprite* SniperSystem::GetWeaponPartIcon(int idx, int part) const {
    const Sniper_InfoData* info = GetWeaponInfo(idx);
    return info != nullptr ? SniperSprite(info->_image + "_" + std::to_string(part)) : nullptr;
}

// An index is in one of three states: no entry yet, loading, or finished. The first call makes the
// entry and starts the load, calls during the load join the waiting list, and later calls are
// answered at once from the entry. After a failed load the entry stays finished, so later calls
// return without running their callback and no new load starts.
void SniperSystem::LoadWeaponImage(int idx, const eng::Object& caller, WeaponImageCallback onLoaded) {
    if (!onLoaded) {
        return;
    }
    // Bound to the caller before it is stored, because it may run long after this call returns.
    WeaponImageCallback bound = eng::BindToLife(caller, std::move(onLoaded));
    if (auto found = dic_WeaponImageHandle.find(idx); found != dic_WeaponImageHandle.end()) {
        WeaponImage& image = found->second;
        if (!image.finished) {
            image.waiting.push_back(std::move(bound));
        } else if (image.loaded) {
            bound(image.address);
        }
        return;
    }
    eng::AssetService* assets = eng::Engine::FindCurrentService<eng::AssetService>();
    // Leaving before the entry is made lets a later call start the load; an entry without a load
    // would keep its callers waiting.
    if (assets == nullptr) {
        return;
    }
    WeaponImage& image = dic_WeaponImageHandle[idx];
    image.address = eng::Format("Image_WaeponReward{0}", idx);
    // The first callback is queued before the load starts, so it is already there whenever the
    // completion runs.
    image.waiting.push_back(std::move(bound));
    image.handle = assets->LoadAssetAsync<nlohmann::json>(
        image.address, eng::BindToLife(*this, [this, idx](const nlohmann::json* document) {
            WeaponImage& done = dic_WeaponImageHandle[idx];
            done.finished = true;
            done.loaded = document != nullptr;
            // The list is moved out before any callback runs. A callback may ask for the same
            // weapon again, and with finished already set it is answered directly and can't change
            // the list being walked.
            std::vector<WeaponImageCallback> waiting = std::move(done.waiting);
            done.waiting.clear();
            if (done.loaded) {
                for (WeaponImageCallback& callback : waiting) {
                    callback(done.address);
                }
            }
        }));
}

SniperWeaponData* SniperSystem::GetWeaponData(int idx, bool isCreate) {
    SniperData* r = Record();
    if (r == nullptr) {
        return nullptr;
    }
    // A record can exist for a weapon that is still closed, since AddWeaponPart makes one to hold
    // the parts. Test Isopen, not the mere presence of a record.
    if (SniperWeaponData* found = r->Weapondata.Find(idx)) {
        return found;
    }
    if (!isCreate) {
        return nullptr;
    }
    if (GetWeaponInfo(idx) == nullptr) {
        // A record for no weapon would sit in the save for good.
        eng::Log::Warning("[SniperSystem] weapon " + std::to_string(idx) + " has no Sniper_Info row; no record made");
        return nullptr;
    }
    SniperWeaponData& made = r->Weapondata.GetOrAdd(idx);
    made.Idx = idx;
    return &made;
}

const SniperWeaponData* SniperSystem::GetWeaponData(int idx) const {
    const SniperData* r = Record();
    return r != nullptr ? r->Weapondata.Find(idx) : nullptr;
}

bool SniperSystem::IsWeaponOpen(int idx) const {
    const SniperWeaponData* weapon = GetWeaponData(idx);
    return weapon != nullptr && weapon->Isopen;
}

int SniperSystem::GetWeaponLevel(int idx) const {
    const SniperWeaponData* weapon = GetWeaponData(idx);
    return weapon != nullptr ? std::max(0, weapon->Level) : 0;
}

int SniperSystem::GetWeaponPartCount(int idx) const {
    const SniperWeaponData* weapon = GetWeaponData(idx);
    return weapon != nullptr ? std::max(0, weapon->Partscount) : 0;
}

bool SniperSystem::IsWeaponMaxLevel(int idx) const {
    const Sniper_UpgradeData* up = GetWeaponUpgradeInfo(idx);
    // A weapon with no upgrade row, or with a maximum of 0, never counts as maxed, so it can't
    // satisfy the prerequisite test in CheckWeaponLevelOpen either.
    return up != nullptr && up->_max_level > 0 && GetWeaponLevel(idx) >= up->_max_level;
}

int SniperSystem::GetWeaponUpgradeCount(int idx) const {
    // Level 1 is the state on opening, so level 4 means 3 upgrades; levels 0 and 1 both give 0.
    return std::max(0, GetWeaponLevel(idx) - 1);
}

int SniperSystem::GetWeaponUpgradePrice(int idx) const {
    const Sniper_UpgradeData* up = GetWeaponUpgradeInfo(idx);
    if (up == nullptr) {
        return 0;
    }
    // Single precision, as the designers balanced it; a price past the int range saturates.
    const float steps = static_cast<float>(GetWeaponUpgradeCount(idx));
    // With a base of 100 and a factor of 1.5, level 1 costs 100 and level 3 costs 100 × 1.5² =
    // 225. Fractions are dropped, so a price under 1 becomes 0, which the callers treat as not for
    // sale.
    const float price = static_cast<float>(up->_cost_base) * eng::Mathf::Pow(up->_cost_multiply_factor, steps);
    return std::max(0, eng::Mathf::FloorToInt(price));
}

bool SniperSystem::IsWeaponUpgradable(int idx) const {
    if (!IsWeaponOpen(idx) || IsWeaponMaxLevel(idx)) {
        return false;
    }
    const int price = GetWeaponUpgradePrice(idx);
    return price > 0 && ProjectUtility::CheckCost(kCurrencyCost, static_cast<int>(CID::Sniper_Upgrade), price);
}

bool SniperSystem::IsWeaponUpgradable(E_SNIPER_GRADE grade) const {
    const std::vector<const Sniper_InfoData*> weapons = GetWeaponList(grade);
    return std::any_of(weapons.begin(), weapons.end(),
                       [this](const Sniper_InfoData* info) { return IsWeaponUpgradable(info->_idx); });
}

bool SniperSystem::IsWeaponUpgradable() const {
    return IsWeaponUpgradable(E_SNIPER_GRADE::RARE) || IsWeaponUpgradable(E_SNIPER_GRADE::EPIC);
}

bool SniperSystem::UpgradeWeapon(int idx) {
    UserDataSystem* data = Data();
    SniperWeaponData* weapon = GetWeaponData(idx, false);
    // The weapon is fetched without creating it: a weapon that has no record can't be open.
    if (data == nullptr || weapon == nullptr || !weapon->Isopen || IsWeaponMaxLevel(idx)) {
        return false;
    }
    // Only a real price: a weapon without an upgrade row (price 0) is never at its maximum, and a negative
    // price would pay the player.
    const int price = GetWeaponUpgradePrice(idx);
    if (price <= 0 || !ProjectUtility::CheckCost(kCurrencyCost, static_cast<int>(CID::Sniper_Upgrade), price)) {
        return false;
    }
    // The price was read before the level rises, since it is derived from the level. Payment and
    // level change both precede the save, so one write holds the two together.
    data->SetReward(CID::Sniper_Upgrade, eng::BigInteger(-static_cast<int64_t>(price)), true);
    weapon->Level = AddSaturated(weapon->Level, 1);
    data->Save(true);
    UpdateBadge(kWeaponBadge);
    return true;
}

int SniperSystem::GetEquipWeaponIdx() const {
    const SniperData* r = Record();
    // Without save data, index 1 stands in as the equipped weapon.
    return r != nullptr ? r->Equipweaponidx : 1;
}

void SniperSystem::SetEquipWeaponIdx(int idx) {
    UserDataSystem* data = Data();
    // Only the table row is checked here; whether the weapon is open is left to the caller, as
    // InitWeapon does.
    if (data == nullptr || GetWeaponInfo(idx) == nullptr) {
        return;
    }
    data->Sniperdata.Equipweaponidx = idx;
    data->Save(true);
}

int SniperSystem::GetWeaponOpenNeedIdx(int idx) const {
    const Sniper_InfoData* info = GetWeaponInfo(idx);
    return info != nullptr ? info->_open_need_gun_idx : 0;
}

int SniperSystem::GetWeaponOpenGemPrice(int idx) const {
    const Sniper_InfoData* info = GetWeaponInfo(idx);
    return info != nullptr ? std::max(0, info->_open_need_gem) : 0;
}

// Shop weapons are skipped, so the result is the lowest closed index of the grade, or 0 when none
// is left.
int SniperSystem::GetNextOpenWeaponIdx(E_SNIPER_GRADE grade) const {
    for (const Sniper_InfoData* info : GetWeaponList(grade)) {
        if (!IsWeaponIap(info->_idx) && !IsWeaponOpen(info->_idx)) {
            return info->_idx;
        }
    }
    return 0;
}

bool SniperSystem::IsWeaponOpenable(int idx) const {
    const Sniper_InfoData* info = GetWeaponInfo(idx);
    if (info == nullptr || IsWeaponOpen(idx)) {
        return false;
    }
    if (info->_grade == static_cast<int>(E_SNIPER_GRADE::EPIC)) {
        // EPIC weapons open strictly one after another, each by its parts.
        return idx == GetNextOpenWeaponIdx(E_SNIPER_GRADE::EPIC) && GetWeaponPartCount(idx) >= WeaponEpicNeedPart;
    }
    // The prerequisite only has to be open here, which is enough for a gem purchase. The free
    // opening in CheckWeaponLevelOpen asks for it to be at its maximum level.
    return info->_open_need_gun_idx <= 0 || IsWeaponOpen(info->_open_need_gun_idx);
}

// Unlike IsWeaponOpenable, this also accepts weapons that are already open. A closed EPIC weapon
// is refused even when its parts are complete.
bool SniperSystem::IsWeaponSelectable(int idx) const {
    if (IsWeaponOpen(idx)) {
        return true;
    }
    const Sniper_InfoData* info = GetWeaponInfo(idx);
    if (info == nullptr || info->_grade == static_cast<int>(E_SNIPER_GRADE::EPIC)) {
        return false;
    }
    return info->_open_need_gun_idx <= 0 || IsWeaponOpen(info->_open_need_gun_idx);
}

// Tests no price, parts or prerequisite; callers do that first. The early return for an open
// weapon also keeps a repeated call from setting its level back to 1.
void SniperSystem::OpenWeapon(int idx) {
    UserDataSystem* data = Data();
    SniperWeaponData* weapon = GetWeaponData(idx, true);
    if (data == nullptr || weapon == nullptr || weapon->Isopen) {
        return;
    }
    weapon->Isopen = true;
    weapon->Level = 1;
    data->Save(true);
    UpdateBadge(kWeaponBadge);
}

bool SniperSystem::OpenWeaponByGem(int idx) {
    const Sniper_InfoData* info = GetWeaponInfo(idx);
    if (info == nullptr || !IsWeaponOpenable(idx) || info->_open_need_gem <= 0) {
        return false;
    }
    const int price = info->_open_need_gem;
    // Every condition is tested before the gems are taken, because OpenWeapon returns nothing that
    // could prompt a refund.
    if (!PayGems(price)) {
        return false;
    }
    ProjectUtility::LogCash(LogCashPlaceType::Use_Sniper_Weapon_Rare_Open, price);
    OpenWeapon(idx);
    LogGunUnlock(idx, "gem");
    return true;
}

// Returns the last weapon opened, or 0 for none, though one call may open several. Weapons without
// a prerequisite are passed over.
int SniperSystem::CheckWeaponLevelOpen() {
    int last = 0;
    for (const Sniper_InfoData* info : GetWeaponList(E_SNIPER_GRADE::RARE)) {
        const int need = info->_open_need_gun_idx;
        if (IsWeaponOpen(info->_idx) || need <= 0 || !IsWeaponMaxLevel(need)) {
            continue;
        }
        OpenWeapon(info->_idx);
        LogGunUnlock(info->_idx, "level_max");
        last = info->_idx;
    }
    return last;
}

// True means that a weapon opened, not that the parts were stored: parts that don't yet reach the
// needed count are saved and still give false.
bool SniperSystem::AddWeaponPart(int idx, int value) {
    if (GetWeaponInfo(idx) == nullptr) {
        eng::Log::Warning("[SniperSystem] parts for weapon " + std::to_string(idx) + ", which has no Sniper_Info row");
        return false;
    }
    if (value <= 0 || IsWeaponOpen(idx)) {
        return false;
    }
    UserDataSystem* data = Data();
    SniperWeaponData* weapon = GetWeaponData(idx, true);
    if (data == nullptr || weapon == nullptr) {
        return false;
    }
    weapon->Partscount = AddSaturated(std::max(0, weapon->Partscount), value);
    data->Save(true);
    return CheckWeaponPartOpen() != 0;
}

int SniperSystem::CheckWeaponPartOpen() {
    const int target = GetPartTargetWeaponIdx();
    if (target == 0 || !IsWeaponOpenable(target)) {
        return 0;
    }
    // Opening leaves the part count as it is, and one call opens at most one weapon.
    OpenWeapon(target);
    LogGunUnlock(target, "parts");
    return target;
}

void SniperSystem::InitWeapon() {
    const std::vector<const Sniper_InfoData*> rare = GetWeaponList(E_SNIPER_GRADE::RARE);
    if (rare.empty()) {
        return;
    }
    const int first = rare.front()->_idx;
    // The first weapon is opened before the equipped one is checked, so there is an open weapon to
    // fall back on.
    OpenWeapon(first);
    if (!IsWeaponOpen(GetEquipWeaponIdx())) {
        SetEquipWeaponIdx(first);
    }
    // These two checks open weapons whose condition the save already meets, without waiting for
    // the next upgrade or part.
    CheckWeaponLevelOpen();
    CheckWeaponPartOpen();
}

namespace {

// base + gain × (level − 1), the base alone before any level-up is possible.
float GrownStat(float base, float gain, const Sniper_UpgradeData* up, const SniperWeaponData* weapon) {
    if (up == nullptr || weapon == nullptr || weapon->Level <= 0) {
        return base;
    }
    // A base of 10 with a gain of 2 gives 16 at level 4: three gains, as level 1 adds nothing.
    return base + gain * static_cast<float>(weapon->Level - 1);
}

} // namespace

float SniperSystem::GetWeaponPower(int idx) const {
    const Sniper_InfoData* info = GetWeaponInfo(idx);
    const Sniper_UpgradeData* up = GetWeaponUpgradeInfo(idx);
    // The gain is guarded here because arguments are evaluated before GrownStat can test the row
    // for null.
    return info != nullptr
               ? GrownStat(info->_ability_power, up != nullptr ? up->_ability_power_up : 0.f, up, GetWeaponData(idx))
               : 0.f;
}

float SniperSystem::GetWeaponZoomSpeed(int idx) const {
    const Sniper_InfoData* info = GetWeaponInfo(idx);
    const Sniper_UpgradeData* up = GetWeaponUpgradeInfo(idx);
    return info != nullptr ? GrownStat(info->_ability_joom_speed, up != nullptr ? up->_ability_joom_speed_up : 0.f, up,
                                       GetWeaponData(idx))
                           : 0.f;
}

float SniperSystem::GetWeaponHP(int idx) const {
    const Sniper_InfoData* info = GetWeaponInfo(idx);
    const Sniper_UpgradeData* up = GetWeaponUpgradeInfo(idx);
    return info != nullptr
               ? GrownStat(info->_ability_hp, up != nullptr ? up->_ability_hp_up : 0.f, up, GetWeaponData(idx))
               : 0.f;
}

float SniperSystem::GetWeaponBulletCount(int idx) const {
    const Sniper_InfoData* info = GetWeaponInfo(idx);
    // The bullet count comes from the info row alone and doesn't grow with the level.
    return info != nullptr ? info->_ability_bullet_count : 0.f;
}
