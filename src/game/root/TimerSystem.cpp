#include "game/root/TimerSystem.h"

#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/data/UserDataSystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/world/rules/FollowerCampSystem.h"

#include <algorithm>
#include <limits>

namespace {

using RecordKeys = ConfigEnums::RecordKeys;

// The player data, or null (with one line) when there is no root or nothing has been loaded yet.
UserDataSystem* LoadedData(GameRoot& root, const char* forWhat) {
    UserDataSystem& data = root.UserData();
    if (data.GetDataState() != UserDataSystem::DataState::Loaded || data.CurMode == nullptr) {
        eng::Log::Warning(std::string("TimerSystem: the player data isn't loaded; ") + forWhat + " skipped");
        return nullptr;
    }
    return &data;
}

} // namespace

TimerSystem::TimerSystem() : mins{40, 20, 10, 5} {}

void TimerSystem::Init() {
    // A fresh subject: every subscriber of the previous run is dropped.
    OneSecondCall = eng::Subject<eng::Unit>();
    isFirstDay_ = false;
    maxTime_ = -1;
    CheckFirstDay();
}

void TimerSystem::CheckFirstDay() {
    isFirstDay_ = false;
    UserDataSystem* data = LoadedData(Root(), "the first-day check");
    if (data == nullptr) {
        return;
    }
    const eng::DateTime now = TimeSystem::GetCurTime();
    const eng::DateTime first = data->FirstLoginTime;
    // Never set, or in the future (the clock was moved): not a first day.
    if (first == eng::DateTime::MinValue() || first > now) {
        return;
    }
    if (now - first > eng::TimeSpan::FromDays(1)) {
        return;
    }
    const int allowance = mins.empty() ? 0 : *std::max_element(mins.begin(), mins.end()) * 60 + 10;
    // A player who has already played the whole allowance stays out, even after a restart within the day.
    if (data->GetRecordValue(RecordKeys::FirstDayPlayTime) >= allowance) {
        return;
    }
    isFirstDay_ = true;
    maxTime_ = allowance;
}

void TimerSystem::UpdateOneSeconds() {
    UserDataSystem* data = LoadedData(Root(), "the one-second tick");
    if (data != nullptr) {
        int64_t& played = data->CurMode->StagePlayTime;
        played = played == -1 ? 1 : played + 1;
    }
    if (OneSecondCall.HasObservers()) {
        OneSecondCall.OnNext();
    }
    if (isInitDate_) {
        Check_NextDay();
    }
    if (isFirstDay_ && data != nullptr) {
        const int64_t before = data->GetRecordValue(RecordKeys::FirstDayPlayTime);
        if (before <= 0) {
            data->SetRecordValue(RecordKeys::FirstDayPlayTime, 1);
        } else {
            const int64_t now = before + 1;
            data->SetRecordValue(RecordKeys::FirstDayPlayTime, now);
            CheckPlayMin(now);
            if (now >= maxTime_) {
                isFirstDay_ = false;
            }
        }
    }
    if (data != nullptr) {
        data->Gameplaytime += 1;
    }
}

void TimerSystem::InitLastGameTime() {
    GameRoot& root = Root();
    dateTime_ = root.UserData().mainData.LastLoginTime;
    SetNextDay();
}

void TimerSystem::StartNextDay() {
    isInitDate_ = true;
    Check_NextDay();
}

void TimerSystem::LogPlayMin(int /*min*/) {}

void TimerSystem::SetNextDay() {
    nextTime_ = dateTime_.Date().AddHours(kResetHour);
    if (dateTime_.Hour() >= kResetHour) {
        nextTime_ = nextTime_.AddDays(1);
    }
}

void TimerSystem::Check_NextDay() {
    const eng::DateTime now = TimeSystem::GetCurTime();
    // The next reset more than a day ahead: the last one was taken under a clock far ahead of this one. The day
    // boundary is found again from now (no reset is given for it).
    if (nextTime_ - now > eng::TimeSpan::FromDays(1)) {
        eng::Log::Warning("TimerSystem: the next day was due " + nextTime_.ToString("yyyy-MM-dd HH:mm:ss") +
                          ", more than a day ahead of the clock; it is taken from now");
        dateTime_ = now;
        SetNextDay();
    }
    // Strictly later: a tick exactly at the boundary belongs to the old day.
    if (now > nextTime_) {
        dateTime_ = now;
        SetNextDay();
        RefreshDay();
    }
    const double remain = (nextTime_ - now).TotalSeconds();
    const double capped = std::clamp(remain, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max()));
    RemainTime.SetValue(static_cast<int>(capped)); // truncated toward zero
}

void TimerSystem::RefreshDay() {
    eng::Log::Info("TimerSystem: a new game day; daily counters reset (next at " +
                   nextTime_.ToString("yyyy-MM-dd HH:mm:ss") + ")");
    GameRoot& root = Root();
    // The order is fixed: later resets may read what earlier ones cleared.
    root.FollowerCampSystem().ResetAdsCount();
    root.FollowerCampSystem().ResetGemChargeCount();
    root.ShopSystem().ResetAds2mRewardCount();
    root.ShopSystem().ResetInterstitialAdCount();
    if (UserDataSystem* data = LoadedData(Root(), "the daily reset of the records")) {
        data->SetRecordValue(RecordKeys::Daily_Package_ChapelSpeed, 0);
        data->SetRecordValue(RecordKeys::Daily_FollowerRechargePopup, 0);
    }
    root.MergeSystem().ResetMergeRewardAdCount();
    root.AdsSystem().ResetAdSupplyAdCount();
    root.MergeSystem().ResetItemShopDaily();
    root.MergeSystem().CheckItemShopWeekly();
    root.BattleSystem().InitBattleSweepCount();
    root.SniperSystem().ResetTicketAdsCount();
    root.SniperSystem().ResetTicketGemCount();
    root.SniperSystem().ResetNodeDiaCount();
    root.SniperSystem().ResetRewardGemCount();
    root.ShopSystem().CheckSubscribePackageActive();
    root.ShopSystem().ResetSubscribePackageDailyReward();
}

void TimerSystem::CheckPlayMin(int64_t playTime) {
    UserDataSystem* data = LoadedData(Root(), "the first-day milestones");
    if (data == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < mins.size(); ++i) {
        const int64_t m = mins[i];
        if (m * 60 < playTime && data->GetRecordValue(RecordKeys::FirstDayLogTime, static_cast<int>(i)) >= m) {
            break;
        }
    }
}
