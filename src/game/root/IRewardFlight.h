#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/Vector.h"

#include <functional>
#include <string>

// What the reward fly-in templates ("UI/Component/Reward_Currency", "UI/Component/Reward_Goods") do, as the
// game's helpers call it. The idle-world screens' Reward_Currency and Reward_Goods components implement
// these, so the helpers need not know those screens.
class IRewardCurrencyFlight {
public:
    virtual ~IRewardCurrencyFlight() = default;
    // Flies a currency icon group from start to end after delay with a short-form count, then OnEnd.
    virtual void Set(int currencyID, const eng::BigInteger& currencyCount, eng::Vector3 worldStartPos,
                     eng::Vector3 worldEndPos, std::function<void()> OnEnd, float delay, bool isActiveCount) = 0;
    // The same flight for the experience icon, without a count.
    virtual void SetLevel(eng::Vector3 worldStartPos, eng::Vector3 worldEndPos, std::function<void()> OnEnd,
                          float delay) = 0;
};

class IRewardGoodsFlight {
public:
    virtual ~IRewardGoodsFlight() = default;
    // Shows the goods icon (viewText as its title, none when empty; its count), plays aniName, flies start ->
    // middle -> end after delay, then OnEnd.
    virtual void Set(eng::Vector3 worldStartPos, eng::Vector3 worldMiddlePos, eng::Vector3 worldEndPos, int goodsType,
                     int goodsIdx, const eng::BigInteger& goodsCnt, std::function<void()> OnEnd, float delay,
                     const std::string& viewText, bool isreward, const std::string& aniName) = 0;
};
