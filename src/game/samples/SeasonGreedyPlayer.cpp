/*
 * Plays the season by calling the rules directly, one simulated minute at a time. A session moves
 * the game clock, collects what built up since the last one, runs its minutes and closes with the
 * package purchase and the play time stamp. Within a minute, income and rewards come first and
 * spending last, so money earned in a minute can be spent in it. The pace decides how long a
 * session is and how many claims and purchases fit in a minute; progress itself is kept in the
 * referenced systems, not here.
 */
#include "game/samples/SeasonGreedyPlayer.h"

#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/root/TimeSystem.h"
#include "game/seasonal/rules/SeasonalMissionSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"

namespace {
using RT = ConfigEnums::RewardType;
using CID = ConfigEnums::CurrencyID;
} // namespace

// Starts are minutes after the day's start, so a day that begins at 09:00 has visits at 09:00,
// 13:00 and 20:00, thirty minutes of play in all.
SeasonGreedyPlayer::Pace SeasonGreedyPlayer::Casual() {
    Pace pace;
    pace.sessionStarts = {0, 4 * 60, 11 * 60};
    pace.sessionMinutes = 10;
    pace.purchasesAMinute = 15;
    pace.claimsAMinute = 12;
    pace.takesOfflineIncome = true;
    return pace;
}

SeasonGreedyPlayer::SeasonGreedyPlayer(SeasonalSystem& seasons, SeasonalMissionSystem& missions, UserDataSystem& data)
    : SeasonGreedyPlayer(seasons, missions, data, Pace{}) {}

SeasonGreedyPlayer::SeasonGreedyPlayer(SeasonalSystem& seasons, SeasonalMissionSystem& missions, UserDataSystem& data,
                                       Pace pace)
    : seasons_(seasons), missions_(missions), data_(data), pace_(std::move(pace)) {}

void SeasonGreedyPlayer::PlayDay(eng::DateTime dayStart) {
    for (int start : pace_.sessionStarts) {
        PlaySession(dayStart + eng::TimeSpan::FromMinutes(start));
    }
}

// The clock is set before the offline reward is asked for, so the time away is measured up to this
// session's start.
void SeasonGreedyPlayer::PlaySession(eng::DateTime start, const std::function<void(int minute)>& onMinute) {
    TimeSystem::SetClock(start);
    if (pace_.takesOfflineIncome && seasons_.IsOfflineReward()) {
        seasons_.AddCurrency(CID::Seasonal_Money, seasons_.GetOfflineReward(seasons_.GetOfflineTime()));
    }
    // What the seasonal HUD's set-up asks each time it opens.
    seasons_.OpenStartPackage();
    seasons_.CheckStartPackageReshow();
    seasons_.CheckPackageOpenAll();
    for (int minute = 0; minute < pace_.sessionMinutes; ++minute) {
        TimeSystem::SetClock(start + eng::TimeSpan::FromMinutes(minute));
        PlayMinute(minute);
        if (onMinute) {
            onMinute(minute);
        }
    }
    if (seasons_.IsPackageOnSale(144)) {
        seasons_.GivePackageReward(144);
    }
    // The loop leaves the clock on the last minute's start, 9 in a ten-minute session, so it is
    // moved on to 10 before the stamp. The next visit then counts its absence from the true end: 3
    // h 50 min between visits at 0 and 240 minutes.
    if (pace_.takesOfflineIncome) {
        TimeSystem::SetClock(start + eng::TimeSpan::FromMinutes(pace_.sessionMinutes));
        seasons_.SetLastPlayTime();
    }
}

