#pragma once

// Registers the developer tools' component types (the cheat panel, the skill-effect preview). Compiled into
// developer builds only; start-up calls it once before any template is built.
void RegisterDevtoolsComponents();
