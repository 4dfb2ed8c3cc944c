/*
 * Opens, stacks and closes screens, and keeps the shared lists around them: queued popup actions,
 * text and HUD listeners, and the holders of world widgets. Open shows an instance it already has
 * or starts a load that comes back through Arrived; both ways lead to ShowScreen. A finished hide
 * comes back through ScreenClosed, which keeps or releases the instance and then lets the popup
 * queue go on. Screens and holders can be destroyed between calls, so they are held by eng::Ref
 * and tested or pruned before use. Generation counters tell loads started before an unload from
 * newer ones.
 */
#include "game/framework/UISystem.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/SoundPlayer.h"

#include <algorithm>
#include <limits>

namespace {

// Null without a current engine; the two loaders then log and give up, and Release destroys the
// instance itself.
eng::AssetService* Assets() {
    eng::Engine* engine = eng::Engine::Current();
    return engine != nullptr ? &engine->Service<eng::AssetService>() : nullptr;
}

int LayerBase(int layer) {
    switch (static_cast<UIBaseType>(layer)) {
    case UIBaseType::Ingame:
        return UISystem::kIngameOrder;
    case UIBaseType::Page:
        return UISystem::kPageOrder;
    case UIBaseType::Popup:
        return UISystem::kPopupOrder;
    case UIBaseType::Top:
        return UISystem::kTopOrder;
    }
    return UISystem::kPopupOrder;
}

// A value outside the four layers counts as a popup: 7 and -1 both give 2. Layer() relies on this
// to stay within the lists, so an openLayer_ of -1 would pick the popup list, and callers that
// care must test for it first.
int LayerOf(UIBaseType type) {
    const int layer = static_cast<int>(type);
    return layer >= 0 && layer < 4 ? layer : static_cast<int>(UIBaseType::Popup);
}

// Pages and popups form one stack in opening order: whatever opened last (the shop a popup sends the
// player to, a popup opened from a popup) stands above what was open before it. Each keeps at least its
// layer's base, so pages opened before any popup still sort as pages. Opening or bringing a screen to the
// front makes it its parent's last child, so of two screens under one root the later child opened later;
// screens under different parents keep the layers' order.
bool OpenedAfter(const UIBase& a, const UIBase& b) {
    const eng::Transform* ta = a.transform();
    const eng::Transform* tb = b.transform();
    if (ta->Parent() == tb->Parent()) {
        return ta->GetSiblingIndex() > tb->GetSiblingIndex();
    }
    return LayerOf(a.GetUIType()) > LayerOf(b.GetUIType());
}

// Merges two lists that are each in opening order, the earlier opened screen first, and gives each
// the larger of its layer's base and one step above the screen below. With bases of 100 and 200
// and a step of 10, for instance, page A, popup P and page B opened in that order get 100, 200 and
// 210: B is lifted over P although its own base is lower.
void SortPagesAndPopups(const std::vector<eng::Ref<UIBase>>& pages, const std::vector<eng::Ref<UIBase>>& popups) {
    size_t page = 0;
    size_t popup = 0;
    // The lowest int stands for "nothing placed yet", so the first screen gets exactly its base.
    int below = std::numeric_limits<int>::min();
    while (page < pages.size() || popup < popups.size()) {
        // The size tests come before the indexing, so neither list is read past its end. A page
        // that did not open after the popup goes first, which also puts pages under another parent
        // below the popups.
        const bool takePage =
            popup == popups.size() || (page < pages.size() && !OpenedAfter(*pages[page], *popups[popup]));
        UIBase& screen = takePage ? *pages[page++] : *popups[popup++];
        const int base = takePage ? UISystem::kPageOrder : UISystem::kPopupOrder;
        const int order =
            below == std::numeric_limits<int>::min() ? base : std::max(base, below + UISystem::kOrderStep);
        screen.SetSortingOrder(order);
        below = order;
    }
}

} // namespace

UISystem::UISystem() = default;

UISystem::~UISystem() {
    // Screens outlive us in the scene; they must not call back into a manager that is gone.
    for (auto& [type, entry] : loaded_) {
        if (UIBase* screen = entry.screen.Get()) {
            screen->system_ = nullptr;
        }
    }
}

// ---------------------------------------------------------------------------------------------- screens

std::vector<eng::Ref<UIBase>>& UISystem::Layer(int layer) {
    return layers_[LayerOf(static_cast<UIBaseType>(layer))];
}

