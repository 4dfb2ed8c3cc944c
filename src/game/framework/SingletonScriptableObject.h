#pragma once

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"
#include "game/framework/ILoader.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <type_traits>

// A settings asset loaded once by its type name (assets/settings/<T::SettingsName>.json) and reached
// through Instance(): Tables, Config, SoundPlayer, Materials. Each engine holds its own (a new engine starts
// without any, and an engine's assets go with it). T reads its document in
//   bool ReadSettings(const nlohmann::json& document);
// and, when it derives from ILoader, finishes in Load(). A missing or unreadable document gives T's
// defaults and one log line, so start-up goes on.
template <class T>
class SingletonScriptableObject {
public:
    // The running engine's asset, null before Create (and without an engine).
    static T* Instance() {
        const Holder* holder = eng::Engine::FindCurrentService<Holder>();
        return holder != nullptr ? holder->asset.get() : nullptr;
    }
    static bool IsCreate() { return Instance() != nullptr; }

    // Start-up runs it as a routine and waits for it, one settings asset after the other.
    static eng::Routine Create() {
        CreateNow();
        co_return;
    }

    // Loads the asset now (tools and tests); true when its document was read.
    static bool CreateNow() {
        auto asset = std::make_unique<T>();
        bool read = false;
        eng::Engine* engine = eng::Engine::Current();
        if (engine == nullptr) {
            eng::Log::Error(std::string("[Settings] no engine to load ") + T::SettingsName + " from; defaults used");
        } else {
            const nlohmann::json document = engine->Service<eng::AssetService>().LoadSettings(T::SettingsName);
            if (document.is_object()) {
                read = asset->ReadSettings(document);
            } else if (!document.is_null()) {
                eng::Log::Error(std::string("[Settings] ") + T::SettingsName + " is not a JSON object; defaults used");
            }
        }
        SetInstance(std::move(asset));
        return read;
    }

    // Installs an asset built elsewhere (tests, tools) in the running engine and runs its Load.
    static T* SetInstance(std::unique_ptr<T> asset) {
        eng::Engine* engine = eng::Engine::Current();
        if (engine == nullptr) {
            eng::Log::Error(std::string("[Settings] no engine to keep ") + T::SettingsName + " in");
            return nullptr;
        }
        std::unique_ptr<T>& slot = engine->Service<Holder>().asset;
        slot = std::move(asset);
        if constexpr (std::is_base_of_v<ILoader, T>) {
            if (slot != nullptr) {
                static_cast<ILoader&>(*slot).Load();
            }
        }
        return slot.get();
    }

    // Forgets the asset (tests; a reload of the game data).
    static void Release() {
        if (Holder* holder = eng::Engine::FindCurrentService<Holder>()) {
            holder->asset.reset();
        }
    }

protected:
    SingletonScriptableObject() = default;
    ~SingletonScriptableObject() = default;

private:
    struct Holder final : eng::EngineService {
        std::unique_ptr<T> asset;
    };
};
