/*
 * Turns game values into the text that screens show: localised strings, durations, big numbers,
 * the app version and the daily reset. Each duration formatter takes the same path: LoadUnitWords
 * fetches the unit words through GetLocal, leaves a copy in the engine's ProjectUtilityState and
 * hands them to DurationText, which does the writing. Init takes the first part of that path just
 * to fill the state. The reset helpers work on a day that turns at 09:00, not at midnight.
 */
#include "game/root/ProjectUtility.h"

#include "engine/platform/DeviceInfo.h"
#include "game/data/RecordKey.h"
#include "game/framework/LocalizeExtention.h"
#include "game/root/DurationText.h"
#include "game/root/ProjectUtilityLookups.h"
#include "game/root/ProjectUtilityState.h"
#include "game/root/TimeSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

using project_utility::TableOf;

namespace {

constexpr const char* kSecondKey = "str_time_second";
constexpr const char* kMinuteKey = "str_time_minute";
constexpr const char* kHourKey = "str_time_hour";
constexpr const char* kDayKey = "str_time_day";

// Every formatter reloads all four words, so a language change shows in the very next text.
DurationText::UnitWords LoadUnitWords() {
    // Filled by position, largest unit first: swapping two keys would label hours as minutes
    // without any error.
    DurationText::UnitWords words{ProjectUtility::GetLocal(kDayKey), ProjectUtility::GetLocal(kHourKey),
                                  ProjectUtility::GetLocal(kMinuteKey), ProjectUtility::GetLocal(kSecondKey)};
    // With no engine the words are still returned, just not remembered.
    if (ProjectUtilityState* state = ProjectUtilityState::Current()) {
        state->str_seconds = words.second;
        state->str_minute = words.minute;
        state->str_hour = words.hour;
        state->str_day = words.day;
    }
    return words;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Localised text

std::string ProjectUtility::GetLocal(std::string_view key) {
    return LocalizeExtention::GetString(TableOf<LocalizeData>(), key);
}

std::string ProjectUtility::GetLocalFormat(std::string_view key, const std::vector<eng::FormatArg>& args) {
    // The formatter never throws: a pattern it can't fill comes back as it is, with one log line.
    return eng::Format(GetLocal(key), args);
}

void ProjectUtility::Init() {
    LoadUnitWords();
}

std::string ProjectUtility::GetTimeStringFormattingShort(int seconds) {
    return DurationText::Short(seconds, LoadUnitWords());
}

std::string ProjectUtility::GetTimeStringFormattingUnit(int seconds) {
    return DurationText::Unit(seconds, LoadUnitWords());
}

std::string ProjectUtility::GetTimeStringFormattingAdjacent(int seconds) {
    return DurationText::Adjacent(seconds, LoadUnitWords());
}

std::string ProjectUtility::GetTimeStringFormattingTwoDigit(int seconds) {
    return DurationText::TwoDigit(seconds, LoadUnitWords());
}

std::string ProjectUtility::GetTimeStringFormattingLong(int seconds) {
    return DurationText::Long(seconds, LoadUnitWords());
}

std::string ProjectUtility::GetThousandCommaText(const eng::BigInteger& value) {
    // "#,###" writes nothing at all for zero.
    if (value.IsZero()) {
        return "0";
    }
    // 1234567 comes out as 1,234,567.
    return eng::Format("{0:#,###}", value);
}

std::string ProjectUtility::GetDisplayAppVersion() {
    std::string version = eng::DeviceInfo::AppVersion();
    const std::string build = VostrandNative::getBuildNumber();
    // Version 1.2.0 with build 45 shows as 1.2.0_45; without a build number the underscore is left
    // out too.
    if (!build.empty()) {
        version += "_" + build;
    }
    return version;
}

eng::DateTime ProjectUtility::GetNextResetTime(eng::DateTime date) {
    constexpr int kResetHour = 9;
    const eng::DateTime midnight = date.Date();
    // At 08:59 the next reset is 09:00 the same day; at 09:00 sharp it is already tomorrow's, so
    // the result is later than the date passed in.
    const int days = date.Hour() >= kResetHour ? 1 : 0;
    return midnight.AddDays(days).AddHours(kResetHour);
}

// The reset is picked from the date, but the count runs from the current time, so a date whose
// reset has gone by gives a negative number. Fractions are cut towards zero: 59.9 seconds left
// reads 59.
int ProjectUtility::GetNextResetRemainTime(eng::DateTime date) {
    const double seconds = std::trunc((GetNextResetTime(date) - TimeSystem::GetCurTime()).TotalSeconds());
    // A date far from now must not overflow the count the screens show.
    return static_cast<int>(std::clamp(seconds, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

std::string ProjectUtility::GetRecordCountText(RecordCountKeys key, const std::vector<eng::FormatArg>& args) {
    return RecordKey::CountText(key, args);
}

std::string ProjectUtility::GetRecordValueText(RecordKeys key, const std::vector<eng::FormatArg>& args) {
    return RecordKey::ValueText(key, args);
}
