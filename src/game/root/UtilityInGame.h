#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/Vector.h"

#include <functional>
#include <string>
#include <string_view>

// Helpers of the running game: quest texts and the reward icons that fly to their HUD slot. No state.
class UtilityInGame {
public:
    static constexpr const char* kRewardCurrencyPath = "UI/Component/Reward_Currency";
    static constexpr const char* kRewardGoodsPath = "UI/Component/Reward_Goods";

    UtilityInGame() = default;

    // Fills a quest text: "{quest_object_idx}" goes, "{quest_object_idx_origin}" becomes the index and
    // "{quest_value}" the value (letter notation above 10000, plain digits otherwise).
    static std::string GetChangePromiseString(std::string_view text, int quest_object_idx,
                                              const eng::BigInteger& quest_object_value);

    // Grants the reward first when reward is set, then flies its icon from startPos (the screen centre when
    // isCenterStart) to endPos (its HUD slot when endPos is zero), with viewText as its title (none when
    // empty). Without a running mode only the grant happens.
    static void PlayGoodsEffect(eng::Vector3 startPos, int rewardType, int rewardIdx, const eng::BigInteger& value,
                                bool isCenterStart = false, std::function<void()> OnEnd = {}, float delay = 0.f,
                                const std::string& viewText = "", bool ispopup = false, bool reward = false,
                                bool underOrder = false, eng::Vector3 endPos = {}, bool isActiveCount = true);
    // Loads the currency (goodsType 1) or goods fly-in under the UI root and starts it; underOrder draws it
    // above everything. A template that fails to load shows nothing.
    static void GoodsGetEffect(eng::Vector3 worldStartPos, eng::Vector3 worldMiddlePos, eng::Vector3 worldEndPos,
                               int goodsType, int goodsIdx, const eng::BigInteger& goodsCnt,
                               std::function<void()> OnEnd = {}, float delay = 0.f, const std::string& viewText = "",
                               bool isreward = false, bool underOrder = false, std::string ani = "Show",
                               bool isActiveCount = true);
    // The experience icon's flight.
    static void PlayLevelEffect(eng::Vector3 startPos, eng::Vector3 endPos, std::function<void()> OnEnd = {});
    // Kept for templates that bind it; it does nothing.
    static void FoucusFacilityByIdx(int /*FacilityIdx*/) {}
};
