#pragma once

#include "game/root/GameSystem.h"

#include <string>
#include <vector>

struct Shop_InfoData;

// Package offers. None is offered yet: no package content is open; what the chapter rules ask of the
// packages (the new starter packs' chapter clear, the HUD's package buttons) is in place.
class ShopPackageSystem : public GameSystem {
public:
    // The new starter packs, by shop row.
    static constexpr int kNewStarterPack1 = 122;
    static constexpr int kNewStarterPack2 = 123;

    void Init() override {}
    // Whether the package's content condition is met.
    virtual bool IsPackageContentsOpen(int /*packageIdx*/) const { return false; }
    // The packages a shop place lists now, by ascending index (stand-in until the package rules land: none).
    virtual std::vector<const Shop_InfoData*> GetShopPackageInfos(int /*place*/) const { return {}; }
    // Whether a package card may show itself now (stand-in: never).
    virtual bool IsPackageShopShow(int /*packageIdx*/) const { return false; }
    // Queues the legend-manager package popup when due (never, until packages exist).
    void CheckLegendManagerPackagePopup() {}
    // Forgets every package-exposed callback (each mode change).
    void ClearPackageExposedSubscribe() {}

    // How a chapter was cleared, for the chapter analytics: "inapp" when a new starter pack that targets
    // the chapter was bought; no starter pack is sold yet, so always "normal".
    virtual std::string GetChapterClearType(int /*chapter*/) const { return "normal"; }
    // Redraws the package buttons of the HUDs.
    void RefreshHudPackage();
    // A new starter pack clears what is left of the chapter its unlock row names.
    void OnNewStarterPackPurchased(int packageIdx);
};
