/*
 * Hands out the GameRoot to code that can't work without one. Both Root functions end in
 * NoGameRoot when there is none, which logs who asked and aborts, so callers get a valid
 * reference.
 */
#include "game/root/Root.h"

#include "engine/base/Log.h"
#include "game/root/GameRoot.h"
#include "game/root/GameSystem.h"

#include <cstdlib>
#include <string>

GameRoot& Root() {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        NoGameRoot("a behaviour");
    }
    return *root;
}

void NoGameRoot(std::string_view who) {
    eng::Log::Error("[GameRoot] " + std::string(who) + " needs the game root and there is none");
    std::abort();
}

GameRoot& GameSystem::Root() const {
    GameRoot* root = root_.Get();
    if (root == nullptr) {
        NoGameRoot(Name().empty() ? std::string_view("a system") : std::string_view(Name()));
    }
    return *root;
}
