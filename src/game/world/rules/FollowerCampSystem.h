#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "game/root/GameSystem.h"

#include <cstdint>

struct FollowerCampData;

// The follower camp's rules: followers arrive one by one on a timer up to a maximum, the timer being an
// absolute date in the save so it runs on while the game is closed; an empty camp can be refilled once for
// free, then by a rewarded ad after a cooldown or for gems at a price that rises with each gem refill of the
// day. The state is the current mode's FollowerCampData record; every time is TimeSystem::GetCurTime.
class FollowerCampSystem : public GameSystem {
public:
    // The shop packages of the refill and of the extra place.
    static constexpr int RechargeInappPackageIdx = 104;
    static constexpr int AddFollowerInappPackageIdx = 105;
    // The gem price never goes past this, whatever the count of the day.
    static constexpr int64_t kMaxGemPrice = 20;

    // Reads the Define keys (checked), then moves a timer saved too far ahead back once per save.
    void Init() override;
    // Per frame, from the root's loop: the arrivals that are due, all at once.
    void Update();

    // Seconds per follower, at least 1.
    int GetRechargeInterval() const;
    // The capacity, one more with the extra-follower package.
    int GetFollowerMaxCount() const;
    int GetFollowerCount() const;
    void SetFollowerCount(int count);
    // Adds (an initiation takes one), offers the refill once a day when the camp empties, and starts or
    // stops the timer.
    void AddFollowerCount(int count);
    // Arrivals of the timer; the timer keeps its phase while the camp is not full.
    void AddFollowerByTimer(int64_t addCount);
    bool IsRefreshTimer() const;
    // Fills the camp and stops the timer (any kind of refill).
    void FullRechargeFollowerCount(bool isAds);

    bool IsFreeRechargeAvailable() const;
    void SetRechargeUsed();
    // Whole seconds until the ad refill is back, never below 0.
    int64_t GetAdsRechargeRemainTime() const;
    bool IsAdsRechargeAvailable() const;
    void SetAdsRechargeCooltime();

    int GetGemChargeCount() const;
    void AddGemChargeCount(int count);
    void ResetGemChargeCount();
    // The base price times the refills bought today plus one, within 0 and kMaxGemPrice.
    int64_t GetGemChargePrice() const;
    int GetAdsCount() const;
    void AddAdsCount(int count);
    void ResetAdsCount();
    bool IsAdsSkipBtn() const { return true; }
    // The camp is empty.
    bool IsFollowerRechargeNaviAvailable() const { return GetFollowerCount() <= 0; }
    // Whole seconds until the camp is full; 0 when it is full or no timer runs.
    int64_t GetLocalPushRemainTime() const;
    // The stage camp's widget redraws its time.
    void RefreshUI();

    int follower_appearance_time = 0;
    int follower_appearance_time_1 = 0;
    int follower_appearance_max = 0;
    int follower_to_vesk_time = 0;
    int follower_to_meat_time = 0;
    int hostage_ad_recharge_day_count = 0;
    int hostage_dia_recharge_day_recycle = 0;
    int hostage_dia_recharge_day_value = 0;
    // Seconds until the next follower; 0 when no timer runs.
    eng::ReactiveProperty<float> RefreshTime{0.f};
    bool isInit = false;

    // Heard by the running world's stage, which hands them to its camp.
    // The camp's widget redraws its time.
    eng::Subject<eng::Unit> CampTimeRedrawRequested;
    // The camp's figures follow the count, then its widget redraws its time.
    eng::Subject<eng::Unit> CampFollowersRefreshRequested;

private:
    void MigrateRechargeTime();
    void StopTimer(FollowerCampData& camp);
    // The stage camp's figures follow the count (nothing without an idle-world stage).
    void RefreshStageCamp();
};
