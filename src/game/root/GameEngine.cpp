/*
 * Creates the engine, registers the component types and asks for each frame service once, so that
 * every one of them is requested here, before the engine is handed out. Each call builds a
 * separate engine that the caller owns through the unique_ptr, while RegisterGameComponents takes
 * no engine and runs again on every call.
 */
#include "game/root/GameEngine.h"

#include "engine/anim/AnimatorService.h"
#include "engine/assets/AssetService.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AudioService.h"
#include "engine/platform/WebClient.h"
#include "engine/reactive/ReactiveScheduler.h"
#include "engine/render/RenderService.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIService.h"
#include "game/root/GameComponents.h"
#include "sdk/PlatformServices.h"

std::unique_ptr<eng::Engine> MakeGameEngine() {
    auto engine = std::make_unique<eng::Engine>();
    RegisterGameComponents();
    // The order of these lines does not matter: each service has its own place in the frame.
    engine->Service<eng::AssetService>();
    engine->Service<eng::InputSystem>();
    engine->Service<eng::WebClient>();
    engine->Service<eng::AudioService>();
    engine->Service<sdk::PlatformServices>();
    engine->Service<eng::ReactiveScheduler>();
    engine->Service<eng::TweenManager>();
    engine->Service<eng::AnimatorService>();
    engine->Service<eng::UIService>();
    engine->Service<eng::RenderService>();
    return engine;
}
