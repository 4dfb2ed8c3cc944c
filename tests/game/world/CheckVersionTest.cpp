/*
 * Checks CheckVersion, which compares the app's version with the saved one, reports an update and
 * writes the version to the save. Each case therefore starts from a new root and freshly loaded
 * data. The app version is set through a static call and outlives the fixture, so TearDown puts
 * the old one back.
 */
#include "engine/platform/DeviceInfo.h"
#include "game/framework/Config.h"
#include "game/world/rules/InGameSystem.h"

#include "game/root/UtilityTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CheckVersionTest : public utiltest::UtilityFixture {
protected:
    void TearDown() override {
        eng::DeviceInfo::SetAppVersion(previous);
        UtilityFixture::TearDown();
    }
    // Read while the fixture is constructed, before a test body can change the version.
    std::string previous = eng::DeviceInfo::AppVersion();
};

struct VersionCase {
    const char* app;
    const char* saved;
    int sessions;
    bool updated;
    const char* savedAfter;
};

TEST_F(CheckVersionTest, VersionsCompareAsNumbersFromTheSecondSessionOn) {
    const VersionCase cases[] = {
        {"1.2.10", "1.2.9", 2, true, "1.2.10"},    // numbers, not text
        {"1.2.9", "1.2.10", 2, false, "1.2.10"},   // older: left alone
        {"1.2.3", "1.2.3.1", 2, false, "1.2.3.1"}, // a missing fourth part is 0
        {"1.2.3.1", "1.2.3", 3, true, "1.2.3.1"},
        {"2.0.0", "1.9.99", 5, true, "2.0.0"},
        {"1.0.100", "1.0.100", 2, false, "1.0.100"},
        {"1.x.3", "1.0.3", 2, false, "1.0.3"},       // a part that is no number counts as 0
        {"1.1.100", "1.0.100", 1, false, "1.1.100"}, // the first session stores it silently
        {"1.0.100", "1.0.100", 1, false, "1.0.100"},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " over " + c.saved);
        eng::Object::DestroyImmediate(root->gameObject());
        root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        ASSERT_TRUE(Data().Load());
        // This adds to the counter, so the session number is right only if the count starts at 0;
        // reusing one root would add up the cases.
        Data().AddRecordCount(Config::RecordCountKeys::GameSessionCount, c.sessions);
        Data().Version = c.saved;
        eng::DeviceInfo::SetAppVersion(c.app);
        EXPECT_EQ(root->InGameSystem().CheckVersion(), c.updated);
        EXPECT_EQ(Data().Version, c.savedAfter);
    }
}

} // namespace