const std::vector<eng::Ref<UIBase>>& UISystem::Layer(int layer) const {
    return layers_[LayerOf(static_cast<UIBaseType>(layer))];
}

// Const so that the getters can call it. Callers dereference the remaining refs without a test, so
// it must run before they walk a layer.
void UISystem::Prune() const {
    for (auto& layer : layers_) {
        layer.erase(std::remove_if(layer.begin(), layer.end(), [](const eng::Ref<UIBase>& r) { return !r; }),
                    layer.end());
    }
}

UIBase* UISystem::Find(const ScreenType& type) {
    const auto it = loaded_.find(type.type);
    if (it == loaded_.end()) {
        return nullptr;
    }
    if (UIBase* screen = it->second.screen.Get()) {
        return screen;
    }
    // The screen was destroyed without passing through here; dropping its entry makes it count as
    // not loaded, so the next Open loads a new one.
    loaded_.erase(it);
    return nullptr;
}

const UIBase* UISystem::FindConst(const ScreenType& type) const {
    const auto it = loaded_.find(type.type);
    return it != loaded_.end() ? it->second.screen.Get() : nullptr;
}

// One of the three is enough to keep the instance. The type is null for a screen that is not in
// loaded_, and then its own isCache or the global cacheMode decides.
bool UISystem::IsCached(const UIBase& screen, const ScreenType* type) const {
    return cacheMode || screen.isCache || (type != nullptr && type->cacheAttribute);
}

// Tries four cases in order: already open, loaded but closed, still loading, not loaded. The
// onClose callback joins OnUIHide, so it runs when the hide starts rather than when it ends.
void UISystem::Open(const ScreenType& type, std::function<void(UIBase*)> onLoad, std::function<void()> onClose) {
    std::vector<std::function<void(UIBase*)>> onLoads;
    std::vector<std::function<void()>> onCloses;
    if (onLoad) {
        onLoads.push_back(std::move(onLoad));
    }
    if (onClose) {
        onCloses.push_back(std::move(onClose));
    }

    if (UIBase* screen = Find(type)) {
        if (screen->IsOpen() && screen->IsHiding()) {
            // Re-opened during its hide animation: finish the hide, then show it afresh.
            screen->OnHideAfter();
            // Finishing the hide reports to ScreenClosed, which releases a screen that is not
            // cached, so the old pointer may be dead. A cached one is found again and shown below;
            // otherwise this gives null and a new load starts.
            screen = Find(type);
        }
        if (screen != nullptr && screen->IsOpen()) {
            for (auto& close : onCloses) {
                screen->OnUIHide.Add(std::move(close));
            }
            BringToFront(*screen);
            for (auto& load : onLoads) {
                load(screen);
            }
            return;
        }
        if (screen != nullptr) {
            ShowScreen(*screen, type.path.hud, std::move(onLoads), std::move(onCloses));
            return;
        }
    }

    // A second Open during the load joins the waiting request instead of creating a second
    // instance, and turns a mere preload into an open.
    if (auto pending = loading_.find(type.type); pending != loading_.end()) {
        pending->second.open = true;
        for (auto& load : onLoads) {
            pending->second.onLoads.push_back(std::move(load));
        }
        for (auto& close : onCloses) {
            pending->second.onCloses.push_back(std::move(close));
        }
        return;
    }
    StartLoading(type, LoadRequest{std::move(onLoads), std::move(onCloses)});
}

// Does nothing when the screen is loaded or on its way. With open set to false, Arrived creates
// and files the instance but leaves it inactive.
void UISystem::Preload(const ScreenType& type) {
    if (Find(type) != nullptr || loading_.count(type.type) != 0) {
        return;
    }
    LoadRequest request;
    request.open = false;
    StartLoading(type, std::move(request));
}

// A preload still on its way is just marked, and Arrived calls this again once the instance is
// there; a request that has become an open is left alone. A loaded screen goes only if it is
// closed and not cached.
void UISystem::ReleasePreload(const ScreenType& type) {
    if (auto pending = loading_.find(type.type); pending != loading_.end()) {
        if (!pending->second.open) {
            pending->second.givenBack = true;
        }
        return;
    }
    UIBase* screen = Find(type);
    if (screen == nullptr || screen->IsOpen() || IsCached(*screen, &type)) {
        return;
    }
    // The entry and the back pointer go before the object does, so its OnDestroy does not call
    // back into this manager.
    loaded_.erase(type.type);
    screen->system_ = nullptr;
    Release(screen->gameObject());
}

