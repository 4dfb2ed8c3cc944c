#pragma once

#include "game/shop/rules/ShopPackageSystem.h"

namespace gametest {

// Package offers whose content is open for every package, as once the player has met their conditions.
class OpenPackageSystem final : public ShopPackageSystem {
public:
    bool IsPackageContentsOpen(int /*packageIdx*/) const override { return true; }
};

} // namespace gametest
