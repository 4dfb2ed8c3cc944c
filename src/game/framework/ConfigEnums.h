/*
 * Gives the game its shared vocabulary of numbered enums, plus constexpr helpers that turn some
 * members into their names and a language name back into its member. The enums are scoped, so
 * names such as NONE or FACILITY_LEVEL recur with different numbers, and a raw int means something
 * only together with its enum. The Name overloads are picked by argument type, and
 * LanguageFromName runs the Language overload in reverse, so both directions share one list of
 * names. The struct holds no data of its own.
 */
#pragma once

#include "game/framework/ConfigRecordKeys.h"

#include <string_view>

// The enums every mode shares. They live in this base so Config (the settings asset) can expose them as
// Config::CurrencyID and friends while small headers include only the enums. Values are part of the
// save file and of the design tables: never renumber a member.
struct ConfigEnums : ConfigRecordKeys {
    // The numbers jump from 27 to 29, so 28 is no named member and code that walks the range has
    // to allow for the gap. The facility goods are not one run either: facilities 11 to 14 use
    // their own numbers, but facility 15 sits at 18 and facility 19 at 22, so no single offset
    // turns a facility number into a currency.
    enum class CurrencyID : int {
        None = 0,
        Cash = 1,     // gems
        Cohesion = 2, // capped at 100
        Contract = 3,
        Gun = 4,
        Catnip = 5,
        Meat = 6,
        Emerald = 7,
        Ruby = 8,
        Rum = 9,
        Pill = 10,
        Facility_11_Goods = 11,
        Facility_12_Goods = 12,
        Facility_13_Goods = 13,
        Facility_14_Goods = 14,
        LuckyCoin = 15,
        Key = 16,
        BossCoin = 17,
        Facility_15_Goods = 18,
        Facility_16_Goods = 19,
        Facility_17_Goods = 20,
        Facility_18_Goods = 21,
        Facility_19_Goods = 22,
        Ads_Ticket = 23,
        Steak = 24,
        Sniper_Enter = 25,
        Sniper_Point = 26,
        Sniper_Upgrade = 27,
        Seasonal_Money = 29,
        Seasonal_Coin = 30,
        Legend_Manager_Piece = 31,
    };

    // Values 8 and 15 to 18 have no member, so a cast from a stored int can match no case, and a
    // switch needs a path for that.
    enum class RewardType : int {
        None = 0,
        Currency = 1,
        MergeItem = 2,
        MergeUnlock = 3,
        Manager = 4,
        SkipTime = 5,
        MergeTrade = 6,
        SniperWeapon = 7,
        SeasonalSkipTime = 9,
        SeasonalManager = 10,
        SeasonalManagerGrade = 11,
        SeasonalManagerRandom = 12,
        SeasonalFacility = 13,
        SeasonalFacilityRandom = 14,
        SeasonalBox = 19,
    };

    // max is the count, so option lists can walk en..vi.
    enum class Language : int { en = 0, ko = 1, es = 2, ja = 3, ru = 4, vi = 5, max = 6 };

    // Drawing layers of world-anchored widgets; higher draws on top.
    enum class FloatingUIDepth : int {
        Progress = 0,
        SpeechBubble = 1,
        LockUI = 2,
        CooltimeUI = 3,
        TextEffect = 4,
        FacilityUI = 5,
        GuideClickUI = 6,
        BuildUI = 7,
        UpgradeUI = 8,
    };

    // The member names are shown as the grade text.
    enum class E_MANAGER_GRADE : int { RARE = 1, EPIC = 2, LEGEND = 3, MYSTIC = 4 };

    enum class E_MANAGER_CARD_BGTYPE : int { NORMAL = 0, POPUP = 1, LIST = 2, BATTLE = 3 };

