/*
 * Overwrites loaded player data with a season in progress, building on the sample idle world. The
 * order matters: the clock is set before the season rules start, so the active season is looked up
 * at the given time, and the missions are set up after the season record is in place.
 */
#include "game/samples/SeasonSampleSave.h"

#include "game/data/SeasonalData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/samples/WorldSampleSave.h"
#include "game/seasonal/rules/SeasonalMissionSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"

namespace {

constexpr int kChapter = 4;
constexpr int kLevels[SeasonSampleSave::kOpenFacilities] = {10, 5, 3};
constexpr int kMoneyIdx = 29;

} // namespace

bool SeasonSampleSave::Fill(GameRoot& root, eng::DateTime now) {
    UserDataSystem& data = root.UserData();
    WorldSampleSave::Fill(data, now);
    // Replaces the chapter 2 that the idle world has just set.
    data.CurMode->StageData.Missiondata.Chapter.SetValue(kChapter);
    // The opening of the event was shown: its button stands on the main HUD.
    data.SetRecordValue(ConfigEnums::RecordKeys::ContentsUnlock_Notified, 1,
                        static_cast<int>(ConfigEnums::E_CONTENTS_OPEN::SEASONAL));
    TimeSystem::SetClock(now);
    SeasonalSystem& seasons = root.SeasonalSystem();
    seasons.Init();
    const Seasonal_DateData* active = seasons.GetActiveSeasonInfo();
    if (active == nullptr) {
        // The idle world, the chapter and the clock have already been changed when this fails.
        return false;
    }
    SeasonalSeasonData season = seasons.CreateSeasonData(active->_index);
    season.Entertime = now;
    season.Lastplaytime = now;
    // Facility indexes start at 1 and the level array at 0: facility 3 takes kLevels[2], level 3,
    // and is not automated because 3 > 2.
    for (int idx = 1; idx <= kOpenFacilities; ++idx) {
        season.Facilitydata[idx] = {idx, kLevels[idx - 1], 1, 0, idx <= kAutoFacilities};
    }
    SeasonalCurrencyData& money = season.Currency[kMoneyIdx];
    money.Idx = kMoneyIdx;
    money.Value.SetValue(eng::BigInteger(kMoney));
    data.Seasonaldata.Curseason = std::move(season);
    data.Seasonaldata.Joincount = 1;
    root.SeasonalMissionSystem().Init();
    root.SeasonalMissionSystem().InitMissionData();
    return true;
}
