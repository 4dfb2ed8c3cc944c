/*
 * Turns the kernel's sensor files into a thermal status and a battery temperature. Both queries
 * walk a folder under root_, read numbers through ReadNumber and drop what Plausible refuses; the
 * thermal one then maps the hottest zone through StatusOf. Files are read afresh on each call, and
 * only the two warning flags last between calls.
 */
#include "sdk/DeviceSensors.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

namespace sdk {

namespace {

// The first line of a small sysfs file as a whole number; nothing when absent or not a number.
std::optional<long long> ReadNumber(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) {
        return std::nullopt;
    }
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) {
        line.pop_back();
    }
    long long value = 0;
    const char* end = line.data() + line.size();
    const auto [ptr, ec] = std::from_chars(line.data(), end, value);
    // The whole line must be the number: "45000" passes, while "45000 mC", an empty line or a
    // value too big for long long gives nothing.
    if (ec != std::errc() || ptr != end || line.empty()) {
        return std::nullopt;
    }
    return value;
}

// The first word without the white space around it, so the newline that ends the file does not
// spoil a comparison. Empty when the file can't be read.
std::string ReadWord(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string word;
    in >> word;
    return word;
}

// Readings a working sensor can give (a broken one reports -273 or millions).
constexpr double kLowestCelsius = -60.0;
constexpr double kHighestCelsius = 200.0;

bool Plausible(double celsius) {
    return celsius >= kLowestCelsius && celsius <= kHighestCelsius;
}

} // namespace

// Counts the steps reached, which works because the steps rise and the status values run on from 0
// without gaps. 87.5 degrees reaches 70, 80 and 85, so the result is 3, kThermalSevere.
int DesktopDeviceSensors::StatusOf(double celsius) {
    int status = kThermalNone;
    for (const int step : kThermalSteps) {
        if (celsius >= step) {
            ++status;
        }
    }
    return status;
}

int DesktopDeviceSensors::GetThermalStatus() {
    std::error_code ec;
    const std::filesystem::path folder = root_ / "class" / "thermal";
    std::optional<double> hottest;
    bool refused = false;
    // With the error code overloads a missing or unreadable folder ends the loop instead of
    // throwing, and the status is then none.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind("thermal_zone", 0) != 0) {
            continue;
        }
        const std::optional<long long> milli = ReadNumber(it->path() / "temp");
        if (!milli || !Plausible(static_cast<double>(*milli) / 1000.0)) {
            // A zone that has no temp file is passed over silently; only one whose file is there
            // but gives no usable value leads to the warning.
            std::error_code missing;
            refused = refused || std::filesystem::exists(it->path() / "temp", missing);
            continue;
        }
        const double celsius = static_cast<double>(*milli) / 1000.0;
        hottest = hottest ? std::max(*hottest, celsius) : celsius;
    }
    if (refused && !reportedThermal_) {
        reportedThermal_ = true;
        eng::Log::Warning("[Sensors] a thermal zone under " + folder.string() +
                          " gives no usable temperature; "
                          "it is left out");
    }
    return hottest ? StatusOf(*hottest) : kThermalNone;
}

float DesktopDeviceSensors::GetBatteryTemperature() {
    std::error_code ec;
    const std::filesystem::path folder = root_ / "class" / "power_supply";
    std::vector<std::filesystem::path> supplies;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        supplies.push_back(it->path());
    }
    // The first battery by name, so the answer does not hang on the folder's order.
    std::sort(supplies.begin(), supplies.end());
    for (const std::filesystem::path& supply : supplies) {
        std::error_code missing;
        // A battery without a temp file does not end the search, so a later one may still answer.
        if (ReadWord(supply / "type") != "Battery" || !std::filesystem::exists(supply / "temp", missing)) {
            continue;
        }
        const std::optional<long long> tenths = ReadNumber(supply / "temp");
        if (tenths && Plausible(static_cast<double>(*tenths) / 10.0)) {
            return static_cast<float>(static_cast<double>(*tenths) / 10.0);
        }
        if (!reportedBattery_) {
            reportedBattery_ = true;
            eng::Log::Warning("[Sensors] the battery temperature in " + (supply / "temp").string() +
                              " is not a usable number; it reads as unknown");
        }
        // The first battery with a temp file decides, even when its reading is unusable; later
        // ones are not tried.
        return kNoBatteryTemperature;
    }
    return kNoBatteryTemperature;
}

} // namespace sdk
