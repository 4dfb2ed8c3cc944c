#pragma once

// Registers every component type the game's templates and scenes use (the engine's and the framework's
// included) with the template loader. Call once before the first template is built; again is harmless.
void RegisterGameComponents();
