/*
 * Keeps the follower camp's count and arrival timer in the current mode's save record and turns
 * elapsed clock time into followers. Update reads the saved due date, publishes the seconds left
 * and passes due arrivals to AddFollowerByTimer, which moves the date on or clears it.
 * AddFollowerCount is the other way in: it starts the timer when the count falls below the maximum
 * and stops it when the camp is full. Init has to load the Define values first, because until then
 * the interval is 1 second and the base capacity is 0.
 */
#include "game/world/rules/FollowerCampSystem.h"

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"
#include "game/data/FollowerCampData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/root/DueTime.h"
#include "game/root/GameRoot.h"
#include "game/root/ScreenRequests.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopSystem.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

using RecordKeys = ConfigEnums::RecordKeys;
constexpr int64_t kTicksPerSecond = eng::TimeSpan::TicksPerSecond;

// Null while there is no current mode, so one check guards both the record values and the camp.
UserDataSystem* Data(GameRoot& root) {
    return root.UserData().CurMode != nullptr ? &root.UserData() : nullptr;
}

FollowerCampData* Camp(GameRoot& root) {
    UserDataSystem* data = Data(root);
    return data != nullptr ? &data->CurMode->StageData.Followercampdata : nullptr;
}

// MinValue stands for no running timer in Refreshtime and for no cooldown in Adsrefreshtime.
bool IsEmptyDate(const eng::DateTime& date) {
    return date == eng::DateTime::MinValue();
}

// Seconds from now to a date, rounded towards zero.
int64_t SecondsUntil(const eng::DateTime& date) {
    // Integer division drops the fraction: 1.9 s ahead gives 1, and 0.5 s ahead already gives 0.
    return (date - TimeSystem::GetCurTime()).Ticks() / kTicksPerSecond;
}

// A negative setting is logged and becomes 0, so the interval, capacity and price sums start from
// values that are not negative.
int NotNegative(const char* key, int value) {
    if (value >= 0) {
        return value;
    }
    eng::Log::Warning(std::string("[FollowerCampSystem] Define ") + key + " is " + std::to_string(value) +
                      "; 0 is used");
    return 0;
}

} // namespace

void FollowerCampSystem::Init() {
    const Tables* tables = Tables::Instance();
    auto value = [tables](const char* key, int fallback) {
        return NotNegative(key, tables != nullptr ? tables->GetDefineValue(key, fallback) : fallback);
    };
    // Fallbacks are the shipped design values, for a damaged table.
    follower_appearance_time = value("follower_appearance_time", 300);
    // When this one is 0, GetRechargeInterval falls back to follower_appearance_time.
    follower_appearance_time_1 = value("follower_appearance_time_1", 300);
    follower_appearance_max = value("follower_appearance_max", 5);
    follower_to_vesk_time = value("follower_to_vesk_time", 5);
    follower_to_meat_time = value("follower_to_meat_time", 5);
    hostage_ad_recharge_day_count = value("hostage_ad_recharge_day_count", 5);
    hostage_dia_recharge_day_recycle = value("hostage_dia_recharge_day_recycle", 600);
    hostage_dia_recharge_day_value = value("hostage_dia_recharge_day_value", 4);
    isInit = true;
    // Has to follow the loading above: it compares with GetRechargeInterval, which would still be
    // 1 second and would cut a good timer down to that.
    MigrateRechargeTime();
}

void FollowerCampSystem::MigrateRechargeTime() {
    UserDataSystem* data = Data(Root());
    FollowerCampData* camp = Camp(Root());
    if (data == nullptr || camp == nullptr || data->GetRecordValue(RecordKeys::FollowerCamp_RechargeMigrated) > 0) {
        return;
    }
    // Marked before the date is looked at, so a save whose timer is absent or already short enough
    // is not examined again either.
    data->SetRecordValue(RecordKeys::FollowerCamp_RechargeMigrated, 1);
    // Saves from when the interval was longer could wait far past one arrival.
    if (!IsEmptyDate(camp->Refreshtime) && SecondsUntil(camp->Refreshtime) > GetRechargeInterval()) {
        // With an interval of 300 s, a date 1000 s ahead is pulled back to 300 s from now.
        camp->Refreshtime = TimeSystem::GetCurTime().AddTicks(GetRechargeInterval() * kTicksPerSecond);
    }
}

