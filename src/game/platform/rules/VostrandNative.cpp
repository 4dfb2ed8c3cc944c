/*
 * Answers device questions and passes vibration, link and quit requests on to engine and SDK
 * services. The class keeps no state between calls. Both Vibrate overloads and CheatVibrate end in
 * Rumble, which turns an amplitude into a strength for the haptics service.
 */
#include "game/platform/rules/VostrandNative.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/HapticsService.h"
#include "engine/platform/OpenUrl.h"
#include "game/platform/rules/LocalNotification.h"
#include "sdk/DeviceLocale.h"
#include "sdk/DeviceSensors.h"
#include "sdk/PlatformServices.h"

std::string VostrandNative::getLocaleCode() {
    const std::string code = sdk::PlatformServices::Locale().GetLocaleCode();
    eng::Log::Info("cur Locale is " + code);
    return code;
}

std::string VostrandNative::getLocaleCountry() {
    const std::string country = eng::DeviceInfo::Country();
    eng::Log::Info("cur Country is " + country);
    return country;
}

bool VostrandNative::IsLow() {
    // Either condition alone marks the device as low.
    return LocalNotification::GetSDKInt() < kLowSdkLevel || eng::DeviceInfo::SystemMemoryMB() / 1000 <= 2;
}

std::string VostrandNative::getBuildNumber() {
    const std::string version = eng::DeviceInfo::AppVersion();
    // Takes the text after the last dot: "1.4.27" gives "27", while "1427" and "1.4." both give an
    // empty string.
    const size_t dot = version.rfind('.');
    return dot == std::string::npos ? std::string() : version.substr(dot + 1);
}

std::string VostrandNative::getDeviceName() {
    return eng::DeviceInfo::DeviceName();
}

int VostrandNative::VibrateAmplitude(E_VibrateIntensity intensity) {
    const int value = static_cast<int>(intensity);
    // The range check is needed because the enum can hold any int through a cast. Intensity 2
    // gives 2 * 100 - 50 = 150.
    return value >= 1 && value <= 3 ? value * 100 - 50 : 0;
}

namespace {

void Rumble(int amplitude, int milliseconds) {
    // Without a haptics service the call does nothing. The division is done in float: 150 / 255 is
    // about 0.59, where integers would give 0.
    if (eng::HapticsService* haptics = eng::Engine::CurrentService<eng::HapticsService>()) {
        haptics->Rumble(static_cast<float>(amplitude) / static_cast<float>(VostrandNative::kMaxAmplitude),
                        milliseconds);
    }
}

} // namespace

void VostrandNative::Vibrate() {
    Rumble(kMaxAmplitude, kPlainVibrateMilliseconds);
}

void VostrandNative::Vibrate(E_VibrateIntensity intensity, int milliseconds) {
    const int amplitude = VibrateAmplitude(intensity);
    if (amplitude > 0) {
        Rumble(amplitude, milliseconds);
    }
}

void VostrandNative::CheatVibrate(int amplitude, int milliseconds) {
    Rumble(amplitude, milliseconds);
}

void VostrandNative::OpenURL(const std::string& url) {
    eng::OpenUrl(url);
}

int VostrandNative::getThermalStatus() {
    return sdk::PlatformServices::Sensors().GetThermalStatus();
}

float VostrandNative::getBatteryTemperature() {
    return sdk::PlatformServices::Sensors().GetBatteryTemperature();
}

void VostrandNative::Exit() {
    eng::AppEvents* app = eng::AppEvents::Current();
    if (app == nullptr) {
        eng::Log::Warning("VostrandNative: Exit without a running game does nothing");
        return;
    }
    eng::Log::Info("VostrandNative: leaving the game");
    app->RequestQuit();
}