    // Numbered apart from E_SKILL_TYPE, so the two must be matched by member and not by a cast:
    // STUN is 2 in both, but CRIT_RATE is 4 here while BUFF_CRIT_RATE is 7 there, and 4 there is
    // DEBUFF_HP. No member has the value 0, so a zeroed field names no state.
    enum class E_BATTLE_BUFF_STATE : int {
        DAMAGE_REDUCE = 1,
        STUN = 2,
        DOT_HEAL = 3,
        CRIT_RATE = 4,
        CRIT_DAMAGE = 5,
        ATK_UP = 6,
        EVASION_UP = 7,
    };

    // Passed on to animation listeners by member name.
    enum class E_ANIMATION_EVENT_KEY : int { CHARACTER_HIT = 0, CHARACTER_DEATH = 1, CHARACTER_BAZOOKA = 2 };

    enum class E_SKILL_TYPE : int {
        NONE = 0,
        DAMAGE_REDUCE = 1,
        STUN = 2,
        DAMAGE = 3,
        DEBUFF_HP = 4,
        DEBUFF_ATK = 5,
        HEAL_HP = 6,
        BUFF_CRIT_RATE = 7,
        BUFF_CRIT_DAMAGE = 8,
        BUFF_ATK = 9,
        BUFF_EVASION = 10,
        REVIVE = 11,
        EXECUTE = 12,
    };

    enum class E_SKILL_CAST_TYPE : int {
        NONE = 0,
        BATTLE_START = 1,
        ON_ATTACK = 2,
        ON_HIT = 3,
        ON_SELF_DEATH = 4,
        ON_HP_BELOW = 5,
    };

    enum class E_SKILL_TARGET_TYPE : int {
        NONE = 0,
        NEAREST_ENEMY = 1,
        ALL_ENEMY = 2,
        SELF = 3,
        SIDE_ALLY = 4,
        ALL_ALLY = 5,
        DEAD_ALLY = 6,
    };

    enum class E_CONTENTS_OPEN : int {
        TASK_MISSION = 1,
        ADS_BUFF_SPEED = 2,
        ADS_BUFF_GOODS = 3,
        ADS_BUFF_WORKMAN = 4,
        OFFLINE = 5,
        REVIEW = 6,
        SHOP = 7,
        ADSSUPPLY_CURRENCY = 8,
        ADSSUPPLY_CONTRACT = 9,
        PACKAGE_CURRENCY_2X = 10,
        PACKAGE_MERGE_CURRENCY_2X = 11,
        PACKAGE_CHAPEL_SPEED_2X = 12,
        PACKAGE_OFFLINE_4HOUR = 13,
        MANAGER = 14,
        PACKAGE_FOLLOWER_ADD = 15,
        MERGE_INVENTORY = 16,
        PACKAGE_STARTER_1 = 17,
        PACKAGE_STARTER_2 = 18,
        PACKAGE_MERGE_TILE_5X = 19,
        PACKAGE_PIGGYBANK = 20,
        PACKAGE_RUBY_EMERALD_PACK = 21,
        PACKAGE_ADS_TICKET = 22,
        PACKAGE_BATTLE = 23,
        PACKAGE_SPAWNER = 24,
        PACKAGE_BATTLE_MANAGER = 25,
        MERGE_ITEM_SHOP = 26,
        SNIPER = 27,
        SNIPER_PASS = 28,
        PACKAGE_EPIC_MANAGER = 29,
        PACKAGE_STARTER_NEW_1 = 30,
        PACKAGE_STARTER_NEW_2 = 31,
        PACKAGE_AD_FREE = 32,
        SEASONAL = 33,
        PACKAGE_LEGEND_MANAGER = 34,
        PACKAGE_INTERSTITIAL_FREE = 35,
    };

