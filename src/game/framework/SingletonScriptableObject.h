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
// through a static instance: Tables, Config, SoundPlayer, Materials. T reads its document in
//   bool ReadSettings(const nlohmann::json& document);
// and, when it derives from ILoader, finishes in Load(). A missing or unreadable document gives T's
// defaults and one log line, so start-up goes on.
template <class T>
class SingletonScriptableObject {
public:
    // The loaded asset, null before Create.
    static T* Instance() { return instance_.get(); }
    static bool IsCreate() { return instance_ != nullptr; }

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

    // Installs an asset built elsewhere (tests, tools) and runs its Load.
    static T* SetInstance(std::unique_ptr<T> asset) {
        instance_ = std::move(asset);
        if constexpr (std::is_base_of_v<ILoader, T>) {
            if (instance_ != nullptr) {
                static_cast<ILoader&>(*instance_).Load();
            }
        }
        return instance_.get();
    }

    // Forgets the asset (tests; a reload of the game data).
    static void Release() { instance_.reset(); }

protected:
    SingletonScriptableObject() = default;
    ~SingletonScriptableObject() = default;

private:
    static inline std::unique_ptr<T> instance_;
};
