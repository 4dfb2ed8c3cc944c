#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "game/data/SniperData.h"
#include "game/data/UserDataSystem.h"
#include "game/root/DueTime.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/rules/SniperTables.h"
#include "game/world/rules/ContentsOpenSystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// The entry tickets (the timed charge, ad refills and gem refills) and the reward-box keys (ad and gem
// refills). Every timer is an absolute game-clock time in the save; the tick catches up whatever periods
// passed by arithmetic, so a game closed for years costs one division.

using namespace sniper_rules;

namespace {

using CID = ConfigEnums::CurrencyID;
using RecordKeys = ConfigEnums::RecordKeys;
constexpr int64_t kTicksPerSecond = eng::TimeSpan::TicksPerSecond;

bool IsEmptyDate(const eng::DateTime& date) {
    return date == eng::DateTime::MinValue();
}

// Ticks from now until date; not above 0 once it has come.
int64_t TicksUntil(const eng::DateTime& date) {
    return (date - TimeSystem::GetCurTime()).Ticks();
}

// Whole seconds left on a timer, at least 0; 0 when none runs.
int RemainSeconds(const eng::DateTime& date) {
    if (IsEmptyDate(date)) {
        return 0;
    }
    return SaturateInt(std::max<int64_t>(0, TicksUntil(date) / kTicksPerSecond));
}

// The periods of a timer that are due once it has come (ticksUntil not above 0): every whole period since the
// due time, the due time itself included. Counted, never looped over, so a game closed for centuries takes
// one division.
int64_t PeriodsDue(int64_t ticksUntil, int intervalSeconds) {
    const int64_t period = static_cast<int64_t>(std::max(1, intervalSeconds)) * kTicksPerSecond;
    // -ticksUntil is at most the calendar's span, far inside int64.
    return -ticksUntil / period + 1;
}

// periods × interval seconds as ticks, saturated (the date arithmetic then clamps at the calendar's end).
int64_t PeriodTicks(int64_t periods, int intervalSeconds) {
    int64_t out = 0;
    if (__builtin_mul_overflow(periods, static_cast<int64_t>(std::max(1, intervalSeconds)) * kTicksPerSecond, &out)) {
        return std::numeric_limits<int64_t>::max();
    }
    return out;
}

eng::DateTime After(int seconds) {
    return TimeSystem::GetCurTime().AddTicks(PeriodTicks(1, seconds));
}

bool IsStoreReview(GameRoot& root) {
    return root.IsIOS_IAP_Review;
}

} // namespace

void SniperSystem::InitTicket() {
    UserDataSystem* data = Data();
    if (data == nullptr) {
        return;
    }
    if (data->GetRecordValue(RecordKeys::Sniper_TicketInit) <= 0) {
        data->SetRecordValue(RecordKeys::Sniper_TicketInit, 1);
        if (sniper_entry_currency_max() > 0) {
            data->SetReward(CID::Sniper_Enter, sniper_entry_currency_max(), true);
        }
    }
    CheckTicketChargeTimer();
    RedrawTicketAdsRemainTime();
}

// ---------------------------------------------------------------------------------------------------------------
// Entry tickets

int SniperSystem::GetTicketCount() const {
    const UserDataSystem* data = Data();
    if (data == nullptr) {
        return 0;
    }
    // The currency is a big integer: saturate rather than wrap to a negative count.
    return std::max(0, data->CurMode->StageData.GetCurrency(CID::Sniper_Enter).ToInt32());
}

bool SniperSystem::IsTicketFull() const {
    return GetTicketCount() >= sniper_entry_currency_max();
}

int SniperSystem::GetTicketChargeInterval() const {
    return std::max(1, sniper_entry_currency_cooltime());
}

int SniperSystem::GetTicketChargeableCount() const {
    return std::max(0, sniper_entry_currency_max() - GetTicketCount());
}

void SniperSystem::CheckTicketChargeTimer() {
    SniperData* r = Record();
    if (r == nullptr) {
        return;
    }
    if (GetTicketCount() >= sniper_entry_currency_max()) {
        r->Ticketchargetime = eng::DateTime::MinValue();
    } else if (IsEmptyDate(r->Ticketchargetime)) {
        r->Ticketchargetime = After(GetTicketChargeInterval());
    }
    RedrawTicketRemainTime();
}

void SniperSystem::CheckTicketCharge() {
    SniperData* r = Record();
    if (r == nullptr || IsEmptyDate(r->Ticketchargetime)) {
        TicketChargeRemainTime.SetValue(0);
        return;
    }
    // A clock moved back can't make the next ticket wait longer than its interval.
    DueTime::Bound(r->Ticketchargetime, GetTicketChargeInterval());
    const int64_t until = TicksUntil(r->Ticketchargetime);
    if (until > 0) {
        TicketChargeRemainTime.SetValue(SaturateInt(until / kTicksPerSecond));
        return;
    }
    AddTicketByTimer(SaturateInt(PeriodsDue(until, GetTicketChargeInterval())));
}

