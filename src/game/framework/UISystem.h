#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/framework/ILocalizeRefresh.h"
#include "game/framework/IScreenAction.h"
#include "game/framework/PendingUIActions.h"
#include "game/framework/TypeName.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/root/GameSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

// Opens, layers, queues and caches screens by type, and holds the world-anchored widgets.
//
// Layers and sorting orders: in-game and HUD screens 10; pages 100 + 10·n; popups 1000 + 10·n; top
// screens 8000 + 10·n, n being the position in the layer's open order. A layer is re-sorted after every
// open and close.
//
// A screen comes from the template address of its type's UIPath (see UIAttributes.h). A closed screen
// is kept for the next open when its type has UICache, its template sets isCache, or cacheMode is on;
// otherwise its instance is released and the next open builds a new one.
class UISystem : public GameSystem {
public:
    static constexpr int kIngameOrder = 10;
    static constexpr int kPageOrder = 100;
    static constexpr int kPopupOrder = 1000;
    static constexpr int kTopOrder = 8000;
    static constexpr int kOrderStep = 10;

    UISystem();
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // ---- roots (set by start-up) ----
    void SetMainUI(eng::Transform* root) { uiRoot_ = root; }
    void SetHudUI(eng::Transform* root) { hudRoot_ = root; }
    void SetWorldCanvas(eng::Canvas* canvas) { worldCanvas_ = canvas; }
    eng::Transform* UIRootT() const { return uiRoot_.Get(); }
    eng::Transform* HUDUIRootT() const { return hudRoot_.Get(); }
    eng::Canvas* WorldCanvas() const { return worldCanvas_.Get(); }

    // The full-screen touch blocker.
    eng::Ref<eng::GameObject> LockScreen;
    // Shows or hides the blocker; only a change does anything.
    void SetLockScreen(bool isLock);
    // Keep every closed screen.
    bool cacheMode = false;

    // ---- screens ----
    // Opens screen T: a cached instance is shown again, else its template is instantiated (on a later
    // frame). onLoad gets the instance once it is shown, onClose runs when it next closes. A screen
    // already open comes to the front and gets onLoad again; a screen still loading gets both
    // callbacks when it arrives.
    template <class T>
    void OpenUI(std::function<void(T*)> onLoad = {}, std::function<void()> onClose = {}) {
        static_assert(std::is_base_of_v<UIBase, T>, "screens derive from UIBase");
        std::function<void(UIBase*)> load;
        if (onLoad) {
            load = [onLoad = std::move(onLoad)](UIBase* screen) { onLoad(static_cast<T*>(screen)); };
        }
        Open(ScreenTypeOf<T>(), std::move(load), std::move(onClose));
    }
    // Loads screen T ahead of its first opening and keeps it closed, so that opening it shows it in that very
    // frame; nothing when it is loaded or on its way.
    template <class T>
    void PreloadUI() {
        static_assert(std::is_base_of_v<UIBase, T>, "screens derive from UIBase");
        Preload(ScreenTypeOf<T>());
    }
    // Gives back a preloaded screen T that is not wanted after all: a loaded, closed instance goes the way every
    // closed screen goes (kept when T caches, else released), and one still on its way goes so as it arrives
    // unless it is opened first. An open screen stays.
    template <class T>
    void ReleasePreloadUI() {
        ReleasePreload(ScreenTypeOf<T>());
    }
    // The loaded instance of T (open or cached), or null. With onLoadWait and no instance, the callback
    // runs with the instance when T next finishes loading; each type keeps every waiter.
    template <class T>
    T* GetUI(std::function<void(T*)> onLoadWait = {}) {
        UIBase* screen = Find(ScreenTypeOf<T>());
        if (screen == nullptr && onLoadWait) {
            waiters_[std::type_index(typeid(T))].push_back(
                [wait = std::move(onLoadWait)](UIBase* s) { wait(static_cast<T*>(s)); });
        }
        return static_cast<T*>(screen);
    }
    // Hides the loaded screen of T (its Hide) when there is one.
    template <class T>
    void CloseUI() {
        if (UIBase* screen = Find(ScreenTypeOf<T>())) {
            screen->Hide();
        }
    }
    // The address in T's UIPath, empty without one.
    template <class T>
    static std::string GetUIPath() {
        return std::string(UIPathOf<T>().name);
    }
    // True while a screen of T is among the open pages or popups.
    template <class T>
    bool isOpenUI() const {
        const UIBase* screen = FindConst(ScreenTypeOf<T>());
        return screen != nullptr && screen->IsOpen() &&
               (screen->openLayer_ == static_cast<int>(UIBaseType::Popup) ||
                screen->openLayer_ == static_cast<int>(UIBaseType::Page));
    }

