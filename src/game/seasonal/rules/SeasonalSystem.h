#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/base/Vector.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "game/framework/ConfigEnums.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/platform/rules/VsParameter.h"
#include "game/root/GameSystem.h"
#include "game/shop/rules/InAppPurchaseLocation.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Sprite;
}
template <class T>
class Table;
struct Seasonal_Box_RatioData;
struct Seasonal_Box_TypeData;
struct Seasonal_Coin_SupplyData;
struct Seasonal_DateData;
struct Seasonal_Facility_EnforceData;
struct Seasonal_Facility_InfoData;
struct Seasonal_Facility_UpgradeData;
struct Seasonal_Manager_InfoData;
struct Seasonal_Manager_UpgradeData;
struct Seasonal_StepData;
struct Seasonal_ThemeData;
struct Shop_InfoData;
struct SeasonalData;
struct SeasonalFacilityData;
struct SeasonalManagerData;
struct SeasonalPackageData;
struct SeasonalSeasonData;

// The rules of the seasonal event: the calendar and the season records, the two seasonal currencies and the
// milestone score with its steps, the facilities with their income, the managers and enforcement, offline
// income and supplies, boxes, the packages with their triggers, play sessions and the reward visuals. The
// state lives in the save (UserDataSystem::Seasonaldata); this object keeps the tables, the settings, the
// parsed calendar and the facilities' unsaved stock.
//
// Records sit in vector-backed ordered maps: a record pointer is good only until the next call that may create
// one.
class SeasonalSystem : public GameSystem {
public:
    enum class E_ENTRY_STATE : int { REWARD = 0, CONTINUE = 1, ENTER = 2, WAIT = 3 };
    enum class E_STEP_STATE : int { LOCK = 0, RECEIVABLE = 1, RECEIVED = 2 };

    struct StepRewardInfo {
        int type = 0;
        int index = 0;
        eng::BigInteger value;
    };
    struct BoxRewardInfo {
        int type = 0;
        int index = 0;
        eng::BigInteger value;
    };
    struct PackageRewardInfo {
        int type = 0;
        int index = 0;
        eng::BigInteger value;
    };
    // A box granted as a reward, already rolled and granted: what is left is to show its contents.
    struct BoxOpened {
        int boxIdx = 0;
        std::vector<BoxRewardInfo> results;
    };
    eng::Subject<BoxOpened> OnBoxOpened;

    // Shop indices of the seasonal packages.
    static constexpr int kShopFreeBox = 60;
    static constexpr int SEASONAL_PACKAGE_DOUBLE = 126;
    static constexpr int SEASONAL_PACKAGE_START = 127;
    static constexpr int kPackageFirst = 126;
    static constexpr int kPackageLast = 150;
    static constexpr int kSeasonalPackageType = 100;
    static constexpr int kReshowTimes = 10;
    // A box count above this rolls this many: each roll walks every slot.
    static constexpr int kMaxBoxRolls = 1000;

    SeasonalSystem();
    ~SeasonalSystem() override;

    // Binds the tables, reads the settings, repairs the saved season and parses the calendar.
    void Init() override;

    // ---- settings (Define) ----
    float delivery_cat_speed = 0.f;
    float delivery_cat_time = 0.f;
    int manager_type4_coin_cooltime = 0;
    int seasonal_free_box_recycle = 0;
    int seasonal_money_supply_time = 0;
    int seasonal_money_supply_cooltime = 0;
    int seasonal_money_supply_multiple = 0;
    int seasonal_money_supply_daily_limit = 0;
    int seasonal_money_supply_daily_limit_noads = 0;
    int bribe_get_after_cooltime = 0;
    int seasonal_offline_reward_min_time = 0;
    int seasonal_offline_reward_max_time = 0;
    float seasonal_offline_reward_gold = 0.f;
    int seasonal_offline_reward_gem_cost = 0;
    int seasonal_offline_reward_gem_add_time = 0;
    int seasonal_offline_reward_gem_multiple = 0;
    float facility_card_gem_cost = 0.f;
    float coin_gem_cost = 0.f;
    float seasonal_manager_gem_cost_grade2 = 0.f;
    float seasonal_manager_gem_cost_grade3 = 0.f;
    // The offline share in whole percent, taken from the setting's integer cells (no float rounding).
    int offline_reward_percent = 0;

