#pragma once

// Registers the platform screens and scene components by their template names.
void RegisterPlatformComponents();
