/*
 * Builds sequences out of tweens, intervals and callbacks, steps them at 60 frames per second and
 * checks what happens on which frame. The first two tests compare a log of named events with an
 * exact list, so order, frame and number of calls are checked together. The others watch a shared
 * value that the child tweens write, through loops, rewinds, jumps and nesting. Ownership is
 * covered too: a nested tween is driven and killed by its sequence, and a started sequence refuses
 * changes. The last test turns to delayed calls and the time scale.
 */
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

#include "engine/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace eng {
namespace {

using Events = std::vector<std::pair<std::string, int>>;

// Records on which frame things happen; each probe tweens a value of its own.
class SequenceTest : public TweenFixture {
protected:
    // Hands out the next slot of a fixed array, so the pointer the tween keeps stays valid while
    // more probes are made; a growing vector could move its elements. The slots are not reused,
    // which limits a test to eight probes.
    TweenHandle Probe(const std::string& name, float duration) {
        float* value = &values_[next_++];
        return DOTween::To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, duration)
            .OnStart(Record(name + " start"))
            .OnComplete(Record(name + " end"));
    }
    TweenCallback Record(std::string what) {
        // Nothing is recorded until the tween calls this. The text is captured by copy because the
        // caller's string is a temporary.
        return [this, what] { events.emplace_back(what, Time::FrameCount()); };
    }

    Events events;

private:
    std::array<float, 8> values_{};
    int next_ = 0;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsLandOnTheirFrames) {
    SequenceHandle seq = DOTween::Sequence()
                             .Append(Probe("A", 0.1f))        // 0 .. 0.1
                             .Join(Probe("B", 0.2f))          // 0 .. 0.2
                             .AppendInterval(0.1f)            // 0.2 .. 0.3
                             .Append(Probe("C", 0.1f))        // 0.3 .. 0.4
                             .Insert(0.05f, Probe("D", 0.1f)) // 0.05 .. 0.15
                             .InsertCallback(0.25f, Record("mid"))
                             .AppendCallback(Record("last"))
                             .OnStart(Record("seq start"))
                             .OnComplete(Record("seq end"))
                             .OnKill(Record("seq kill"));
    // The interval starts after B, the longer of the joined pair, so C ends at 0.2 + 0.1 + 0.1. D
    // and the callbacks lie inside that span and add nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.4f);
    // The timeline ends on frame 24; the 16 further frames would show a callback that fires again.
    Frames(40);
    // At 60 fps: 0.05 s is frame 3, 0.1 s frame 6 and so on. Each callback exactly once.
    const Events expected = {{"seq start", 1}, {"A start", 1},  {"B start", 1},  {"D start", 3},  {"A end", 6},
                             {"D end", 9},     {"B end", 12},   {"mid", 15},     {"C start", 18}, {"C end", 24},
                             {"last", 24},     {"seq end", 24}, {"seq kill", 24}};
    // The order within frame 24 matters as well: the child ends first, then the callback at the
    // end of the timeline, then the sequence completes and is killed.
    EXPECT_EQ(events, expected);
}

TEST_F(SequenceTest, PrependShiftsTheTimelineAndJoinFollowsIt) {
    SequenceHandle seq = DOTween::Sequence()
                             .Append(Probe("A", 0.2f))
                             .PrependInterval(0.1f)
                             .Prepend(Probe("B", 0.1f))
                             .Join(Probe("C", 0.05f));
    // The two prepends push A from 0 to 0.1 and then to 0.2, where it runs until 0.4. Join goes
    // with the step added last, B at time 0, and not with the last one on the timeline, so C ends
    // on frame 3.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.4f);
    Frames(30);
    const Events expected = {{"B start", 1}, {"C start", 1},  {"C end", 3},
                             {"B end", 6},   {"A start", 12}, {"A end", 24}};
    EXPECT_EQ(events, expected);
}