    // NONE is -1 and 0 is no member, so a zero-initialised value is neither NONE nor a listed
    // condition. The numbers are this enum's own: MERGE_LEVEL is 3 here and 4 in
    // E_MERGE_QUEST_TYPE, and FACILITY_LEVEL is 5 here and 4 in E_SEASONAL_MISSION_TYPE.
    enum class E_CONTENTS_OPEN_TYPE : int {
        NONE = -1,
        FACILITY_OPEN = 1,
        CHAPTER = 2,
        MERGE_LEVEL = 3,
        CHAPTER_MISSION = 4,
        FACILITY_LEVEL = 5,
        BATTLE_STAGE = 6,
        MERGE_MISSION_CLEAR = 7,
    };

    enum class E_TASK_MISSION_TYPE : int {
        MERGE_FEED_GIVE = 1,
        FACILITY_BUILD = 2,
        MERGE_FEED_LEVEL_CREATE = 3,
        FOLLOWER_TO_CURRENCY = 4,
        FACILITY_ADD_BELIEVER = 5,
        FACILITY_UPGRADE = 6,
        FACILITY_RANK = 7,
        BELIEVER_COUNT = 8,
        FOLLOWER_TO_BELIEVER = 9,
        CHAPTER_CLEAR = 10,
    };

    // The values are sparse, with nothing named between 3 and 100, so they suit a map or a switch
    // but not an array sized by the member count. NONE is -1, which also rules out using a value
    // as an index unchecked.
    enum class E_MERGE_ITEM_TYPE : int {
        NONE = -1,
        FEED = 1,
        SPAWN = 2,
        SPAWN_ONCE = 3,
        EMERALD = 100,
        RUBY = 200,
        GEM = 300,
        ITEM = 500,
    };

    enum class E_MERGE_ITEM_KIND : int {
        NONE = -1,
        NEEDLE = 1,
        SCISSORS = 2,
        WILD = 3,
        SPAWNER_CHARGE = 4,
        SPAWNER_FREE = 5,
        SPAWNER_CHARGE_ALL = 6,
        BIG_MEAT = 7,
        HAT_SEWING = 8,
        COPY = 9,
    };

    // The index of a merge level reward of reward type MergeUnlock.
    enum class E_MERGE_UNLOCK_TYPE : int { NONE = 1, BESTIARY = 2, ADD_BOARD = 3, MANAGER_CHEST = 4 };

    enum class E_MERGE_MISSION_TYPE : int { NORMAL = 0, EVENT = 1 };

    enum class E_MERGE_QUEST_TYPE : int {
        SPAWNER_BOX_LEVEL = 1,
        MERGE_COUNT = 2,
        MERGE_MISSION_COUNT = 3,
        MERGE_LEVEL = 4,
        MERGE_ITEM_LEVEL = 5,
        SPAWNER_BOX_USE_COUNT = 6,
    };

    enum class E_TUTORIAL_MERGE_STEP : int {
        NONE = 0,
        REWARD_CLICK = 1,
        SPAWNER_CLICK = 2,
        FEED_MERGE = 3,
        FEED_DRAG = 4,
    };

    enum class E_SEASONAL_MISSION_TYPE : int {
        MONEY_GET = 1,
        COIN_GET = 2,
        COIN_USE = 3,
        FACILITY_LEVEL = 4,
        FACILITY_LEVEL_TOTAL = 5,
        FACILITY_UNLOCK = 6,
        FACILITY_AUTO = 7,
        MANAGER_LEVEL = 8,
        MANAGER_UPGRADE_COUNT = 9,
        MANAGER_CARD_GET = 10,
        FACILITY_CARD_GET = 11,
        BOX_OPEN = 12,
        SCORE = 13,
        FACILITY_MODIFY = 14,
    };

    enum class E_SEASONAL_MISSION_GOAL : int { ACCUM = 0, APPEAR = 1 };

    enum class E_SEASONAL_MANAGER_STAT : int {
        FACILITY_INCOME = 1,
        ALL_INCOME = 2,
        CURRENCY_SPEED = 3,
        COIN_TIMER = 4,
    };

    // Kinds of ad buff; the member names form badge and subscription keys ("Ads_GOODS").
    enum class E_ADSBUFF_TYPE : int { GOODS = 0, SPEED = 1, WORKMAN = 2 };

