#pragma once

#include <string_view>

class GameRoot;

// The running root, for behaviours that only run under one: Update, taps, the OnEnable of a game screen.
// Without a root that is a fault in the caller: one log line says who asked, and the process stops (a
// reference to no root can't be handed back). Start-up, teardown and tools, which may run without a root,
// ask GameRoot::Instance() and say why.
GameRoot& Root();

// The one line and the stop when code that needs a root has none; `who` names the asker.
[[noreturn]] void NoGameRoot(std::string_view who);
