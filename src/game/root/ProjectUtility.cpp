#include "game/root/ProjectUtility.h"

#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/data/RecordKey.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/LocalizeExtention.h"
#include "game/framework/TableRowsCore.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/merge/MergeSystem.h"
#include "game/platform/ABTestSystem.h"
#include "game/platform/VsAnalyticsProp.h"
#include "game/root/CountryCodeLookup.h"
#include "game/root/DurationText.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/StorePrice.h"
#include "game/root/TimeSystem.h"
#include "game/seasonal/InGameSeasonal.h"
#include "game/shop/PageShop.h"
#include "game/sniper/SniperSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/IconTextEffect.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/ui_common/TextEffectUI_Battle.h"
#include "game/ui_common/TextEffectUI_Battle_Skill.h"
#include "game/ui_common/TextEffectUI_Currency.h"
#include "game/world/Facility_Base.h"
#include "game/world/Facility_BaseLink.h"
#include "game/world/InGameBase.h"
#include "game/world/InGameBaseStage.h"
#include "game/world/InGameMode.h"
#include "game/world/InGameSystem.h"
#include "game/world_ui/ContentsOpenSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

using CurrencyID = ConfigEnums::CurrencyID;
using RecordKeys = ConfigEnums::RecordKeys;

template <class T>
const Table<T>* TableOf() {
    const Tables* tables = Tables::Instance();
    return tables != nullptr ? tables->GetTable<T>() : nullptr;
}

template <class T, class K>
const T* Row(K key) {
    const Table<T>* table = TableOf<T>();
    return table != nullptr ? table->GetData(key) : nullptr;
}

UserDataSystem* Data() {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? &root->UserData() : nullptr;
}

// ---- unit words ----

constexpr const char* kSecondKey = "str_time_second";
constexpr const char* kMinuteKey = "str_time_minute";
constexpr const char* kHourKey = "str_time_hour";
constexpr const char* kDayKey = "str_time_day";

// Every formatter reloads all four words, so a language change shows in the very next text.
void LoadUnitWords() {
    ProjectUtility::str_seconds = ProjectUtility::GetLocal(kSecondKey);
    ProjectUtility::str_minute = ProjectUtility::GetLocal(kMinuteKey);
    ProjectUtility::str_hour = ProjectUtility::GetLocal(kHourKey);
    ProjectUtility::str_day = ProjectUtility::GetLocal(kDayKey);
}

DurationText::UnitWords Words() {
    return {ProjectUtility::str_day, ProjectUtility::str_hour, ProjectUtility::str_minute, ProjectUtility::str_seconds};
}

// A list entry as the skill texts show it: empty for a missing entry or the "no value" mark -1.
template <class List>
std::string Entry(const List& list, size_t i) {
    if (i >= list.size() || list[i] == -1) {
        return {};
    }
    return eng::Format("{0}", list[i]);
}

void Send(std::string_view name, const std::vector<VsParameter>& params) {
    VsAnalyticsProp::AllEvent(IngameEventType::None, name, params);
}

