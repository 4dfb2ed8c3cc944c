#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Vector.h"
#include "engine/routine/Routine.h"
#include "game/framework/ConfigEnums.h"
#include "game/platform/rules/VostrandNative.h"
#include "game/root/GameIconNames.h"
#include "game/root/LogCashPlaceType.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Camera;
class GameObject;
class Sprite;
class Transform;
} // namespace eng

class InGameBase;
class InGameBaseStage;
struct Merge_Item_InfoData;

// The game-wide helpers every screen and system shares: localised texts and time strings, the pictures and
// names of game things, costs and the way to the gem shop, store prices, camera focus and conversions
// between the world and the UI, short feedback effects, the reload of a downloaded save, random seeds, the
// recurring analytics events and the player's country. All static; each call works on the root's current
// objects and does nothing (or answers a default) when what it needs is missing. What it remembers between
// calls lives in the running engine (ProjectUtilityState). The operations are spread over one file per
// group: ProjectUtilityText.cpp, ProjectUtilityThings.cpp, ProjectUtilityWorld.cpp,
// ProjectUtilityAnalytics.cpp, and ProjectUtility.cpp for the reload and the country.
class ProjectUtility {
public:
    using CurrencyID = ConfigEnums::CurrencyID;
    using RewardType = ConfigEnums::RewardType;
    using RecordKeys = ConfigEnums::RecordKeys;
    using RecordCountKeys = ConfigEnums::RecordCountKeys;
    using E_MANAGER_GRADE = ConfigEnums::E_MANAGER_GRADE;
    using E_MANAGER_CARD_BGTYPE = ConfigEnums::E_MANAGER_CARD_BGTYPE;

    ProjectUtility() = default;

    // ---- localised text ----
    // The key's text in the player's language; "empty!!" + key for a key without a row.
    static std::string GetLocal(std::string_view key);
    // That text as a composite format ("{0}", "{1:N0}") filled with args. A pattern that asks for more
    // arguments than given, or is malformed, shows the text as it is and logs one line.
    static std::string GetLocalFormat(std::string_view key, const std::vector<eng::FormatArg>& args);
    template <class... A>
    static std::string GetLocalFormat(std::string_view key, const A&... args) {
        return GetLocalFormat(key, std::vector<eng::FormatArg>{eng::FormatArg(args)...});
    }

    // Reloads the four unit words (start-up, and after a language change).
    static void Init();
    // The unit words as last loaded: "str_time_second", "str_time_minute", "str_time_hour", "str_time_day".
    // The running engine keeps them (ProjectUtilityState); empty before the first load.
    static const std::string& str_seconds();
    static const std::string& str_minute();
    static const std::string& str_hour();
    static const std::string& str_day();

    // Durations of whole seconds; each reloads the unit words it uses first, so a language change shows at
    // once. See DurationText for the five styles.
    static std::string GetTimeStringFormattingShort(int seconds);
    static std::string GetTimeStringFormattingUnit(int seconds);
    static std::string GetTimeStringFormattingAdjacent(int seconds);
    static std::string GetTimeStringFormattingTwoDigit(int seconds);
    static std::string GetTimeStringFormattingLong(int seconds);

    // Digits grouped by three with "," ("1,234,567", "-1,000", "0").
    static std::string GetThousandCommaText(const eng::BigInteger& value);
    // The application's version, with "_" and the native build number when there is one.
    static std::string GetDisplayAppVersion();
    // The first 09:00 daily reset after date (a date at exactly 09:00 gets the next day's), in date's clock.
    static eng::DateTime GetNextResetTime(eng::DateTime date);
    // Whole seconds from the game clock's now to the reset after date (truncated, saturated to int).
    static int GetNextResetRemainTime(eng::DateTime date);
    // The key texts of the generic save records: the member's name, then "_" and each argument.
    static std::string GetRecordCountText(RecordCountKeys key, const std::vector<eng::FormatArg>& args = {});
    static std::string GetRecordValueText(RecordKeys key, const std::vector<eng::FormatArg>& args = {});