    // ADS is negative and FREE is 0, so a test for values above 0 picks out GEM and INAPP alone,
    // and a value-initialised field reads as FREE.
    enum class E_SHOP_PRICETYPE : int { ADS = -1, FREE = 0, GEM = 1, INAPP = 2 };

    // Rows of the LocalPush table; the number is the row index.
    enum class E_LOCAL_PUSH : int {
        FACILITY_BUILD = 1,
        FOLLOWER_CAMP_FULL = 2,
        SHOP_ADS_GEM = 3,
        SHOP_FREE_REWARD = 4,
        TRADE_RESTOCK = 5,
        OFFLINE_MAX = 6,
        SNIPER_TICKET_FULL = 7,
        DAILY_MORNING = 8,
        DAILY_EVENING = 9,
        SEASONAL_START = 10,
        SEASONAL_SECOND_DAY = 11,
        SEASONAL_END = 12,
    };

    // Member names of the enums whose names the game shows or sends as text. Empty for a value that is
    // not a member.
    static constexpr std::string_view Name(Language v) {
        // Without a default case, a compiler with switch warnings on can point out a member that
        // was added without a name. max has a name too, but LanguageFromName stops before it, so
        // "max" does not parse back to it.
        switch (v) {
        case Language::en:
            return "en";
        case Language::ko:
            return "ko";
        case Language::es:
            return "es";
        case Language::ja:
            return "ja";
        case Language::ru:
            return "ru";
        case Language::vi:
            return "vi";
        case Language::max:
            return "max";
        }
        // Reached by a cast from a number outside 0 to 6, such as 9. The named results view string
        // literals, so they stay valid for the whole run.
        return {};
    }
    // Grades start at 1, so a zeroed grade gives an empty text and not "RARE".
    static constexpr std::string_view Name(E_MANAGER_GRADE v) {
        switch (v) {
        case E_MANAGER_GRADE::RARE:
            return "RARE";
        case E_MANAGER_GRADE::EPIC:
            return "EPIC";
        case E_MANAGER_GRADE::LEGEND:
            return "LEGEND";
        case E_MANAGER_GRADE::MYSTIC:
            return "MYSTIC";
        }
        return {};
    }
    static constexpr std::string_view Name(E_ANIMATION_EVENT_KEY v) {
        switch (v) {
        case E_ANIMATION_EVENT_KEY::CHARACTER_HIT:
            return "CHARACTER_HIT";
        case E_ANIMATION_EVENT_KEY::CHARACTER_DEATH:
            return "CHARACTER_DEATH";
        case E_ANIMATION_EVENT_KEY::CHARACTER_BAZOOKA:
            return "CHARACTER_BAZOOKA";
        }
        return {};
    }
    static constexpr std::string_view Name(E_ADSBUFF_TYPE v) {
        switch (v) {
        case E_ADSBUFF_TYPE::GOODS:
            return "GOODS";
        case E_ADSBUFF_TYPE::SPEED:
            return "SPEED";
        case E_ADSBUFF_TYPE::WORKMAN:
            return "WORKMAN";
        }
        return {};
    }
    // Language from its member name ("ko"); en for anything else.
    static constexpr Language LanguageFromName(std::string_view name) {
        // Tries 0 to 5 in turn and compares exactly: "ko" fails against "en" at 0 and matches at
        // 1, while "KO" matches nothing. The walk relies on languages being numbered from 0
        // without gaps and on max staying one past the last, so a new language goes in before max
        // and needs its own case in Name.
        for (int i = 0; i < static_cast<int>(Language::max); ++i) {
            if (Name(static_cast<Language>(i)) == name) {
                return static_cast<Language>(i);
            }
        }
        // Unknown, empty and "max" input all end here, so a caller cannot tell this fallback from
        // a real "en".
        return Language::en;
    }
};
