/*
 * Moves one player's state between memory and the save store and applies reward grants to it. Load
 * replaces the whole state and opens the gate that Save and SetReward check. Grants change the
 * records and mostly end in a deferred save, which Update writes once its deadline passes.
 * Background writes report back through Update or WaitForSave, and both pass the answer to Landed,
 * which sets a new deadline after a failure. The record and purchase methods at the end work on
 * the loaded maps and lists by text key.
 */
#include "game/data/UserDataSystem.h"

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "game/data/SaveBounds.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/root/TimerSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/OfflineSystem.h"

#include <algorithm>
#include <limits>

namespace {

// GrantCurrency applies this after adding, so 95 held plus a grant of 10 ends at 100 and the other
// 5 are dropped without a log line.
constexpr int kCohesionCap = 100;

std::string Describe(const eng::BigInteger& value) {
    return value.ToString();
}

// Reward sinks count in ints; an amount beyond that range is a data fault, not a reason to wrap around.
int ToCount(const eng::BigInteger& amount, std::string_view what) {
    int32_t out = 0;
    if (!amount.TryToInt32(out)) {
        eng::Log::Warning("UserData: " + std::string(what) + " amount " + Describe(amount) +
                          " doesn't fit an int; using " + std::to_string(out));
    }
    return out;
}

// Currency 28 was never used.
bool IsKnownCurrency(int idx) {
    return idx >= static_cast<int>(ConfigEnums::CurrencyID::Cash) &&
           idx <= static_cast<int>(ConfigEnums::CurrencyID::Legend_Manager_Piece) && idx != 28;
}

bool IsRandomSeasonalKind(ConfigEnums::RewardType type) {
    using RT = ConfigEnums::RewardType;
    return type == RT::SeasonalManagerGrade || type == RT::SeasonalManagerRandom || type == RT::SeasonalFacilityRandom;
}

} // namespace

UserDataSystem::UserDataSystem() = default;
UserDataSystem::~UserDataSystem() = default;

// Save deadlines are set and compared through this one clock. Replacing the source while a
// deferred save is pending would compare its deadline with a different time base.
double UserDataSystem::Now() const {
    return realtime_ ? realtime_() : eng::Time::RealtimeSinceStartup();
}

// ---------------------------------------------------------------------------------------------------------------
// Load and save

bool UserDataSystem::Load(bool allowFresh) {
    // How the saves handed over so far went is learnt before the file they wrote is read.
    WaitForSave();
    SaveStore::LoadResult result = store_.Load();
    // Copied on every load, so a later load that succeeds also clears the reason left by an
    // earlier one.
    unreadableSave_ = result.unreadable;
    if (!unreadableSave_.empty()) {
        // Playing on would mean saving over a file whose content may be fine; the player must fix it first.
        eng::Log::Error("UserData: the save can't be opened; nothing is loaded and nothing will be saved");
        return false;
    }
    if (result.source == SaveStore::Source::Fresh && !allowFresh) {
        eng::Log::Error("UserData: no readable save to reload; the current data stays");
        return false;
    }
    // The cast assigns only the UserDataState part. The store, the clock source, the shop lookup
    // and the run counters of this object survive a reload.
    static_cast<UserDataState&>(*this) = std::move(*result.state);
    // Works on the records already moved in, and comes before the data is marked as loaded, so
    // nothing can save or grant on values that haven't been through it.
    SaveBounds::Apply(*this, Tables::Instance());
    lastLoadSource_ = result.source;
    CurMode = &mainData;
    dataState_ = DataState::Loaded;
    // A save still waiting was asked for the records just replaced, so its deadline goes with
    // them. The early returns above leave a waiting deadline alone.
    saveDueAt_.reset();
    // Tools and the save tests load a save with no game around it; only a root's own data sets its timers.
    if (HasRoot()) {
        Root().TimerSystem().InitLastGameTime();
    }
    return true;
}

void UserDataSystem::Save(bool Immediately) {
    if (dataState_ != DataState::Loaded) {
        // Writing now would replace the player's file with a state that was never read from it.
        eng::Log::Warning("UserData: save asked for before the data is loaded; nothing written");
        return;
    }
    if (!Immediately) {
        // Only the first request sets the deadline. Requests at 10 s and 35 s are both served by
        // the one write at 40 s, so a steady stream of changes can't postpone saving for ever.
        if (!saveDueAt_) {
            saveDueAt_ = Now() + kDeferredSaveSeconds;
        }
        return;
    }
    // The write below covers any waiting request too. The reset has to come before it, because
    // Landed(false) may set a new deadline that a later reset would erase.
    saveDueAt_.reset();
    // False means the save was not handed over, so it is treated as failed at once. Otherwise the
    // outcome is learnt later, in Update or WaitForSave.
    if (!store_.WriteInBackground(*this)) {
        Landed(false);
    }
}

