#pragma once

// Registers the common UI component types (camera controller, effects, common popups) with the template
// loader. Start-up calls it once before any template is built; calling it again is harmless.
void RegisterUICommonComponents();
