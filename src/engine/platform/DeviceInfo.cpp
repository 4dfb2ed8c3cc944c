/*
 * Gathers locale, kernel, hardware and memory facts from the environment, uname and two system
 * files, and shares them through one mutex-guarded state. Facts prefers an override and otherwise
 * detects once and keeps the result; the short getters in the header copy single fields out of it.
 * The device id takes its own path: an override first, then an id held in memory when no engine is
 * current, and otherwise the engine's prefs, where a new UUID is stored and saved.
 */
#include "engine/platform/DeviceInfo.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Prefs.h"

#include <openssl/rand.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>
#include <sys/utsname.h>

namespace eng {
namespace {

// Everything here is read and written under mutex. An empty deviceIdOverride counts as unset, so
// setting an empty one brings back the normal id.
struct InfoState {
    std::mutex mutex;
    std::optional<DeviceFacts> override;
    std::optional<DeviceFacts> detected;
    std::string appVersion = "1.0.0";
    int buildNumber = 1;
    std::string deviceIdOverride;
    std::string runDeviceId;
};

InfoState& State() {
    // Built on the first call, which the language makes thread-safe, so it doesn't depend on the
    // order of static initialisation.
    static InfoState state;
    return state;
}

// Plain ASCII ranges, so the result doesn't change with the process locale.
bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// True for an empty string as well, so ParseLocale checks the length first.
bool AllAlpha(std::string_view s) {
    for (char c : s) {
        if (!IsAlpha(c)) {
            return false;
        }
    }
    return true;
}

// Strips line ends and blanks from the back, but only blanks from the front. A string of nothing
// but whitespace comes out empty.
std::string TrimLine(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) {
        s.pop_back();
    }
    size_t start = 0;
    while (start < s.size() && (s[start] == ' ' || s[start] == '\t')) {
        ++start;
    }
    return s.substr(start);
}

std::string ReadSmallFile(const char* path) {
    std::string text;
    // A file over 64 KiB is refused rather than cut short, and the failure isn't passed on to the
    // caller.
    DataFolder::ReadFile(path, 64 * 1024, text);
    return text;
}

int MemoryMB(const std::string& meminfo) {
    const size_t at = meminfo.find("MemTotal:");
    if (at == std::string::npos) {
        return 0;
    }
    // The 9 skips "MemTotal:" itself; strtoll then passes over the padding and stops at the unit.
    // "MemTotal: 16384000 kB" gives 16384000 / 1024 = 16000.
    const long long kb = std::strtoll(meminfo.c_str() + at + 9, nullptr, 10);
    return kb > 0 ? static_cast<int>(kb / 1024) : 0;
}

} // namespace

LocaleParts DeviceInfo::ParseLocale(std::string_view value) {
    LocaleParts parts{"en", "US"};
    // Drop the codeset and modifier: "ko_KR.UTF-8@euro" -> "ko_KR".
    value = value.substr(0, value.find_first_of(".@"));
    // Tested after the cut above, so "C.UTF-8" is recognised as "C" too.
    if (value.empty() || value == "C" || value == "POSIX") {
        return parts;
    }
    const size_t split = value.find_first_of("_-");
    // Without a separator split is npos and the whole value is the language: "de" gives de / US.
    const std::string_view language = value.substr(0, split);
    if ((language.size() == 2 || language.size() == 3) && AllAlpha(language)) {
        parts.language.clear();
        for (char c : language) {
            parts.language += ToLower(c);
        }
    }
    if (split != std::string_view::npos) {
        // Takes everything after the first separator, so "zh_Hant_TW" yields "Hant_TW", which is
        // not two letters, and the result is zh / US.
        const std::string_view country = value.substr(split + 1);
        if (country.size() == 2 && AllAlpha(country)) {
            parts.country = {ToUpper(country[0]), ToUpper(country[1])};
        }
    }
    return parts;
}

std::string DeviceInfo::LocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset, and the next name is tried.
        if (value != nullptr && value[0] != '\0') {
            return value;
        }
    }
    return {};
}