// The failing checks come before the loading_ entry is made: an entry without a load behind it
// would keep CanOpenPopup false and stall the popup queue.
void UISystem::StartLoading(const ScreenType& type, LoadRequest request) {
    if (type.path.name.empty()) {
        eng::Log::Error("[UISystem] " + type.name + " has no UIPath; not opened");
        return;
    }
    eng::AssetService* assets = Assets();
    if (assets == nullptr) {
        eng::Log::Error("[UISystem] no engine to open " + type.name + " in");
        return;
    }
    // With both flags set, world wins over hud.
    eng::Transform* parent = type.path.world ? (WorldCanvas() != nullptr ? WorldCanvas()->transform() : nullptr)
                             : type.path.hud ? HUDUIRootT()
                                             : UIRootT();
    if (parent == nullptr) {
        eng::Log::Warning("[UISystem] no root for " + type.name + "; it opens at the scene root");
    }
    // Filed before the load starts, so Arrived finds the request however soon the instance comes.
    loading_[type.type] = std::move(request);
    const uint64_t generation = generation_;
    // The pointer is kept for the load and later in loaded_, so the ScreenType passed in must
    // outlive both.
    const ScreenType* typePtr = &type;
    // A screen that arrives after this manager is gone has nobody to open it: it goes back at once.
    assets->InstantiateAsync(
        std::string(type.path.name), parent,
        eng::BindToLife(
            *this, [this, typePtr, generation](eng::GameObject* instance) { Arrived(*typePtr, generation, instance); },
            [](eng::GameObject* instance) { Release(instance); }));
}

void UISystem::Arrived(const ScreenType& type, uint64_t generation, eng::GameObject* instance) {
    // A load started at generation 3 that arrives after an unload has made it 4 goes back.
    // loading_ is left alone here, since an entry under this type would now belong to a newer
    // load.
    if (generation != generation_) {
        // Everything was unloaded while this was on its way.
        Release(instance);
        return;
    }
    auto pending = loading_.find(type.type);
    LoadRequest request;
    // Taken out before anything is shown, so callbacks that call Open or ask CanOpenPopup no
    // longer see this type as loading.
    if (pending != loading_.end()) {
        request = std::move(pending->second);
        loading_.erase(pending);
    }
    UIBase* screen = type.find(instance);
    if (instance == nullptr || screen == nullptr) {
        if (instance != nullptr) {
            eng::Log::Error("[UISystem] template " + std::string(type.path.name) + " has no " + type.name +
                            " component; not opened");
            Release(instance);
        } else {
            eng::Log::Error("[UISystem] " + type.name + " could not be loaded from " + std::string(type.path.name));
        }
        // A failed load brings no close later, so actions held back by it get their chance now.
        CheckQueueOpenPopup();
        return;
    }
    // Show expects an inactive object, and a preloaded screen must stay unseen until it is opened.
    instance->SetActive(false);
    screen->system_ = this;
    screen->EnsureCreated();
    // Filed before ShowScreen: a callback that opens the same type must find this instance, and
    // ScreenClosed needs the entry to know the type's cache setting.
    loaded_[type.type] = LoadedScreen{&type, eng::Ref<UIBase>(screen)};
    if (request.open) {
        ShowScreen(*screen, type.path.hud, std::move(request.onLoads), std::move(request.onCloses));
    }

    // The list is moved out first, so a callback that registers a new waiter does not change the
    // one being walked. The ref is tested each time because a callback may destroy the screen.
    if (auto waiting = waiters_.find(type.type); waiting != waiters_.end()) {
        auto callbacks = std::move(waiting->second);
        waiters_.erase(waiting);
        eng::Ref<UIBase> ref(screen);
        for (auto& wait : callbacks) {
            if (UIBase* live = ref.Get()) {
                wait(live);
            }
        }
    }
    // Comes after the show and the waiters: if an Open joined the load after the preload was given
    // back, ReleasePreload finds the screen open and leaves it.
    if (request.givenBack) {
        ReleasePreload(type);
    }
    // Needed after a preload too: its entry in loading_ held the queue back, and no close will
    // follow. A popup just shown blocks the queue by itself.
    CheckQueueOpenPopup();
}

