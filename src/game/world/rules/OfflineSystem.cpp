/*
 * Turns an absence into facility income in two separate stages, an offer and a payment.
 * CheckOfflinePopup measures the time since the last login, caps it and raises a popup request, or
 * during a battle adds it to battle_keep_offline_time, which ShowBattleKeepOfflineTime later
 * drains. Neither of them grants currency: that happens in ClaimOfflineIncome and
 * SetSkipTimeReward, which ask FacilitySystem for the income of a number of seconds and credit it
 * through UserData. Init has to run before the limits reflect the Define table; until then the
 * in-class defaults apply.
 */
#include "game/world/rules/OfflineSystem.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Transform.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/root/ScreenRequests.h"
#include "game/root/TimeSystem.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/FacilitySystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

using CurrencyID = ConfigEnums::CurrencyID;

constexpr int kCohesionCap = 100;
// One tick is 100 nanoseconds.
constexpr int64_t kTicksPerSecond = 10'000'000;

// An int setting of Define; the default (and one log line) for a missing row or a value below minimum.
int ReadSetting(const Tables& tables, const char* key, int fallback, int minimum) {
    const int value = tables.GetDefineValue(key, fallback);
    // A rejected value is replaced by the fallback, not raised to the minimum. A multiplier of 0
    // (minimum 1) becomes its default 2 or 3, while a gem value of 0 (minimum 0) is kept.
    if (value < minimum) {
        eng::Log::Warning(std::string("[OfflineSystem] Define ") + key + " is " + std::to_string(value) + ", below " +
                          std::to_string(minimum) + "; " + std::to_string(fallback) + " is used");
        return fallback;
    }
    return value;
}

// Leaves the request's third field at its default, whereas CheckOfflinePopup sets it to true so
// that an open popup takes the time on.
void OpenRewardsPopup(int diffTime, int originTime) {
    GameRoot& root = Root();
    root.ScreenRequests().Raise(OfflineRewardsRequest{diffTime, originTime});
}

} // namespace

void OfflineSystem::Init() {
    // Cleared before the table check, so kept battle time is dropped even when no tables are
    // loaded and the settings stay as they are.
    battle_keep_offline_time = 0.0;
    const Tables* tables = Tables::Instance();
    if (tables == nullptr) {
        return;
    }
    // A fresh instance supplies the in-class initialisers as fallbacks. Using this object's own
    // fields instead would make a second Init fall back to whatever the first one had read.
    const OfflineSystem defaults;
    offline_reward_min_time = ReadSetting(*tables, "offline_reward_min_time", defaults.offline_reward_min_time, 0);
    offline_reward_max_time = ReadSetting(*tables, "offline_reward_max_time", defaults.offline_reward_max_time, 0);
    offline_reward_multiple_1_value =
        ReadSetting(*tables, "offline_reward_multiple_1_value", defaults.offline_reward_multiple_1_value, 1);
    offline_reward_multiple_2_value =
        ReadSetting(*tables, "offline_reward_multiple_2_value", defaults.offline_reward_multiple_2_value, 1);
    offline_reward_multiple_1_gem_value =
        ReadSetting(*tables, "offline_reward_multiple_1_gem_value", defaults.offline_reward_multiple_1_gem_value, 0);
    offline_reward_multiple_2_gem_value =
        ReadSetting(*tables, "offline_reward_multiple_2_gem_value", defaults.offline_reward_multiple_2_gem_value, 0);
    // Checked by hand because ReadSetting handles ints only. The isfinite test is needed as well
    // as the comparison: NaN < 0.01f is false, so NaN would otherwise be accepted.
    const float value = tables->GetDefineFloat("offline_reward_correction_value", 1.f);
    // The income is divided by it: a correction under a hundredth would divide by zero.
    if (!std::isfinite(value) || value < 0.01f) {
        eng::Log::Warning("[OfflineSystem] Define offline_reward_correction_value is below 0.01; 1 is used");
        offline_reward_correction_value = 1.f;
        // Leaves Init early, so a setting read below this point would be skipped whenever the
        // correction is rejected.
        return;
    }
    offline_reward_correction_value = value;
}