TEST_F(SequenceTest, StepsOnOnePropertyChainAndTheEndCallbackRunsOnce) {
    GameObject* go = GameObject::Create("pulse");
    Transform* t = go->transform();
    int calls = 0;
    // Both scale tweens are made before a frame has run. The second must read its start when its
    // turn comes, or it would miss the 1.2 left by the first.
    SequenceHandle seq = DOTween::Sequence()
                             .Append(DOScale(t, Vector3{1.2f, 1.2f, 1.0f}, 0.1f).SetEase(Ease::Linear))
                             .AppendInterval(0.05f)
                             .Append(DOScale(t, Vector3{1.0f, 1.0f, 1.0f}, 0.1f).SetEase(Ease::Linear))
                             .AppendInterval(0.5f)
                             .AppendCallback([&] { ++calls; });
    EXPECT_FLOAT_EQ(seq.Duration(), 0.75f);
    Frames(6);
    EXPECT_NEAR(t->LocalScale().x, 1.2f, 1e-4f);
    Frames(6); // 0.05 s into the second step, which starts from where the first ended
    EXPECT_NEAR(t->LocalScale().x, 1.1f, 1e-4f);
    Frames(3);
    EXPECT_NEAR(t->LocalScale().x, 1.0f, 1e-4f);
    // Now at frame 44, one short of the 0.75 s where the callback sits.
    Frames(29);
    EXPECT_EQ(calls, 0);
    Frames(1); // 0.75 s
    EXPECT_EQ(calls, 1);
    Frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, LoopsReplayOrMirrorTheTimeline) {
    struct Case {
        LoopType type;
        float atFrame40;
        float atEnd;
        int callbacks;
        int childCompletes;
    };
    const std::vector<Case> cases = {
        {LoopType::Restart, 10.0f / 3.0f, 10.0f, 2, 2},
        // The callback at the turning point is passed once; the way back replays the child mirrored.
        {LoopType::Yoyo, 20.0f / 3.0f, 0.0f, 1, 1},
    };
    for (const Case& c : cases) {
        float x = 0.0f;
        int callbacks = 0, childCompletes = 0, steps = 0;
        SequenceHandle seq = DOTween::Sequence()
                                 .Append(DOTween::To<float>([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5f)
                                             .SetEase(Ease::Linear)
                                             .OnComplete([&] { ++childCompletes; }))
                                 .AppendCallback([&] { ++callbacks; })
                                 .SetLoops(2, c.type)
                                 .OnStepComplete([&] { ++steps; });
        // 40 frames are 0.667 s, a third of the way into the second loop. Restart is then at 10 /
        // 3, while Yoyo has come down by that much from 10.
        Frames(40);
        EXPECT_NEAR(x, c.atFrame40, 1e-3f) << static_cast<int>(c.type);
        Frames(20);
        EXPECT_NEAR(x, c.atEnd, 1e-3f) << static_cast<int>(c.type);
        EXPECT_FALSE(seq.IsActive());
        EXPECT_EQ(callbacks, c.callbacks) << static_cast<int>(c.type);
        EXPECT_EQ(childCompletes, c.childCompletes) << static_cast<int>(c.type);
        // A step is one loop of the sequence in either direction, so both loop types count two.
        EXPECT_EQ(steps, 2);
    }
}

TEST_F(SequenceTest, RewindRestartAndCompleteReachTheRightState) {
    float x = 0.0f;
    int inner = 0, completes = 0;
    auto to = [&](float end) {
        return DOTween::To<float>([&] { return x; }, [&](float v) { x = v; }, end, 0.1f).SetEase(Ease::Linear);
    };
    SequenceHandle seq = DOTween::Sequence()
                             .Append(to(10.0f))
                             .Append(to(20.0f))
                             .AppendCallback([&] { ++inner; })
                             .SetAutoKill(false)
                             .OnComplete([&] { ++completes; });
    // 0.2 s runs both children and the callback, which leaves inner and completes at 1. With
    // auto-kill off the handle stays usable for the jumps below.
    Frames(12);
    EXPECT_NEAR(x, 20.0f, 1e-3f);
    // Both children moved x; rewinding puts back the earliest start.
    seq.Rewind();
    EXPECT_EQ(x, 0.0f);
    seq.Restart();
    Frames(6);
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    // Complete jumps to the end without the inner callbacks unless asked.
    seq.Complete();
    EXPECT_EQ(x, 20.0f);
    // Still the one call from the frames stepped at the start, whereas completes has counted the
    // jump.
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(completes, 2);
    seq.Rewind();
    seq.Complete(true);
    EXPECT_EQ(inner, 2);
    EXPECT_EQ(completes, 3);
    // Going back to a time inside the timeline puts each child where that time has it.
    seq.Goto(0.15f);
    // Halfway through the second child, which runs from 10 to 20.
    EXPECT_NEAR(x, 15.0f, 1e-3f);
    seq.Goto(0.05f);
    // This goes back across the border between the children. Both write x, so the second must not
    // have the last word: the first is halfway from 0 to 10.
    EXPECT_NEAR(x, 5.0f, 1e-3f);
}

TEST_F(SequenceTest, TheSequenceOwnsItsTweens) {
    ScopedLogCapture log;
    float x = 0.0f;
    int childKills = 0;
    TweenHandle child = DOTween::To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
                            .SetEase(Ease::Linear)
                            .SetLoops(-1)
                            .OnKill([&] { ++childKills; });
    SequenceHandle inner = DOTween::Sequence().Append(child);
    SequenceHandle outer = DOTween::Sequence().AppendInterval(0.5f).Append(inner);
    EXPECT_EQ(log.Count("endless loops"), 1);
    // The endless child counts as a single loop of 1 s, after the 0.5 s interval.
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);

    // Taken as a baseline so that the checks below count just the refusals that follow.
    const int before = log.Count(LogLevel::Warning);
    outer.Append(child); // already nested
    inner.Append(outer); // would contain itself
    outer.Append(outer); // itself
    child.Kill();        // driven by its sequence
    EXPECT_EQ(log.Count(LogLevel::Warning), before + 4);
    EXPECT_TRUE(child.IsActive());
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1); // only the outer sequence runs on its own

    Frames(45);
    // 0.75 s in, the child has run for 0.25 s. The tolerance is a little more than the 1 / 60 that
    // x moves in a frame.
    EXPECT_NEAR(x, 0.25f, 0.02f);
    TweenHandle late = DOTween::To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);
    outer.Append(late); // started sequences can't change
    EXPECT_EQ(log.Count(LogLevel::Warning), before + 5);
    // The refused tween was never nested, so it is still on its own and this kill works, unlike
    // the one on child.
    late.Kill();

    // Killing the outermost sequence reaches down through inner to child, whose own kill callback
    // runs once.
    outer.Kill();
    EXPECT_FALSE(child.IsActive());
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(childKills, 1);
}

TEST_F(SequenceTest, DelayedCallsIgnoreTheTimeScaleByDefault) {
    struct Case {
        bool ignoreTimeScale;
        float timeScale;
        int firesAtFrame; // -1: not within 60 frames
    };
    // Half a second is 30 unscaled frames, and 15 at double speed. At scale 0 a call that follows
    // the time scale never comes due.
    const std::vector<Case> cases = {{true, 0.0f, 30}, {false, 0.0f, -1}, {false, 1.0f, 30}, {false, 2.0f, 15}};
    for (const Case& c : cases) {
        engine.SetTimeScale(c.timeScale);
        // The engine is shared by the cases, so its frame count keeps rising and the firing frame
        // is taken relative to this.
        const int start = Time::FrameCount();
        int firedAt = -1;
        TweenHandle call = DOTween::DelayedCall(
            0.5f, [&] { firedAt = Time::FrameCount() - start; }, c.ignoreTimeScale);
        Frames(60);
        EXPECT_EQ(firedAt, c.firesAtFrame) << c.ignoreTimeScale << " at scale " << c.timeScale;
        // The call that never fired still refers to this round's locals and would come due once a
        // later case sets a nonzero scale.
        call.Kill();
    }
}

} // namespace
} // namespace eng