// Overrides and callbacks run between the steps and may destroy the screen, so the ref is tested
// before the screen is used again. A hud screen goes into the Ingame layer whatever its own type
// says.
void UISystem::ShowScreen(UIBase& screen, bool hud, std::vector<std::function<void(UIBase*)>> onLoads,
                          std::vector<std::function<void()>> onCloses) {
    eng::Ref<UIBase> ref(&screen);
    screen.system_ = this;
    for (auto& close : onCloses) {
        screen.OnUIHide.Add(std::move(close));
    }
    const int layer = hud ? static_cast<int>(UIBaseType::Ingame) : LayerOf(screen.GetUIType());
    // Removing it first keeps a screen from standing in the lists twice.
    RemoveFromLayers(screen);
    screen.openLayer_ = layer;
    Layer(layer).push_back(ref);
    if (layer == static_cast<int>(UIBaseType::Page) || layer == static_cast<int>(UIBaseType::Popup)) {
        // Its place among its siblings tells how pages and popups stack (see SortPagesAndPopups).
        screen.transform()->SetAsLastSibling();
    }

    // Show switches the children off while the object is still inactive, so activating it reveals
    // nothing until the sorting order is set and OnShowBefore turns them on.
    screen.Show();
    screen.gameObject()->SetActive(true);
    SortLayer(layer);
    if (!ref) {
        return;
    }
    screen.OnShowBefore();
    if (!ref) {
        return;
    }
    screen.StartShowAnimation();
    // These run once the show has started. With a "Show" animation that is usually before
    // OnShowAfter; without one, OnShowAfter has already run.
    for (auto& load : onLoads) {
        if (UIBase* live = ref.Get()) {
            load(live);
        }
    }
}

// Both orders must move together: the place in the list ranks screens within a layer, and the
// place among the siblings ranks pages against popups. The ref is copied because erasing
// invalidates the iterator.
void UISystem::BringToFront(UIBase& screen) {
    auto& layer = Layer(screen.openLayer_);
    const auto it = std::find_if(layer.begin(), layer.end(), [&](const eng::Ref<UIBase>& r) { return r == &screen; });
    if (it != layer.end()) {
        eng::Ref<UIBase> ref = *it;
        layer.erase(it);
        layer.push_back(ref);
    }
    screen.transform()->SetAsLastSibling();
    SortLayer(screen.openLayer_);
}

void UISystem::RemoveFromLayers(const UIBase& screen) {
    for (auto& layer : layers_) {
        layer.erase(
            std::remove_if(layer.begin(), layer.end(), [&](const eng::Ref<UIBase>& r) { return !r || r == &screen; }),
            layer.end());
    }
}

// Pages and popups are sorted together, since a change in one list can shift the other. Ingame
// screens all share their base, while three Top screens get base, base + step and base + 2 * step.
void UISystem::SortLayer(int layer) {
    Prune();
    if (layer == static_cast<int>(UIBaseType::Page) || layer == static_cast<int>(UIBaseType::Popup)) {
        SortPagesAndPopups(Layer(static_cast<int>(UIBaseType::Page)), Layer(static_cast<int>(UIBaseType::Popup)));
        return;
    }
    auto& screens = Layer(layer);
    const int base = LayerBase(layer);
    for (size_t i = 0; i < screens.size(); ++i) {
        const int order =
            layer == static_cast<int>(UIBaseType::Ingame) ? base : base + kOrderStep * static_cast<int>(i);
        screens[i]->SetSortingOrder(order);
    }
}

// Called at the end of a hide. The layer is read before it is reset, because the screens left in
// it need new orders. The queue check comes last, when this screen no longer counts as open and
// its entry is settled, so a queued action may open the same type again.
void UISystem::ScreenClosed(UIBase& screen) {
    const int layer = screen.openLayer_;
    RemoveFromLayers(screen);
    screen.openLayer_ = -1;
    if (layer >= 0) {
        SortLayer(layer);
    }
    const auto entry =
        std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& e) { return e.second.screen == &screen; });
    const ScreenType* type = entry != loaded_.end() ? entry->second.type : nullptr;
    if (!IsCached(screen, type)) {
        if (entry != loaded_.end()) {
            loaded_.erase(entry);
        }
        screen.system_ = nullptr;
        Release(screen.gameObject());
    }
    CheckQueueOpenPopup();
}

// Runs from the screen's OnDestroy, so it just clears the tables: it sorts nothing, releases
// nothing and starts no queued popup. Entries whose screens are already gone are swept out on the
// way.
void UISystem::ScreenDestroyed(UIBase& screen) {
    RemoveFromLayers(screen);
    for (auto it = loaded_.begin(); it != loaded_.end();) {
        it = it->second.screen == &screen || !it->second.screen ? loaded_.erase(it) : std::next(it);
    }
}

