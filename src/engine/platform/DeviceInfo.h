#pragma once

#include <string>
#include <string_view>

namespace eng {

// Facts about the machine and the build, read once from the environment. Everything can be replaced
// for tests (SetOverride) and the app sets its version and build number at start-up.
struct DeviceFacts {
    std::string language = "en"; // lower case, e.g. "ko"
    std::string country = "US";  // upper case, e.g. "KR"
    std::string deviceModel;     // e.g. "ThinkPad X1 Carbon", else the machine type
    std::string deviceName;      // the host name
    std::string osName;          // "Linux"
    std::string osVersion;       // the kernel release
    std::string platform = "Linux";
    int systemMemoryMB = 0;
};

struct LocaleParts {
    std::string language;
    std::string country;
};

class DeviceInfo {
public:
    // "ko_KR.UTF-8" -> ko / KR. "C", "POSIX", empty or unreadable -> en / US; a part that is missing
    // or malformed takes the default of that part.
    static LocaleParts ParseLocale(std::string_view value);
    // The first set of LC_ALL, LC_MESSAGES, LANG (the order the C library gives messages).
    static std::string LocaleFromEnvironment();

    // What the machine says, ignoring any override.
    static DeviceFacts Detect();
    // The facts in use: the override if set, else detected once.
    static DeviceFacts Facts();
    static void SetOverride(const DeviceFacts& facts);
    static void ClearOverride();

    static std::string Language() { return Facts().language; }
    static std::string Country() { return Facts().country; }
    static std::string DeviceModel() { return Facts().deviceModel; }
    static std::string DeviceName() { return Facts().deviceName; }
    // "Linux 6.1.0-18-amd64"
    static std::string OperatingSystem();
    static std::string Platform() { return Facts().platform; }
    static int SystemMemoryMB() { return Facts().systemMemoryMB; }

    static std::string AppVersion();
    static int BuildNumber();
    static void SetAppVersion(std::string version);
    static void SetBuildNumber(int build);

    // A random id made on first use and kept in the current engine's prefs, so it survives restarts.
    // Without an engine it lasts for this run only.
    static std::string DeviceId();
    static void SetDeviceIdOverride(std::string id);
    static constexpr const char* kDeviceIdKey = "eng.DeviceId";

    static bool IsUuid(std::string_view text);
    static std::string NewUuid();
};

} // namespace eng
