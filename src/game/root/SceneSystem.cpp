/*
 * Turns a game type into a scene address and swaps scenes through the asset service. ChangeScene
 * returns before the switch is done; the rest happens in the load's callback, which records the
 * new scene for CurLoadInstance and UnLoadScene.
 */
#include "game/root/SceneSystem.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "game/root/GameRoot.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/LocalizeString.h"

SceneSystem::SceneSystem()
    : dicScenePath{{GameType::Main, "InGameBase"},
                   {GameType::Sniper, "SniperScene"},
                   {GameType::Seasonal, "SeasonalScene"},
                   {GameType::None, "EmptyScene"}} {}

std::string SceneSystem::ScenePath(GameType type) const {
    // A lookup with find adds no entry for an unknown type; the empty string it yields makes
    // ChangeScene stop before it asks for an engine.
    auto it = dicScenePath.find(type);
    return it != dicScenePath.end() ? it->second : std::string();
}

eng::Scene* SceneSystem::CurLoadInstance() const {
    // Null once the scene has been replaced, whatever was built in its place since.
    return curLoadInstance_.Get();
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
    // The lambda uses this after ChangeScene has returned, so it is bound to the system's life;
    // address is captured by value for the later log lines.
    engine->Service<eng::AssetService>().LoadSceneAsync(
        address, true, eng::BindToLife(*this, [this, address, callback = std::move(callback)](eng::Scene* scene) {
            if (scene == nullptr) {
                eng::Log::Error("[SceneSystem] the scene '" + address +
                                "' could not be loaded; the game stays where it is");
                return;
            }
            // The labels of the scene this one replaced are gone with it.
            if (curLoadInstance_ != nullptr) {
                LocalizeString::ClearLocalizelist();
            }
            // Set before callback runs, so a callback that asks CurLoadInstance gets the new
            // scene.
            curLoadInstance_ = scene;
            eng::Log::Info("[SceneSystem] scene '" + address + "' loaded");
            if (callback) {
                callback();
            }
            GameRoot& root = Root();
            // The half second counts from the return of callback. The root is asked for again when
            // the time is up, not captured by reference.
            root.WaitTimeAndCallback(0.5f, eng::BindToLife(*this, [this] { Root().EffectSystem().Clear(); }));
        }));
}

void SceneSystem::UnLoadScene(std::function<void()> callback) {
    eng::Scene* scene = CurLoadInstance();
    eng::Engine* engine = eng::Engine::Current();
    if (scene != nullptr && engine != nullptr) {
        engine->Service<eng::AssetService>().UnloadScene(scene);
        curLoadInstance_ = nullptr;
        LocalizeString::ClearLocalizelist();
    }
    // Runs even when there was no scene or engine, so it doesn't prove that anything was unloaded.
    if (callback) {
        callback();
    }
}
