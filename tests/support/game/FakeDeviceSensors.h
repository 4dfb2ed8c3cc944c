/*
 * Answers temperature questions from two public fields, which start at the interface's constants
 * for no reading and change when a test writes them.
 */
#pragma once

#include "sdk/DeviceSensors.h"

namespace gametest {

// Readings a test sets.
class FakeDeviceSensors final : public sdk::DeviceSensors {
public:
    int GetThermalStatus() override { return thermalStatus; }
    float GetBatteryTemperature() override { return batteryTemperature; }
    int thermalStatus = kThermalNone;
    float batteryTemperature = kNoBatteryTemperature;
};

} // namespace gametest