DeviceFacts DeviceInfo::Detect() {
    DeviceFacts facts;
    const LocaleParts locale = ParseLocale(LocaleFromEnvironment());
    facts.language = locale.language;
    facts.country = locale.country;
    utsname names{};
    // When uname fails these fields stay empty and detection goes on.
    if (uname(&names) == 0) {
        facts.osName = names.sysname;
        facts.osVersion = names.release;
        facts.deviceName = names.nodename;
        facts.deviceModel = names.machine;
    }
    const std::string product = TrimLine(ReadSmallFile("/sys/devices/virtual/dmi/id/product_name"));
    // Boards without a real name often carry the firmware's placeholder.
    if (!product.empty() && product.find("O.E.M.") == std::string::npos) {
        // Replaces the machine type from uname, which remains when there is no usable product
        // name.
        facts.deviceModel = product;
    }
    facts.systemMemoryMB = MemoryMB(ReadSmallFile("/proc/meminfo"));
    return facts;
}

DeviceFacts DeviceInfo::Facts() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.override) {
        return *state.override;
    }
    if (!state.detected) {
        // Runs with the lock held, so callers arriving together share one detection. Detect must
        // therefore never use State's mutex, which is not recursive.
        state.detected = Detect();
    }
    return *state.detected;
}

void DeviceInfo::SetOverride(const DeviceFacts& facts) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.override = facts;
}

void DeviceInfo::ClearOverride() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.override.reset();
    // The cached detection goes too, so the next Facts call reads the environment and machine
    // afresh.
    state.detected.reset();
}

std::string DeviceInfo::OperatingSystem() {
    // One copy supplies both fields, so an override set meanwhile can't pair one system's name
    // with another's version.
    const DeviceFacts facts = Facts();
    return facts.osVersion.empty() ? facts.osName : facts.osName + " " + facts.osVersion;
}

std::string DeviceInfo::AppVersion() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.appVersion;
}

int DeviceInfo::BuildNumber() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.buildNumber;
}

void DeviceInfo::SetAppVersion(std::string version) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.appVersion = version.empty() ? "1.0.0" : std::move(version);
}

void DeviceInfo::SetBuildNumber(int build) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.buildNumber = build > 0 ? build : 1;
}

void DeviceInfo::SetDeviceIdOverride(std::string id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.deviceIdOverride = std::move(id);
}

// The lock is held only around the fields of State and is released before the calls into Prefs.
std::string DeviceInfo::DeviceId() {
    auto& state = State();
    {
        std::lock_guard lock(state.mutex);
        if (!state.deviceIdOverride.empty()) {
            return state.deviceIdOverride;
        }
    }
    if (Engine::Current() == nullptr) {
        std::lock_guard lock(state.mutex);
        if (state.runDeviceId.empty()) {
            state.runDeviceId = NewUuid();
        }
        return state.runDeviceId;
    }
    std::string id = Prefs::GetString(kDeviceIdKey);
    // Only the lower-case form passes, so a stored id with upper-case hex digits is replaced as
    // malformed.
    if (IsUuid(id)) {
        return id;
    }
    if (!id.empty()) {
        Log::Warning("DeviceInfo: stored device id is malformed; making a new one");
    }
    id = NewUuid();
    Prefs::SetString(kDeviceIdKey, id);
    // Saved at once instead of waiting for the engine's shutdown, so a crash later in the run
    // doesn't lose the id.
    Prefs::Save();
    return id;
}

// Checks the 8-4-4-4-12 layout only; the version and variant digits are not examined.
bool DeviceInfo::IsUuid(std::string_view text) {
    if (text.size() != 36) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') {
                return false;
            }
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::string DeviceInfo::NewUuid() {
    unsigned char bytes[16];
    // RAND_bytes returns 1 only on success; otherwise all 16 bytes are filled from random_device.
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        std::random_device device;
        for (unsigned char& b : bytes) {
            b = static_cast<unsigned char>(device());
        }
    }
    // Keeps the low four bits and sets the high ones: 0xAB becomes 0x4B. The next line turns 0xFF
    // into 0xBF in the same way.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40); // version 4: random
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 land at text positions 8, 13, 18 and 23, where IsUuid
        // expects them.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            out += '-';
        }
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 0x0F];
    }
    return out;
}

} // namespace eng