void SniperSystem::AddTicketByTimer(int addCount) {
    UserDataSystem* data = Data();
    if (addCount <= 0 || data == nullptr) {
        return;
    }
    SniperData& r = data->Sniperdata;
    const int max = sniper_entry_currency_max();
    const int count = GetTicketCount();
    const int64_t add = std::min<int64_t>(static_cast<int64_t>(max) - count, addCount);
    if (add > 0) {
        data->SetReward(CID::Sniper_Enter, eng::BigInteger(add), true);
    }
    if (count + std::max<int64_t>(0, add) < max) {
        // The timer keeps its phase: the next ticket is due a whole interval after the last one counted.
        if (IsEmptyDate(r.Ticketchargetime)) {
            CheckTicketChargeTimer();
        } else {
            r.Ticketchargetime = r.Ticketchargetime.AddTicks(PeriodTicks(add, GetTicketChargeInterval()));
            RedrawTicketRemainTime();
        }
    } else {
        r.Ticketchargetime = eng::DateTime::MinValue();
        TicketChargeRemainTime.SetValue(0);
    }
    // Deferred: what the timer grants follows from the saved due time, so a lost write grants it again.
    data->Save(false);
}

void SniperSystem::RedrawTicketRemainTime() {
    const SniperData* r = Record();
    TicketChargeRemainTime.SetValue(r != nullptr ? RemainSeconds(r->Ticketchargetime) : 0);
}

bool SniperSystem::UseTicket() {
    UserDataSystem* data = Data();
    if (data == nullptr || GetTicketCount() <= 0) {
        return false;
    }
    data->SetReward(CID::Sniper_Enter, -1, true);
    CheckTicketChargeTimer();
    data->Save(true);
    return true;
}

void SniperSystem::AddTicket(int count) {
    UserDataSystem* data = Data();
    if (count <= 0 || data == nullptr) {
        return;
    }
    data->SetReward(CID::Sniper_Enter, count, true);
    CheckTicketChargeTimer();
    data->Save(true);
}

void SniperSystem::AddTicketFull() {
    AddTicket(GetTicketChargeableCount());
}

int SniperSystem::GetLocalPushRemainTime() const {
    GameRoot& root = Root();
    const SniperData* r = Record();
    if (r == nullptr || !root.ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::SNIPER)) {
        return 0;
    }
    const int64_t missing = static_cast<int64_t>(sniper_entry_currency_max()) - GetTicketCount();
    if (missing <= 0 || IsEmptyDate(r->Ticketchargetime)) {
        return 0;
    }
    // A due time long past gives 0 for the running ticket, never a negative or wrapped total.
    return SaturateInt(RemainSeconds(r->Ticketchargetime) + (missing - 1) * GetTicketChargeInterval());
}

int SniperSystem::GetTicketGemCount() const {
    const SniperData* r = Record();
    return r != nullptr ? std::max(0, r->Ticketgemcount) : 0;
}

int SniperSystem::GetTicketGemPrice() const {
    const int64_t price = static_cast<int64_t>(sniper_entry_add_dia_value()) * (GetTicketGemCount() + int64_t{1});
    return SaturateInt(std::clamp<int64_t>(price, 0, TicketGemPriceMax));
}

void SniperSystem::AddTicketGemCount() {
    if (UserDataSystem* data = Data()) {
        data->Sniperdata.Ticketgemcount = AddSaturated(GetTicketGemCount(), 1);
        data->Save(true);
    }
}

void SniperSystem::ResetTicketGemCount() {
    if (UserDataSystem* data = Data()) {
        data->Sniperdata.Ticketgemcount = 0;
        data->Save(true);
    }
}

int SniperSystem::GetTicketAdsCount() const {
    const SniperData* r = Record();
    return r != nullptr ? std::max(0, r->Ticketadscount) : 0;
}

int SniperSystem::GetTicketAdsRemainCount() const {
    return std::max(0, sniper_entry_add_ads_max() - GetTicketAdsCount());
}

bool SniperSystem::IsTicketAdsAvailable() const {
    return !IsStoreReview(Root()) && GetTicketAdsRemainCount() > 0;
}

int SniperSystem::GetTicketAdsChargeInterval() const {
    return std::max(1, sniper_entry_add_ads_cooltime());
}

bool SniperSystem::IsTicketAdsCharging() const {
    const SniperData* r = Record();
    return r != nullptr && !IsEmptyDate(r->Ticketadschargetime);
}

void SniperSystem::AddTicketAdsCount() {
    UserDataSystem* data = Data();
    if (data == nullptr) {
        return;
    }
    SniperData& r = data->Sniperdata;
    r.Ticketadscount = AddSaturated(GetTicketAdsCount(), 1);
    // The last refill of the allowance starts the cool-down; its end returns the whole allowance.
    if (GetTicketAdsRemainCount() <= 0 && IsEmptyDate(r.Ticketadschargetime)) {
        r.Ticketadschargetime = After(GetTicketAdsChargeInterval());
    }
    RedrawTicketAdsRemainTime();
    data->Save(true);
}