// ---- time

int64_t OfflineSystem::MeasureSeconds(const eng::DateTime& from, const eng::DateTime& to) {
    // A damaged or very old date must not overflow: ticks are 64-bit and so is the difference's range here.
    const int64_t a = from.Ticks();
    const int64_t b = to.Ticks();
    // A clock that was set back counts as no absence rather than a negative one.
    if (b <= a) {
        return 0;
    }
    // Whole seconds, rounded down: 299.9 seconds gives 299, which is still below the default
    // minimum of 300.
    return (b - a) / kTicksPerSecond;
}

int OfflineSystem::ClampSeconds(int64_t seconds, int limit) {
    // std::clamp is undefined when its upper bound is below its lower one, so a negative limit is
    // treated as 0. The bound comes from an int, which is why the narrowing cast cannot lose
    // anything.
    const int64_t top = std::max(limit, 0);
    return static_cast<int>(std::clamp<int64_t>(seconds, 0, top));
}

int OfflineSystem::GetOfflineMaxTime() const {
    GameRoot& root = Root();
    const bool package = root.UserData().IsInappBuy(kOfflinePackageShopIdx);
    // Added in 64 bits because the setting may be close to the int maximum. With the defaults the
    // package gives 14400 + 14400 = 28800 seconds.
    const int64_t total = static_cast<int64_t>(offline_reward_max_time) + (package ? kPackageExtraSeconds : 0);
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

int OfflineSystem::GetOfflineMaxRemainTime() const {
    GameRoot& root = Root();
    if (!root.ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::OFFLINE) ||
        root.FacilitySystem().GetOfflineFacilityList().empty()) {
        return 0;
    }
    return GetOfflineMaxTime();
}

bool OfflineSystem::CheckOfflinePopup() {
    GameRoot& root = Root();
    if (!root.ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::OFFLINE)) {
        return false;
    }
    UserDataSystem& data = root.UserData();
    // A default-constructed date means no login has been recorded; measuring from it would yield
    // an absence of many years.
    if (data.CurMode == nullptr || data.CurMode->LastLoginTime == eng::DateTime()) {
        return false;
    }
    const int64_t origin = MeasureSeconds(data.CurMode->LastLoginTime, TimeSystem::GetCurTime());
    const int maximum = GetOfflineMaxTime();
    // The minimum is compared with the uncapped absence, unlike in ShowBattleKeepOfflineTime,
    // which compares the capped one.
    if (origin < offline_reward_min_time || maximum <= 0) {
        return false;
    }
    const int capped = ClampSeconds(origin, maximum);
    if (root.FacilitySystem().GetOfflineFacilityList().empty()) {
        return false;
    }
    // Absences are capped one by one before they are added, and the sum is capped again when
    // offered: two of 10000 seconds are kept as 20000 and offered as 14400 with the default
    // maximum. Those under the minimum returned earlier and do not add up.
    if (root.BattleSystem().IsBattleScene) {
        battle_keep_offline_time += capped;
        return false;
    }
    if (root.CurGameType != GameType::Main) {
        return false;
    }
    // The popup gets both figures: an absence of 20000 seconds under a maximum of 14400 is sent as
    // 14400 with an originTime of 20000.
    const int originTime = ClampSeconds(origin, std::numeric_limits<int>::max());
    // A popup already open takes the time on; otherwise one opens with it.
    root.ScreenRequests().Raise(OfflineRewardsRequest{capped, originTime, true});
    return true;
}

void OfflineSystem::ShowBattleKeepOfflineTime() {
    const double kept = battle_keep_offline_time;
    // Emptied before the early returns, so kept time is offered at most once and a total below the
    // minimum is discarded.
    battle_keep_offline_time = 0.0;
    const int maximum = GetOfflineMaxTime();
    if (maximum <= 0 || !std::isfinite(kept)) {
        return;
    }
    // Casting a double outside the int64_t range is undefined. The comparison is >= because the
    // int64_t maximum rounds up to 2^63 as a double, a value that no longer fits.
    const int64_t whole = kept >= static_cast<double>(std::numeric_limits<int64_t>::max())
                              ? std::numeric_limits<int64_t>::max()
                              : static_cast<int64_t>(kept);
    const int capped = ClampSeconds(whole, maximum);
    if (capped >= offline_reward_min_time) {
        OpenRewardsPopup(capped, ClampSeconds(whole, std::numeric_limits<int>::max()));
    }
}