void SeasonGreedyPlayer::PlayMinute(int minute) {
    const int theme = seasons_.GetCurThemeIdx();
    for (const Seasonal_Facility_InfoData* info : seasons_.GetFacilityInfoList(theme)) {
        const int f = info->_index;
        const int cycle = seasons_.GetFacilityTableTime(f);
        // Besides closed facilities this skips a cycle time of zero or less, which the divisions
        // below could not take.
        if (!seasons_.IsOpenFacility(f) || cycle <= 0) {
            continue;
        }
        // A minute of cycles, as the stage runs them (one per cycle time; the double package halves it). A stall
        // run by hand waits, full, for its claim.
        eng::BigInteger cycles = eng::BigInteger(60 * seasons_.GetFacilitySpeedMultiple()) / eng::BigInteger(cycle);
        // Hands limit just the facilities that are not automated: at 30 cycles a minute and 12
        // claims, 12 cycles pay out. A slower facility with 6 cycles keeps its 6.
        const eng::BigInteger claims(pace_.claimsAMinute);
        if (pace_.claimsAMinute > 0 && !seasons_.IsAutoFacility(f) && claims < cycles) {
            cycles = claims;
        }
        // A cycle longer than the minute divides down to 0 cycles, so the income is multiplied
        // first and divided last: income 100 with a cycle of 120 at single speed gives 100 * 60 /
        // 120 = 50, not 0.
        const eng::BigInteger earned = cycles > 0 ? seasons_.GetFacilityIncome(f) * cycles
                                                  : seasons_.GetFacilityIncome(f) * eng::BigInteger(60) *
                                                        eng::BigInteger(seasons_.GetFacilitySpeedMultiple()) /
                                                        eng::BigInteger(cycle);
        seasons_.AddCurrency(CID::Seasonal_Money, earned);
        seasons_.AddFacilityStock(f, earned);
        seasons_.PutStockToCollector(seasons_.TakeFacilityStock(f));
        seasons_.OnClaimFacility(f);
    }
    // Counted within the session, so ten minutes take the supplies twice, at minutes 0 and 5.
    if (minute % 5 == 0) {
        seasons_.TakeCoinSupply();
        for (const Seasonal_Manager_InfoData* m : seasons_.GetManagerInfoList(theme)) {
            seasons_.TakeManagerCoin(m->_index);
        }
    }
    // Walks a copy of the list, so clearing a mission may change the original without upsetting
    // the loop.
    for (int idx : std::vector<int>(missions_.GetPlayMissionIdxs())) {
        const Seasonal_Mission_DataData* row = missions_.GetMissionInfo(idx);
        if (row != nullptr && missions_.MissionClear(idx)) {
            data_.SetReward(static_cast<RT>(row->_mission_reward_type), row->_mission_reward_index,
                            row->_mission_reward_value, true);
        }
    }
    if (seasons_.HasReceivableStep()) {
        std::optional<ManagerSystem::ManagerGetEffect> effect;
        seasons_.ReceiveStepReward(effect);
    }
    Spend(theme);
}

void SeasonGreedyPlayer::Spend(int theme) {
    for (const Seasonal_Manager_InfoData* m : seasons_.GetManagerInfoList(theme)) {
        seasons_.CheckSupportByManager(m->_index);
        // The call both buys and reports, so the empty body repeats it until an upgrade is
        // refused. These upgrades do not count towards the purchase limit.
        while (seasons_.UpgradeManagerByCost(m->_index)) {
        }
    }
    for (const Seasonal_Facility_InfoData* info : seasons_.GetFacilityInfoList(theme)) {
        const int f = info->_index;
        seasons_.CheckSupportByFacility(f);
        while (seasons_.UpgradeFacilityEnforceByCost(f)) {
        }
        const bool autoNow = f == 1 || seasons_.GetFacilityLevel(f) > 25;
        // Pay stands last because it takes the money: nothing is charged when automation is not
        // due or cannot be activated. Level 25 is not enough, 26 is.
        if (autoNow && seasons_.CanActivateAuto(f) && Pay(seasons_.GetAutoActivateGold(f))) {
            seasons_.SetFacilityAuto(f);
        }
    }
    // Without a limit in the pace, 2000 still bounds the loop for a minute.
    const int purchases = pace_.purchasesAMinute > 0 ? pace_.purchasesAMinute : 2000;
    for (int guard = 0; guard < purchases; ++guard) {
        int best = 0;
        eng::BigInteger bestPrice;
        for (const Seasonal_Facility_InfoData* info : seasons_.GetFacilityInfoList(theme)) {
            const int f = info->_index;
            if (seasons_.IsFacilityMaxLevel(f)) {
                continue;
            }
            const eng::BigInteger price =
                seasons_.IsOpenFacility(f) ? seasons_.GetFacilityUpgradeGold(f) : seasons_.GetFacilityUnlockGold(f);
            // Index 0 stands for no candidate yet. On equal prices the earlier facility in the
            // list wins.
            if (best == 0 || price < bestPrice) {
                best = f;
                bestPrice = price;
            }
        }
        // If the cheapest offer is too dear, so are the others, and the minute's spending ends.
        if (best == 0 || !Pay(bestPrice)) {
            return;
        }
        if (seasons_.IsOpenFacility(best)) {
            seasons_.UpgradeFacility(best);
        } else {
            seasons_.OpenFacility(best);
        }
        // The level is read after the purchase, so the reward belongs to the level just reached.
        if (const auto reward = seasons_.GetLevelStepReward(best, seasons_.GetFacilityLevel(best))) {
            data_.SetReward(static_cast<RT>(reward->type), reward->index, reward->value, true);
        }
    }
}

// Takes the price or changes nothing: 200 in hand pays a price of 200 and leaves 0.
bool SeasonGreedyPlayer::Pay(const eng::BigInteger& price) {
    if (seasons_.GetCurrency(CID::Seasonal_Money) < price) {
        return false;
    }
    seasons_.AddCurrency(CID::Seasonal_Money, -price);
    return true;
}
