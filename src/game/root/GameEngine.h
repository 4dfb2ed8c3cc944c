#pragma once

#include "engine/core/Engine.h"

#include <memory>

// The engine the game runs in, built the same way for the app and for the tests: the engine, every component
// type the game's templates and scenes use, and every service that takes part in a frame, made up front so
// that the first frame already runs all of them in their places.
std::unique_ptr<eng::Engine> MakeGameEngine();