// When the store has no new result, the answer rests on the last known outcome, so a failure seen
// earlier still answers false here.
bool UserDataSystem::WaitForSave() {
    if (const std::optional<bool> written = store_.WaitForWrites()) {
        Landed(*written);
    }
    return !saveFailed_;
}

void UserDataSystem::Landed(bool ok) {
    saveFailed_ = !ok;
    if (ok) {
        return;
    }
    // The data is still in memory; try again later rather than give up on it.
    eng::Log::Error("UserData: the save failed; retrying in " + std::to_string(int(kDeferredSaveSeconds)) + " s");
    // An earlier deadline is kept. A failure at 100 s with a save already due at 110 s is retried
    // at 110 s; with none waiting, the retry is due at 130 s.
    if (!saveDueAt_) {
        saveDueAt_ = Now() + kDeferredSaveSeconds;
    }
}

bool UserDataSystem::SaveBeforeQuit() {
    // Whatever the writer still has lands first, and its answer counts.
    WaitForSave();
    if (dataState_ != DataState::Loaded) {
        // Nothing of the player's was loaded in this run, so there is nothing of theirs to keep.
        return true;
    }
    // Both conditions are needed: a failed save has lost progress on disk, and a waiting one holds
    // changes that were never handed to the writer.
    if (!saveFailed_ && !saveDueAt_) {
        return true;
    }
    // No "later" any more: one more try now, on this thread, and the answer is final.
    eng::Log::Warning(saveFailed_ ? "UserData: the last save failed; trying once more before quitting"
                                  : "UserData: writing the waiting save before quitting");
    saveDueAt_.reset();
    // Writes on the calling thread. The wait at the top has already let the background writer
    // finish, so the two don't work on the save at the same time.
    saveFailed_ = !store_.Write(*this);
    if (saveFailed_) {
        eng::Log::Error("UserData: the save failed again (" + store_.LastError() +
                        "); this run's progress is not on disk");
    }
    return !saveFailed_;
}

void UserDataSystem::Update() {
    // Results are collected before the deadline is checked, so a failure seen in this frame has
    // its retry time set before the test below reads it.
    if (const std::optional<bool> written = store_.TakeWriteResult()) {
        Landed(*written);
    }
    if (saveDueAt_ && Now() >= *saveDueAt_) {
        Save(true);
    }
}

// Only the state flag and the deadline change; the records and CurMode stay as they are. Until the
// next successful Load, Save writes nothing and SetReward grants nothing.
void UserDataSystem::InitDataState() {
    dataState_ = DataState::None;
    saveDueAt_.reset();
}

// ---------------------------------------------------------------------------------------------------------------
// Rewards

void UserDataSystem::SetReward(CurrencyID currencyID, const eng::BigInteger& rewardCnt, bool hudRefresh) {
    SetReward(RewardType::Currency, static_cast<int>(currencyID), rewardCnt, hudRefresh);
}

