#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "game/framework/ConfigEnums.h"
#include "game/root/GameSystem.h"
#include "game/root/IHud.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace eng {
class Behaviour;
class GameObject;
class Transform;
} // namespace eng

// The registry of the HUD currency counters on screen, in registration order (a counter may be registered
// twice). Every counter registers itself when it is created and unregisters when it is destroyed; one that
// is destroyed without unregistering is skipped, never called. Main thread only.
//
// It is also where the HUDs report the few places rules aim at, and where the main HUD hears that the
// package offers changed; what rules ask of the HUDs goes through the root's screen requests.
class HudSystem : public GameSystem {
public:
    using CurrencyID = ConfigEnums::CurrencyID;

    // Empties the registry (start-up and a reload of the save).
    void Init() override;

    // T is the counter's component: the registry holds it by a handle that reads null once it is destroyed.
    template <class T>
    requires std::derived_from<T, eng::Object> && std::derived_from<T, IHud>
    void AddHud(T* hud) { AddHudEntry(hud, hud); }
    // Removes the first registration of hud; one that isn't registered is ignored.
    void RemoveHud(const IHud* hud);

    // The first registered counter of the currency on that screen: a goods counter whose scope is scope, or a
    // counter without a scope when scope is Common. Null when there is none.
    IHud* GetHud(CurrencyID currencyID, E_HudGoodsScope scope = E_HudGoodsScope::Common);

    // Per currency, on the goods counters of that currency only.
    void SubscribeHud(CurrencyID currencyID, bool isSkipLatestValue);
    void RefreshHud(CurrencyID currencyID);
    void UnsubscribeHud(CurrencyID currencyID);
    // On every registered counter.
    void SubscribeAllHud();
    void UnsubscribeAllHud();
    void RefreshAllHud();

    // Live registrations (destroyed counters not counted).
    std::size_t Count() const;

    // The package offers changed: the main HUD's group redraws, and the merge board's too unless mainOnly.
    struct PackageChange {
        bool mainOnly = false;
    };
    eng::Subject<PackageChange> PackageGroupsChanged;
    // For a screen that shows offers of its own: calls redraw while owner lives when the offers change (every
    // change but the main HUD's own). The subscription ends with owner's game object.
    void OnScreenPackagesChanged(eng::Behaviour& owner, std::function<void()> redraw);

    // ---- what the HUDs report
    // The main HUD registers itself when it is made; null once it is gone.
    void SetMainHud(eng::GameObject* hud);
    eng::GameObject* MainHud() const;
    // The main HUD's piggy-bank button and where it was last seen while shown.
    void SetPiggyButton(eng::Transform* button, eng::Vector3 lastSeen);
    eng::Transform* PiggyButton() const;
    eng::Vector3 PiggyLastSeen() const { return piggyLastSeen_; }
    // Where the merge board's package buttons end (world y), asked from its HUD; none while none show.
    void SetMergePackageBottom(std::function<std::optional<float>()> bottom) {
        mergePackageBottom_ = std::move(bottom);
    }
    std::optional<float> MergePackageBottom() const;
    // The seasonal HUD's tabs that cards fly to, asked from it; none without one.
    enum class SeasonalTab { Manager, Modify };
    void SetSeasonalTabPosition(std::function<std::optional<eng::Vector3>(SeasonalTab)> where) {
        seasonalTabPosition_ = std::move(where);
    }
    std::optional<eng::Vector3> SeasonalTabPosition(SeasonalTab tab) const;
    // Opens the gem shelf on the seasonal HUD's shop tab; false when no seasonal HUD is open to do it.
    void SetSeasonalGemShop(std::function<bool()> open) { seasonalGemShop_ = std::move(open); }
    bool OpenSeasonalGemShop() const;

private:
    struct Entry {
        eng::Ref<eng::Object> life;
        IHud* hud = nullptr;
        IHud* Get() const { return life ? hud : nullptr; }
    };

    void AddHudEntry(eng::Object* life, IHud* hud);
    // The live counters a call reaches, copied first (a counter may register or unregister while called) and
    // checked again at the call (an earlier counter's redraw may have destroyed a later one).
    std::vector<Entry> Targets(bool goodsOnly, CurrencyID currencyID, bool anyCurrency);

    std::vector<Entry> list_Hud;

    eng::Ref<eng::GameObject> mainHud_;
    eng::Ref<eng::Transform> piggyButton_;
    eng::Vector3 piggyLastSeen_;
    std::function<std::optional<float>()> mergePackageBottom_;
    std::function<std::optional<eng::Vector3>(SeasonalTab)> seasonalTabPosition_;
    std::function<bool()> seasonalGemShop_;
};
