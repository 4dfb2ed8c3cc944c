/*
 * Checks a relay that passes a click's position to its listeners when the clicked tag matches its
 * target. One parameterised test runs over pairs of tags, and each run also makes a tutorial
 * click, which must get through whatever the tags are.
 */
#include "game/ui_common/ClickCallback.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One pair of tags and whether a click must be passed on. An empty target accepts any tag, whereas
// an empty clicked tag does not match a named target.
struct TagCase {
    std::string target;
    std::string clicked;
    bool raised;
};

class ClickCallbackTest : public ::testing::TestWithParam<TagCase> {
protected:
    eng::Engine engine;
};

TEST_P(ClickCallbackTest, RaisesOnlyForItsTag) {
    const TagCase& c = GetParam();
    auto* relay = eng::GameObject::Create("Facility")->AddComponent<ClickCallback>();
    relay->targetTagName = c.target;
    std::vector<eng::Vector2> taps;
    relay->OnCallback.AddListener([&](eng::Vector2 p) { taps.push_back(p); });
    relay->Click(c.clicked, {12.f, 34.f});
    ASSERT_EQ(taps.size(), c.raised ? 1u : 0u);
    if (c.raised) {
        EXPECT_EQ(taps[0].x, 12.f);
        EXPECT_EQ(taps[0].y, 34.f);
    }
    // The tutorial's click skips the tag check.
    relay->TutorialClick();
    // The tutorial click adds exactly one tap: 1 becomes 2 where the tag matched, 0 becomes 1
    // where it did not.
    EXPECT_EQ(taps.size(), c.raised ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Tags, ClickCallbackTest,
                         ::testing::Values(TagCase{"Facility", "Facility", true},
                                           TagCase{"Facility", "Untagged", false}, TagCase{"Facility", "", false},
                                           TagCase{"", "Facility", true}, TagCase{"", "Untagged", true}),
                         [](const ::testing::TestParamInfo<TagCase>& tagCase) {
                             // Names like "Facility_on_Untagged"; an empty tag reads "Any" or "None".
                             const auto part = [](const std::string& tag, const char* empty) {
                                 return tag.empty() ? std::string(empty) : tag;
                             };
                             return part(tagCase.param.target, "Any") + "_on_" + part(tagCase.param.clicked, "None");
                         });

} // namespace