    // ---- rows ----
    const Seasonal_DateData* GetSeasonInfo(int seasonIdx) const;
    const Seasonal_ThemeData* GetThemeInfo(int themeIdx) const;
    const Seasonal_ThemeData* GetSeasonThemeInfo(int seasonIdx) const;
    const Seasonal_ThemeData* GetCurThemeInfo() const;
    int GetBalanceGroup(int themeIdx) const;
    int GetCurBalanceGroup() const;

    // ---- calendar (local wall-clock times; start inclusive, end exclusive; first matching row wins) ----
    eng::DateTime GetStartDate(int seasonIdx) const;
    eng::DateTime GetEndDate(int seasonIdx) const;
    const Seasonal_DateData* GetActiveSeasonInfo() const;
    const Seasonal_DateData* GetNextSeasonInfo() const;
    int GetActiveSeasonIdx() const;
    int GetActiveSeasonThemeIdx() const;
    eng::TimeSpan GetActiveRemainTime() const;
    eng::TimeSpan GetNextStartRemainTime() const;
    // "yyyy-MM-dd HH:mm:ss"; the minimum date when it does not parse.
    static eng::DateTime ParseDate(const std::string& text);

    // ---- season records ----
    SeasonalData& GetSeasonalData() const;
    SeasonalSeasonData& GetCurSeason() const;
    SeasonalSeasonData& GetPrevSeason() const;
    int GetCurThemeIdx() const;
    bool HasCurSeason() const;
    bool IsCurSeasonActive() const;
    bool IsCurSeasonEnded() const;
    bool HasUnreceivedReward() const;
    // Enters the running season (the previous one is kept); does nothing when it is already entered.
    void StartNewSeason();
    SeasonalSeasonData CreateSeasonData(int seasonIdx) const;
    void SetRewardReceived();
    void SetLastPlayTime();
    E_ENTRY_STATE GetEntryState() const;
    bool IsContentsOpen() const;

    // ---- analytics ----
    std::vector<VsParameter> GetLogParam() const;
    std::vector<VsParameter> GetLogParam(int step) const;
    void AddLogSpecParam(std::vector<VsParameter>& list) const;

    // ---- currencies and score ----
    static bool IsSeasonalCurrency(int currencyIdx);
    static bool IsSeasonalReward(int rewardType, int rewardIdx);
    void AddCurrency(ConfigEnums::CurrencyID currency, const eng::BigInteger& amount);
    void AddCurrency(int currencyIdx, const eng::BigInteger& amount);
    eng::BigInteger GetCurrency(ConfigEnums::CurrencyID currency) const;
    eng::BigInteger GetCurrency(int currencyIdx) const;
    void SubscribeCurrency(ConfigEnums::CurrencyID currency, std::function<void(const eng::BigInteger&)> callback,
                           eng::CompositeDisposable& disposables, bool isSkipLatestValue);
    void SubscribeCurrency(int currencyIdx, std::function<void(const eng::BigInteger&)> callback,
                           eng::CompositeDisposable& disposables, bool isSkipLatestValue);
    // Fresh observables holding the same amounts: old subscribers hear no more (each mode change).
    void ClearSceneSubscribe();
    eng::BigInteger GetMilestoneScore() const;
    void AddMilestoneScore(const eng::BigInteger& amount);
    void SubscribeMilestoneScore(std::function<void(const eng::BigInteger&)> callback,
                                 eng::CompositeDisposable& disposables, bool isSkipLatestValue);

    // ---- steps ----
    const Seasonal_StepData* GetStepInfo(int balanceGroup, int step) const;
    const Seasonal_StepData* GetCurStepInfo() const;
    int GetClearStepCount() const;
    const Seasonal_StepData* GetLastStepInfo(int balanceGroup) const;
    int GetCategoryCount(int balanceGroup) const;
    int GetCategoryMaxStep(int balanceGroup, int category) const;
    std::vector<const Seasonal_StepData*> GetCategoryStepList(int balanceGroup, int category) const;
    int GetLastStepReward() const;
    E_STEP_STATE GetStepState(const Seasonal_StepData* info) const;
    bool HasReceivableStep() const;
    // Grants every reached step at once. Boxes among them are rolled and granted here too, before the one save,
    // so quitting while the screen shows them loses nothing; their contents go to boxResults (one list per box
    // entry, in list order) and the box entries stay in the returned list for the screen.
    std::vector<StepRewardInfo> ReceiveStepReward(std::optional<ManagerSystem::ManagerGetEffect>& managerGetEffect,
                                                  std::vector<std::vector<BoxRewardInfo>>* boxResults = nullptr);
    std::optional<ManagerSystem::ManagerGetEffect> GetManagerGetEffect(const std::vector<StepRewardInfo>& list) const;
    int GetStepRewardIdx(const Seasonal_StepData& info) const;
    int GetStepRewardIdx(const Seasonal_StepData& info, int seasonIdx) const;
    std::vector<StepRewardInfo> GetStepRewardList(int balanceGroup, int seasonIdx) const;
    std::vector<StepRewardInfo> GetStepRewardList() const;
    std::vector<StepRewardInfo> GetClearStepRewardList() const;
    void AddStepReward(std::vector<StepRewardInfo>& list, const Seasonal_StepData& info, int seasonIdx) const;
    static void SortStepReward(std::vector<StepRewardInfo>& list);
    static int GetStepRewardOrder(const StepRewardInfo& info);

