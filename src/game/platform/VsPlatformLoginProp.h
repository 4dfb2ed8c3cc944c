#pragma once

#include <string>

// The platform sign-in wrapper. The desktop has no platform account, so sign-in has nothing to restore yet.
class VsPlatformLoginProp {
public:
    // A silent re-sign-in with the platform stored last; not waited for by start-up.
    void InitPlatformLogin();
    // The per-frame forward from PluginSystem::Update.
    void Update() {}

    bool IsLoggedIn() const { return false; }
    // The signed-in user's id; empty while signed out.
    std::string UserId() const { return {}; }
};