void FollowerCampSystem::Update() {
    FollowerCampData* camp = Camp(Root());
    if (camp == nullptr || IsEmptyDate(camp->Refreshtime)) {
        RefreshTime.SetValue(0.f);
        return;
    }
    // A clock moved back: the next arrival is never more than one interval away.
    DueTime::Bound(camp->Refreshtime, GetRechargeInterval());
    // Ticks are used here instead of SecondsUntil, which reads 0 during the last second and would
    // let the follower arrive early.
    const int64_t remainingTicks = (camp->Refreshtime - TimeSystem::GetCurTime()).Ticks();
    if (remainingTicks > 0) {
        RefreshTime.SetValue(static_cast<float>(remainingTicks) / static_cast<float>(kTicksPerSecond));
        return;
    }
    // Every follower due since the timer passed, counted in whole intervals without a loop; never more than
    // the room left, so a camp closed for months does not overflow.
    const int64_t overdueSeconds = -remainingTicks / kTicksPerSecond;
    // The 1 is the arrival the due date itself stands for. With an interval of 300 s, 650 s
    // overdue gives 650 / 300 = 2 whole intervals more, so 3 followers.
    const int64_t due = overdueSeconds / GetRechargeInterval() + 1;
    // At least 1 even when the camp is already full: AddFollowerByTimer ignores a count of 0, and
    // the overdue date would then stay set and come back here every frame instead of being
    // cleared.
    const int64_t room = std::max<int64_t>(1, static_cast<int64_t>(GetFollowerMaxCount()) - GetFollowerCount());
    AddFollowerByTimer(std::min(due, room));
}

int FollowerCampSystem::GetRechargeInterval() const {
    const int seconds = follower_appearance_time_1 > 0 ? follower_appearance_time_1 : follower_appearance_time;
    // The floor of 1 also keeps Update from dividing by zero when both settings are 0.
    return std::max(1, seconds);
}

int FollowerCampSystem::GetFollowerMaxCount() const {
    GameRoot& root = Root();
    const bool extra = root.ShopSystem().IsPackageFollowerAdd.Value();
    return follower_appearance_max + (extra ? 1 : 0);
}

int FollowerCampSystem::GetFollowerCount() const {
    const FollowerCampData* camp = Camp(Root());
    return camp != nullptr ? camp->Followercount.Value() : 0;
}

// Writes the bare count. The timer and the daily offer are left as they are; AddFollowerCount is
// the method that handles those.
void FollowerCampSystem::SetFollowerCount(int count) {
    if (FollowerCampData* camp = Camp(Root())) {
        camp->Followercount.SetValue(count);
    }
}

void FollowerCampSystem::AddFollowerCount(int count) {
    FollowerCampData* camp = Camp(Root());
    UserDataSystem* data = Data(Root());
    if (camp == nullptr || data == nullptr) {
        return;
    }
    // The sum is not cut to the maximum, so an addition can take the camp above it; the timer then
    // stops.
    const int next = camp->Followercount.Value() + count;
    camp->Followercount.SetValue(next);
    // Only a removal that lands on 0 makes the offer; adding nothing to an empty camp does not.
    if (count < 0 && next == 0 && data->GetRecordValue(RecordKeys::Daily_FollowerRechargePopup) <= 0) {
        // One automatic offer a day.
        data->SetRecordValue(RecordKeys::Daily_FollowerRechargePopup, 1);
        GameRoot& root = Root();
        root.ScreenRequests().Raise(FollowerRechargeRequest{});
    }
    if (next >= GetFollowerMaxCount()) {
        // The redraw is requested only when the timer really changes state, here and in the branch
        // below.
        if (IsRefreshTimer()) {
            StopTimer(*camp);
            RefreshUI();
        }
    } else if (!IsRefreshTimer()) {
        // Reached only when no timer runs, so taking another follower never restarts the wait:
        // with 120 s left, the next arrival is still 120 s away. Taking one from a full camp
        // starts a whole interval.
        camp->Refreshtime = TimeSystem::GetCurTime().AddTicks(GetRechargeInterval() * kTicksPerSecond);
        RefreshUI();
    }
}

void FollowerCampSystem::AddFollowerByTimer(int64_t addCount) {
    FollowerCampData* camp = Camp(Root());
    if (camp == nullptr || addCount <= 0) {
        return;
    }
    const int max = GetFollowerMaxCount();
    const int count = camp->Followercount.Value();
    // Summed in 64 bits so that a large addCount cannot wrap before it is cut to the maximum.
    const int64_t next = static_cast<int64_t>(count) + addCount;
    // Never below what the camp already holds (a camp above a lowered maximum keeps its followers).
    camp->Followercount.SetValue(std::max(count, static_cast<int>(std::min<int64_t>(next, max))));
    if (next < max) {
        // Counted from the old due date and not from now, which saves the part of an interval
        // already waited. At 650 s overdue with 3 arrivals of 300 s, the date moves on 900 s and
        // 250 s remain.
        camp->Refreshtime = camp->Refreshtime.AddTicks(addCount * GetRechargeInterval() * kTicksPerSecond);
        // Update does not publish a value on the frame of an arrival, so it is done here.
        RefreshTime.SetValue(static_cast<float>((camp->Refreshtime - TimeSystem::GetCurTime()).Ticks()) /
                             static_cast<float>(kTicksPerSecond));
    } else {
        StopTimer(*camp);
    }
    RefreshStageCamp();
}

bool FollowerCampSystem::IsRefreshTimer() const {
    const FollowerCampData* camp = Camp(Root());
    return camp != nullptr && !IsEmptyDate(camp->Refreshtime);
}