// First turns the request into a concrete type, index and amount, then hands it to the system that
// owns that kind. The order matters: the random pick and the skip-time conversion can change what
// the switch sees.
void UserDataSystem::SetReward(RewardType rewardType, int rewardIdx, const eng::BigInteger& rewardCnt,
                               bool hudRefresh) {
    if (dataState_ != DataState::Loaded) {
        eng::Log::Warning("UserData: reward " + std::to_string(static_cast<int>(rewardType)) + "/" +
                          std::to_string(rewardIdx) + " before the data is loaded; not granted");
        return;
    }
    GameRoot& root = Root();
    eng::BigInteger amount = rewardCnt;
    // Noted before the pick, because the test below needs the kind the caller asked for, even when
    // the pick puts a concrete type and index in its place.
    const bool wasRandom = IsRandomSeasonalKind(rewardType);
    root.SeasonalSystem().PickRandomReward(rewardType, rewardIdx);
    if (wasRandom && rewardIdx <= 0) {
        eng::Log::Warning("UserData: the seasonal random pick found nothing to grant");
        return;
    }
    // Seasonal skip time is paid out as seasonal money and then follows the ordinary currency
    // path. The index is replaced here, before the -1 test, so the one the caller passed has no
    // effect.
    if (rewardType == RewardType::SeasonalSkipTime) {
        rewardType = RewardType::Currency;
        rewardIdx = static_cast<int>(CurrencyID::Seasonal_Money);
        amount = root.SeasonalSystem().GetSkipTimeMoney(ToCount(rewardCnt, "skip-time"));
    }
    if (rewardIdx == -1) {
        return;
    }

    switch (rewardType) {
    case RewardType::Currency:
        GrantCurrency(static_cast<CurrencyID>(rewardIdx), amount, hudRefresh);
        return;
    case RewardType::MergeItem: {
        ::MergeSystem& merge = root.MergeSystem();
        if (merge.IsRewardMergeItem(rewardIdx)) {
            merge.AddRewardItemIdx(rewardIdx);
        } else {
            merge.AddRewardIdx(rewardIdx);
        }
        merge.RedrawRewardUI();
        return;
    }
    case RewardType::Manager: {
        root.ManagerSystem().AddExp(rewardIdx, ToCount(amount, "manager card"));
        using Category = GameNotificationSystem::NotificationCategory;
        for (Category badge : {Category::ManagerNew, Category::ManagerUpgrade, Category::ManagerLegendExchange}) {
            root.GameNotification().UpdateNotification(badge);
        }
        return;
    }
    case RewardType::SkipTime:
        root.OfflineSystem().SetSkipTimeReward(ToCount(amount, "skip-time"), nullptr);
        return;
    case RewardType::SniperWeapon:
        root.SniperSystem().OpenWeapon(rewardIdx);
        return;
    case RewardType::SeasonalManager:
        root.SeasonalSystem().AddManagerCard(rewardIdx, ToCount(amount, "seasonal manager card"));
        SeasonalManagersRedrawRequested.OnNext();
        Save(false);
        return;
    case RewardType::SeasonalFacility:
        root.SeasonalSystem().AddFacilityCard(rewardIdx, ToCount(amount, "seasonal facility card"));
        Save(false);
        return;
    case RewardType::SeasonalBox: {
        // Rolled, granted and saved here; the page only shows the contents.
        std::vector<SeasonalSystem::BoxRewardInfo> results =
            root.SeasonalSystem().OpenBox(rewardIdx, ToCount(amount, "seasonal box"));
        // An empty result raises no event, so listeners can count on at least one entry. The list
        // is moved into the event and must not be read after it.
        if (!results.empty()) {
            root.SeasonalSystem().OnBoxOpened.OnNext({.boxIdx = rewardIdx, .results = std::move(results)});
        }
        return;
    }
    default:
        eng::Log::Warning("UserData: reward type " + std::to_string(static_cast<int>(rewardType)) +
                          " has no grant; nothing given");
        return;
    }
}