    // ---- facilities ----
    std::vector<const Seasonal_Facility_InfoData*> GetFacilityInfoList(int themeIdx) const;
    const Seasonal_Facility_InfoData* GetFacilityInfo(int facilityIdx, int themeIdx) const;
    const Seasonal_Facility_InfoData* GetFacilityInfo(int facilityIdx) const;
    SeasonalFacilityData* GetFacilityData(int facilityIdx, bool isCreate) const;
    int GetFacilityLevel(int facilityIdx) const;
    bool IsOpenFacility(int facilityIdx) const;
    bool IsAutoFacility(int facilityIdx) const;
    int GetFacilityCardCount(int facilityIdx) const;
    int GetNextOpenFacilityIdx() const;
    bool IsShowFacilityStep(int facilityIdx) const;
    eng::Sprite* GetFacilityIcon(int facilityIdx) const;
    eng::Sprite* GetFacilityImage(int facilityIdx) const;
    const Seasonal_Facility_UpgradeData* GetFacilityUpgradeInfo(int facilityIdx) const;
    int GetFacilityMaxLevel(int facilityIdx) const;
    bool IsFacilityMaxLevel(int facilityIdx) const;
    int GetManagerLevel(int managerIdx) const;
    std::vector<const Seasonal_Manager_InfoData*> GetManagerInfoList(int themeIdx) const;
    const Seasonal_Manager_UpgradeData* GetManagerUpgradeInfo(int managerIdx, int level) const;
    const Seasonal_Manager_InfoData* GetFacilityManagerInfo(int facilityIdx) const;
    // The rules never check or take money: callers pay first.
    void OpenFacility(int facilityIdx);
    void UpgradeFacility(int facilityIdx);
    void SetFacilityAuto(int facilityIdx);
    void AddFacilityCard(int facilityIdx, int count);
    void UseFacilityCard(int facilityIdx, int count);
    // Prices and incomes; a negative cell counts as 0.
    eng::BigInteger GetFacilityUnlockGold(int facilityIdx) const;
    eng::BigInteger GetFacilityUpgradeGold(int facilityIdx) const;
    eng::BigInteger GetFacilityUpgradeGold(int facilityIdx, int level) const;
    eng::BigInteger GetFacilityIncome(int facilityIdx) const;
    eng::BigInteger GetFacilityIncome(int facilityIdx, int level) const;
    eng::BigInteger GetFacilityTotalMultiple(int facilityIdx) const;
    eng::BigInteger GetFacilityIncomeMultiple(int facilityIdx) const;
    eng::BigInteger GetFacilityEnforceValue(int facilityIdx) const;
    eng::BigInteger GetManagerStatValue(int managerIdx) const;
    float GetFacilityBaseTime(int facilityIdx) const;
    int GetFacilityTableTime(int facilityIdx) const;
    int GetFacilitySpeedMultiple() const;
    bool IsDoubleIncome() const;
    eng::BigInteger GetFacilityIncomePerSecond(int facilityIdx) const;
    eng::BigInteger GetTotalIncomePerSecond() const;
    eng::BigInteger GetSkipTimeMoney(int sec) const;
    // Stock (not saved).
    eng::BigInteger GetFacilityStock(int facilityIdx) const;
    void AddFacilityStock(int facilityIdx, const eng::BigInteger& amount);
    eng::BigInteger TakeFacilityStock(int facilityIdx);
    void SubscribeFacilityStock(int facilityIdx, std::function<void(const eng::BigInteger&)> callback,
                                eng::CompositeDisposable& disposables);
    void PutStockToCollector(const eng::BigInteger& stock);
    void ClearFacilityStock();
    // Level steps.
    int GetLevelStepIndex(int facilityIdx, int level) const;
    float GetLevelStepProgress(int facilityIdx) const;
    std::optional<StepRewardInfo> GetLevelStepReward(int facilityIdx, int level) const;
    std::optional<StepRewardInfo> GetNextLevelStepReward(int facilityIdx) const;
    int GetCardAppearFacilityIdx() const;
    int GetRandomCardFacilityIdx() const;
    bool CanActivateAuto(int facilityIdx) const;
    eng::BigInteger GetAutoActivateGold(int facilityIdx) const;
    bool HasAutoFacility() const;
    void CheckBuildPackage();
    void CheckFacilityPackage(int facilityIdx, bool isGuide);
    void CheckSuperJumpReshow(int facilityIdx);
    void LogFacilityLv(int facilityIdx, int type) const;

