#pragma once

#include "engine/base/DateTime.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/data/ManagerData.h"
#include "game/data/OrderedMap.h"
#include "game/data/PiggyBankData.h"
#include "game/data/SeasonalData.h"
#include "game/data/ShopData.h"
#include "game/data/SniperData.h"
#include "game/data/UserDataMode.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// Everything the save file holds, with the values of a fresh game. UserDataSystem adds the operations;
// the codec reads and writes only this, so the loader can be checked on its own.
class UserDataState {
public:
    static constexpr const char* kFreshVersion = "1.0.0";

    UserDataState() = default;
    UserDataState(const UserDataState&) = delete;
    UserDataState& operator=(const UserDataState&) = delete;
    UserDataState(UserDataState&&) noexcept = default;
    UserDataState& operator=(UserDataState&&) noexcept = default;
    virtual ~UserDataState() = default;

    // The stage template number.
    int Curstageidx = 1;
    // The app version seen by the last update check.
    std::string Version = kFreshVersion;
    // A Config::Language value.
    int Language = 0;
    bool Bgm = true;
    bool Effect = true;
    bool Vib = true;
    bool SlowGraphic = false;
    // The zero date when never set.
    eng::DateTime FirstLoginTime;
    // Seconds.
    int64_t Gameplaytime = 0;
    // The gems (currency Cash), the one currency kept as a plain 32-bit count.
    eng::ReactiveProperty<int32_t> Cash{0};
    std::deque<int> RandomSeeds;
    UserDataMain mainData;
    OrderedMap<int, ManagerData> Managerdata;
    ManagerBoxData Managerboxdata;
    ShopData Shopdata;
    PiggyBankData Piggybankdata;
    SniperData Sniperdata;
    SeasonalData Seasonaldata;
    // Counters keyed by a RecordCountKeys text, or by a campaign name for cross-promotion rewards.
    OrderedMap<std::string, int> RecordCount;
    // Long records keyed by a RecordKeys text.
    OrderedMap<std::string, int64_t> RecordValue;
    // Decimal key texts of the tutorials done.
    std::vector<std::string> Tutorial;
    std::vector<InappBuyData> Inappbuydata;
};
