#pragma once

#include <string>

// The game's native bridge: device facts and vibration.
class VostrandNative {
public:
    enum class E_VibrateIntensity : int { Light = 1, Medium = 2, Heavy = 3 };

    // The device language code, as the platform reports it (not checked here).
    static std::string getLocaleCode();
    // The app's version code as text (the last part of the version string); empty when it has none.
    static std::string getBuildNumber();
    // The desktop can't vibrate.
    static void Vibrate(E_VibrateIntensity /*intensity*/, int /*milliseconds*/) {}
};
