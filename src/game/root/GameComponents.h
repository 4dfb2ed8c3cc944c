#pragma once

// Registers every component type the game's templates and scenes use (the framework's included) with the
// current engine's template loader. MakeGameEngine calls it for every engine it builds; again is harmless.
void RegisterGameComponents();