int MergeLevel() {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? root->MergeSystem().GetMergeLevel() : 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Localised text

std::string ProjectUtility::GetLocal(std::string_view key) {
    return LocalizeExtention::GetString(TableOf<LocalizeData>(), key);
}

std::string ProjectUtility::GetLocalFormat(std::string_view key, const std::vector<eng::FormatArg>& args) {
    // The formatter never throws: a pattern it can't fill comes back as it is, with one log line.
    return eng::Format(GetLocal(key), args);
}

void ProjectUtility::Init() {
    LoadUnitWords();
}

std::string ProjectUtility::GetTimeStringFormattingShort(int seconds) {
    LoadUnitWords();
    return DurationText::Short(seconds, Words());
}

std::string ProjectUtility::GetTimeStringFormattingUnit(int seconds) {
    LoadUnitWords();
    return DurationText::Unit(seconds, Words());
}

std::string ProjectUtility::GetTimeStringFormattingAdjacent(int seconds) {
    LoadUnitWords();
    return DurationText::Adjacent(seconds, Words());
}

std::string ProjectUtility::GetTimeStringFormattingTwoDigit(int seconds) {
    LoadUnitWords();
    return DurationText::TwoDigit(seconds, Words());
}

std::string ProjectUtility::GetTimeStringFormattingLong(int seconds) {
    LoadUnitWords();
    return DurationText::Long(seconds, Words());
}

std::string ProjectUtility::GetThousandCommaText(const eng::BigInteger& value) {
    // "#,###" writes nothing at all for zero.
    if (value.IsZero()) {
        return "0";
    }
    return eng::Format("{0:#,###}", value);
}

std::string ProjectUtility::GetDisplayAppVersion() {
    std::string version = eng::DeviceInfo::AppVersion();
    const std::string build = VostrandNative::getBuildNumber();
    if (!build.empty()) {
        version += "_" + build;
    }
    return version;
}

eng::DateTime ProjectUtility::GetNextResetTime(eng::DateTime date) {
    constexpr int kResetHour = 9;
    const eng::DateTime midnight = date.Date();
    const int days = date.Hour() >= kResetHour ? 1 : 0;
    return midnight.AddDays(days).AddHours(kResetHour);
}

int ProjectUtility::GetNextResetRemainTime(eng::DateTime date) {
    const double seconds = std::trunc((GetNextResetTime(date) - TimeSystem::GetCurTime()).TotalSeconds());
    // A date far from now must not overflow the count the screens show.
    return static_cast<int>(std::clamp(seconds, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

std::string ProjectUtility::GetRecordCountText(RecordCountKeys key, const std::vector<eng::FormatArg>& args) {
    return RecordKey::CountText(key, args);
}

std::string ProjectUtility::GetRecordValueText(RecordKeys key, const std::vector<eng::FormatArg>& args) {
    return RecordKey::ValueText(key, args);
}

// ---------------------------------------------------------------------------------------------------------------
// Pictures

eng::Sprite* ProjectUtility::GetSprite(const std::optional<SpriteName>& name) {
    // Asking the manager before start-up made one would create an empty one that never loads.
    if (!name || name->name.empty() || !AtlasManager::HasInstance()) {
        return nullptr;
    }
    return AtlasManager::Instance()->GetSprite(name->atlas, name->name);
}

eng::Sprite* ProjectUtility::GetRewardIcon(int rewardType, int rewardIdx) {
    if (rewardType == static_cast<int>(RewardType::SniperWeapon)) {
        GameRoot* root = GameRoot::Instance();
        return root != nullptr ? root->SniperSystem().GetWeaponIcon(rewardIdx) : nullptr;
    }
    return GetSprite(GameIconNames::RewardIcon(rewardType, rewardIdx));
}

eng::Sprite* ProjectUtility::GetCurrencyIcon(int currencyIdx) {
    return GetSprite(GameIconNames::CurrencyIcon(currencyIdx));
}

eng::Sprite* ProjectUtility::GetFacilityIcon(int facilityIdx) {
    return GetSprite(GameIconNames::FacilityIcon(facilityIdx));
}

eng::Sprite* ProjectUtility::GetFacilityValueIcon(int facilityIdx, bool isChangeImg) {
    return GetSprite(GameIconNames::FacilityValueIcon(facilityIdx, isChangeImg));
}

eng::Sprite* ProjectUtility::GetFeedIcon() {
    return GetSprite(GameIconNames::FeedIcon());
}

eng::Sprite* ProjectUtility::GetSkillIcon(int skillIdx) {
    return GetSprite(GameIconNames::SkillIcon(skillIdx));
}

eng::Sprite* ProjectUtility::GetSkillTypeBg(int skillType) {
    return GetSprite(GameIconNames::SkillTypeBg(skillType));
}

eng::Sprite* ProjectUtility::GetManagerIcon(int managerIdx) {
    return GetSprite(GameIconNames::ManagerIcon(managerIdx));
}

eng::Sprite* ProjectUtility::GetManagerCardGradeBG(int grade, bool isLock, E_MANAGER_CARD_BGTYPE bgType) {
    return GetSprite(GameIconNames::ManagerCardGradeBG(grade, isLock, static_cast<int>(bgType)));
}

eng::Sprite* ProjectUtility::GetManagerGradeTag(int grade) {
    return GetSprite(GameIconNames::ManagerGradeTag(grade));
}

eng::Sprite* ProjectUtility::GetManagerInfoGradeTag(int grade) {
    return GetSprite(GameIconNames::ManagerInfoGradeTag(grade));
}

eng::Sprite* ProjectUtility::GetManagerCardIcon(int grade) {
    return GetSprite(GameIconNames::ManagerCardIcon(grade));
}

eng::Sprite* ProjectUtility::GetSeasonalBoxIcon(int boxIdx) {
    if (eng::Sprite* own = GetRewardIcon(RewardType::SeasonalBox, boxIdx)) {
        return own;
    }
    return GetSprite(GameIconNames::SeasonalBoxFallbackIcon(boxIdx));
}

eng::Sprite* ProjectUtility::GetSeasonalBoxArt(int boxIdx, std::string_view partName) {
    return GetSprite(GameIconNames::SeasonalBoxArt(boxIdx, partName));
}

namespace {

std::vector<eng::Sprite*> Sprites(const std::optional<std::vector<SpriteName>>& names) {
    std::vector<eng::Sprite*> out;
    if (names) {
        for (const SpriteName& name : *names) {
            out.push_back(ProjectUtility::GetSprite(name));
        }
    }
    return out;
}

} // namespace

std::vector<eng::Sprite*> ProjectUtility::GetSpawnerCreatureIcon(int spawnerIdx) {
    return Sprites(GameIconNames::SpawnerCreatureIcons(spawnerIdx));
}

std::vector<eng::Sprite*> ProjectUtility::GetSpawnerTapCreatureIcons(int spawnerIdx) {
    return Sprites(GameIconNames::SpawnerTapCreatureIcons(spawnerIdx));
}

// ---------------------------------------------------------------------------------------------------------------
// Names

std::string ProjectUtility::GetCurrencyName(int currencyID) {
    const CurrencyData* row = Row<CurrencyData>(currencyID);
    return row != nullptr ? GetLocal(row->_currency_name) : std::string();
}

std::string ProjectUtility::GetFacilityName(int facilityIdx) {
    const Facility_InfoData* row = Row<Facility_InfoData>(facilityIdx);
    return row != nullptr ? GetLocal(row->_facility_title) : std::string();
}

std::string ProjectUtility::GetSkillTypeName(int skillType) {
    return GetLocal("str_skill_type_" + std::to_string(skillType));
}

std::string ProjectUtility::GetSkillDesc(int skillIdx, int skillLevel, bool isShort) {
    const Manager_Skill_InfoData* skill = Row<Manager_Skill_InfoData>(skillIdx);
    if (skill == nullptr) {
        return {};
    }
    // Levels past either end of the table read its first or last level.
    const int last = std::max(static_cast<int>(skill->_value.size()) - 1, 0);
    const size_t i = static_cast<size_t>(std::clamp(skillLevel - 1, 0, last));
    return GetLocalFormat(isShort ? skill->_desc_short : skill->_desc,
                          {Entry(skill->_apply_time, i), Entry(skill->_percent, i), Entry(skill->_value, i)});
}

std::string ProjectUtility::GetToastCostText(int currencyIdx) {
    return GetLocalFormat("str_toast_no_cost", {GetCurrencyName(currencyIdx)});
}

// ---------------------------------------------------------------------------------------------------------------
// Currencies of things

ProjectUtility::CurrencyID ProjectUtility::GetFacilityCurrencyID(int facilityIdx) {
    switch (facilityIdx) {
    case 1: // Gate
    case 2: // Chapel
        return CurrencyID::Cohesion;
    case 4: // Creatures
    case 5: // Altar
        return CurrencyID::Contract;
    case 10: // LuckySlot
        return CurrencyID::LuckyCoin;
    default:
        break;
    }
    const Facility_InfoData* row = Row<Facility_InfoData>(facilityIdx);
    return row != nullptr ? static_cast<CurrencyID>(row->_gain_currency_idx) : CurrencyID::None;
}

int ProjectUtility::GetCurrencyIdxByFacilityIdx(int currencyID) {
    if (const Table<Facility_InfoData>* table = TableOf<Facility_InfoData>()) {
        for (const Facility_InfoData& row : table->mDataList) {
            if (row._gain_currency_idx == currencyID) {
                return row._idx;
            }
        }
    }
    return -1;
}

ProjectUtility::CurrencyID ProjectUtility::GetMergeItemCurrencyID(int mergeItemType) {
    switch (static_cast<ConfigEnums::E_MERGE_ITEM_TYPE>(mergeItemType)) {
    case ConfigEnums::E_MERGE_ITEM_TYPE::EMERALD:
        return CurrencyID::Emerald;
    case ConfigEnums::E_MERGE_ITEM_TYPE::RUBY:
        return CurrencyID::Ruby;
    case ConfigEnums::E_MERGE_ITEM_TYPE::GEM:
        return CurrencyID::Cash;
    default:
        return CurrencyID::None;
    }
}

bool ProjectUtility::IsMergeItemJewel(int mergeItemType) {
    return GetMergeItemCurrencyID(mergeItemType) != CurrencyID::None;
}

// ---------------------------------------------------------------------------------------------------------------
// Costs and the shop

bool ProjectUtility::CheckCost(int costType, int costIdx, const eng::BigInteger& costValue) {
    constexpr int kCurrencyCost = 1;
    if (costType != kCurrencyCost) {
        return false;
    }
    UserDataSystem* data = Data();
    if (costIdx == static_cast<int>(CurrencyID::Cash)) {
        const int32_t gems = data != nullptr ? data->Cash.Value() : 0;
        return eng::BigInteger(gems) >= costValue;
    }
    // A currency the mode doesn't hold (or no loaded data at all) counts as 0.
    const eng::BigInteger held =
        data != nullptr && data->CurMode != nullptr ? data->CurMode->StageData.GetCurrency(costIdx) : eng::BigInteger();
    return held >= costValue;
}

int ProjectUtility::FindGemShopIdx(int needGem) {
    constexpr int kFirstGemPack = 1;
    constexpr int kLastGemPack = 6;
    constexpr int kFallbackPack = 4;
    int best = kFallbackPack;
    int bestGems = 0;
    bool found = false;
    for (int key = kFirstGemPack; key <= kLastGemPack; ++key) {
        const Shop_InfoData* row = Row<Shop_InfoData>(key);
        if (row == nullptr || row->_reward_value.empty()) {
            continue;
        }
        const int gems = row->_reward_value.front();
        if (gems >= needGem && (!found || gems < bestGems)) {
            found = true;
            best = row->_index;
            bestGems = gems;
        }
    }
    return best;
}

int ProjectUtility::GetBuyInappCount(std::string_view product_id) {
    UserDataSystem* data = Data();
    return data != nullptr ? data->GetInappBuy(product_id) : 0;
}

int ProjectUtility::GetBuyInappCount(int shopIdx) {
    UserDataSystem* data = Data();
    return data != nullptr ? data->GetInappBuy(shopIdx) : 0;
}

bool ProjectUtility::IsBuyInappCheck(std::string_view product_id) {
    return GetBuyInappCount(product_id) > 0;
}

bool ProjectUtility::IsBuyInappCheck(int packageIdx) {
    const Shop_InfoData* row = Row<Shop_InfoData>(packageIdx);
    return row != nullptr && !row->_product_id.empty() && IsBuyInappCheck(row->_product_id);
}

// ---------------------------------------------------------------------------------------------------------------
// Seeds and analytics

int ProjectUtility::GetRandomSeed() {
    constexpr int kMin = 1;
    constexpr int kMax = 1000;
    constexpr int kBatch = 50;
    UserDataSystem* data = Data();
    if (data == nullptr) {
        eng::Log::Warning("ProjectUtility: a random seed asked for without player data; one drawn on its own");
        const std::vector<int> one = VsUtility::GetRandListExceptDuplication(kMin, kMax, 1);
        return one.empty() ? kMin : one.front();
    }
    if (data->RandomSeeds.empty()) {
        for (int seed : VsUtility::GetRandListExceptDuplication(kMin, kMax, kBatch)) {
            data->RandomSeeds.push_back(seed);
        }
    }
    const int seed = data->RandomSeeds.empty() ? kMin : data->RandomSeeds.front();
    if (!data->RandomSeeds.empty()) {
        data->RandomSeeds.pop_front();
    }
    data->Save(false);
    return seed;
}

void ProjectUtility::LogCash(LogCashPlaceType placeType, int cash) {
    if (placeType == LogCashPlaceType::None || cash == 0) {
        return;
    }
    const int place = static_cast<int>(placeType);
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    if (place > 2000) {
        params.emplace_back("amt", cash);
        params.emplace_back("gem_place", place);
        Send("m_get_gem", params);
        return;
    }
    params.emplace_back("gem_place", place);
    params.emplace_back("usegem", cash);
    if (GameRoot* root = GameRoot::Instance()) {
        for (const VsParameter& p : root->ABTestSystem().ABTestParameters) {
            params.push_back(p);
        }
    }
    Send("m_use_gem", params);
}

void ProjectUtility::LogMergeRecharge(int spawnerItemIdx, const std::string& chargeType) {
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    params.emplace_back("lv", MergeLevel());
    params.emplace_back("idx", spawnerItemIdx);
    params.emplace_back("type", chargeType);
    params.emplace_back("first_benefit", 1);
    Send("m_merge_recharge", params);
}

void ProjectUtility::LogMergeBubble(int bubbleItemIdx, const std::string& type) {
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    params.emplace_back("idx", bubbleItemIdx);
    params.emplace_back("type", type);
    GameRoot* root = GameRoot::Instance();
    params.emplace_back("mission", root != nullptr ? root->MergeSystem().GetMissionIdx(
                                                         static_cast<int>(ConfigEnums::E_MERGE_MISSION_TYPE::NORMAL))
                                                   : 0);
    Send("m_merge_bubble", params);
}

void ProjectUtility::LogMergeItemUse(int itemIdx, int targetIdx, int remainCnt) {
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    params.emplace_back("reward_index", itemIdx);
    params.emplace_back("target_idx", targetIdx);
    params.emplace_back("remain_cnt", remainCnt);
    params.emplace_back("lv", MergeLevel());
    Send("m_merge_item_use", params);
}

void ProjectUtility::LogMergeItemGet(int itemIdx, const std::string& type, int dailyLimit) {
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    params.emplace_back("reward_index", itemIdx);
    params.emplace_back("type", type);
    if (dailyLimit != -1) {
        params.emplace_back("daily_limit", dailyLimit);
    }
    params.emplace_back("lv", MergeLevel());
    Send("m_merge_item_get", params);
}

std::string ProjectUtility::GetMergeItemStock() {
    std::vector<const Merge_Item_InfoData*> rows;
    if (const Table<Merge_Item_InfoData>* table = TableOf<Merge_Item_InfoData>()) {
        for (const Merge_Item_InfoData& row : table->mDataList) {
            if (row._type == static_cast<int>(ConfigEnums::E_MERGE_ITEM_TYPE::ITEM)) {
                rows.push_back(&row);
            }
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->_index < b->_index; });
    std::vector<int> counts(rows.size(), 0);
    UserDataSystem* data = Data();
    if (data != nullptr && data->CurMode != nullptr) {
        const MergeData& merge = data->CurMode->StageData.Mergedata;
        for (const auto& [slot, tile] : merge.Tiledatas) {
            AddMergeItemStockCount(rows, counts, tile.Itemidx, tile.Itemcount);
        }
        for (const auto& [slot, tile] : merge.Inventorydatas) {
            AddMergeItemStockCount(rows, counts, tile.Itemidx, tile.Itemcount);
        }
        for (int item : merge.Rewarditemidxs) {
            AddMergeItemStockCount(rows, counts, item, 1);
        }
    }
    std::string out;
    for (size_t i = 0; i < counts.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += std::to_string(counts[i]);
    }
    return out;
}

void ProjectUtility::AddMergeItemStockCount(const std::vector<const Merge_Item_InfoData*>& itemInfos,
                                            std::vector<int>& counts, int itemIdx, int itemCount) {
    if (itemIdx <= 0) {
        return;
    }
    const auto it = std::find_if(itemInfos.begin(), itemInfos.end(),
                                 [itemIdx](const Merge_Item_InfoData* row) { return row->_index == itemIdx; });
    const size_t i = static_cast<size_t>(it - itemInfos.begin());
    if (it == itemInfos.end() || i >= counts.size()) {
        return;
    }
    // A counted action item holds several uses on one tile; everything else is one item per tile.
    GameRoot* root = GameRoot::Instance();
    const bool counted = root != nullptr && root->MergeSystem().IsMergeCountItem(itemIdx);
    counts[i] += counted && itemCount > 1 ? itemCount : 1;
}

void ProjectUtility::RevLog(int addRev) {
    UserDataSystem* data = Data();
    if (data == nullptr) {
        eng::Log::Warning("ProjectUtility: ad revenue without player data; not counted");
        return;
    }
    if (addRev < 0) {
        eng::Log::Warning("ProjectUtility: negative ad revenue " + std::to_string(addRev) + " counted as 0");
        addRev = 0;
    }
    const int64_t before = data->GetRecordValue(RecordKeys::AccrueRev);
    const int64_t total = static_cast<int64_t>(addRev) + std::max<int64_t>(before, 0);
    const float usd = static_cast<float>(total) / 10000.f;

    // Each threshold and tier is reported once per save: its record is set as it is queued.
    std::vector<std::string> revEvents;
    for (int step = 0; step <= 18; ++step) {
        const float threshold = 1.f + 0.5f * static_cast<float>(step);
        if (usd >= threshold && data->GetRecordValue(RecordKeys::REV, threshold) <= 0) {
            std::string name = "m_rev_" + eng::Format("{0}", threshold);
            std::replace(name.begin(), name.end(), '.', '_');
            revEvents.push_back(std::move(name));
            data->SetRecordValue(RecordKeys::REV, 1, threshold);
        }
    }
    for (const std::string& name : revEvents) {
        Send(name, {});
    }

    struct Tier {
        int tier;
        float usd;
    };
    static constexpr Tier kTiers[] = {{10, 9.17f}, {20, 2.58f}, {30, 1.22f}, {40, 0.67f}, {50, 0.38f}};
    std::vector<std::string> ltvEvents;
    for (const Tier& t : kTiers) {
        if (usd >= t.usd && data->GetRecordValue(RecordKeys::LTV, t.tier) <= 0) {
            ltvEvents.push_back("m_ltv_" + std::to_string(t.tier));
            data->SetRecordValue(RecordKeys::LTV, 1, t.tier);
        }
    }
    for (const std::string& name : ltvEvents) {
        Send(name, {});
    }
    data->SetRecordValue(RecordKeys::AccrueRev, total);
    // A reported milestone is written at once: a run that ends before the deferred save must not report it
    // again on the next start.
    if (!revEvents.empty() || !ltvEvents.empty()) {
        data->Save(true);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Country

eng::Routine ProjectUtility::FetchCountryCodeByIP() {
    // Named before it is awaited: GCC 12 destroys a co_await operand's temporaries too early.
    eng::Routine lookup = CountryCodeLookup::Fetch(CountryCodeLookup::LoadSettings(),
                                                   [](std::string country) { ipCountryCode = std::move(country); });
    co_await lookup;
}

std::string ProjectUtility::GetDeviceCountryCode() {
    if (!ipCountryCode.empty()) {
        return ipCountryCode;
    }
    const std::string region = eng::DeviceInfo::Country();
    return CountryCodeLookup::IsCountryCode(region) ? region : std::string();
}

// ---------------------------------------------------------------------------------------------------------------
// The way to the gem shop, and store prices

ProjectUtility::CostGoToShopResult ProjectUtility::CostGoToShop(CurrencyID currencyID, bool isToast, bool isGemOnly) {
    CostGoToShopResult result;
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return result;
    }
    if (isToast) {
        const std::string text = GetToastCostText(currencyID);
        root->UISystem().OpenUI<PopupToastmessage>(
            [text](PopupToastmessage* toast) { toast->Show("", text, -1, 0.f); });
        result.toast = true;
    }
    if (currencyID == CurrencyID::Cash && root->InGameSystem().GetInGame<InGameSeasonal>() != nullptr) {
        // The seasonal stage sells gems on its own HUD's shop tab and never sends the player to the main shop.
        // That HUD is not built yet, so it is never open and nothing more happens.
        return result;
    }
    if (root->ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::SHOP)) {
        root->UISystem().OpenUI<PageShop>([isGemOnly](PageShop* page) {
            page->SetOpenPage(PageShop::E_SHOP_PAGE::GEM, false, isGemOnly);
            page->SetFocus(PageShop::E_SHOP_FOCUS::GEM);
        });
        result.route = ShopRoute::GemShopPage;
    }
    return result;
}

namespace {

// What the store says about a product.
struct StoreProduct {
    std::string localizedPriceString; // "$4.99"
    std::string localizedPrice;       // the price as a decimal number, "4.99"
};

// The root's store knows no products yet (the desktop has no store); the store work answers here.
std::optional<StoreProduct> FindProduct(std::string_view /*product_id*/) {
    return std::nullopt;
}

} // namespace

std::string ProjectUtility::GetInappPrice(std::string_view product_id) {
    const std::optional<StoreProduct> product = FindProduct(product_id);
    return product ? product->localizedPriceString : std::string();
}

std::string ProjectUtility::GetInappPrice_Before(std::string_view product_id, int salePercent) {
    const std::optional<StoreProduct> product = FindProduct(product_id);
    return product ? StorePrice::BeforeSale(product->localizedPrice, salePercent) : std::string();
}

// ---------------------------------------------------------------------------------------------------------------
// The world, the camera and the UI

namespace {

InGameMode* CurrentMode() {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? root->InGameSystem().CurInGame.Get() : nullptr;
}

eng::Camera* ModeCamera() {
    InGameMode* mode = CurrentMode();
    return mode != nullptr ? mode->MainCamera() : nullptr;
}

// The idle world's camera controller: on the mode's objects or on its camera.
PanAndZoom* CameraController(InGameMode* mode) {
    if (mode == nullptr) {
        return nullptr;
    }
    if (auto* controller = mode->gameObject()->GetComponentInChildren<PanAndZoom>(true)) {
        return controller;
    }
    eng::Camera* camera = mode->MainCamera();
    return camera != nullptr ? camera->gameObject()->GetComponent<PanAndZoom>() : nullptr;
}

eng::Vector2 ScreenSize() {
    eng::Engine* engine = eng::Engine::Current();
    const eng::Vector2Int size =
        engine != nullptr ? engine->Service<eng::RenderService>().ScreenSize() : eng::Vector2Int{0, 0};
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

EffectSystem* Effects() {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? &root->EffectSystem() : nullptr;
}

} // namespace

InGameBase* ProjectUtility::GetIngameBase() {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? root->InGameSystem().GetInGame<InGameBase>() : nullptr;
}

InGameBaseStage* ProjectUtility::GetIngameStage() {
    InGameBase* world = GetIngameBase();
    return world != nullptr ? world->Stage() : nullptr;
}

eng::Vector3 ProjectUtility::worldToUISpace(eng::Vector3 worldPos) {
    GameRoot* root = GameRoot::Instance();
    eng::Camera* camera = eng::Camera::main();
    eng::RectTransform* canvas = root != nullptr ? root->GetMainCanvasTR() : nullptr;
    if (camera == nullptr || canvas == nullptr) {
        return worldPos;
    }
    const eng::Vector3 screen = camera->WorldToScreenPoint(worldPos);
    eng::Vector2 local;
    eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas, {screen.x, screen.y}, nullptr, local);
    return canvas->TransformPoint({local.x, local.y, 0.f});
}

eng::Vector2 ProjectUtility::worldToLocalUISpace(eng::Transform* parentT, eng::Vector3 worldPos) {
    eng::Camera* camera = ModeCamera();
    auto* rect = dynamic_cast<eng::RectTransform*>(parentT);
    if (camera == nullptr || rect == nullptr) {
        return {};
    }
    const eng::Vector3 screen = camera->WorldToScreenPoint(worldPos);
    eng::Vector2 local;
    eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {screen.x, screen.y}, nullptr, local);
    return local;
}

eng::Vector3 ProjectUtility::uiToWorldSpace(eng::Vector3 uiPos, eng::Camera* worldCamera, float targetZ) {
    GameRoot* root = GameRoot::Instance();
    eng::Canvas* canvas = root != nullptr ? root->GetMainCanvas() : nullptr;
    const eng::Camera* uiCamera = canvas != nullptr && canvas->renderMode != eng::RenderMode::ScreenSpaceOverlay
                                      ? canvas->worldCamera.Get()
                                      : nullptr;
    eng::Camera* camera = worldCamera != nullptr ? worldCamera : eng::Camera::main();
    if (camera == nullptr) {
        return uiPos;
    }
    const eng::Vector2 screen = eng::RectTransformUtility::WorldToScreenPoint(uiCamera, uiPos);
    const float depth = std::abs(camera->transform()->Position().z - targetZ);
    eng::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    world.z = targetZ;
    return world;
}

bool ProjectUtility::IsWorldPosInCameraView(eng::Vector3 worldPos, float margin) {
    eng::Camera* camera = ModeCamera();
    if (camera == nullptr || !camera->orthographic) {
        return false;
    }
    const float h = camera->orthographicSize;
    const float w = h * camera->aspect();
    const eng::Vector3 c = camera->transform()->Position();
    return c.x - w + margin <= worldPos.x && worldPos.x <= c.x + w - margin && c.y - h + margin <= worldPos.y &&
           worldPos.y <= c.y + h - margin;
}

bool ProjectUtility::IsInMainCameraScreen(eng::Vector3 worldPos) {
    eng::Camera* camera = ModeCamera();
    if (camera == nullptr) {
        return false;
    }
    const eng::Vector3 screen = camera->WorldToScreenPoint(worldPos);
    const eng::Vector2 size = ScreenSize();
    return screen.x >= 0.f && screen.x <= size.x && screen.y >= 0.f && screen.y <= size.y;
}

void ProjectUtility::SetCameraFocus(eng::Vector3 targetPos, float focusSize, std::function<void()> endCB) {
    InGameBase* world = GetIngameBase();
    PanAndZoom* controller = CameraController(world);
    if (controller == nullptr) {
        return;
    }
    if (focusSize == -1.f) {
        eng::Camera* camera = world->MainCamera();
        focusSize = camera != nullptr ? camera->orthographicSize : focusSize;
    }
    controller->FocusPosition(targetPos, focusSize, true, std::move(endCB), 0.f);
}

void ProjectUtility::SetFacilityFocus(int facilityIdx, float focusSize, std::function<void()> endCB) {
    InGameBaseStage* stage = GetIngameStage();
    Facility_Base* facility = stage != nullptr ? stage->GetFacility(facilityIdx) : nullptr;
    const Facility_BaseLink* link = facility != nullptr ? facility->baseLink.Get() : nullptr;
    // Without the stage or the facility the caller still hears the end.
    if (link == nullptr || !link->tr_Pos_UnlockUI) {
        if (endCB) {
            endCB();
        }
        return;
    }
    if (GameRoot* root = GameRoot::Instance(); root != nullptr && root->MergeSystem().IsMergeMode.Value()) {
        root->MergeSystem().SetMergeMode(false, false, false);
    }
    SetCameraFocus(link->tr_Pos_UnlockUI->Position(), focusSize, std::move(endCB));
}

void ProjectUtility::CameraShake(float duration, float strength) {
    InGameBase* world = GetIngameBase();
    eng::Camera* camera = world != nullptr ? world->MainCamera() : nullptr;
    if (camera == nullptr) {
        return;
    }
    eng::Transform* transform = camera->transform();
    // A glide or an earlier shake would fight this one: finish them where they were going.
    eng::DOKill(transform, true);
    const eng::Vector3 rest = transform->Position();
    eng::Ref<eng::Transform> target(transform);
    eng::DOShakePosition(transform, duration, strength, 5, 90.f, false, true).OnComplete([target, rest] {
        if (eng::Transform* t = target.Get()) {
            t->SetPosition(rest);
        }
    });
}

void ProjectUtility::Vibrate(VostrandNative::E_VibrateIntensity intensity, int milliseconds) {
    UserDataSystem* data = Data();
    if (data == nullptr || !data->Vib) {
        return;
    }
    // Shorter pulses can't be felt on most phones.
    VostrandNative::Vibrate(intensity, std::max(milliseconds, 50));
}

void ProjectUtility::SlowGraphic(bool isOn) {
    UserDataSystem* data = Data();
    if (data == nullptr) {
        return;
    }
    // The frame rate stays at 60 either way: the window loop paces itself, so there is nothing to set here.
    data->SlowGraphic = isOn;
    data->Save(true);
}

// ---------------------------------------------------------------------------------------------------------------
// Feedback effects

std::string ProjectUtility::MoneyEffectText(CurrencyID currencyID, const eng::BigInteger& moneyValue, bool withSign) {
    std::string text;
    if (withSign) {
        text = moneyValue.IsNegative() ? "-" : "+";
        text += VsUtility::CalculateMoneyToStringKMBT(eng::BigInteger::Abs(moneyValue), true);
    } else {
        text = VsUtility::CalculateMoneyToStringKMBT(moneyValue, true);
    }
    // Cohesion is a share of its cap of 100.
    if (currencyID == CurrencyID::Cohesion) {
        text += '%';
    }
    return text;
}

void ProjectUtility::ShowMoneyEffectUI(CurrencyID currencyID, const eng::BigInteger& moneyValue, eng::Vector3 pos,
                                       eng::Transform* followTrans, bool isParticleEff, float scale, bool isBuff) {
    ShowMoneyEffectUI(GetCurrencyIcon(currencyID), MoneyEffectText(currencyID, moneyValue, true), pos, followTrans,
                      isParticleEff, scale, isBuff);
}

void ProjectUtility::ShowMoneyEffectUI(eng::Sprite* icon, const std::string& strValue, eng::Vector3 pos,
                                       eng::Transform* followTrans, bool isParticleEff, float scale, bool isBuff) {
    EffectSystem* effects = Effects();
    if (effects == nullptr || !IsInMainCameraScreen(pos)) {
        return;
    }
    eng::Ref<eng::Sprite> picture(icon);
    effects->MultiPlay<IconTextEffect>(
        pos, scale,
        [picture, strValue, isParticleEff, isBuff](IconTextEffect* effect) {
            effect->SetIconText(picture.Get(), strValue, isParticleEff);
            effect->SetBuff(isBuff);
        },
        followTrans);
}

void ProjectUtility::ShowCurrencyEffectUI(CurrencyID currencyID, const eng::BigInteger& moneyValue,
                                          eng::Vector3 startPos, float scale, float delay) {
    EffectSystem* effects = Effects();
    if (effects == nullptr) {
        return;
    }
    eng::Ref<eng::Sprite> picture(GetCurrencyIcon(currencyID));
    const std::string text = MoneyEffectText(currencyID, moneyValue, false);
    effects->MultiPlay<TextEffectUI_Currency>(startPos, scale, [picture, text, delay](TextEffectUI_Currency* effect) {
        effect->SetIconText(picture.Get(), text, delay);
    });
}

void ProjectUtility::ShowCurrencyEffectUIAni(CurrencyID currencyID, const eng::BigInteger& moneyValue,
                                             eng::Vector3 startPos, eng::Vector3 endPos, float scale, float delay,
                                             bool isAni) {
    ShowCurrencyEffectUIAni(GetCurrencyIcon(currencyID), MoneyEffectText(currencyID, moneyValue, false), startPos,
                            endPos, scale, delay, isAni);
}

void ProjectUtility::ShowCurrencyEffectUIAni(eng::Sprite* icon, const std::string& strValue, eng::Vector3 startPos,
                                             eng::Vector3 endPos, float scale, float delay, bool isAni) {
    EffectSystem* effects = Effects();
    if (effects == nullptr) {
        return;
    }
    eng::Ref<eng::Sprite> picture(icon);
    effects->MultiPlay<TextEffectUI_Currency>(
        startPos, scale, [picture, strValue, startPos, endPos, delay, isAni](TextEffectUI_Currency* effect) {
            if (isAni) {
                effect->SetIconTextAni(picture.Get(), strValue, delay, startPos, endPos);
            } else {
                effect->SetIconText(picture.Get(), strValue, delay);
            }
        });
}

void ProjectUtility::ShowBattleDamageText(const std::string& strValue, eng::Color color, eng::Vector3 startPos,
                                          float scale, float delay, bool isAni) {
    if (EffectSystem* effects = Effects()) {
        effects->MultiPlay<TextEffectUI_Battle>(startPos, scale,
                                                [strValue, color, delay, isAni](TextEffectUI_Battle* e) {
                                                    e->SetTextAni_BattleDmg(strValue, color, delay, isAni);
                                                });
    }
}

void ProjectUtility::ShowBattleSkillIcon(eng::Sprite* icon, eng::Vector3 startPos, float scale, float delay,
                                         bool isAni) {
    if (EffectSystem* effects = Effects()) {
        eng::Ref<eng::Sprite> picture(icon);
        effects->MultiPlay<TextEffectUI_Battle_Skill>(startPos, scale,
                                                      [picture, delay, isAni](TextEffectUI_Battle_Skill* effect) {
                                                          effect->SetAni_SkillIcon(picture.Get(), delay, isAni);
                                                      });
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The reload of a downloaded save

namespace {

void ReloadStep() {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return;
    }
    // The save loads into new player data (nothing of this run carries over); a reload never falls back to a
    // fresh game: when no file can be read the player's data stays as it is.
    if (!root->ReloadUserData()) {
        eng::Log::Error("UserData Load Fail - restore previous UserData");
    }
    root->InitGameSystem();
    root->ChangeGameType(root->UserData().LastMode, false,
                         eng::BindToLife(*root,
                                         [root] {
                                             if (root->Loading() != nullptr) {
                                                 root->Loading()->Hide(true, {});
                                             }
                                         }),
                         true);
}

} // namespace

void ProjectUtility::ReLoadGame(bool changeQuality) {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        eng::Log::Warning("ProjectUtility: a reload asked for without a game root; nothing done");
        return;
    }
    if (changeQuality) {
        // The quality switch would rebuild the loading screen in an empty scene first; no caller asks for
        // it, so the reload runs the ordinary way.
        eng::Log::Info("ProjectUtility: the reload's quality switch isn't supported; reloading as usual");
    }
    UserDataSystem& data = root->UserData();
    data.Save(true);
    VsUtility::SetActiveCheck(root->BasicDim, true);
    root->TutorialSystem().ClearTutorialForSceneChange();
    if (InGameMode* mode = root->InGameSystem().CurInGame.Get()) {
        mode->UnLoad(false);
    }
    // Only the game type goes back to none here. The data state stays "loaded", so that when the file
    // can't be read the kept data still saves (a data state of "not loaded" refuses every save).
    root->CurGameType = GameType::None;
    VsUtility::SetActiveCheck(root->BasicDim, false);
    if (::Loading* loading = root->Loading()) {
        loading->Show(true);
    }
    root->EffectSystem().Clear();
    root->UISystem().UnLoadUIAll(false);
    root->WaitTimeAndCallback(1.f, ReloadStep);
}
