/*
 * Points the desktop sensor reader at a made-up sysfs tree in a temporary folder and checks the
 * thermal status, the battery temperature and the number of warnings. Each table row describes one
 * machine: Write lays out its files, a new reader is built on that root, and both readings are
 * taken twice. The second test checks the step from degrees to status directly, without files.
 */
#include "sdk/DeviceSensors.h"

#include "engine/base/Log.h"
#include "engine/platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// A small /sys: files by their path under the root, with their text.
void Write(const std::filesystem::path& root, const std::map<std::string, std::string>& files) {
    for (const auto& [path, text] : files) {
        const std::filesystem::path file = root / path;
        // An ofstream doesn't create missing folders, so the parents have to exist before the file
        // is opened.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
}

// Zone files hold thousandths of a degree and battery files tenths: 72000 is 72.0 degrees and
// gives kThermalLight, 312 is 31.2 degrees. BAT0 counts as the first battery although its row
// lists BAT1 before it.
TEST(DeviceSensorsTest, TheHottestZoneGivesTheStatusAndTheFirstBatteryItsTemperature) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        int status;
        // Rows without a battery expect 0; rows whose battery has a missing or unreadable
        // temperature expect kNoBatteryTemperature.
        float battery;
        // A value that is there but unusable costs one warning, such as "hot", "31.2x" or -273000;
        // a file that is absent costs none.
        int warnings;
    };
    const std::vector<Case> cases = {
        {"a machine without sensors", {}, sdk::DeviceSensors::kThermalNone, 0.f, 0},
        {"the hottest of two zones",
         {{"class/thermal/thermal_zone0/temp", "45000\n"}, {"class/thermal/thermal_zone1/temp", "72000\n"}},
         sdk::DeviceSensors::kThermalLight,
         0.f,
         0},
        {"cooling devices are no zones",
         {{"class/thermal/cooling_device0/temp", "99000\n"}, {"class/thermal/thermal_zone0/temp", "30000\n"}},
         sdk::DeviceSensors::kThermalNone,
         0.f,
         0},
        {"a zone that is no number is left out",
         {{"class/thermal/thermal_zone0/temp", "hot\n"}, {"class/thermal/thermal_zone1/temp", "86500\n"}},
         sdk::DeviceSensors::kThermalSevere,
         0.f,
         1},
        {"a broken zone alone reads as cool",
         {{"class/thermal/thermal_zone0/temp", "-273000\n"}},
         sdk::DeviceSensors::kThermalNone,
         0.f,
         1},
        {"the battery, not the charger",
         {{"class/power_supply/AC/type", "Mains\n"},
          {"class/power_supply/AC/temp", "900\n"},
          {"class/power_supply/BAT1/type", "Battery\n"},
          {"class/power_supply/BAT1/temp", "285\n"},
          {"class/power_supply/BAT0/type", "Battery\n"},
          {"class/power_supply/BAT0/temp", "312\n"}},
         sdk::DeviceSensors::kThermalNone,
         31.2f,
         0},
        {"a battery temperature that is no number",
         {{"class/power_supply/BAT0/type", "Battery\n"}, {"class/power_supply/BAT0/temp", "31.2x\n"}},
         sdk::DeviceSensors::kThermalNone,
         sdk::DeviceSensors::kNoBatteryTemperature,
         1},
        {"a battery without a sensor",
         {{"class/power_supply/BAT0/type", "Battery\n"}},
         sdk::DeviceSensors::kThermalNone,
         sdk::DeviceSensors::kNoBatteryTemperature,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::TempDir root;
        Write(root.Path(), c.files);
        // Opened before the reader is built, so that warnings from its constructor would be
        // counted as well.
        eng::ScopedLogCapture log;
        sdk::DesktopDeviceSensors sensors(root.Path());
        EXPECT_EQ(sensors.GetThermalStatus(), c.status);
        EXPECT_FLOAT_EQ(sensors.GetBatteryTemperature(), c.battery);
        // Asked again: the same answers, and a bad sensor is told about once per run.
        EXPECT_EQ(sensors.GetThermalStatus(), c.status);
        EXPECT_FLOAT_EQ(sensors.GetBatteryTemperature(), c.battery);
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), c.warnings);
    }
}

TEST(DeviceSensorsTest, EachStatusBeginsAtItsStep) {
    // A step includes its lower bound: 79.99 is still 1 and 80.0 is 2. Both ends are open, so -10
    // gives 0 and 180 gives 6.
    const std::vector<std::pair<double, int>> cases = {
        {-10.0, 0}, {69.9, 0}, {70.0, 1}, {79.99, 1}, {80.0, 2},  {85.0, 3},
        {90.0, 4},  {94.5, 4}, {95.0, 5}, {100.0, 6}, {180.0, 6},
    };
    for (const auto& [celsius, status] : cases) {
        EXPECT_EQ(sdk::DesktopDeviceSensors::StatusOf(celsius), status) << celsius;
    }
}

} // namespace
