/*
 * Checks which URLs OpenUrl agrees to launch and in what form they reach the launcher. The fixture
 * replaces the process-wide launcher with one that records argument lists, so no program starts.
 * The tests then compare OpenUrl's result with the recorded launches and the log.
 */
#include "engine/platform/OpenUrl.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

class OpenUrlTest : public ::testing::Test {
protected:
    OpenUrlTest() {
        SetUrlLauncher([this](const std::vector<std::string>& argv) {
            launches_.push_back(argv);
            return true;
        });
    }
    // The recorder captures this, so it has to be removed before the fixture goes away, or a later
    // OpenUrl would write into a destroyed object.
    ~OpenUrlTest() override { SetUrlLauncher(nullptr); }

    std::vector<std::vector<std::string>> launches_;
};

TEST_F(OpenUrlTest, OnlyHttpsAndMailtoOpenAndArriveAsOneLiteralArgument) {
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://x.test/a;rm -rf ~ $(id)`", true},
        {"https://play.example/store?id=a&b='c' | cat", true},
        {"mailto:support@example.test?subject=Help&body=id%3D42 \"quoted\"", true},
        {"HTTPS://x.test/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://x.test/", false},
        {"https://", false},
        {"mailto:", false},
        {"", false},
        {"  https://x.test/", false},
        {"https://x.test/\nrm -rf ~", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The recorder appends across cases; without this, the second accepted URL would see a
        // size of 2.
        launches_.clear();
        ScopedLogCapture log;
        EXPECT_EQ(OpenUrl(c.url), c.opens);
        if (c.opens) {
            ASSERT_EQ(launches_.size(), 1u);
            // Comparing the whole vector shows that spaces, quotes and ; stay inside one element,
            // neither split nor escaped.
            EXPECT_EQ(launches_[0], (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            EXPECT_TRUE(launches_.empty());
            EXPECT_EQ(log.Count("OpenUrl: refused"), 1);
        }
    }
}

TEST_F(OpenUrlTest, FailedLaunchIsReported) {
    SetUrlLauncher([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(OpenUrl("https://x.test/"));
}

} // namespace
} // namespace eng