    // ---- pictures of game things (null when there is none or its atlas isn't loaded) ----
    static eng::Sprite* GetRewardIcon(int rewardType, int rewardIdx);
    static eng::Sprite* GetRewardIcon(RewardType rewardType, int rewardIdx) {
        return GetRewardIcon(static_cast<int>(rewardType), rewardIdx);
    }
    static eng::Sprite* GetCurrencyIcon(int currencyIdx);
    static eng::Sprite* GetCurrencyIcon(CurrencyID currencyIdx) {
        return GetCurrencyIcon(static_cast<int>(currencyIdx));
    }
    static eng::Sprite* GetFacilityIcon(int facilityIdx);
    static eng::Sprite* GetFacilityValueIcon(int facilityIdx, bool isChangeImg);
    static eng::Sprite* GetFeedIcon();
    static eng::Sprite* GetSkillIcon(int skillIdx);
    static eng::Sprite* GetSkillTypeBg(int skillType);
    static eng::Sprite* GetManagerIcon(int managerIdx);
    static eng::Sprite* GetManagerCardGradeBG(int grade, bool isLock, E_MANAGER_CARD_BGTYPE bgType);
    static eng::Sprite* GetManagerCardGradeBG(E_MANAGER_GRADE grade, bool isLock, E_MANAGER_CARD_BGTYPE bgType) {
        return GetManagerCardGradeBG(static_cast<int>(grade), isLock, bgType);
    }
    static eng::Sprite* GetManagerGradeTag(int grade);
    static eng::Sprite* GetManagerInfoGradeTag(int grade);
    static eng::Sprite* GetManagerCardIcon(int grade);
    // The box's own picture when it has one, else the fixed picture of its kind.
    static eng::Sprite* GetSeasonalBoxIcon(int boxIdx);
    static eng::Sprite* GetSeasonalBoxArt(int boxIdx, std::string_view partName);
    static std::vector<eng::Sprite*> GetSpawnerCreatureIcon(int spawnerIdx);
    static std::vector<eng::Sprite*> GetSpawnerTapCreatureIcons(int spawnerIdx);
    // The sprite of a name from its loaded atlas; null when the atlases aren't up or lack it.
    static eng::Sprite* GetSprite(const std::optional<SpriteName>& name);

    // ---- names ----
    static std::string GetCurrencyName(int currencyID);
    static std::string GetCurrencyName(CurrencyID currencyID) { return GetCurrencyName(static_cast<int>(currencyID)); }
    static std::string GetFacilityName(int facilityIdx);
    static std::string GetSkillTypeName(int skillType);
    // The skill's short or long description with the level's apply time, percent and value.
    static std::string GetSkillDesc(int skillIdx, int skillLevel, bool isShort);
    // "Not enough <currency>".
    static std::string GetToastCostText(int currencyIdx);
    static std::string GetToastCostText(CurrencyID currencyIdx) {
        return GetToastCostText(static_cast<int>(currencyIdx));
    }

    // ---- currencies of things ----
    // What a facility yields (Gate and Chapel Cohesion, Creatures and Altar Contract, LuckySlot LuckyCoin,
    // the others their row's currency; None without a row).
    static CurrencyID GetFacilityCurrencyID(int facilityIdx);
    // The first facility in table order that yields the currency; -1 when none does.
    static int GetCurrencyIdxByFacilityIdx(int currencyID);
    static CurrencyID GetMergeItemCurrencyID(int mergeItemType);
    static bool IsMergeItemJewel(int mergeItemType);

    // ---- costs and the shop ----
    // Whether the player holds at least costValue of a currency (cost type 1; any other type can't be paid).
    static bool CheckCost(int costType, int costIdx, const eng::BigInteger& costValue);

    // Where CostGoToShop sent the player.
    enum class ShopRoute { None, SeasonalShopTab, GemShopPage };
    struct CostGoToShopResult {
        bool toast = false;
        ShopRoute route = ShopRoute::None;
    };
    // Tells the player what is missing (with isToast) and, for gems, leads to the gem shop: the seasonal
    // HUD's shop tab in the seasonal mode, else the shop's gem page when the shop is unlocked.
    static CostGoToShopResult CostGoToShop(CurrencyID currencyID, bool isToast = true, bool isGemOnly = false);
    // The gem pack (shop rows 1-6) with the fewest gems that still covers needGem; 4 when none does.
    static int FindGemShopIdx(int needGem);
    // The store's localised price text; empty when the store doesn't offer the product.
    static std::string GetInappPrice(std::string_view product_id);
    // The price before a sale, written as the store writes the price beside it ("$9.98" next to "$4.99"): a
    // bare number there read as a different currency. Empty without the product or for a sale of 100 % or more.
    static std::string GetInappPrice_Before(std::string_view product_id, int salePercent);
    static int GetBuyInappCount(std::string_view product_id);
    static int GetBuyInappCount(int shopIdx);
    static bool IsBuyInappCheck(std::string_view product_id);
    // False for a shop row without a product.
    static bool IsBuyInappCheck(int packageIdx);

