#pragma once

// Registers the battle's components by name for templates.
void RegisterBattleComponents();
