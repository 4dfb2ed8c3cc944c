#pragma once

#include "engine/base/Vector.h"
#include "game/framework/ConfigEnums.h"

#include <optional>

// Which screen a HUD goods counter sits on. Counters of other kinds have no scope and count as Common.
enum class E_HudGoodsScope : int {
    Common = 0,
    Merge = 1,
    Shop = 2,
    Manager = 3,
    Sniper = 4,
    Seasonal = 100,
};

// A HUD currency counter on screen (the goods counters and the believer counter). Reward code finds one
// through HudSystem to aim a flying-coin effect at it, and freezes and redraws it around a grant.
class IHud {
public:
    virtual ~IHud() = default;

    virtual ConfigEnums::CurrencyID GetCurrencyID() const = 0;
    // World position of the counter's icon.
    virtual eng::Vector3 GetIconPos() const = 0;
    // Redraws the amount from the current value.
    virtual void Refresh() = 0;
    // Starts following the currency's value (without drawing the value current now when asked).
    virtual void Subscribe(bool isSkipLatestValue) = 0;
    virtual void Unsubscribe() = 0;

    // A goods counter answers the screen it sits on; any other counter has no scope. The per-currency
    // operations of HudSystem reach goods counters only.
    virtual std::optional<E_HudGoodsScope> GetGoodsScope() const { return std::nullopt; }
};
