#pragma once

// Registers the chapter, unlock, offline and task screens' component types with the current engine.
void RegisterWorldUiComponents();
