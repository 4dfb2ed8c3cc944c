/*
 * Reads the unit words and the country code out of the engine's current ProjectUtilityState, and
 * fills the country code from a lookup by IP. The code is written when the lookup delivers it;
 * until then GetDeviceCountryCode answers from the device's region, so its result can change
 * during a run.
 */
#include "game/root/ProjectUtility.h"

#include "engine/platform/DeviceInfo.h"
#include "game/root/CountryCodeLookup.h"
#include "game/root/ProjectUtilityLookups.h"
#include "game/root/ProjectUtilityState.h"

#include <utility>

namespace {

// Read when no engine runs: nothing has been loaded or found.
const std::string kNothing;

// The member pointer picks the string, so one null check covers every accessor. The reference
// points into the state itself, so don't hold it beyond the state's life.
const std::string& Remembered(std::string ProjectUtilityState::*field) {
    const ProjectUtilityState* state = ProjectUtilityState::Current();
    return state != nullptr ? state->*field : kNothing;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// What ProjectUtility remembers

const std::string& ProjectUtility::str_seconds() {
    return Remembered(&ProjectUtilityState::str_seconds);
}

const std::string& ProjectUtility::str_minute() {
    return Remembered(&ProjectUtilityState::str_minute);
}

const std::string& ProjectUtility::str_hour() {
    return Remembered(&ProjectUtilityState::str_hour);
}

const std::string& ProjectUtility::str_day() {
    return Remembered(&ProjectUtilityState::str_day);
}

const std::string& ProjectUtility::ipCountryCode() {
    return Remembered(&ProjectUtilityState::ipCountryCode);
}

// ---------------------------------------------------------------------------------------------------------------
// Country

eng::Routine ProjectUtility::FetchCountryCodeByIP() {
    // Named before it is awaited: GCC 12 destroys a co_await operand's temporaries too early.
    eng::Routine lookup = CountryCodeLookup::Fetch(CountryCodeLookup::LoadSettings(), [](std::string country) {
        // Fetched when the answer arrives, since the wait spans frames; without a state by then
        // the answer is dropped.
        if (ProjectUtilityState* state = ProjectUtilityState::Current()) {
            state->ipCountryCode = std::move(country);
        }
    });
    co_await lookup;
}

std::string ProjectUtility::GetDeviceCountryCode() {
    if (const std::string& found = ipCountryCode(); !found.empty()) {
        return found;
    }
    const std::string region = eng::DeviceInfo::Country();
    // A region that isn't a country code becomes an empty string.
    return CountryCodeLookup::IsCountryCode(region) ? region : std::string();
}
