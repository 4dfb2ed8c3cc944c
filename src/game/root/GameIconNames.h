#pragma once

#include "game/framework/AtlasManager.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A sprite by atlas and name, before it is looked up.
struct SpriteName {
    Atlas atlas = Atlas::Atlas_UI_Common;
    std::string name;

    bool operator==(const SpriteName&) const = default;
};

// Which sprite stands for each game thing (rewards, currencies, facilities, managers, skills, boxes, merge
// spawners), read from the design tables. Nothing here touches the atlases, so screens and tests can ask
// for the name of a picture that is not loaded. nullopt means "no picture": an index without a row, or a
// kind that has none.
class GameIconNames {
public:
    // By reward type: currency, merge item, merge unlock, manager card, seasonal manager, seasonal
    // facility, seasonal box. Sniper weapons (7) are pictures the sniper system hands out itself, so they
    // have no name here; every other type has none.
    static std::optional<SpriteName> RewardIcon(int rewardType, int rewardIdx);
    // None for 0 or below; gems are the common atlas's gem, others Dynamic_Icon_Currency_NN.
    static std::optional<SpriteName> CurrencyIcon(int currencyIdx);
    static SpriteName FacilityIcon(int facilityIdx);
    // What a facility yields; isChangeImg picks the alternative picture (the chapel's believer, the slot's
    // clock).
    static std::optional<SpriteName> FacilityValueIcon(int facilityIdx, bool isChangeImg);
    static SpriteName FeedIcon();
    static std::optional<SpriteName> SkillIcon(int skillIdx);
    // Type 8 shares tag 07.
    static SpriteName SkillTypeBg(int skillType);
    static SpriteName ManagerIcon(int managerIdx);
    static std::optional<SpriteName> ManagerCardGradeBG(int grade, bool isLock, int bgType);
    static std::optional<SpriteName> ManagerGradeTag(int grade);
    static std::optional<SpriteName> ManagerInfoGradeTag(int grade);
    static SpriteName ManagerCardIcon(int grade);
    // The fixed box picture by kind (1 free, 2 normal, 3 rare, 4 premium), used when the box's own row has
    // no picture; none outside 1-4.
    static std::optional<SpriteName> SeasonalBoxFallbackIcon(int boxIdx);
    // "Box_<art>_<part>" of the box's kind; the kind comes from the box type's icon when it has one.
    static std::optional<SpriteName> SeasonalBoxArt(int boxIdx, std::string_view partName);
    // The level-1 picture of each creature family a spawner can make, in the order the families first
    // appear; nullopt without a spawner row.
    static std::optional<std::vector<SpriteName>> SpawnerCreatureIcons(int spawnerIdx);
    // The face of a shop currency card by its Shop_Info index: gem piles, skip clocks, fedoras, lucky coins,
    // ad tickets, seasonal money and bribes, each numbered from 01 within its range. None for the seasonal
    // boxes (their picture comes from the box) and for indices outside the ranges.
    static std::optional<SpriteName> ShopCurrencyFace(int shopIdx);
    // The picture of the lowest item a tap makes in each family, families in ascending order; nullopt
    // without a spawner row.
    static std::optional<std::vector<SpriteName>> SpawnerTapCreatureIcons(int spawnerIdx);
};
