#pragma once

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetIssue.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/IAssetResolver.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

class ComponentRegistry;
class GameObject;
class Scene;
class Transform;

// Assets by address. The catalogue of everything under the assets root is built once; an address that is
// not in it fails (null result, one log line) and never reaches the file system, and an address that could
// name a path ("..", a leading '/', '\\', a scheme) is refused outright.
//
// Addresses:
//   templates, scenes   "UI/Popup/PopupSimple"               assets/UI/Popup/PopupSimple.json
//   settings            LoadSettings("Config")               assets/settings/Config.json
//   atlases             "Atlas/Atlas_UI", "Atlas_UI"         assets/atlases/Atlas_UI.json
//   sprites             "Atlas_UI/icon_gem", "Atlas_UI[icon_gem]" (also "Atlas/Atlas_UI/icon_gem")
//   controllers         "anim/UIPopup", "UIPopup"            assets/anim/UIPopup.json
//   materials           "materials/Gray", "Gray"             assets/materials/Gray.json, else the entry
//                                                            "Gray" of assets/settings/Materials.json
//   raw JSON, text      the path without .json/.csv          "settings/Config", "tables/Define"
//   sounds              SoundPath("sounds/click")            assets/sounds/click.wav
//
// Requests complete on a later frame (the Input phase of the next one), or at once through
// WaitForCompletion. Loaded assets are cached by address and owned by the service; every successful load
// counts once and Release gives it back. Assets that templates refer to stay loaded for the service's life.
class AssetService final : public EngineService, private detail::OperationRunner, private IAssetResolver {
public:
    using InstantiateCallback = std::function<void(GameObject*)>;
    using SceneCallback = std::function<void(Scene*)>;
    using SceneReleasedHook = std::function<void(Scene&)>;

    AssetService();
    ~AssetService() override;
    AssetService(const AssetService&) = delete;
    AssetService& operator=(const AssetService&) = delete;

    // The folder AssetRoot::Locate finds; empty when there is none.
    static std::string DefaultRoot();
    // Uses another assets folder: everything loaded is dropped and the folder is scanned.
    void SetRoot(std::string root);
    const std::string& Root();
    // Scanned on first use.
    const AssetCatalogue& Catalogue();
    // Atlases packed from the art by the build (<build>/packed): <root>/atlases/<Atlas>.json and its
    // texture. They stand in for the assets folder's own atlas files, but only while <root>/packed.json
    // names that assets folder, so another folder (a test's) never gets this build's art.
    // $PELLORIN_PACKED_ASSETS, else the build's own folder.
    static std::string DefaultPackedRoot();
    void SetPackedRoot(std::string root);
    // The file an atlas is read from: the packed one when there is one, else the assets folder's.
    std::string AtlasFile(const CatalogueEntry& atlas);

    // ---- templates ----
    AsyncOperation<GameObject> InstantiateAsync(std::string address, Transform* parent = nullptr,
                                                InstantiateCallback callback = {});
    // With instantiateInWorldSpace the template's position and rotation are world values, else local ones.
    AsyncOperation<GameObject> InstantiateAsync(std::string address, Transform* parent, bool instantiateInWorldSpace,
                                                InstantiateCallback callback);
    // Placed at a world position and rotation.
    AsyncOperation<GameObject> InstantiateAsync(std::string address, const Vector3& position,
                                                const Quaternion& rotation, Transform* parent = nullptr,
                                                InstantiateCallback callback = {});
    // Builds at once.
    GameObject* Instantiate(std::string_view address, Transform* parent = nullptr,
                            bool instantiateInWorldSpace = false);
    // Destroys (at the end of the frame) an object this service instantiated and answers true; any other
    // object is left alone and answers false.
    bool ReleaseInstance(GameObject* instance);
    bool IsInstance(const GameObject* object) const;

    // ---- assets ----
    // T: Sprite, SpriteAtlas, AnimatorController, Material, JsonAsset, TextAsset, nlohmann::json, std::string.
    template <class T>
    AsyncOperation<T> LoadAssetAsync(std::string address, AssetCallback<T> callback = {}) {
        auto state = StartLoad(std::type_index(typeid(typename AssetTraits<T>::Stored)), std::move(address),
                               [cb = std::move(callback)](const detail::OperationState& s) {
                                   if (cb) {
                                       cb(AssetTraits<T>::From(s));
                                   }
                               });
        return AsyncOperation<T>(std::move(state));
    }
    // Loads at once; counts like LoadAssetAsync.
    template <class T>
    typename AssetTraits<T>::Pointer LoadAsset(std::string address) {
        return LoadAssetAsync<T>(std::move(address)).WaitForCompletion();
    }
    // Gives back one load of the asset; the last one unloads it (references to it then read null). False for
    // anything this service did not hand out.
    template <class T>
    bool Release(const T* asset) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return ReleasePointer(static_cast<const void*>(static_cast<const Object*>(asset)));
        } else {
            return ReleasePointer(static_cast<const void*>(asset));
        }
    }
    // Loads held for an asset right now (0 when it is not loaded), for tests and diagnostics.
    template <class T>
    int LoadCount(const T* asset) const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return LoadCountOf(static_cast<const void*>(static_cast<const Object*>(asset)));
        } else {
            return LoadCountOf(static_cast<const void*>(asset));
        }
    }

    // ---- settings, tables, sounds ----
    // The settings asset of that type (assets/settings/<typeName>.json), parsed; null JSON and one log line
    // when there is none.
    nlohmann::json LoadSettings(std::string_view typeName);
    // The same without the log line: false with what is wrong in error (absent, left out of the catalogue,
    // too large, nested too deep, not JSON).
    bool TryLoadSettings(std::string_view typeName, nlohmann::json& out, std::string& error);
    bool HasSettings(std::string_view typeName);
    // Loads a text file now and counts like LoadAsset<std::string>, but logs nothing: a null answer comes with
    // what is wrong in error (not in the catalogue, left out of it and why, too large, unreadable).
    const std::string* LoadText(std::string_view address, std::string& error);
    // Names of the catalogued design tables (assets/tables/<Table>.csv); load one as text with
    // LoadAsset<std::string>("tables/<Table>").
    std::vector<std::string> TableNames();
    // The file to play for a sound address ("sounds/click", "click.wav"); empty and one log line when absent.
    std::string SoundPath(std::string_view address);

    // ---- scenes ----
    // Single mode replaces every loaded scene but the persistent one (DontDestroyOnLoad objects stay);
    // additive mode adds the scene beside the others. The scene takes the document's "name", else the
    // address's last segment.
    AsyncOperation<Scene> LoadSceneAsync(std::string address, bool single = true, SceneCallback callback = {});
    Scene* LoadScene(std::string address, bool single = true);
    void UnloadScene(Scene* scene);
    // Called for every scene just before a load or UnloadScene removes it, while its objects still exist.
    int OnSceneReleased(SceneReleasedHook hook);
    void RemoveSceneReleasedHook(int id);

    // ---- checking ----
    // Builds the template or scene at address without activating it and gives every fault found, unbound
    // references included; the objects are destroyed again. Logs nothing for the faults.
    std::vector<AssetIssue> CheckDocument(std::string_view address);

    // Finished loads are handed over first in the input phase, so what they build sees this frame's input.

    static constexpr int kFrameOrder = 100;

    void OnPhase(FramePhase phase) override;
    void OnShutdown() override;

