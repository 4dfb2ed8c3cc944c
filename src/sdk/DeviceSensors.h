#pragma once

#include <filesystem>
#include <string>

namespace sdk {

// How hot the device runs, as a phone reports it: its thermal status and its battery's temperature.
class DeviceSensors {
public:
    // The phone's thermal steps, from cool to about to switch off.
    enum ThermalStatus : int {
        kThermalNone = 0,
        kThermalLight = 1,
        kThermalModerate = 2,
        kThermalSevere = 3,
        kThermalCritical = 4,
        kThermalEmergency = 5,
        kThermalShutdown = 6,
    };
    // What a device without a battery sensor reports (as the phone does when it knows nothing).
    static constexpr float kNoBatteryTemperature = 0.f;

    virtual ~DeviceSensors() = default;
    virtual int GetThermalStatus() = 0;
    // Degrees Celsius.
    virtual float GetBatteryTemperature() = 0;
};

// The desktop reads the kernel's sensors under /sys: the hottest thermal zone
// (class/thermal/thermal_zone*/temp, millidegrees) gives the status in steps of the table below, and the first
// battery (class/power_supply/*/ of type "Battery") its "temp" (tenths of a degree). A machine without them,
// or a reading that is not a plausible number, reads as cool (none) and kNoBatteryTemperature, with one log
// line per sensor for the run.
class DesktopDeviceSensors final : public DeviceSensors {
public:
    // The degrees at which each status from light upwards begins.
    static constexpr int kThermalSteps[] = {70, 80, 85, 90, 95, 100};

    explicit DesktopDeviceSensors(std::filesystem::path sysRoot = "/sys") : root_(std::move(sysRoot)) {}
    int GetThermalStatus() override;
    float GetBatteryTemperature() override;

    // The status of a temperature in degrees.
    static int StatusOf(double celsius);

private:
    std::filesystem::path root_;
    bool reportedThermal_ = false;
    bool reportedBattery_ = false;
};

} // namespace sdk