void SniperSystem::CheckTicketAdsCharge() {
    UserDataSystem* data = Data();
    if (data == nullptr || IsEmptyDate(data->Sniperdata.Ticketadschargetime)) {
        TicketAdsChargeRemainTime.SetValue(0);
        return;
    }
    SniperData& r = data->Sniperdata;
    DueTime::Bound(r.Ticketadschargetime, GetTicketAdsChargeInterval());
    const int64_t until = TicksUntil(r.Ticketadschargetime);
    if (until > 0) {
        TicketAdsChargeRemainTime.SetValue(SaturateInt(until / kTicksPerSecond));
        return;
    }
    r.Ticketadscount = 0;
    r.Ticketadschargetime = eng::DateTime::MinValue();
    RedrawTicketAdsRemainTime();
    // Deferred, as the ticket charge: the saved cool-down end returns the allowance again after a lost write.
    data->Save(false);
}

void SniperSystem::RedrawTicketAdsRemainTime() {
    const SniperData* r = Record();
    TicketAdsChargeRemainTime.SetValue(r != nullptr ? RemainSeconds(r->Ticketadschargetime) : 0);
}

void SniperSystem::ResetTicketAdsCount() {
    if (UserDataSystem* data = Data()) {
        data->Sniperdata.Ticketadscount = 0;
        data->Sniperdata.Ticketadschargetime = eng::DateTime::MinValue();
        RedrawTicketAdsRemainTime();
        data->Save(true);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Reward-box keys

int SniperSystem::GetRewardKeyCount() const {
    return std::max(1, sniper_reward_base_open_value());
}

int SniperSystem::GetRewardAdsChargeInterval() const {
    return std::max(1, sniper_reward_add_ads_open_cooltime());
}

int SniperSystem::GetRewardAdsRemainCount() const {
    const SniperData* r = Record();
    const int used = r != nullptr ? std::max(0, r->Rewardadscount) : 0;
    return std::max(0, sniper_reward_add_ads_open_value() - used);
}

bool SniperSystem::IsRewardAdsAvailable() const {
    return !IsStoreReview(Root()) && GetRewardAdsRemainCount() > 0;
}

void SniperSystem::UseRewardAdsCount() {
    UserDataSystem* data = Data();
    if (data == nullptr) {
        return;
    }
    SniperData& r = data->Sniperdata;
    r.Rewardadscount = AddSaturated(std::max(0, r.Rewardadscount), 1);
    // The return clock starts with the first use, not when the refills run out.
    if (IsEmptyDate(r.Rewardadschargetime)) {
        r.Rewardadschargetime = After(GetRewardAdsChargeInterval());
    }
    RedrawRewardAdsRemainTime();
    data->Save(true);
}

void SniperSystem::CheckRewardAdsCharge() {
    UserDataSystem* data = Data();
    if (data == nullptr || IsEmptyDate(data->Sniperdata.Rewardadschargetime)) {
        RewardAdsChargeRemainTime.SetValue(0);
        return;
    }
    SniperData& r = data->Sniperdata;
    DueTime::Bound(r.Rewardadschargetime, GetRewardAdsChargeInterval());
    const int64_t until = TicksUntil(r.Rewardadschargetime);
    if (until > 0) {
        RewardAdsChargeRemainTime.SetValue(SaturateInt(until / kTicksPerSecond));
        return;
    }
    // One use comes back per interval passed, never more than are out.
    const int64_t back =
        std::min<int64_t>(PeriodsDue(until, GetRewardAdsChargeInterval()), std::max(0, r.Rewardadscount));
    r.Rewardadscount = SaturateInt(std::max(0, r.Rewardadscount) - back);
    if (r.Rewardadscount <= 0) {
        r.Rewardadscount = 0;
        r.Rewardadschargetime = eng::DateTime::MinValue();
    } else {
        r.Rewardadschargetime = r.Rewardadschargetime.AddTicks(PeriodTicks(back, GetRewardAdsChargeInterval()));
    }
    RedrawRewardAdsRemainTime();
    data->Save(false);
}

void SniperSystem::RedrawRewardAdsRemainTime() {
    const SniperData* r = Record();
    RewardAdsChargeRemainTime.SetValue(r != nullptr ? RemainSeconds(r->Rewardadschargetime) : 0);
}

int SniperSystem::GetRewardGemCount() const {
    const SniperData* r = Record();
    return r != nullptr ? std::max(0, r->Rewardgemcount) : 0;
}

int SniperSystem::GetRewardGemPrice() const {
    const int64_t price = static_cast<int64_t>(sniper_reward_add_dia_open_value()) * (GetRewardGemCount() + int64_t{1});
    return SaturateInt(std::clamp<int64_t>(price, 0, sniper_reward_add_dia_open_max_value()));
}

void SniperSystem::AddRewardGemCount() {
    if (UserDataSystem* data = Data()) {
        data->Sniperdata.Rewardgemcount = AddSaturated(GetRewardGemCount(), 1);
        data->Save(true);
    }
}

void SniperSystem::ResetRewardGemCount() {
    if (UserDataSystem* data = Data()) {
        data->Sniperdata.Rewardgemcount = 0;
        data->Save(true);
    }
}