void FollowerCampSystem::FullRechargeFollowerCount(bool /*isAds*/) {
    // Before Init the base capacity is 0, and the refill would leave the camp almost or entirely
    // empty.
    if (!isInit) {
        Init();
    }
    FollowerCampData* camp = Camp(Root());
    if (camp == nullptr) {
        return;
    }
    StopTimer(*camp);
    camp->Followercount.SetValue(GetFollowerMaxCount());
    RefreshStageCamp();
}

bool FollowerCampSystem::IsFreeRechargeAvailable() const {
    const UserDataSystem* data = Data(Root());
    return data != nullptr && data->GetRecordValue(RecordKeys::FollowerCamp_RechargeUsed) <= 0;
}

void FollowerCampSystem::SetRechargeUsed() {
    if (UserDataSystem* data = Data(Root()); data != nullptr && IsFreeRechargeAvailable()) {
        data->SetRecordValue(RecordKeys::FollowerCamp_RechargeUsed, 1);
    }
}

int64_t FollowerCampSystem::GetAdsRechargeRemainTime() const {
    const FollowerCampData* camp = Camp(Root());
    if (camp == nullptr || IsEmptyDate(camp->Adsrefreshtime)) {
        return 0;
    }
    // The date stays in the save after the cooldown has passed, so the difference goes negative
    // and is cut to 0.
    return std::max<int64_t>(0, SecondsUntil(camp->Adsrefreshtime));
}

bool FollowerCampSystem::IsAdsRechargeAvailable() const {
    GameRoot& root = Root();
    return GetAdsRechargeRemainTime() <= 0 && (!root.IsIOS_IAP_Review);
}

void FollowerCampSystem::SetAdsRechargeCooltime() {
    if (FollowerCampData* camp = Camp(Root())) {
        // The length of the ad cooldown is hostage_dia_recharge_day_recycle, in seconds. A
        // repeated call starts it again from now.
        camp->Adsrefreshtime =
            TimeSystem::GetCurTime().AddTicks(static_cast<int64_t>(hostage_dia_recharge_day_recycle) * kTicksPerSecond);
    }
}

int FollowerCampSystem::GetGemChargeCount() const {
    const FollowerCampData* camp = Camp(Root());
    return camp != nullptr ? camp->Gemcount : 0;
}

void FollowerCampSystem::AddGemChargeCount(int count) {
    if (FollowerCampData* camp = Camp(Root())) {
        camp->Gemcount += count;
    }
}

void FollowerCampSystem::ResetGemChargeCount() {
    if (FollowerCampData* camp = Camp(Root())) {
        camp->Gemcount = 0;
    }
}

int64_t FollowerCampSystem::GetGemChargePrice() const {
    // In 64 bits and never below 0: a large base or a damaged count must not wrap to a price that pays.
    const int64_t times = std::max<int64_t>(0, static_cast<int64_t>(GetGemChargeCount()) + 1);
    // With a base of 4, the first three refills cost 4, 8 and 12. The fifth reaches 20, and the
    // sixth would be 24 but is held at kMaxGemPrice.
    const int64_t price = static_cast<int64_t>(hostage_dia_recharge_day_value) * times;
    return std::clamp<int64_t>(price, 0, kMaxGemPrice);
}

int FollowerCampSystem::GetAdsCount() const {
    const FollowerCampData* camp = Camp(Root());
    return camp != nullptr ? camp->Adscount : 0;
}

void FollowerCampSystem::AddAdsCount(int count) {
    if (FollowerCampData* camp = Camp(Root())) {
        camp->Adscount += count;
    }
}

void FollowerCampSystem::ResetAdsCount() {
    if (FollowerCampData* camp = Camp(Root())) {
        camp->Adscount = 0;
    }
}

int64_t FollowerCampSystem::GetLocalPushRemainTime() const {
    const FollowerCampData* camp = Camp(Root());
    const int max = GetFollowerMaxCount();
    const int count = GetFollowerCount();
    // A camp above its maximum has to leave here too, or the number of missing followers below
    // would be negative.
    if (camp == nullptr || count >= max || IsEmptyDate(camp->Refreshtime)) {
        return 0;
    }
    const int64_t next = std::max<int64_t>(0, SecondsUntil(camp->Refreshtime));
    // The running wait covers one follower, and each further one takes a whole interval. With 2 of
    // 5 present, 100 s left and an interval of 300 s, the result is 100 + 300 * 2 = 700.
    return next + static_cast<int64_t>(GetRechargeInterval()) * (max - count - 1);
}

void FollowerCampSystem::RefreshUI() {
    CampTimeRedrawRequested.OnNext();
}

// Clears the saved date and the published seconds together, so watchers of RefreshTime see 0
// without waiting for the next Update.
void FollowerCampSystem::StopTimer(FollowerCampData& camp) {
    camp.Refreshtime = eng::DateTime::MinValue();
    RefreshTime.SetValue(0.f);
}

void FollowerCampSystem::RefreshStageCamp() {
    CampFollowersRefreshRequested.OnNext();
}
