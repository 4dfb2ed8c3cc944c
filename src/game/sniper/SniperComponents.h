#pragma once

// Registers the sniper scene's and screens' components by name for templates.
void RegisterSniperComponents();
