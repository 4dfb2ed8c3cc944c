#pragma once

// Registers the manager screens' component types with the current engine's registry.
void RegisterManagersComponents();