    // ---- managers ----
    const Seasonal_Manager_InfoData* GetManagerInfo(int managerIdx) const;
    const Seasonal_Manager_InfoData* GetManagerInfo(int themeIdx, int managerIdx) const;
    SeasonalManagerData* GetManagerData(int managerIdx, bool isCreate) const;
    bool IsOpenManager(int managerIdx) const;
    int GetManagerCardCount(int managerIdx) const;
    const Seasonal_Manager_UpgradeData* GetManagerUpgradeCost(int managerIdx) const;
    bool IsManagerMaxLevel(int managerIdx) const;
    int GetManagerNeedCard(int managerIdx) const;
    int GetManagerLackCard(int managerIdx) const;
    eng::BigInteger GetManagerLackCoin(int managerIdx) const;
    bool IsManagerUpgradeEnough(int managerIdx) const;
    float GetManagerCardGemCost(int managerIdx) const;
    int GetManagerUpgradeGemPrice(int managerIdx) const;
    bool UpgradeManagerByCost(int managerIdx);
    bool UpgradeManagerByGem(int managerIdx);
    void UpgradeManager(int managerIdx);
    void UseManagerCard(int managerIdx, int count);
    // Cards for a manager outside the current theme (or index 0) are dropped with a log line.
    void AddManagerCard(int managerIdx, int count);
    int GetGemLackType(int curCard, int needCard, int needCoin) const;
    int GetManagerLevelWithCard(int managerIdx, int addCard) const;
    int GetRandomCardManagerIdx(int grade) const;
    void PickRandomReward(ConfigEnums::RewardType& type, int& index) const;
    void PickRandomReward(int& type, int& index) const;
    eng::BigInteger GetManagerCoinValue(int managerIdx) const;
    int GetManagerCoinRemainTime(int managerIdx) const;
    bool CanTakeManagerCoin(int managerIdx) const;
    bool TakeManagerCoin(int managerIdx);
    bool IsManagerUpgradeReddot() const;
    void LogManagerLv(int managerIdx, int type) const;

    // ---- enforcement ----
    const Seasonal_Facility_EnforceData* GetFacilityEnforceInfo(int facilityIdx, int level) const;
    int GetFacilityEnforceLevel(int facilityIdx) const;
    const Seasonal_Facility_EnforceData* GetFacilityEnforceCost(int facilityIdx) const;
    bool IsFacilityEnforceMaxLevel(int facilityIdx) const;
    bool IsFacilityEnforceEnough(int facilityIdx) const;
    int GetFacilityEnforceLackCard(int facilityIdx) const;
    eng::BigInteger GetFacilityEnforceLackCoin(int facilityIdx) const;
    int GetFacilityEnforceGemPrice(int facilityIdx) const;
    bool UpgradeFacilityEnforceByCost(int facilityIdx);
    bool UpgradeFacilityEnforceByGem(int facilityIdx);
    void UpgradeFacilityEnforce(int facilityIdx);
    bool IsFacilityEnforceReddot() const;
    int GetFacilityEnforceLevelWithCard(int facilityIdx, int addCard) const;

