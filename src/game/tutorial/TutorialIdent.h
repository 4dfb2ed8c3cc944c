#pragma once

// The tutorial targets a screen or world object registers itself as (TutorialRegister::AddData); the tutorial
// scenarios find the object to highlight by these numbers.
enum class TutorialIdent : int {
    Facility_Altar_UI = 5,
    Facility_Altar_Build = 6,
    Facility_Altar_Initiation = 7,
    Facility_Altar_BuildComplete = 8,
    HudTotal_ManagerBtn = 9,
    PageManager_GachaBtn = 10,
    ItemManager = 11,
    ManagerHireBtn = 13,
    BattleManagerList = 17,
    HudTotal_SeasonalBtn = 21,
    HudSeasonal_RewardBtn = 22,
    HudTotal_SniperBtn = 23,
    Facility_Dungeon_UI = 30,
    Facility_Dungeon_Build = 31,
    Facility_Dungeon_BuildComplete = 32,
};
