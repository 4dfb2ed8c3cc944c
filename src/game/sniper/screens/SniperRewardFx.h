#pragma once

#include "engine/base/Vector.h"
#include "game/framework/ConfigEnums.h"

#include <optional>

namespace eng {
class GameObject;
} // namespace eng

// Where the sniper screens' rewards fly and how: to the screen's own counter of the currency (the sniper
// pages sit over each other, so the first sniper counter registered may be covered), else to the sniper
// HUD's counter of it.
class SniperRewardFx {
public:
    using CurrencyID = ConfigEnums::CurrencyID;

    // At most this many icons fly for one grant.
    static constexpr int kMaxIcons = 5;
    static constexpr float kIconScale = 0.7f;

    // The icon position of the counter the currency flies to; none when no sniper counter shows it.
    static std::optional<eng::Vector3> CounterPos(const eng::GameObject* screen, CurrencyID currency);
    // min(amount, 5) currency icons from `from` to the counter; none without a counter or for nothing.
    // Returns how many fly.
    static int FlyCurrencyIcons(const eng::GameObject* screen, CurrencyID currency, int amount, eng::Vector3 from);
    // A granted reward rising from its cell with its amount: a currency jumps to its counter (or stays
    // over the cell without one), anything else shows its own icon.
    static void ShowRewardText(const eng::GameObject* screen, int type, int index, int value, eng::Vector3 from);
};
