#include "game/root/SceneSystem.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/root/GameRoot.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/LocalizeString.h"

#include <algorithm>

SceneSystem::SceneSystem()
    : dicScenePath{{GameType::Main, "InGameBase"},
                   {GameType::Sniper, "SniperScene"},
                   {GameType::Seasonal, "SeasonalScene"},
                   {GameType::None, "EmptyScene"}} {}

std::string SceneSystem::ScenePath(GameType type) const {
    auto it = dicScenePath.find(type);
    return it != dicScenePath.end() ? it->second : std::string();
}

eng::Scene* SceneSystem::CurLoadInstance() const {
    eng::Engine* engine = eng::Engine::Current();
    if (curLoadInstance_ == nullptr || engine == nullptr) {
        return nullptr;
    }
    // The scene may have been replaced since: never hand out one the engine no longer has.
    const auto scenes = engine->LoadedScenes();
    return std::find(scenes.begin(), scenes.end(), curLoadInstance_) != scenes.end() ? curLoadInstance_ : nullptr;
}

void SceneSystem::ChangeScene(GameType type, std::function<void()> callback) {
    const std::string address = ScenePath(type);
    if (address.empty()) {
        eng::Log::Warning("[SceneSystem] no scene for game type " + std::to_string(static_cast<int>(type)));
        return;
    }
    eng::Engine* engine = eng::Engine::Current();
    if (engine == nullptr) {
        eng::Log::Error("[SceneSystem] no engine to load the scene '" + address + "' in");
        return;
    }
    engine->Service<eng::AssetService>().LoadSceneAsync(
        address, true,
        [this, alive = std::weak_ptr<int>(alive_), address, callback = std::move(callback)](eng::Scene* scene) {
            if (alive.expired()) {
                return;
            }
            if (scene == nullptr) {
                eng::Log::Error("[SceneSystem] the scene '" + address +
                                "' could not be loaded; the game stays where it is");
                return;
            }
            // The labels of the scene this one replaced are gone with it.
            if (curLoadInstance_ != nullptr) {
                LocalizeString::ClearLocalizelist();
            }
            curLoadInstance_ = scene;
            eng::Log::Info("[SceneSystem] scene '" + address + "' loaded");
            if (callback) {
                callback();
            }
            if (GameRoot* root = GameRoot::Instance()) {
                root->WaitTimeAndCallback(0.5f, [] {
                    if (GameRoot* r = GameRoot::Instance()) {
                        r->EffectSystem().Clear();
                    }
                });
            }
        });
}

void SceneSystem::UnLoadScene(std::function<void()> callback) {
    eng::Scene* scene = CurLoadInstance();
    eng::Engine* engine = eng::Engine::Current();
    if (scene != nullptr && engine != nullptr) {
        engine->Service<eng::AssetService>().UnloadScene(scene);
        curLoadInstance_ = nullptr;
        LocalizeString::ClearLocalizelist();
    }
    if (callback) {
        callback();
    }
}