    UIBase* GetOpenPopupLastUI() const;
    int GetOpenPopupCount() const;
    int GetOpenPageCount() const;
    int GetOpenPopupAndPageCount() const { return GetOpenPopupCount() + GetOpenPageCount(); }
    // Open screens of a layer, in open order (front last).
    std::vector<UIBase*> GetOpenScreens(UIBaseType layer) const;
    // True while some screen is being instantiated.
    bool IsLoading() const { return !loading_.empty(); }

    // The screen in front of the pages and popups (the last popup, else the last page), or null.
    UIBase* GetFrontUI() const;
    // The back key: hides the screen in front among the popups and pages unless it is DontCloseInteraction
    // (then nothing closes: the one behind is covered). True when one was hidden.
    bool ClosePopupBackBtn();
    // Whether the back key may close this screen when it is in front.
    static bool ClosesOnBackKey(const UIBase& screen);
    // Hides every open popup but the DontCloseInteraction ones, re-sorts the popup layer and brings the
    // music back to its normal volume.
    void ClosePopupAll();
    // Releases every loaded screen and forgets the cache; without keepWorld also every world-anchored
    // widget and its holder. Empties the open lists and the pending popups.
    void UnLoadUIAll(bool keepWorld);

    // ---- popup queue ----
    // Runs the action now when popups may open (none open, nothing loading); otherwise keeps it under
    // the identifier, replacing an earlier action of that identifier in its place.
    void OpenUIReady(std::string identifier, std::function<void()> action);
    PendingUIActions pendingUIActions;
    // When popups may open, runs the first pending action, and the next ones as long as none of them
    // opens a popup or starts a load. The UI manager calls it after every close and load.
    void CheckQueueOpenPopup();
    bool CanOpenPopup() const;

    // ---- localisation ----
    void AddLocalizeRefresh(ILocalizeRefresh* target);
    void RemoveLocalizeRefresh(ILocalizeRefresh* target);
    // Calls RefreshText on every registered target (after a language change).
    void RefreshLocalizeText();
    std::vector<ILocalizeRefresh*> RefreshComponentList() const;

    // ---- full-screen actions ----
    void AddScreenAction(IScreenAction* action);
    void RemoveScreenAction(IScreenAction* action);
    void ScreenAction(bool value, UIHUDType type);
    void ScreenTopOn(bool value, UIHUDType type);
    bool IsScreenAction(UIHUDType type) const;
    bool IsScreenTopOn(UIHUDType type) const;

    // ---- world-anchored widgets ----
    // Loads the widget T from its FloatUIPath under the holder of T (an object named after T, made on
    // first use under the world canvas or the screen root, scaled by scale) and passes its T to
    // onSuccess (null when the template could not be loaded or lacks T). With caching and a holder that has a
    // child, that child is reused without loading.
    template <class T>
    void LoadFloatingUI(std::function<void(T*)> onSuccess = {}, bool caching = false, float scale = 1.f) {
        constexpr FloatUIPathAttribute attribute = FloatUIPathOf<T>();
        if (attribute.path.empty()) {
            return;
        }
        auto find = [](eng::GameObject* go) -> void* { return go != nullptr ? go->GetComponent<T>() : nullptr; };
        std::function<void(void*)> success;
        if (onSuccess) {
            success = [onSuccess = std::move(onSuccess)](void* widget) { onSuccess(static_cast<T*>(widget)); };
        }
        LoadFloating(std::type_index(typeid(T)), std::string(TypeNameOf<T>()), FloatingDepthOf<T>(),
                     std::string(attribute.path), attribute.world, find, std::move(success), caching, scale);
    }
    // Activates or deactivates the holder of every widget T, when it exists.
    template <class T>
    void SetFloatingUIActive(bool value) {
        SetFloatingActive(std::type_index(typeid(T)), value);
    }
    // Records a floating effect's holder (a second registration of the type changes nothing) and
    // re-orders the holders.
    template <class T>
    void RegisterEffectFloatingParent(eng::GameObject* holder) {
        RegisterFloatingParent(std::type_index(typeid(T)), std::string(TypeNameOf<T>()), FloatingDepthOf<T>(), holder);
    }
    template <class T>
    void UnregisterEffectFloatingParent() {
        UnregisterFloatingParent(std::type_index(typeid(T)));
    }
    void RegisterFloatingParent(std::type_index type, std::string name, int depth, eng::GameObject* holder);
    void UnregisterFloatingParent(std::type_index type);
    // Moves the holders with a depth above 0 to the last sibling in ascending depth, so the highest
    // depth draws on top; the others keep their place.
    void UpdateFloatingUIDepth();
    template <class T>
    eng::GameObject* GetFloatingHolder() const {
        return FloatingHolder(std::type_index(typeid(T)));
    }
    eng::GameObject* FloatingHolder(std::type_index type) const;

