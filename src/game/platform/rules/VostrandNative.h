#pragma once

#include <string>

// The game's native bridge: device facts, vibration, links and leaving the game.
class VostrandNative {
public:
    enum class E_VibrateIntensity : int { Light = 1, Medium = 2, Heavy = 3 };

    // The device language code, as the platform reports it (not checked here).
    static std::string getLocaleCode();
    static std::string getLocaleCountry();
    // The oldest API level that still counts as a current device.
    static constexpr int kLowSdkLevel = 30;
    // A device that is old (API level below 30) or has little memory (2 GB or less), where the game lightens its
    // effects.
    static bool IsLow();
    // The app's version code as text (the last part of the version string); empty when it has none.
    static std::string getBuildNumber();
    static std::string getDeviceName();
    // The amplitude a vibration of that intensity asks for (50, 150, 250); 0 for any other intensity, which
    // does not vibrate.
    static int VibrateAmplitude(E_VibrateIntensity intensity);
    // The largest amplitude a vibration can ask for; strengths are amplitude / kMaxAmplitude.
    static constexpr int kMaxAmplitude = 255;
    // A plain vibration has no intensity of its own: full strength, this long.
    static constexpr int kPlainVibrateMilliseconds = 100;
    // A plain vibration.
    static void Vibrate();
    // A vibration of that intensity (1 to 3; any other does nothing) for the milliseconds. On the desktop it
    // is a connected game controller's rumble.
    static void Vibrate(E_VibrateIntensity intensity, int milliseconds);
    // The developer panel's raw vibration: the amplitude (1 to 255) as given, no checks of the intensity.
    static void CheatVibrate(int amplitude, int milliseconds);
    // Opens an address with the engine's opener (https and mailto only).
    static void OpenURL(const std::string& url);
    // The device's thermal status (0 cool to 6 about to switch off) and its battery's temperature in degrees.
    static int getThermalStatus();
    static float getBatteryTemperature();
    // Leaves the game the way closing the window does: the pause path saves, then the app quits.
    static void Exit();
};
