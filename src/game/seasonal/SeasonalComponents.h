#pragma once

// Registers the seasonal stage's and screens' components by name for templates.
void RegisterSeasonalComponents();
