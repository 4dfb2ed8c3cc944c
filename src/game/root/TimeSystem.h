#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/reactive/Observable.h"
#include "engine/routine/Routine.h"
#include "game/root/GameSystem.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The one clock of the game. Every cooldown, reset, season date and login stamp is read from GetCurTime,
// never from the device: the clock is fixed once at start-up from the "date" header of a web server (the
// device's time, sdk::PlatformServices::Clock(), when that fails) and then runs on with the real time since
// start-up, so moving the device clock while the game runs changes nothing. Times are local date-times of the device's
// zone at the fetch. The clock belongs to the running engine (a new engine starts unfetched); the calls are
// static, and the root holds an instance only so the systems read alike.
class TimeSystem : public GameSystem {
public:
    // Where the reference time comes from: assets/settings/ReferenceClock.json, read when the fetch starts
    // (before any other settings asset is loaded).
    struct ReferenceClockSettings {
        // An http(s) address answered with a "date" header. Empty: no server, the device's time is used.
        std::string url;
        double connectTimeoutSeconds = 3.0;
        // The fetch gives up and takes the device's time after this many real seconds.
        double totalTimeoutSeconds = 5.0;
    };
    static constexpr const char* SettingsName = "ReferenceClock";

    enum class ReferenceSource { None, Server, Device };

    TimeSystem() = default;

    // The start-up step: asks the reference server, sets the clock (the device's time on any failure,
    // within the total time-out) and runs onLoad at the end. co_await it from a routine.
    static eng::Routine FetchReferenceTime(std::function<void()> onLoad = {});
    static eng::Routine FetchReferenceTime(ReferenceClockSettings settings, std::function<void()> onLoad);
    // Resumes once the clock is set (at once when it already is), for a start-up that doesn't run the fetch.
    static eng::Routine WaitUntilReady();
    // True once a fetch has set the clock.
    static bool IsReady();
    static ReferenceSource Source();

    // The game clock: GetRealTime plus the developer offset while it is in force.
    static eng::DateTime GetCurTime();
    // The reference time plus the real seconds since start-up.
    static eng::DateTime GetRealTime();
    // The reference time at start-up, unchanged (a local time, whatever the name says).
    static eng::DateTime TimeUTC();

    // GetCurTime answers time from now on and runs on from it; not saved. For the simulators and sample makers
    // that play days in minutes.
    static void SetClock(eng::DateTime time);
#ifdef PELLORIN_DEV_TOOLS
    // The developer panel's clock: SetClock, remembered as a cheat until it is reset.
    static bool IsCheatTime();
    static void SetCheatTime(eng::DateTime time);
    static void ResetCheatTime();
#endif

    // Fires countTime at once, then one less every second while the value is above 0, then completes:
    // 3 gives 3, 2, 1; 2.5 gives 2.5, 1.5, 0.5; 0 completes at once.
    eng::Observable<float> CreateCountDownObservable(float countTime) const;
    // Parses a date written the en-US way ("12/26/2026 10:42:38 AM", "12/26/2026", RFC 1123 ...);
    // the zero date when it can't.
    static eng::DateTime GetConvertUSTimeFromString(std::string_view strTime);

    // The shipped settings, checked: a missing or bad value gives its default and one log line.
    static ReferenceClockSettings LoadSettings();
    static ReferenceClockSettings ReadSettings(const nlohmann::json& document);
    // Tests and tools point the running engine's clock at another server; nullopt goes back to the shipped
    // settings.
    static void OverrideSettings(std::optional<ReferenceClockSettings> settings);
    // Back to the unfetched clock of the running engine: zero reference, no offset (a second fetch in tests and
    // tools that keep their engine).
    static void ResetClock();
};
