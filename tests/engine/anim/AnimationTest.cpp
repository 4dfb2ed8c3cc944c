/*
 * Steps an engine at 60 frames a second and compares the frames on which a half-second clip raises
 * its events, once played through and once looped. The same run then checks Stop and a fresh Play.
 */
#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {

namespace {

constexpr double kDt = 1.0 / 60.0;

TEST(AnimationTest, PlaysItsClipOnEnableWithEventsAndStopsAtTheEnd) {
    struct Case {
        bool loop;
        int framesAfterEnd;
        std::vector<std::string> expected; // "<frame> <event>"
        bool playingAfter;
    };
    const std::vector<Case> cases = {
        {false, 30, {"1 Start", "30 End"}, false},
        // A loop ends one cycle and starts the next at the same instant.
        {true, 30, {"1 Start", "30 End", "30 Start", "60 End", "60 Start"}, true},
    };
    for (const Case& c : cases) {
        // A new engine for each case restarts the frame count, which the expected strings rely on.
        Engine engine;
        AnimationClip clip;
        clip.name = "Pop";
        // Event times are fractions of this length: 1 falls at 0.5 s, which is frame 30.
        clip.length = 0.5f;
        clip.loop = c.loop;
        // Out of order on purpose: playback sorts them.
        clip.events = {{1.f, "End", "", 0, 0.f}, {0.f, "Start", "", 0, 0.f}};
        GameObject* go = GameObject::Create("Effect");
        // Kept inactive until the handlers are registered, so the Start event at time 0 has
        // someone to hear it.
        go->SetActive(false);
        auto* animation = go->AddComponent<Animation>(clip);
        std::vector<std::string> seen;
        for (const char* name : {"Start", "End"}) {
            animation->RegisterEvent(name, [&](const AnimationEvent& e) {
                seen.push_back(std::to_string(engine.FrameCount()) + " " + e.functionName);
            });
        }
        EXPECT_FALSE(animation->isPlaying());
        go->SetActive(true);
        EXPECT_TRUE(animation->IsPlaying("Pop"));
        EXPECT_FALSE(animation->IsPlaying("Other"));
        // 61 steps in both cases: one past the loop's second end at frame 60, to catch a stray
        // event.
        for (int i = 0; i < 30 + c.framesAfterEnd + 1; ++i) {
            engine.Step(kDt);
        }
        EXPECT_EQ(seen, c.expected) << c.loop;
        EXPECT_EQ(animation->isPlaying(), c.playingAfter) << c.loop;
        animation->Stop();
        EXPECT_FALSE(animation->isPlaying());
        EXPECT_EQ(animation->normalizedTime(), 0.f);
        EXPECT_TRUE(animation->Play());
        EXPECT_TRUE(animation->isPlaying());
    }
}

} // namespace
} // namespace eng