// ---- paying

void OfflineSystem::FlyCurrency(int currency, const eng::BigInteger& amount, eng::Vector3 start, int position) {
    // The cap touches this copy alone: for 250 Cohesion the flight shows 100, while the callers
    // grant the full 250 themselves.
    eng::BigInteger shown = amount;
    if (currency == static_cast<int>(CurrencyID::Cohesion) && shown > kCohesionCap) {
        shown = eng::BigInteger(kCohesionCap);
    }
    // The end point lies up to 150 to either side and 70 to 130 lower. The position sets the
    // delay, so position 3 waits 0.6 seconds.
    const eng::Vector3 end{start.x + eng::Random::Range(-150.f, 150.f), start.y - eng::Random::Range(70.f, 130.f),
                           start.z};
    ::Root().ScreenRequests().Raise(CurrencyFlightRequest{static_cast<CurrencyID>(currency), shown, start, end,
                                                          kFlyScale, static_cast<float>(position) * kFlyStaggerSeconds,
                                                          true});
}

void OfflineSystem::SetSkipTimeReward(int time, eng::Transform* tr_aniTarget) {
    GameRoot& root = Root();
    FacilitySystem& facilities = root.FacilitySystem();
    const std::vector<int> list = facilities.GetOfflineFacilityList();
    for (size_t n = 0; n < list.size(); ++n) {
        const int idx = list[n];
        const eng::BigInteger income = facilities.GetValuePerSec(idx, time, true);
        if (income <= 0) {
            // The skipped facility still uses up its n, which leaves a gap in the stagger of the
            // flights.
            continue;
        }
        const int currency = static_cast<int>(ProjectUtility::GetFacilityCurrencyID(idx));
        root.UserData().SetReward(ConfigEnums::RewardType::Currency, currency, income, true);
        if (tr_aniTarget != nullptr) {
            FlyCurrency(currency, income, tr_aniTarget->Position(), static_cast<int>(n));
        }
    }
}

void OfflineSystem::ClaimOfflineIncome(int diffTime, int multiple, eng::Vector3 flyFrom, const std::string& type,
                                       const std::string& chainType, bool isForced) {
    GameRoot& root = Root();
    FacilitySystem& facilities = root.FacilitySystem();
    const std::vector<int> list = facilities.GetOfflineFacilityList();
    for (size_t n = 0; n < list.size(); ++n) {
        const int idx = list[n];
        // Amounts of zero are granted too: granting nothing changes nothing.
        const eng::BigInteger amount = facilities.GetValuePerSec(idx, diffTime, true) * eng::BigInteger(multiple);
        const int currency = static_cast<int>(ProjectUtility::GetFacilityCurrencyID(idx));
        root.UserData().SetReward(ConfigEnums::RewardType::Currency, currency, amount, true);
        FlyCurrency(currency, amount, flyFrom, static_cast<int>(n));
    }
    // One event covers the whole claim, and it is sent even when the facility list is empty.
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    params.emplace_back("time", static_cast<int64_t>(diffTime));
    params.emplace_back("multiply", static_cast<int64_t>(multiple));
    params.emplace_back("type", type);
    params.emplace_back("chain_type", chainType);
    params.emplace_back("is_forced", static_cast<int64_t>(isForced ? 1 : 0));
    params.emplace_back("event_type", static_cast<int64_t>(0));
    params.emplace_back("4h_offline", static_cast<int64_t>(root.UserData().IsInappBuy(kOfflinePackageShopIdx) ? 1 : 0));
    VsAnalyticsProp::AllEvent(IngameEventType::None, "m_offline_reward", params);
}