// Finds where the currency is kept, adds the signed amount, holds the total within its limits,
// then asks for a save and refreshes the label last so that it shows the new number.
void UserDataSystem::GrantCurrency(CurrencyID currency, const eng::BigInteger& amount, bool hudRefresh) {
    const int idx = static_cast<int>(currency);
    if (!IsKnownCurrency(idx)) {
        eng::Log::Warning("UserData: currency " + std::to_string(idx) + " doesn't exist; nothing granted");
        return;
    }
    const bool seasonal = currency == CurrencyID::Seasonal_Money || currency == CurrencyID::Seasonal_Coin;
    // Gems sit in Cash and seasonal currencies in SeasonalSystem, so both work without a mode. The
    // others live in CurMode's stage data, and a null CurMode would be dereferenced below.
    if (!seasonal && currency != CurrencyID::Cash && CurMode == nullptr) {
        eng::Log::Warning("UserData: no current mode; currency " + std::to_string(idx) + " not granted");
        return;
    }
    GameRoot& root = Root();
    if (!hudRefresh) {
        // The labels keep the old number until a fly-in effect subscribes them again.
        root.HudSystem().UnsubscribeHud(currency);
    }

    if (currency == CurrencyID::Cash) {
        const int32_t before = Cash.Value();
        // Added as big integers, so 2147483600 held plus 100 gives 2147483700 and is then cut to
        // 2147483647 instead of wrapping to a negative count.
        eng::BigInteger total = eng::BigInteger(before) + amount;
        if (total.IsNegative()) {
            eng::Log::Warning("UserData: paying " + Describe(amount) + " gems with " + std::to_string(before) +
                              " held; the count stops at 0");
            total = 0;
        } else if (total > std::numeric_limits<int32_t>::max()) {
            eng::Log::Warning("UserData: gems would pass 2147483647; the count stops there");
            total = std::numeric_limits<int32_t>::max();
        }
        const int32_t after = total.ToInt32();
        Cash.SetValue(after);
        // Only what was really taken feeds the piggy bank.
        if (after < before) {
            // With 30 gems held and 50 to pay, the count stops at 0 and 30 is passed on, not 50.
            root.PiggyBankSystem().AddPiggyBankGemUsed(before - after);
        }
    } else if (seasonal) {
        root.SeasonalSystem().AddCurrency(currency, amount);
    } else {
        StageData::Amount& slot = CurMode->StageData.CurrencySlot(currency);
        eng::BigInteger total = slot.Value() + amount;
        if (total.IsNegative()) {
            eng::Log::Warning("UserData: paying " + Describe(amount) + " of currency " + std::to_string(idx) +
                              " with " + Describe(slot.Value()) + " held; the amount stops at 0");
            total = 0;
        }
        if (currency == CurrencyID::Cohesion && total > kCohesionCap) {
            total = kCohesionCap;
        }
        slot.SetValue(total);
        root.FacilitySystem().RedrawAllFacilityUIArrow();
    }
    Save(false);
    if (hudRefresh) {
        root.HudSystem().RefreshHud(currency);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Generic records

int64_t UserDataSystem::GetRecordValueArgs(RecordKeys key, const std::vector<eng::FormatArg>& args) const {
    const std::string text = RecordKey::ValueText(key, args);
    // Find doesn't add an entry, so reading an absent key leaves the map as it was. A stored -1
    // can't be told apart from an absent record.
    const int64_t* value = text.empty() ? nullptr : RecordValue.Find(text);
    return value != nullptr ? *value : -1;
}

void UserDataSystem::SetRecordValueArgs(RecordKeys key, int64_t value, const std::vector<eng::FormatArg>& args) {
    const std::string text = RecordKey::ValueText(key, args);
    if (text.empty()) {
        eng::Log::Error("UserData: record key " + std::to_string(static_cast<int>(key)) + " has no name; not stored");
        return;
    }
    RecordValue[text] = value;
    Save(false);
}

int UserDataSystem::GetRecordCountArgs(RecordCountKeys key, const std::vector<eng::FormatArg>& args) const {
    const std::string text = RecordKey::CountText(key, args);
    const int* count = text.empty() ? nullptr : RecordCount.Find(text);
    return count != nullptr ? *count : 0;
}

void UserDataSystem::AddRecordCountArgs(RecordCountKeys key, int count, const std::vector<eng::FormatArg>& args) {
    const std::string text = RecordKey::CountText(key, args);
    if (text.empty()) {
        eng::Log::Error("UserData: record count key " + std::to_string(static_cast<int>(key)) +
                        " has no name; not counted");
        return;
    }
    // Indexing creates a missing counter at 0. Unlike SetRecordValueArgs, this asks for no save,
    // so a caller that needs the count on disk calls Save itself.
    int& slot = RecordCount[text];
    // Summed in 64 bits, so 2147483647 plus 1 is held at 2147483647 by the clamp rather than
    // overflowing an int.
    const int64_t total = int64_t{slot} + count;
    slot =
        static_cast<int>(std::clamp<int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool UserDataSystem::SetRecordCountByName(std::string_view name, int value) {
    if (name.empty() || RecordKey::CollidesWithCountKey(name)) {
        eng::Log::Error("UserData: record name '" + std::string(name.substr(0, 100)) +
                        "' is empty or clashes with a counter of the game; refused");
        return false;
    }
    // Replaces the stored value instead of adding to it, and leaves asking for a save to the
    // caller.
    RecordCount[std::string(name)] = value;
    return true;
}

int UserDataSystem::GetRecordCountByName(std::string_view name) const {
    const int* count = RecordCount.Find(std::string(name));
    return count != nullptr ? *count : 0;
}

// ---------------------------------------------------------------------------------------------------------------
// Purchases

int UserDataSystem::GetInappBuy(std::string_view product_id) const {
    // The first match is enough, because AddInappBuy adds to an existing entry rather than
    // appending a second one with the same id.
    for (const InappBuyData& buy : Inappbuydata) {
        if (buy.Idx == product_id) {
            return buy.Value;
        }
    }
    return 0;
}

int UserDataSystem::GetInappBuy(int idx) const {
    // Calling an empty std::function throws, so a lookup made before the shop has set its source
    // answers 0 here.
    if (!shopProductId_) {
        return 0;
    }
    const std::string productId = shopProductId_(idx);
    return productId.empty() ? 0 : GetInappBuy(productId);
}

void UserDataSystem::AddInappBuy(std::string_view product_id, int value) {
    if (product_id.empty()) {
        eng::Log::Error("UserData: purchase without a product id; not recorded");
        return;
    }
    for (InappBuyData& buy : Inappbuydata) {
        if (buy.Idx == product_id) {
            // A negative value takes purchases back but never below 0: 3 recorded and -5 added
            // leaves 0. The 64-bit sum keeps the upper end from overflowing.
            buy.Value =
                static_cast<int>(std::clamp<int64_t>(int64_t{buy.Value} + value, 0, std::numeric_limits<int>::max()));
            return;
        }
    }
    // A first entry with a negative value is stored as 0, in line with the floor used for existing
    // entries.
    Inappbuydata.push_back({std::string(product_id), std::max(value, 0)});
}