    // ---- offline income and supplies ----
    eng::BigInteger GetAutoIncomePerSecond() const;
    eng::BigInteger GetAutoIncomeForSeconds(int64_t sec) const;
    int GetOfflineTime() const;
    bool IsOfflineReward() const;
    eng::BigInteger GetOfflineReward(int sec) const;
    int GetOfflineGemPrice(int sec) const;
    static eng::DateTime GetNextDailyResetTime(eng::DateTime baseTime);
    void CheckMoneySupplyReset();
    int GetMoneySupplyCount();
    int GetMoneySupplyDailyLimit() const;
    bool IsMoneySupplyTime();
    eng::BigInteger GetMoneySupplyValue() const;
    void StartMoneySupplyCoolTime();
    void AddMoneySupplyCount();
    bool IsCoinSupplyOpen() const;
    int GetCoinSupplyLevel() const;
    const Seasonal_Coin_SupplyData* GetCoinSupplyInfo(int level) const;
    int GetCoinSupplyValue() const;
    int GetCoinSupplyValue(int level) const;
    eng::BigInteger GetCoinSupplyGemPrice() const;
    int GetCoinSupplyNeedCount() const;
    bool IsCoinSupplyMaxLevel() const;
    int GetCoinSupplyCount() const;
    int GetCoinSupplyRemainTime() const;
    bool IsCoinSupplyTime() const;
    bool TakeCoinSupply();
    // Pays only for a take that will succeed.
    bool TakeCoinSupplyByGem();
    void AddCoinSupplyCount();
    // The coin supply opened or was taken (its coins, level and countdown start again): the stage's coin character
    // redraws. Its countdown running down is left to whoever shows it.
    eng::Subject<eng::Unit> CoinSupplyChanged;
    int GetBoxAdsDailyLimit() const;
    void CheckBoxAdsReset();
    int GetBoxAdsCount();
    bool IsBoxAdsTime();
    int GetBoxAdsRemainTime();
    void SetBoxAdsReceived();

    // ---- boxes ----
    const Seasonal_Box_RatioData* GetBoxInfo(int boxIdx) const;
    const Seasonal_Box_RatioData* GetBoxInfo(int themeIdx, int boxIdx) const;
    const Seasonal_Box_TypeData* GetBoxTypeInfo(int boxType) const;
    std::string GetBoxName(int boxIdx) const;
    // Rolls and grants, then saves; isSave false lets a caller cover the grant with its own save.
    std::vector<BoxRewardInfo> OpenBox(int boxIdx, int count, bool isSave = true);
    void RollBox(const Seasonal_Box_RatioData& boxInfo, std::vector<BoxRewardInfo>& list_Reward) const;
    int GetBoxRandomManagerIdx(const Seasonal_Box_RatioData& boxInfo, int grade) const;
    static void AddBoxReward(std::vector<BoxRewardInfo>& list_Reward, int type, int index,
                             const eng::BigInteger& value);
    static int GetBoxListValue(const std::vector<int>& list, int idx);

    // ---- packages ----
    const Shop_InfoData* GetShopInfo(int shopIdx) const;
    bool IsSeasonalPackage(int shopIdx) const;
    std::vector<PackageRewardInfo> GetPackageRewardList(int shopIdx) const;
    SeasonalPackageData* GetPackageData(int shopIdx, bool isCreate) const;
    bool IsPackageOnSale(SeasonalPackageData* packageData) const;
    bool IsPackageOnSale(int shopIdx) const;
    bool HasFacilityCardPackageOnSale(int facilityIdx) const;
    bool IsPackageBought(int shopIdx) const;
    bool CanBuyPackage(int shopIdx) const;
    int GetPackageRemainTime(int shopIdx) const;
    int GetPackageRemainTime(SeasonalPackageData* packageData) const;
    int GetManagerBannerPackageIdx(int managerIdx) const;
    SeasonalPackageData* GetShowPackageData(const std::vector<int>& list_ShopIdx) const;
    int GetOpenFacilityCount() const;
    static int GetAutoPackageIdx(int facilityIdx);
    static int GetSupportFacilityIdx(int shopIdx);
    void ActivatePackage(int shopIdx);
    void OpenPackage(int shopIdx, std::function<void()> purchaseCB, InAppPurchaseLocation location);
    void OpenPackageReady(int shopIdx);
    // Asks the seasonal HUD to point at the package's button.
    void ShowPackageGuide(int shopIdx);
    eng::Subject<int> PackageGuideRequested;
    void OpenGuidePackage(int shopIdx, bool isGuide);
    void LogPackagePopupOpen(int shopIdx, InAppPurchaseLocation location) const;
    void GivePackageReward(int shopIdx);
    void AddPackageHistory(int shopIdx);
    void CheckPackageDayReset(SeasonalPackageData& packageData) const;
    void PlayPackageOpen(int shopIdx);
    // Heard by the running seasonal stage; nothing happens without one.
    // A package's time began: the stage's package decorations redraw.
    eng::Subject<eng::Unit> PackageDecosRedrawRequested;
    // The double package was bought: the stage's facilities and its upgrade panel redraw.
    eng::Subject<eng::Unit> StageFacilitiesRedrawRequested;
    // The stage plays the opening of the package's decoration.
    eng::Subject<int> PackageOpenPlayRequested;
    void OpenStartPackage();
    void CheckStartPackageReshow();
    void CheckPackageOpenAll();
    void CheckDoublePackageOpen(bool isBuild);
    void CheckBestPackage(bool isGuide, bool isBuild);
    void CheckJumpPackage(int facilityIdx, bool isGuide);
    void CheckAutoPackage(int facilityIdx, bool isGuide);
    void CheckSuperJumpPackage(int facilityIdx, bool isGuide);
    void CheckAutoReshow(int facilityIdx);
    void OnClaimFacility(int facilityIdx);
    void CheckSupportByManager(int managerIdx);
    void CheckSupportByFacility(int facilityIdx);
    void CheckSupportPackage(int facilityIdx);

