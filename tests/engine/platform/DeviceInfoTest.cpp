/*
 * Checks how a locale string becomes a language and a country, which environment variable supplies
 * it, what is detected about the machine, and how the device id is kept. Overrides, the app
 * version and the build number are static and outlast an engine, so a test that changes them has
 * to put them back. The device id goes through Prefs instead, and needs a running engine and a
 * data folder.
 */
#include "engine/platform/DeviceInfo.h"
#include "engine/core/Engine.h"
#include "engine/platform/Prefs.h"

#include "engine/platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(DeviceInfoTest, ParsesLocales) {
    struct Case {
        const char* value;
        const char* language;
        const char* country;
    };
    // Language and country fall back separately, to "en" and "US": "english_KR" keeps its country
    // and "de_DEU" its language. A language may have two or three letters, as "fil" shows.
    // Encoding and modifier suffixes are dropped, a dash works like an underscore, and the country
    // comes out in capitals.
    const Case cases[] = {
        {"ko_KR.UTF-8", "ko", "KR"}, {"ja_JP", "ja", "JP"},      {"es_ES@euro", "es", "ES"},
        {"pt-br", "pt", "BR"},       {"vi_VN.utf8", "vi", "VN"}, {"C", "en", "US"},
        {"POSIX", "en", "US"},       {"C.UTF-8", "en", "US"},    {"", "en", "US"},
        {"ru", "ru", "US"},          {"fil_PH", "fil", "PH"},    {"!!_??", "en", "US"},
        {"english_KR", "en", "KR"},  {"de_DEU", "de", "US"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const LocaleParts parts = DeviceInfo::ParseLocale(c.value);
        EXPECT_EQ(parts.language, c.language);
        EXPECT_EQ(parts.country, c.country);
    }
}

TEST(DeviceInfoTest, LocaleVariablesFollowTheCLibraryOrder) {
    struct Case {
        std::optional<std::string> all, messages, lang;
        const char* expected;
    };
    // The order is LC_ALL, LC_MESSAGES, LANG. An empty LC_ALL counts as not set, and with none set
    // the result is an empty string, which parses to the defaults.
    const Case cases[] = {
        {"ko_KR.UTF-8", "ja_JP", "ru_RU", "ko_KR.UTF-8"},
        {std::string(), "ja_JP", "ru_RU", "ja_JP"},
        {std::nullopt, std::nullopt, "ru_RU", "ru_RU"},
        {std::nullopt, std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        ScopedEnv env;
        env.Set("LC_ALL", c.all);
        env.Set("LC_MESSAGES", c.messages);
        env.Set("LANG", c.lang);
        EXPECT_EQ(DeviceInfo::LocaleFromEnvironment(), c.expected);
        const DeviceFacts detected = DeviceInfo::Detect();
        EXPECT_EQ(detected.language, DeviceInfo::ParseLocale(c.expected).language);
    }
}

TEST(DeviceInfoTest, DetectsTheMachineAndTakesOverrides) {
    const DeviceFacts detected = DeviceInfo::Detect();
    EXPECT_EQ(detected.platform, "Linux");
    EXPECT_EQ(detected.osName, "Linux");
    // These values differ between machines, so the test can only ask that they are filled in.
    EXPECT_FALSE(detected.osVersion.empty());
    EXPECT_FALSE(detected.deviceModel.empty());
    EXPECT_GT(detected.systemMemoryMB, 0);

    // Starts from the detected facts, so fields that are not replaced keep real values; that is
    // where "Linux" in "Linux 13" comes from.
    DeviceFacts fake = detected;
    fake.country = "JP";
    fake.osVersion = "13";
    fake.deviceModel = "Pixel 7";
    DeviceInfo::SetOverride(fake);
    EXPECT_EQ(DeviceInfo::Country(), "JP");
    EXPECT_EQ(DeviceInfo::DeviceModel(), "Pixel 7");
    EXPECT_EQ(DeviceInfo::OperatingSystem(), "Linux 13");
    DeviceInfo::ClearOverride();
    EXPECT_EQ(DeviceInfo::DeviceModel(), detected.deviceModel);

    EXPECT_EQ(DeviceInfo::AppVersion(), "1.0.0");
    EXPECT_EQ(DeviceInfo::BuildNumber(), 1);
    DeviceInfo::SetAppVersion("1.4.2");
    // A negative build number is not taken over; the value still reads 1.
    DeviceInfo::SetBuildNumber(-3);
    EXPECT_EQ(DeviceInfo::AppVersion(), "1.4.2");
    EXPECT_EQ(DeviceInfo::BuildNumber(), 1);
    // Puts back the default, which the start of this test expects if it runs again in the same
    // process.
    DeviceInfo::SetAppVersion("1.0.0");
}

TEST(DeviceInfoTest, DeviceIdIsARandomUuidKeptInPrefs) {
    // Declared outside both engines so that it outlives them; the second engine can then read the
    // id stored during the first. The inner block ends the first engine before the second starts.
    ScopedDataFolder folder;
    std::string first;
    {
        Engine engine;
        first = DeviceInfo::DeviceId();
        EXPECT_TRUE(DeviceInfo::IsUuid(first)) << first;
        // In the 8-4-4-4-12 layout, index 14 is the first digit of the third group, which holds
        // the version; 4 means random.
        EXPECT_EQ(first[14], '4');
        EXPECT_EQ(DeviceInfo::DeviceId(), first);
    }
    Engine engine;
    EXPECT_EQ(DeviceInfo::DeviceId(), first) << "survives a restart";
    // A stored value that is not a UUID must be replaced by a new id, not handed out.
    Prefs::SetString(DeviceInfo::kDeviceIdKey, "not-a-uuid");
    const std::string replaced = DeviceInfo::DeviceId();
    EXPECT_TRUE(DeviceInfo::IsUuid(replaced));
    EXPECT_NE(replaced, first);
    EXPECT_NE(DeviceInfo::NewUuid(), DeviceInfo::NewUuid());
}

} // namespace
} // namespace eng
