#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/framework/ConfigEnums.h"
#include "game/root/GameSystem.h"
#include "game/root/IHud.h"

#include <concepts>
#include <cstddef>
#include <vector>

// The registry of the HUD currency counters on screen, in registration order (a counter may be registered
// twice). Every counter registers itself when it is created and unregisters when it is destroyed; one that
// is destroyed without unregistering is skipped, never called. Main thread only.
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
};
