#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

class GameRoot;

// What the phone engine keeps in static fields of the root lives per engine here, so every run (and every
// test, and a second engine) starts clean.
class RootRunState final : public eng::EngineService {
public:
    // The current engine's; null without an engine.
    static RootRunState* Current() { return eng::Engine::CurrentService<RootRunState>(); }

    eng::Ref<GameRoot> slot;
    bool initTry = false;
    bool loadComplete = false;
    std::vector<std::string> trace;
};