// An instance the asset service does not take back, or any instance when there is no engine, is
// destroyed directly.
void UISystem::Release(eng::GameObject* instance) {
    if (instance == nullptr) {
        return;
    }
    eng::AssetService* assets = Assets();
    if (assets == nullptr || !assets->ReleaseInstance(instance)) {
        eng::Object::Destroy(instance);
    }
}

// Opening and BringToFront both put a screen at the end of its list, so the last one is the
// newest.
UIBase* UISystem::GetOpenPopupLastUI() const {
    Prune();
    const auto& popups = Layer(static_cast<int>(UIBaseType::Popup));
    return popups.empty() ? nullptr : popups.back().Get();
}

int UISystem::GetOpenPopupCount() const {
    Prune();
    return static_cast<int>(Layer(static_cast<int>(UIBaseType::Popup)).size());
}

int UISystem::GetOpenPageCount() const {
    Prune();
    return static_cast<int>(Layer(static_cast<int>(UIBaseType::Page)).size());
}

std::vector<UIBase*> UISystem::GetOpenScreens(UIBaseType layer) const {
    Prune();
    std::vector<UIBase*> out;
    for (const auto& r : Layer(static_cast<int>(layer))) {
        out.push_back(r.Get());
    }
    return out;
}

// The end of each list is its newest screen, so comparing those two is enough. If they have
// different parents, the layer order lets the popup win.
UIBase* UISystem::GetFrontUI() const {
    Prune();
    const auto& popups = Layer(static_cast<int>(UIBaseType::Popup));
    const auto& pages = Layer(static_cast<int>(UIBaseType::Page));
    UIBase* popup = popups.empty() ? nullptr : popups.back().Get();
    UIBase* page = pages.empty() ? nullptr : pages.back().Get();
    if (popup == nullptr || page == nullptr) {
        return popup != nullptr ? popup : page;
    }
    return OpenedAfter(*page, *popup) ? page : popup;
}

// The layer it was opened in counts before its declared type: a page opened as hud sits in Ingame
// and is not held to the page rule. The declared type decides for a screen without a layer.
bool UISystem::ClosesOnBackKey(const UIBase& screen) {
    if (screen.DontCloseInteraction) {
        return false;
    }
    // A page goes only when the player could close it himself: a lobby or a reveal has no close button.
    const bool page = screen.openLayer_ >= 0 ? screen.openLayer_ == static_cast<int>(UIBaseType::Page)
                                             : screen.GetUIType() == UIBaseType::Page;
    return !page || screen.btn_Close.Get() != nullptr;
}

// Looks at the front screen alone: if that one refuses, nothing beneath it closes and the result
// is false. A screen already hiding still gives true, although Hide does nothing more.
bool UISystem::ClosePopupBackBtn() {
    UIBase* last = GetFrontUI();
    if (last == nullptr || !ClosesOnBackKey(*last)) {
        return false;
    }
    last->Hide();
    return true;
}

void UISystem::ClosePopupAll() {
    Prune();
    // A copy, because Hide can close a screen on the spot or run callbacks that open others, and
    // either changes the live list.
    const auto popups = Layer(static_cast<int>(UIBaseType::Popup));
    for (const auto& ref : popups) {
        UIBase* screen = ref.Get();
        if (screen == nullptr || screen->DontCloseInteraction) {
            continue;
        }
        screen->Hide();
        // Out of the open list at once, even while its hide animation plays.
        if (ref) {
            auto& layer = Layer(static_cast<int>(UIBaseType::Popup));
            layer.erase(std::remove(layer.begin(), layer.end(), ref), layer.end());
        }
    }
    SortLayer(static_cast<int>(UIBaseType::Popup));
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->SetBGMVolume(-1.f, false);
    }
}

