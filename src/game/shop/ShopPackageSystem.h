#pragma once

#include "game/root/GameSystem.h"

// Package offers. None is offered yet.
class ShopPackageSystem : public GameSystem {
public:
    void Init() override {}
    // Whether the package's content condition is met.
    bool IsPackageContentsOpen(int /*packageIdx*/) const { return false; }
    // Queues the legend-manager package popup when due (never, until packages exist).
    void CheckLegendManagerPackagePopup() {}
    // Forgets every package-exposed callback (each mode change).
    void ClearPackageExposedSubscribe() {}
};