    // ---- play sessions (real time since start-up) ----
    void StartPlaySession();
    void EndPlaySession();
    bool IsInPlaySession() const { return sessionStartTime >= 0.0; }
    int GetPlayTime() const;
    int GetSessionTime() const;

    // ---- reward visuals ----
    eng::Sprite* GetItemCardBg() const;
    eng::Sprite* GetFacilityCardBg() const;
    eng::Sprite* GetManagerCardIcon(int grade) const;
    eng::Sprite* GetRewardIcon(int type, int index) const;
    eng::Sprite* GetManagerStatIcon(const Seasonal_Manager_InfoData* info) const;
    eng::Sprite* GetManagerStatBg(const Seasonal_Manager_InfoData* info) const;
    std::string GetManagerRewardName(const Seasonal_Manager_InfoData* info) const;
    eng::Vector3 GetScreenCenterUIPos() const;
    void ShowRewardMoveEffect(int type, int index, const eng::BigInteger& value, eng::Vector3 uiStartPos);

private:
    // Tables of the last Init, null when missing.
    const Table<Seasonal_DateData>* table_Date = nullptr;
    const Table<Seasonal_ThemeData>* table_Theme = nullptr;
    const Table<Seasonal_StepData>* table_Step = nullptr;
    const Table<Seasonal_Facility_InfoData>* table_FacilityInfo = nullptr;
    const Table<Seasonal_Manager_InfoData>* table_ManagerInfo = nullptr;
    const Table<Seasonal_Manager_UpgradeData>* table_ManagerUpgrade = nullptr;
    const Table<Seasonal_Facility_UpgradeData>* table_FacilityUpgrade = nullptr;
    const Table<Seasonal_Facility_EnforceData>* table_FacilityEnforce = nullptr;
    const Table<Seasonal_Box_TypeData>* table_BoxType = nullptr;
    const Table<Seasonal_Box_RatioData>* table_BoxRatio = nullptr;
    const Table<Seasonal_Coin_SupplyData>* table_CoinSupply = nullptr;

    std::map<int, eng::DateTime> dict_StartDate;
    std::map<int, eng::DateTime> dict_EndDate;
    std::map<int, eng::ReactiveProperty<eng::BigInteger>> dict_FacilityStock;
    double sessionStartTime = -1.0;
    // Stands for the save while no game root exists (tools, early start-up).
    std::unique_ptr<SeasonalData> detachedData_;

    void ReadSettings();
    void FixManagerLevel();
    void FixFacilityEnforceLevel();
    void LogMilestone(int prevStep, int curStep);
    void AddCurrencyMissionValue(int currencyIdx, const eng::BigInteger& amount);
    eng::ReactiveProperty<eng::BigInteger>& CurrencyValue(int currencyIdx);
    static eng::DateTime Now();
    // A price or income cell; a negative value (an AB test cell) counts as 0, logged.
    static eng::BigInteger NonNegative(const eng::BigInteger& value, const char* what);
    bool PayGems(int price, int logPlace);
};
