#pragma once

#include "game/root/GameSystem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct Shop_InfoData;

// Which in-app packages the player may see, where they are listed, and when one is pushed once as a popup
// offer. Packages are the Shop_Info rows of type 1; a package offered once is marked in the player's
// records (ShopPackage_Exposed with the shop index).
class ShopPackageSystem : public GameSystem {
public:
    // The new starter packs, by shop row.
    static constexpr int kNewStarterPack1 = 122;
    static constexpr int kNewStarterPack2 = 123;

    void Init() override;

    // ---- queries ----
    static bool IsManagedPackage(int packageIdx);
    static bool IsNewStarterPack(int packageIdx);
    bool IsPackagePurchased(int packageIdx) const;
    bool IsPackageExposed(int packageIdx) const;
    bool IsPackageVisible(int packageIdx) const;
    bool IsNewStarterPackOpen(int packageIdx) const;
    // The content whose unlock opens the package; -1 for a package that is always open.
    static int GetPackageContentsOpen(int packageIdx);
    virtual bool IsPackageContentsOpen(int packageIdx) const;
    virtual bool IsPackageShopShow(int packageIdx) const;
    // Packages of a shop place (1 the shop's package page, 2 the merge page's panel) with a card to show,
    // by ascending index.
    virtual std::vector<const Shop_InfoData*> GetShopPackageInfos(int place) const;
    // How a chapter was cleared, for the chapter analytics: "inapp" when a new starter pack that targets
    // the chapter was bought, else "normal".
    virtual std::string GetChapterClearType(int chapter) const;
    static bool IsExposeWithoutPopup(int packageIdx) { return packageIdx == 117; }

    // ---- triggers ----
    void OnMeatConsumed();
    void OnBattleDefeat();
    // Redraws the package buttons of the HUDs and offers a new starter pack whose window opened.
    void RefreshHudPackage();
    // Queues the legend-manager package popup when due (one step of the start-up popup chain).
    void CheckLegendManagerPackagePopup();
    // A new starter pack clears what is left of the chapter its unlock row names.
    void OnNewStarterPackPurchased(int packageIdx);

    bool IsStarterPackTriggerConditionMet() const;
    bool CanTriggerPackage(int packageIdx) const;
    void TryExposePackage(int packageIdx);
    void CheckNewStarterPackPopup(int packageIdx);

    // ---- listeners of a package being offered ----
    void SubscribePackageExposed(int packageIdx, const std::string& key, std::function<void()> callback);
    void ClearPackageExposedSubscribe() { cb_PackageExposed.clear(); }
    void InvokePackageExposed(int packageIdx);
    std::map<int, std::vector<std::pair<std::string, std::function<void()>>>> cb_PackageExposed;

    static constexpr const char* kExposeIdentifier = "ShopPackage_Expose_";

private:
    int64_t ExposedRecord(int packageIdx) const;
    void SetExposed(int packageIdx) const;
    static bool IsTutorialActive();
    void OpenLegendOffer();
    // Checks on the root's clock until no tutorial runs, then queues the legend offer again.
    void WaitForTutorialEnd();

    static constexpr float kTutorialPollSeconds = 1.f;
    bool waitingForTutorialEnd_ = false;
};