    // ---- called by UIBase ----
    void ScreenClosed(UIBase& screen);
    void ScreenDestroyed(UIBase& screen);

private:
    struct ScreenType {
        std::type_index type;
        std::string name;
        UIPathAttribute path;
        bool cacheAttribute;
        UIBase* (*find)(eng::GameObject*);
    };
    template <class T>
    static const ScreenType& ScreenTypeOf() {
        static const ScreenType type{
            std::type_index(typeid(T)), std::string(TypeNameOf<T>()), UIPathOf<T>(), UICacheOf<T>(),
            [](eng::GameObject* go) -> UIBase* { return go != nullptr ? go->GetComponent<T>() : nullptr; }};
        return type;
    }
    struct LoadedScreen {
        const ScreenType* type = nullptr;
        eng::Ref<UIBase> screen;
    };
    struct LoadRequest {
        std::vector<std::function<void(UIBase*)>> onLoads;
        std::vector<std::function<void()>> onCloses;
        // A preload nobody has opened yet arrives closed.
        bool open = true;
        // A preload given back while on its way: unless opened by then, it goes again as it arrives.
        bool givenBack = false;
    };
    struct RefreshEntry {
        ILocalizeRefresh* target;
        eng::Ref<eng::Object> object; // null Ref when the target is no engine object
        bool isObject;
    };
    struct ScreenActionEntry {
        IScreenAction* action;
        eng::Ref<eng::Object> object;
        bool isObject;
    };
    struct FloatingHolderEntry {
        std::type_index type;
        std::string name;
        int depth;
        eng::Ref<eng::GameObject> holder;
        bool ours; // made by this manager (released with the world widgets)
    };

    void Open(const ScreenType& type, std::function<void(UIBase*)> onLoad, std::function<void()> onClose);
    void Preload(const ScreenType& type);
    void ReleasePreload(const ScreenType& type);
    // Instantiates the screen's template on its way; one log line when it cannot.
    void StartLoading(const ScreenType& type, LoadRequest request);
    void Arrived(const ScreenType& type, uint64_t generation, eng::GameObject* instance);
    void ShowScreen(UIBase& screen, bool hud, std::vector<std::function<void(UIBase*)>> onLoads,
                    std::vector<std::function<void()>> onCloses);
    void BringToFront(UIBase& screen);
    UIBase* Find(const ScreenType& type);
    const UIBase* FindConst(const ScreenType& type) const;
    std::vector<eng::Ref<UIBase>>& Layer(int layer);
    const std::vector<eng::Ref<UIBase>>& Layer(int layer) const;
    void RemoveFromLayers(const UIBase& screen);
    void SortLayer(int layer);
    void Prune() const;
    static void Release(eng::GameObject* instance);
    bool IsCached(const UIBase& screen, const ScreenType* type) const;

    void LoadFloating(std::type_index type, std::string name, int depth, std::string path, bool world,
                      void* (*find)(eng::GameObject*), std::function<void(void*)> onSuccess, bool caching, float scale);
    void SetFloatingActive(std::type_index type, bool value);
    FloatingHolderEntry* FindHolder(std::type_index type);

    eng::Ref<eng::Transform> uiRoot_;
    eng::Ref<eng::Transform> hudRoot_;
    eng::Ref<eng::Canvas> worldCanvas_;

    std::unordered_map<std::type_index, LoadedScreen> loaded_;
    std::unordered_map<std::type_index, LoadRequest> loading_;
    std::unordered_map<std::type_index, std::vector<std::function<void(UIBase*)>>> waiters_;
    // Open screens per layer (UIBaseType value), front last.
    mutable std::vector<eng::Ref<UIBase>> layers_[4];
    uint64_t generation_ = 1;
    int checkingQueue_ = 0;

    std::vector<RefreshEntry> refresh_;
    std::vector<ScreenActionEntry> screenActions_;
    std::vector<FloatingHolderEntry> holders_;
    uint64_t worldGeneration_ = 1;
};
