/*
 * Keeps a list of weakly held currency counters and passes subscribe, refresh and unsubscribe
 * calls on to those that match a filter. Registration appends to the list and lookups scan it in
 * order, while the broadcasts take a filtered copy from Targets and call the entries still alive.
 * The remaining methods store handles and callbacks handed in by the HUDs and answer from them,
 * with null, an empty optional or false when nothing was handed in.
 */
#include "game/root/HudSystem.h"

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <utility>

void HudSystem::Init() {
    // Only the counter list is emptied; the main HUD, the piggy button and the stored callbacks
    // stay as they were.
    list_Hud.clear();
}

void HudSystem::OnScreenPackagesChanged(eng::Behaviour& owner, std::function<void()> redraw) {
    PackageGroupsChanged
        .Subscribe(eng::BindToLife(owner,
                                   [redraw = std::move(redraw)](const PackageChange& change) {
                                       // An empty redraw is tested for because calling an empty
                                       // std::function throws.
                                       if (!change.mainOnly && redraw) {
                                           redraw();
                                       }
                                   }))
        .AddTo(&owner);
}

void HudSystem::AddHudEntry(eng::Object* life, IHud* hud) {
    if (life == nullptr || hud == nullptr) {
        eng::Log::Warning("HudSystem: a missing HUD counter was not registered");
        return;
    }
    // Counters destroyed without unregistering go first, so the list doesn't grow with dead entries.
    std::erase_if(list_Hud, [](const Entry& e) { return e.Get() == nullptr; });
    // Duplicates are not checked: a counter added twice is called twice per broadcast and needs
    // two RemoveHud calls to leave.
    list_Hud.push_back(Entry{eng::Ref<eng::Object>(life), hud});
}

void HudSystem::RemoveHud(const IHud* hud) {
    // Compares the stored pointer without Get(), so an entry can still be removed once its handle
    // reads null; the pointer is never dereferenced here.
    auto it = std::find_if(list_Hud.begin(), list_Hud.end(), [hud](const Entry& e) { return e.hud == hud; });
    if (it != list_Hud.end()) {
        list_Hud.erase(it);
    }
}

IHud* HudSystem::GetHud(CurrencyID currencyID, E_HudGoodsScope scope) {
    for (const Entry& e : list_Hud) {
        IHud* hud = e.Get();
        if (hud == nullptr || hud->GetCurrencyID() != currencyID) {
            continue;
        }
        if (hud->GetGoodsScope().value_or(E_HudGoodsScope::Common) == scope) {
            return hud;
        }
    }
    return nullptr;
}

std::vector<HudSystem::Entry> HudSystem::Targets(bool goodsOnly, CurrencyID currencyID, bool anyCurrency) {
    std::vector<Entry> out;
    for (const Entry& e : list_Hud) {
        IHud* hud = e.Get();
        if (hud == nullptr) {
            continue;
        }
        // Stricter than GetHud: a counter without a scope is found there as Common, yet RefreshHud
        // for the same currency skips it.
        if (goodsOnly && !hud->GetGoodsScope().has_value()) {
            continue;
        }
        if (!anyCurrency && hud->GetCurrencyID() != currencyID) {
            continue;
        }
        out.push_back(e);
    }
    return out;
}

void HudSystem::SubscribeHud(CurrencyID currencyID, bool isSkipLatestValue) {
    for (const Entry& e : Targets(true, currencyID, false)) {
        if (IHud* hud = e.Get()) {
            hud->Subscribe(isSkipLatestValue);
        }
    }
}

void HudSystem::RefreshHud(CurrencyID currencyID) {
    for (const Entry& e : Targets(true, currencyID, false)) {
        if (IHud* hud = e.Get()) {
            hud->Refresh();
        }
    }
}

void HudSystem::UnsubscribeHud(CurrencyID currencyID) {
    for (const Entry& e : Targets(true, currencyID, false)) {
        if (IHud* hud = e.Get()) {
            hud->Unsubscribe();
        }
    }
}

void HudSystem::SubscribeAllHud() {
    // With anyCurrency true the currency is never compared, so None is only a filler and does not
    // restrict the call.
    for (const Entry& e : Targets(false, CurrencyID::None, true)) {
        if (IHud* hud = e.Get()) {
            hud->Subscribe(false);
        }
    }
}

void HudSystem::UnsubscribeAllHud() {
    for (const Entry& e : Targets(false, CurrencyID::None, true)) {
        if (IHud* hud = e.Get()) {
            hud->Unsubscribe();
        }
    }
}

void HudSystem::RefreshAllHud() {
    for (const Entry& e : Targets(false, CurrencyID::None, true)) {
        if (IHud* hud = e.Get()) {
            hud->Refresh();
        }
    }
}

std::size_t HudSystem::Count() const {
    // Dead entries are left in the list here; AddHudEntry is what prunes them.
    return static_cast<std::size_t>(
        std::count_if(list_Hud.begin(), list_Hud.end(), [](const Entry& e) { return e.Get() != nullptr; }));
}

void HudSystem::SetMainHud(eng::GameObject* hud) {
    mainHud_ = hud;
}

eng::GameObject* HudSystem::MainHud() const {
    return mainHud_.Get();
}

void HudSystem::SetPiggyButton(eng::Transform* button, eng::Vector3 lastSeen) {
    piggyButton_ = button;
    // Held apart from the button's handle, so the position can still be read after the button is
    // destroyed.
    piggyLastSeen_ = lastSeen;
}

eng::Transform* HudSystem::PiggyButton() const {
    return piggyButton_.Get();
}

std::optional<float> HudSystem::MergePackageBottom() const {
    return mergePackageBottom_ ? mergePackageBottom_() : std::nullopt;
}

std::optional<eng::Vector3> HudSystem::SeasonalTabPosition(SeasonalTab tab) const {
    return seasonalTabPosition_ ? seasonalTabPosition_(tab) : std::nullopt;
}

bool HudSystem::OpenSeasonalGemShop() const {
    return seasonalGemShop_ && seasonalGemShop_();
}