// Screens are released without going through Hide, so their hide callbacks do not run. With
// keepWorld, the holders stay and worldGeneration_ is unchanged, so widgets still on their way are
// accepted when they arrive.
void UISystem::UnLoadUIAll(bool keepWorld) {
    ++generation_;
    loading_.clear();
    waiters_.clear();
    // Walked from a local, so whatever a release sets off works on an empty table and not on the
    // one in the loop.
    auto loaded = std::move(loaded_);
    // A moved-from container is valid but its contents are unspecified, so it is emptied
    // explicitly.
    loaded_.clear();
    for (auto& [type, entry] : loaded) {
        if (UIBase* screen = entry.screen.Get()) {
            screen->system_ = nullptr;
            screen->open_ = false;
            screen->openLayer_ = -1;
            Release(screen->gameObject());
        }
    }
    for (auto& layer : layers_) {
        layer.clear();
    }
    pendingUIActions.Clear();
    if (!keepWorld) {
        ++worldGeneration_;
        for (auto it = holders_.begin(); it != holders_.end();) {
            // Holders brought in through RegisterFloatingParent belong to their owner; neither
            // object nor entry is touched.
            if (it->ours) {
                if (eng::GameObject* holder = it->holder.Get()) {
                    eng::Object::Destroy(holder);
                }
                it = holders_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void UISystem::SetLockScreen(bool isLock) {
    eng::GameObject* lock = LockScreen.Get();
    if (lock != nullptr && lock->activeSelf() != isLock) {
        lock->SetActive(isLock);
    }
}

// ----------------------------------------------------------------------------------------- popup queue

bool UISystem::CanOpenPopup() const {
    // Open pages do not block a popup, but any load does, even that of a page or a preload, until
    // Arrived has taken it out of loading_.
    return GetOpenPopupCount() == 0 && loading_.empty();
}

void UISystem::OpenUIReady(std::string identifier, std::function<void()> action) {
    if (!action) {
        return;
    }
    // While the queue is being worked through, a new action is filed even if it could run, so
    // actions do not nest inside one another.
    if (CanOpenPopup() && checkingQueue_ == 0) {
        action();
        return;
    }
    pendingUIActions.Set(std::move(identifier), std::move(action));
}

// An action may open and close a popup at once, which leads back here through ScreenClosed; the
// counter turns that inner call away and the outer loop carries on.
void UISystem::CheckQueueOpenPopup() {
    if (checkingQueue_ > 0) {
        return;
    }
    ++checkingQueue_;
    // An action that opens nothing must not leave the rest waiting for a close that never comes. Only the
    // actions waiting now run: one that queues itself again (it is not its time yet) waits for the next
    // check instead of running forever.
    for (int waiting = pendingUIActions.Count(); waiting > 0 && CanOpenPopup() && !pendingUIActions.Empty();
         --waiting) {
        // CanOpenPopup is asked again before each action. With three waiting, if the first opens
        // nothing and the second opens a popup, the third stays queued until a later check. The
        // action is taken out before it runs, so it can queue itself again.
        auto action = pendingUIActions.PopFront();
        if (action) {
            action();
        }
    }
    --checkingQueue_;
}

// ---------------------------------------------------------------------------------------- localisation

void UISystem::AddLocalizeRefresh(ILocalizeRefresh* target) {
    if (target == nullptr) {
        return;
    }
    // Dead entries must go before the duplicate test: a new object can sit at the address of a
    // destroyed one and would be refused as already registered.
    refresh_.erase(
        std::remove_if(refresh_.begin(), refresh_.end(), [](const RefreshEntry& e) { return e.isObject && !e.object; }),
        refresh_.end());
    if (std::any_of(refresh_.begin(), refresh_.end(), [&](const RefreshEntry& e) { return e.target == target; })) {
        return;
    }
    // An engine object is watched through a ref and skipped once destroyed. Any other target
    // cannot be watched, so it must unregister before it goes away.
    auto* object = dynamic_cast<eng::Object*>(target);
    refresh_.push_back({target, eng::Ref<eng::Object>(object), object != nullptr});
}

void UISystem::RemoveLocalizeRefresh(ILocalizeRefresh* target) {
    refresh_.erase(
        std::remove_if(refresh_.begin(), refresh_.end(),
                       [&](const RefreshEntry& e) { return e.target == target || (e.isObject && !e.object); }),
        refresh_.end());
}

std::vector<ILocalizeRefresh*> UISystem::RefreshComponentList() const {
    std::vector<ILocalizeRefresh*> out;
    for (const auto& e : refresh_) {
        if (!e.isObject || e.object) {
            out.push_back(e.target);
        }
    }
    return out;
}

void UISystem::RefreshLocalizeText() {
    // A target may unregister itself or others while it redraws.
    const auto snapshot = refresh_;
    for (const auto& e : snapshot) {
        // The stored pointer is merely compared here; the target is called after it proves to be
        // still registered and, if an engine object, alive. Targets added during the loop wait for
        // the next refresh.
        const bool stillThere =
            std::any_of(refresh_.begin(), refresh_.end(), [&](const RefreshEntry& r) { return r.target == e.target; });
        if (stillThere && (!e.isObject || e.object)) {
            e.target->RefreshText();
        }
    }
}

// -------------------------------------------------------------------------------------- screen actions

void UISystem::AddScreenAction(IScreenAction* action) {
    // Null and repeated registrations are ignored, so one switch reaches an action once.
    if (action == nullptr || std::any_of(screenActions_.begin(), screenActions_.end(),
                                         [&](const ScreenActionEntry& e) { return e.action == action; })) {
        return;
    }
    auto* object = dynamic_cast<eng::Object*>(action);
    screenActions_.push_back({action, eng::Ref<eng::Object>(object), object != nullptr});
}

void UISystem::RemoveScreenAction(IScreenAction* action) {
    screenActions_.erase(std::remove_if(screenActions_.begin(), screenActions_.end(),
                                        [&](const ScreenActionEntry& e) { return e.action == action; }),
                         screenActions_.end());
}

void UISystem::ScreenAction(bool value, UIHUDType type) {
    // A copy, since an action may register or remove others while it is being switched, which
    // would upset a loop over the live list.
    const auto snapshot = screenActions_;
    for (const auto& e : snapshot) {
        if ((!e.isObject || e.object) && e.action->HasHUDType(type)) {
            e.action->ScreenAction(value);
        }
    }
}

void UISystem::ScreenTopOn(bool value, UIHUDType type) {
    const auto snapshot = screenActions_;
    for (const auto& e : snapshot) {
        if ((!e.isObject || e.object) && e.action->HasHUDType(type)) {
            e.action->ScreenTopOn(value);
        }
    }
}

// The first live action that has the type answers for all, so registration order matters when
// several share it; with none, the answer is false.
bool UISystem::IsScreenAction(UIHUDType type) const {
    for (const auto& e : screenActions_) {
        if ((!e.isObject || e.object) && e.action->HasHUDType(type)) {
            return e.action->IsScreenAction();
        }
    }
    return false;
}

bool UISystem::IsScreenTopOn(UIHUDType type) const {
    for (const auto& e : screenActions_) {
        if ((!e.isObject || e.object) && e.action->HasHUDType(type)) {
            return e.action->IsScreenTopOn();
        }
    }
    return false;
}

// ------------------------------------------------------------------------------ world-anchored widgets

UISystem::FloatingHolderEntry* UISystem::FindHolder(std::type_index type) {
    // The result points into holders_, so it must not be kept across an insertion or removal
    // there.
    for (auto& h : holders_) {
        if (h.type == type) {
            return &h;
        }
    }
    return nullptr;
}

eng::GameObject* UISystem::FloatingHolder(std::type_index type) const {
    for (const auto& h : holders_) {
        if (h.type == type) {
            return h.holder.Get();
        }
    }
    return nullptr;
}

void UISystem::LoadFloating(std::type_index type, std::string name, int depth, std::string path, bool world,
                            void* (*find)(eng::GameObject*), std::function<void(void*)> onSuccess, bool caching,
                            float scale) {
    // With caching, the first child of an existing holder is reused if it has the wanted
    // component, and onSuccess runs before this call returns. Otherwise it is called from the
    // load's callback.
    if (caching) {
        if (FloatingHolderEntry* entry = FindHolder(type)) {
            eng::GameObject* holder = entry->holder.Get();
            if (holder != nullptr && holder->ChildCount() > 0) {
                if (void* widget = find(holder->GetChild(0))) {
                    holder->transform()->SetAsLastSibling();
                    if (onSuccess) {
                        onSuccess(widget);
                    }
                    return;
                }
            }
        }
    }
    eng::AssetService* assets = Assets();
    if (assets == nullptr) {
        eng::Log::Error("[UISystem] no engine to load " + name + " in");
        return;
    }
    // Counted apart from generation_, which also changes when UnLoadUIAll keeps the world widgets;
    // using that one would throw away widgets that should still arrive.
    const uint64_t generation = worldGeneration_;
    assets->InstantiateAsync(
        path, nullptr,
        eng::BindToLife(
            *this,
            [this, type, name, depth, world, find, onSuccess = std::move(onSuccess), scale,
             generation](eng::GameObject* instance) {
                if (instance == nullptr) {
                    eng::Log::Error("[UISystem] world widget " + name + " could not be loaded");
                    // The caller hears of it (null), so nothing waits for a widget that never comes.
                    if (onSuccess) {
                        onSuccess(nullptr);
                    }
                    return;
                }
                if (generation != worldGeneration_) {
                    // The world widgets were unloaded while this was on its way.
                    Release(instance);
                    return;
                }
                // Looked up on arrival and not when the load began: of two loads of one type under
                // way together, the first to arrive makes the holder and the second finds it.
                FloatingHolderEntry* entry = FindHolder(type);
                eng::GameObject* holder = entry != nullptr ? entry->holder.Get() : nullptr;
                if (holder == nullptr) {
                    eng::Transform* parent =
                        world ? (WorldCanvas() != nullptr ? WorldCanvas()->transform() : nullptr) : UIRootT();
                    if (parent == nullptr) {
                        eng::Log::Warning("[UISystem] no parent for the holder of " + name +
                                          "; it sits at the scene root");
                    }
                    holder = eng::GameObject::Create(name, parent, std::make_unique<eng::RectTransform>());
                    holder->transform()->SetLocalPosition({0.f, 0.f, 0.f});
                    // The scale belongs to the holder, so the load that creates it decides; a
                    // different scale in a later load has no effect while the holder lives.
                    holder->transform()->SetLocalScale({scale, scale, scale});
                    // An entry whose holder was destroyed is filled again, which keeps one entry
                    // per type. The new object is ours even if the old one was registered from
                    // outside, so UnLoadUIAll will destroy it.
                    if (entry != nullptr) {
                        entry->holder = holder;
                        entry->ours = true;
                    } else {
                        holders_.push_back({type, name, depth, eng::Ref<eng::GameObject>(holder), true});
                    }
                    UpdateFloatingUIDepth();
                }
                instance->transform()->SetParent(holder->transform(), false);
                void* widget = find(instance);
                if (widget == nullptr) {
                    eng::Log::Error("[UISystem] world widget template for " + name + " has no " + name + " component");
                }
                // The widget is null when the template lacks the component, so callers must test
                // it here as well as after a failed load.
                if (onSuccess) {
                    onSuccess(widget);
                }
            },
            [](eng::GameObject* instance) { Release(instance); }));
}

// Switches the holder, so it covers all widgets of the type under it, including those that arrive
// later. Without a live holder it does nothing.
void UISystem::SetFloatingActive(std::type_index type, bool value) {
    if (eng::GameObject* holder = FloatingHolder(type)) {
        holder->SetActive(value);
    }
}

// The first holder of a type wins, and a later one is ignored until the type is unregistered. It
// is marked as not ours, so an unload leaves it standing.
void UISystem::RegisterFloatingParent(std::type_index type, std::string name, int depth, eng::GameObject* holder) {
    if (holder == nullptr || FindHolder(type) != nullptr) {
        return;
    }
    holders_.push_back({type, std::move(name), depth, eng::Ref<eng::GameObject>(holder), false});
    UpdateFloatingUIDepth();
}

// Forgets the entry; the holder object itself is not destroyed.
void UISystem::UnregisterFloatingParent(std::type_index type) {
    holders_.erase(
        std::remove_if(holders_.begin(), holders_.end(), [&](const FloatingHolderEntry& h) { return h.type == type; }),
        holders_.end());
}

// Draw order follows sibling order, so the holders are sorted by rank and each is moved to the end
// in turn. Depths 5 and 2 plus a speech bubble end up as 2, 5, bubble. Holders with a depth of 0
// or -1 are not moved and so stay behind the ranked ones under the same parent.
void UISystem::UpdateFloatingUIDepth() {
    std::vector<const FloatingHolderEntry*> ordered;
    for (const auto& h : holders_) {
        if (h.depth > 0 && h.holder) {
            ordered.push_back(&h);
        }
    }
    // A speech bubble speaks for the building or character it stands on: it draws over their panels and
    // buttons rather than under them, whatever its place in the depth list.
    auto rank = [](const FloatingHolderEntry* h) {
        return h->depth == static_cast<int>(ConfigEnums::FloatingUIDepth::SpeechBubble)
                   ? std::numeric_limits<int>::max()
                   : h->depth;
    };
    // A stable sort keeps holders of equal depth in the order they were added, so they do not swap
    // places from one update to the next.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&rank](const FloatingHolderEntry* a, const FloatingHolderEntry* b) { return rank(a) < rank(b); });
    for (const FloatingHolderEntry* h : ordered) {
        h->holder->transform()->SetAsLastSibling();
    }
}
