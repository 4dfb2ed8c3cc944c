/*
 * Ties two sets of enum members to the texts that stand for them in saved data, in both
 * directions. One constant table per enum holds the pairs; the public functions hand out a table
 * as a span, look up a name by key through Find, or look up a key by name through Parse. The
 * tables never change at run time, so the calls need no set-up and no order. An enum and its table
 * are separate lists, and a new member has to be added to both.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

// Generic persistent records: a long value per key (absent = -1) and an int count per key (absent = 0).
// The member NAMES are the keys in the save file ("REV_1.5", "ABTest_8"): never rename one. Values only
// matter in code; where other code pins a number it is kept. Add new members at the end of a table.
struct ConfigRecordKeys {
    // The numbers 25 to 27 have no member, so the keys cannot be listed by counting from 0 to 33;
    // AllRecordKeys gives exactly the named ones.
    enum class RecordKeys : int {
        None = 0,
        StagePlayTime = 1,
        AccrueRev = 2,
        FirstDayPlayTime = 3,
        FirstDayLogTime = 4,
        Tutorial_MergeSpawner_SoldOut = 5,
        Daily_FollowerRechargePopup = 6,
        Daily_Package_ChapelSpeed = 7,
        FollowerCamp_RechargeMigrated = 8,
        FollowerCamp_RechargeUsed = 9,
        ShopPackage_Exposed = 10,
        Merge_TileIdxMigrated = 11,
        Tutorial_MergeMission_Guide = 12,
        Tutorial_MergeLv3_BundleRewardClaimed = 13,
        Tutorial_MergeLv3_EmeraldMergedToHud = 14,
        Tutorial_MergeLv3_SpawnerShopIdx1Bought = 15,
        Tutorial_MergeLv3_Speech5_3_Done = 16,
        Tutorial_Merge_RubyMergedToHud = 17,
        Tutorial_Merge_SpawnerShopIdx10Bought = 18,
        Tutorial_Altar_6_2_Done = 19,
        Tutorial_MergeItem_knife = 20,
        ABSystemInit = 21,
        Tutorial_ChapterMission_Guide = 22,
        ABTest = 23,
        Tutorial_Contract_Guide = 24,
        Sniper_TicketInit = 28,
        Manager_CardRefundMigrated = 29,
        ContentsUnlock_Notified = 30,
        REV = 31,
        LTV = 32,
        // A mission reward the multiply screen has not granted yet: paid at the next start when the game ended first.
        Merge_PendingMissionReward = 33,
    };

    enum class RecordCountKeys : int {
        None = 0,
        Init = 1,
        AdWatchCount = 2,
        BuyInAppCountTotal = 3,
        GameSessionCount = 4,
        MergeSpawnerChargeCount = 5,
        MergeSpawnerChargeAdsCount = 6,
        NoAdsRewardCount = 7,
        SendFirstECPM = 8,
    };

    // In the tables below, name views a string literal, so an entry can be copied and kept without
    // owning the text.
    template <class E>
    struct KeyName {
        E key;
        std::string_view name;
    };

    // Every member with its name, in declaration order.
    static std::span<const KeyName<RecordKeys>> AllRecordKeys() { return kRecordKeyNames; }
    // The span looks into a static table, so it stays valid for the whole run. Its first entry is
    // None, which a caller that wants real counters alone has to skip.
    static std::span<const KeyName<RecordCountKeys>> AllRecordCountKeys() { return kRecordCountKeyNames; }

    // The member's name; empty for a value that names no member.
    static constexpr std::string_view RecordKeyName(RecordKeys key) { return Find(kRecordKeyNames, key); }
    static constexpr std::string_view RecordCountKeyName(RecordCountKeys key) {
        return Find(kRecordCountKeyNames, key);
    }

    // Exact, case-sensitive: the names are file keys. False (out untouched) when no member is called that.
    static constexpr bool TryParseRecordKey(std::string_view name, RecordKeys& out) {
        // None is in the table as well, so the text "None" parses with true; success alone does
        // not mean a real record key.
        return Parse(kRecordKeyNames, name, out);
    }
    static constexpr bool TryParseRecordCountKey(std::string_view name, RecordCountKeys& out) {
        return Parse(kRecordCountKeyNames, name, out);
    }

private:
    using RK = RecordKeys;
    using RC = RecordCountKeys;
    // The size is written out and must match the list: 25 keys for 0 to 24 plus 6 for 28 to 33
    // make 31. One entry too many fails to compile, but a size larger than the list leaves
    // value-initialised entries at the end, with key None and an empty name, and Parse would then
    // accept an empty text as None.
    static constexpr std::array<KeyName<RecordKeys>, 31> kRecordKeyNames{{
        {RK::None, "None"},
        {RK::StagePlayTime, "StagePlayTime"},
        {RK::AccrueRev, "AccrueRev"},
        {RK::FirstDayPlayTime, "FirstDayPlayTime"},
        {RK::FirstDayLogTime, "FirstDayLogTime"},
        {RK::Tutorial_MergeSpawner_SoldOut, "Tutorial_MergeSpawner_SoldOut"},
        {RK::Daily_FollowerRechargePopup, "Daily_FollowerRechargePopup"},
        {RK::Daily_Package_ChapelSpeed, "Daily_Package_ChapelSpeed"},
        {RK::FollowerCamp_RechargeMigrated, "FollowerCamp_RechargeMigrated"},
        {RK::FollowerCamp_RechargeUsed, "FollowerCamp_RechargeUsed"},
        {RK::ShopPackage_Exposed, "ShopPackage_Exposed"},
        {RK::Merge_TileIdxMigrated, "Merge_TileIdxMigrated"},
        {RK::Tutorial_MergeMission_Guide, "Tutorial_MergeMission_Guide"},
        {RK::Tutorial_MergeLv3_BundleRewardClaimed, "Tutorial_MergeLv3_BundleRewardClaimed"},
        {RK::Tutorial_MergeLv3_EmeraldMergedToHud, "Tutorial_MergeLv3_EmeraldMergedToHud"},
        {RK::Tutorial_MergeLv3_SpawnerShopIdx1Bought, "Tutorial_MergeLv3_SpawnerShopIdx1Bought"},
        {RK::Tutorial_MergeLv3_Speech5_3_Done, "Tutorial_MergeLv3_Speech5_3_Done"},
        {RK::Tutorial_Merge_RubyMergedToHud, "Tutorial_Merge_RubyMergedToHud"},
        {RK::Tutorial_Merge_SpawnerShopIdx10Bought, "Tutorial_Merge_SpawnerShopIdx10Bought"},
        {RK::Tutorial_Altar_6_2_Done, "Tutorial_Altar_6_2_Done"},
        {RK::Tutorial_MergeItem_knife, "Tutorial_MergeItem_knife"},
        {RK::ABSystemInit, "ABSystemInit"},
        {RK::Tutorial_ChapterMission_Guide, "Tutorial_ChapterMission_Guide"},
        {RK::ABTest, "ABTest"},
        {RK::Tutorial_Contract_Guide, "Tutorial_Contract_Guide"},
        {RK::Sniper_TicketInit, "Sniper_TicketInit"},
        {RK::Manager_CardRefundMigrated, "Manager_CardRefundMigrated"},
        {RK::ContentsUnlock_Notified, "ContentsUnlock_Notified"},
        {RK::REV, "REV"},
        {RK::LTV, "LTV"},
        {RK::Merge_PendingMissionReward, "Merge_PendingMissionReward"},
    }};
    // Nine entries, for 0 to 8. A member left out of the list still compiles, but its name then
    // reads as empty and its text does not parse.
    static constexpr std::array<KeyName<RecordCountKeys>, 9> kRecordCountKeyNames{{
        {RC::None, "None"},
        {RC::Init, "Init"},
        {RC::AdWatchCount, "AdWatchCount"},
        {RC::BuyInAppCountTotal, "BuyInAppCountTotal"},
        {RC::GameSessionCount, "GameSessionCount"},
        {RC::MergeSpawnerChargeCount, "MergeSpawnerChargeCount"},
        {RC::MergeSpawnerChargeAdsCount, "MergeSpawnerChargeAdsCount"},
        {RC::NoAdsRewardCount, "NoAdsRewardCount"},
        {RC::SendFirstECPM, "SendFirstECPM"},
    }};

    // Searches by the stored key and not by position: LTV is 32 but sits at index 29, so indexing
    // with the number would give the wrong entry or run past the end.
    template <class E, std::size_t N>
    static constexpr std::string_view Find(const std::array<KeyName<E>, N>& table, E key) {
        for (const auto& entry : table) {
            if (entry.key == key) {
                return entry.name;
            }
        }
        return {};
    }
    // E and N are deduced from the table, so one body serves both enums, and out has to be of the
    // table's own enum type.
    template <class E, std::size_t N>
    static constexpr bool Parse(const std::array<KeyName<E>, N>& table, std::string_view name, E& out) {
        for (const auto& entry : table) {
            if (entry.name == name) {
                // Written only on a match, which lets a caller preset a default and ignore the
                // result.
                out = entry.key;
                return true;
            }
        }
        return false;
    }
};
