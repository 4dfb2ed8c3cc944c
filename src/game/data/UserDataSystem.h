#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/Format.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "game/data/RecordKey.h"
#include "game/data/SaveStore.h"
#include "game/data/UserDataState.h"
#include "game/framework/ConfigEnums.h"
#include "game/root/GameSystem.h"
#include "game/root/GameType.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one shared state object with every player record, the central reward entry and the save file.
// Systems change the records directly and then call Save: at once (true) or deferred (false).
class UserDataSystem : public UserDataState, public GameSystem {
public:
    using CurrencyID = ConfigEnums::CurrencyID;
    using RewardType = ConfigEnums::RewardType;
    using RecordKeys = ConfigEnums::RecordKeys;
    using RecordCountKeys = ConfigEnums::RecordCountKeys;

    enum class DataState { None, Loaded };
    // A deferred save is written this many seconds of real time after it is first asked for.
    static constexpr double kDeferredSaveSeconds = 30.0;

    UserDataSystem();
    ~UserDataSystem() override;

    // Not saved: numbers the heart-beat events of this run.
    eng::BigInteger HeartBeatCount{1};
    // Not saved and never assigned, so always Main.
    GameType LastMode = GameType::Main;
    // The running mode's data; null before Load.
    IUserDataMode* CurMode = nullptr;

    // Loads the cloud copy, else the save file, else its previous copy, else starts a fresh game, then lets
    // the daily timer take its day from the last login. A fresh game counts as success unless allowFresh is
    // false (a reload): then the store keeps its current data and data state and answers false.
    // The loaded records replace the old ones whole, observables included: subscribe after loading.
    // A save that exists but can't be opened (no permission, ...) stops the load: nothing is loaded, the data
    // stays "not loaded" so nothing is ever written over the file, UnreadableSave says why, and Load answers
    // false.
    bool Load(bool allowFresh = true);
    SaveStore::Source LastLoadSource() const { return lastLoadSource_; }
    // Why the last Load stopped on a save it couldn't open (the file and the system's reason); empty otherwise.
    const std::string& UnreadableSave() const { return unreadableSave_; }

    // true saves now: the records are encoded on this thread and written by the store's writer thread, so the
    // frame doesn't wait for the disk (WaitForSave does). false asks for a save 30 s of real time after the
    // first such request (later requests don't push it back). Nothing is written while the data isn't loaded.
    void Save(bool Immediately);
    // Blocks until every save handed over has been written (pause and quit report the game saved only then).
    // True when the newest one landed; false means it failed and is tried again later, as any failed save is.
    bool WaitForSave();
    // Per frame (from the root): notices a background save that finished (a failed one is asked for again
    // later), and writes a deferred save once it is due.
    void Update();
    // True while the last save failed (and no later one succeeded); its reason is LastSaveError. A background
    // save counts once the frame or WaitForSave has learnt how it went.
    bool LastSaveFailed() const { return saveFailed_; }
    const std::string& LastSaveError() const { return store_.LastError(); }
    // The quit's last word: waits for the writer, then a save that failed (or one still waiting) is written
    // now, once. False when the player's progress of this run is not on disk after that.
    bool SaveBeforeQuit();
    // Back to "not loaded" (before a reload); drops a pending deferred save.
    void InitDataState();
    DataState GetDataState() const { return dataState_; }
    bool IsSavePending() const { return saveDueAt_.has_value(); }
    // Real-time second at which the pending deferred save is written.
    std::optional<double> SaveDueAt() const { return saveDueAt_; }

    // The currency form: the same as SetReward(Currency, currencyID, rewardCnt, hudRefresh).
    void SetReward(CurrencyID currencyID, const eng::BigInteger& rewardCnt, bool hudRefresh = true);
    // The central reward entry. A negative amount pays. Index -1 grants nothing.
    void SetReward(RewardType rewardType, int rewardIdx, const eng::BigInteger& rewardCnt, bool hudRefresh = true);
    // A reward added seasonal manager cards: the running seasonal stage redraws its managers.
    eng::Subject<eng::Unit> SeasonalManagersRedrawRequested;

    // Long records under a RecordKeys member and its extra arguments; -1 when absent. Writing asks for a
    // deferred save.
    template <class... A>
    int64_t GetRecordValue(RecordKeys key, const A&... args) const {
        return GetRecordValueArgs(key, {eng::FormatArg(args)...});
    }
    template <class... A>
    void SetRecordValue(RecordKeys key, int64_t value, const A&... args) {
        SetRecordValueArgs(key, value, {eng::FormatArg(args)...});
    }
    int64_t GetRecordValueArgs(RecordKeys key, const std::vector<eng::FormatArg>& args) const;
    void SetRecordValueArgs(RecordKeys key, int64_t value, const std::vector<eng::FormatArg>& args);

    // Int counters under a RecordCountKeys member and its extra arguments; 0 when absent.
    template <class... A>
    int GetRecordCount(RecordCountKeys key, const A&... args) const {
        return GetRecordCountArgs(key, {eng::FormatArg(args)...});
    }
    template <class... A>
    void AddRecordCount(RecordCountKeys key, int count, const A&... args) {
        AddRecordCountArgs(key, count, {eng::FormatArg(args)...});
    }
    int GetRecordCountArgs(RecordCountKeys key, const std::vector<eng::FormatArg>& args) const;
    void AddRecordCountArgs(RecordCountKeys key, int count, const std::vector<eng::FormatArg>& args);

    // RecordCount entries keyed by a free name (cross-promotion campaigns). A name that is, or begins like,
    // a RecordCountKeys key is refused (false, log), so a campaign can't overwrite a counter.
    bool SetRecordCountByName(std::string_view name, int value);
    int GetRecordCountByName(std::string_view name) const;

    // Purchases of a store product id; 0 when absent.
    int GetInappBuy(std::string_view product_id) const;
    // Purchases of the store product of a shop row; 0 when the row has none.
    int GetInappBuy(int idx) const;
    bool IsInappBuy(std::string_view product_id) const { return GetInappBuy(product_id) > 0; }
    bool IsInappBuy(int shopIdx) const { return GetInappBuy(shopIdx) > 0; }
    void AddInappBuy(std::string_view product_id, int value);
    // Turns a shop row index into its store product id. Set by the shop once its tables are loaded;
    // without it the index overloads answer 0.
    void SetShopProductIdSource(std::function<std::string(int shopIdx)> source) { shopProductId_ = std::move(source); }

    std::filesystem::path GetSaveFilePath() const { return store_.MasterPath(); }
    // GetSaveFilePath() + "." + suffix ("backup" is the cloud copy the next load prefers).
    std::filesystem::path GetBackUpSaveFilePath(std::string_view suffix) const { return store_.CompanionPath(suffix); }

    SaveStore& Store() { return store_; }
    // Where real time comes from; the engine's real-time clock unless replaced (tools).
    void SetRealtimeSource(std::function<double()> source) { realtime_ = std::move(source); }

private:
    // How a save finished: a failed one is tried again later, as the data is still in memory.
    void Landed(bool ok);
    void GrantCurrency(CurrencyID currency, const eng::BigInteger& amount, bool hudRefresh);
    double Now() const;

    SaveStore store_;
    DataState dataState_ = DataState::None;
    SaveStore::Source lastLoadSource_ = SaveStore::Source::Fresh;
    std::optional<double> saveDueAt_;
    bool saveFailed_ = false;
    std::string unreadableSave_;
    std::function<double()> realtime_;
    std::function<std::string(int)> shopProductId_;
};