    // ---- the world, the camera and the UI ----
    // The idle-world mode object while it runs, else null.
    static InGameBase* GetIngameBase();
    static InGameBaseStage* GetIngameStage();
    // The main canvas's world position that shows worldPos.
    static eng::Vector3 worldToUISpace(eng::Vector3 worldPos);
    // worldPos as a local point of parentT's rect, through the current mode's camera.
    static eng::Vector2 worldToLocalUISpace(eng::Transform* parentT, eng::Vector3 worldPos);
    // The world point at depth targetZ under a UI position; uiPos itself without a camera.
    static eng::Vector3 uiToWorldSpace(eng::Vector3 uiPos, eng::Camera* worldCamera = nullptr, float targetZ = 0.f);
    // Inside the current mode's orthographic view shrunk by margin on every side (bounds inclusive).
    static bool IsWorldPosInCameraView(eng::Vector3 worldPos, float margin = 0.f);
    static bool IsInMainCameraScreen(eng::Vector3 worldPos);
    // Glides the idle-world camera to targetPos (focusSize -1 keeps the zoom) and runs endCB at the end.
    // Outside the idle world nothing happens and endCB never runs.
    static void SetCameraFocus(eng::Vector3 targetPos, float focusSize = -1.f, std::function<void()> endCB = {});
    // Leaves the merge board, then focuses the facility's anchor; without the stage or facility endCB runs
    // at once.
    static void SetFacilityFocus(int facilityIdx, float focusSize = -1.f, std::function<void()> endCB = {});
    static void CameraShake(float duration, float strength);
    // At least 50 ms; only with the player's vibration option on.
    static void Vibrate(VostrandNative::E_VibrateIntensity intensity, int milliseconds);
    // Stores the option, keeps 60 frames per second and saves at once.
    static void SlowGraphic(bool isOn);

    // ---- feedback effects ----
    // "+1.5k" (or "-" and the size of a negative value), "%" after Cohesion: the floating value text.
    static std::string MoneyEffectText(CurrencyID currencyID, const eng::BigInteger& moneyValue, bool withSign);
    static void ShowMoneyEffectUI(CurrencyID currencyID, const eng::BigInteger& moneyValue, eng::Vector3 pos,
                                  eng::Transform* followTrans = nullptr, bool isParticleEff = false, float scale = 1.f,
                                  bool isBuff = false);
    // Plays only when pos is on screen.
    static void ShowMoneyEffectUI(eng::Sprite* icon, const std::string& strValue, eng::Vector3 pos,
                                  eng::Transform* followTrans = nullptr, bool isParticleEff = false, float scale = 1.f,
                                  bool isBuff = false);
    static void ShowCurrencyEffectUI(CurrencyID currencyID, const eng::BigInteger& moneyValue, eng::Vector3 startPos,
                                     float scale = 1.f, float delay = 0.f);
    static void ShowCurrencyEffectUIAni(CurrencyID currencyID, const eng::BigInteger& moneyValue, eng::Vector3 startPos,
                                        eng::Vector3 endPos, float scale = 1.f, float delay = 0.f, bool isAni = true);
    static void ShowCurrencyEffectUIAni(eng::Sprite* icon, const std::string& strValue, eng::Vector3 startPos,
                                        eng::Vector3 endPos, float scale = 1.f, float delay = 0.f, bool isAni = true);
    static void ShowBattleDamageText(const std::string& strValue, eng::Color color, eng::Vector3 startPos,
                                     float scale = 1.f, float delay = 0.f, bool isAni = true);
    static void ShowBattleSkillIcon(eng::Sprite* icon, eng::Vector3 startPos, float scale = 1.f, float delay = 0.f,
                                    bool isAni = true);

    // Deactivates every T under parent (inactive ones and parent itself included), then adds inactive
    // copies of itemPrefab under parent until there are count. The caller switches on what it fills.
    template <class T>
    static std::vector<T*> CreateItems(eng::Transform* parent, eng::GameObject* itemPrefab, int count);

    // ---- reload, seeds, analytics, country ----
    // Rebuilds the running game from the save file after a downloaded cloud save was put in place. When the
    // file can't be read the player's current data stays. Every caller passes false.
    static void ReLoadGame(bool changeQuality = false);
    // The next of a queue of 50 distinct seeds from 1 to 1000, refilled when empty; asks for a deferred save.
    static int GetRandomSeed();
    // "m_get_gem" for income places (above 2000), "m_use_gem" for the others; nothing for None or 0 gems.
    static void LogCash(LogCashPlaceType placeType, int cash);
    static void LogMergeRecharge(int spawnerItemIdx, const std::string& chargeType);
    static void LogMergeBubble(int bubbleItemIdx, const std::string& type);
    static void LogMergeItemUse(int itemIdx, int targetIdx, int remainCnt);
    // dailyLimit -1 leaves "daily_limit" out.
    static void LogMergeItemGet(int itemIdx, const std::string& type, int dailyLimit);
    // The stock counts of the type-500 merge items (board, inventory and reward box), joined with ",".
    static std::string GetMergeItemStock();
    static void AddMergeItemStockCount(const std::vector<const Merge_Item_InfoData*>& itemInfos,
                                       std::vector<int>& counts, int itemIdx, int itemCount);
    // Adds one ad impression's revenue (1/10000 US dollar) and reports each revenue milestone and value tier
    // reached for the first time in this save.
    static void RevLog(int addRev);

    // The country found by IP this run (kept by the running engine); empty until the lookup succeeds.
    static const std::string& ipCountryCode();
    // The start-up lookup (CountryCodeLookup): a routine that waits across frames and fills ipCountryCode.
    static eng::Routine FetchCountryCodeByIP();
    // ipCountryCode, else the device's region, else empty.
    static std::string GetDeviceCountryCode();
};

#include "game/root/ProjectUtilityItems.h"
