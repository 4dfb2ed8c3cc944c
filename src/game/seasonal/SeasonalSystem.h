#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/ConfigEnums.h"
#include "game/root/GameSystem.h"

#include <vector>

struct Seasonal_Box_RatioData;
struct Seasonal_Box_TypeData;
struct Seasonal_DateData;
struct Seasonal_Manager_InfoData;
struct Seasonal_ThemeData;

// Seasonal events. Not built yet: no season is running, so the reward sinks the player data calls have no
// season to add to; the seasonal rules fill this in.
class SeasonalSystem : public GameSystem {
public:
    enum class E_SEASONAL_ENTRY_STATE : int { REWARD = 0, CONTINUE = 1, ENTER = 2, WAIT = 3 };

    void Init() override {}
    // Whether the shop row is a seasonal package (its type is 100).
    bool IsSeasonalPackage(int shopIdx) const;
    // Grants a bought seasonal package, and plays its opening once the feedback closes (no season yet).
    void GivePackageReward(int /*shopIdx*/) {}
    void PlayPackageOpen(int /*shopIdx*/) {}
    // The seasonal play session: timed from the stage's entry or a resume to its exit or a pause.
    void StartPlaySession() { inPlaySession_ = true; }
    void EndPlaySession() { inPlaySession_ = false; }
    bool IsInPlaySession() const { return inPlaySession_; }
    // Stores now as the running season's last play time and saves (no season runs yet).
    void SetLastPlayTime() {}
    // Replaces each seasonal observable by a fresh one (each mode change).
    void ClearSceneSubscribe() {}

    // The current season's rows, or null (no season yet).
    const Seasonal_ThemeData* GetCurThemeInfo() const { return nullptr; }
    // The running season's and the next season's date rows, and a theme's row; null with no season.
    const Seasonal_DateData* GetActiveSeasonInfo() const { return nullptr; }
    const Seasonal_DateData* GetNextSeasonInfo() const { return nullptr; }
    const Seasonal_ThemeData* GetThemeInfo(int /*themeIdx*/) const { return nullptr; }
    // The theme of a season (its Seasonal_Date row); null with no season.
    const Seasonal_ThemeData* GetSeasonThemeInfo(int /*seasonIdx*/) const { return nullptr; }
    // Whether the seasonal content is open to the player (closed until the seasonal rules land).
    bool IsContentsOpen() const { return contentsOpenStandIn; }
    // A season's start and end as its Seasonal_Date row gives them; the zero date without the row or with a
    // date that does not parse.
    eng::DateTime GetStartDate(int seasonIdx) const;
    eng::DateTime GetEndDate(int seasonIdx) const;
    const Seasonal_Box_RatioData* GetBoxInfo(int /*boxIdx*/) const { return nullptr; }
    const Seasonal_Box_TypeData* GetBoxTypeInfo(int /*boxType*/) const { return nullptr; }
    const Seasonal_Manager_InfoData* GetManagerInfo(int /*managerIdx*/) const { return nullptr; }
    // Until the running season ends and until the next one starts; zero with no season.
    eng::TimeSpan GetActiveRemainTime() const { return {}; }
    eng::TimeSpan GetNextStartRemainTime() const { return {}; }
    static bool IsSeasonalCurrency(int idx) {
        return idx == static_cast<int>(ConfigEnums::CurrencyID::Seasonal_Money) ||
               idx == static_cast<int>(ConfigEnums::CurrencyID::Seasonal_Coin);
    }
    // A seasonal currency's amount: 0 while no season runs.
    eng::BigInteger GetCurrency(ConfigEnums::CurrencyID /*type*/) const { return {}; }
    // WAIT while no season is open.
    E_SEASONAL_ENTRY_STATE GetEntryState() const { return E_SEASONAL_ENTRY_STATE::WAIT; }
    bool IsManagerUpgradeReddot() const { return managerUpgradeReddotStandIn; }
    bool IsFacilityEnforceReddot() const { return facilityEnforceReddotStandIn; }
    // A seasonal currency's amount: always 0 while no season runs, so only the present value is delivered
    // (unless skipped) and no change ever comes.
    void SubscribeCurrency(ConfigEnums::CurrencyID type, std::function<void(const eng::BigInteger&)> callback,
                           eng::CompositeDisposable& compositeDisposable, bool isSkipLatestValue);

    struct BoxRewardInfo {
        ConfigEnums::RewardType type = ConfigEnums::RewardType::None;
        int idx = 0;
        eng::BigInteger value;
    };

    // Turns a random seasonal reward into a concrete one; leaves every other reward as it is.
    // Without the seasonal tables there is nothing to pick from: every reward stays as it is.
    virtual void PickRandomReward(ConfigEnums::RewardType& type, int& index);
    // Seasonal money earned over sec seconds; 0 until the seasonal income exists.
    virtual eng::BigInteger GetSkipTimeMoney(int sec);
    virtual void AddCurrency(ConfigEnums::CurrencyID idx, const eng::BigInteger& value);
    virtual void AddManagerCard(int managerIdx, int count);
    virtual void AddFacilityCard(int facilityIdx, int count);
    // Rolls and grants a box; no rewards until the box tables exist.
    virtual std::vector<BoxRewardInfo> OpenBox(int boxIdx, int count);
    // Stand-ins of the seasonal badges (tests set them).
    bool managerUpgradeReddotStandIn = false;
    bool facilityEnforceReddotStandIn = false;
    bool contentsOpenStandIn = false;

private:
    bool inPlaySession_ = false;
};