private:
    enum class LoadType { Sprite, Atlas, Controller, Material, Json, Text, Unsupported };
    struct CachedAsset {
        std::string key;
        std::unique_ptr<Object> owned;
        Ref<Object> object;            // a sprite lives in its atlas, which may replace it
        const void* exposed = nullptr; // what callers hold: the object, or the JSON or text inside it
        int loads = 0;
        bool pinned = false;
        std::string parentKey; // a sprite keeps its atlas loaded
    };
    // Copies, not pointers into the catalogue: a request may outlive a rescan.
    struct Located {
        CatalogueEntry entry;
        std::string sub; // a sprite's name in its atlas; a material's name in the Materials settings
    };
    struct Placement {
        bool worldSpace = false;
        std::optional<std::pair<Vector3, Quaternion>> pose;
    };
    struct PendingOperation {
        std::shared_ptr<detail::OperationState> state;
        int requestFrame = 0;
        std::function<void(detail::OperationState&)> run;
        std::function<void(const detail::OperationState&)> notify;
    };

    void EnsureScanned();
    void Scan();
    static LoadType TypeOf(std::type_index type);
    // Where an address points for a type, without touching the file system; null with the reason.
    bool Locate(LoadType type, std::string_view address, Located& out, std::string& error);
    // Loads (or finds in the cache) what Locate found; null with the reason.
    CachedAsset* Load(LoadType type, const Located& where, std::string& error);
    CachedAsset* LoadJson(const CatalogueEntry& entry, std::string& error);
    CachedAsset* Store(std::string key, std::unique_ptr<Object> owned, Object* object, const void* exposed);
    bool ReleasePointer(const void* pointer);
    int LoadCountOf(const void* pointer) const;
    void FreeIfUnused(const std::string& key);

    Object* ResolveAsset(const std::type_info& type, const std::string& address, std::string& error) override;

    std::shared_ptr<detail::OperationState> Queue(std::function<void(detail::OperationState&)> run,
                                                  std::function<void(const detail::OperationState&)> notify);
    std::shared_ptr<detail::OperationState> StartLoad(std::type_index type, std::string address,
                                                      std::function<void(const detail::OperationState&)> notify);
    AsyncOperation<GameObject> StartInstantiate(std::string address, Transform* parent, Placement placement,
                                                InstantiateCallback callback);
    void CompleteNow(uint64_t id) override;
    void Complete(uint64_t id);

    // A template or scene document (parsed once); null after logging why.
    const nlohmann::json* Document(const CatalogueEntry& entry);
    // Checks the address for templates and scenes; logs once and gives null when it can't be used.
    const CatalogueEntry* FindDocument(std::string_view address, const char* what);
    GameObject* BuildInstance(const CatalogueEntry& entry, Transform* parent, const Placement& placement);
    Scene* BuildScene(const CatalogueEntry& entry, bool single);
    // Each document's faults are logged once, on its first build; later builds skip the checks.
    bool IsReported(const CatalogueEntry& entry) const;
    void ReportIssues(const CatalogueEntry& entry, const std::vector<AssetIssue>& issues);
    void CallReleasedHooks(Scene& scene);

    Engine* engine_ = nullptr;
    ComponentRegistry& registry_;
    std::string root_;
    std::string packedRoot_;
    AssetCatalogue catalogue_;
    std::unordered_map<std::string, std::string> packedAtlases_;
    std::unordered_map<std::string, CachedAsset> cache_;
    std::unordered_map<const void*, std::string> exposed_;
    std::unordered_map<int, Ref<GameObject>> instances_;
    size_t sweepInstancesAt_ = 64;
    std::set<std::string> reportedDocuments_;
    std::map<uint64_t, PendingOperation> pending_;
    uint64_t nextOperation_ = 1;
    std::vector<std::pair<int, SceneReleasedHook>> releasedHooks_;
    int nextHook_ = 1;
};

} // namespace eng
