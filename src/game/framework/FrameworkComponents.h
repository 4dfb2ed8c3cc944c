#pragma once

// Registers the framework's component types with the template loader ("UIBase", "UIBaseStateMachine").
// Start-up calls it once before any template is built; calling it again is harmless.
void RegisterFrameworkComponents();
