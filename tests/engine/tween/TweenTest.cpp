/*
 * Drives single tweens through the engine at a fixed frame rate and checks values, callbacks and
 * handle state at known frames. Most tests tween a local variable through a getter and a setter
 * that capture it by reference, so the variable has to outlive the tween's last step. The first
 * group covers value types, eases, delays, loops, relative starts and time scales. The next covers
 * control by handle, target and id, followed by kills from callbacks and by destroyed objects.
 * Routines that wait for a tween, bad input and running without an engine come last.
 */
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

#include "engine/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace eng {
namespace {

// One overload per tweened type, so that ExpectLinearRun can compare a T without knowing it. They
// must stay above that template: plain types such as float and int are looked up where the
// template is written, and later overloads would not be found.
bool Near(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}
bool Near(double a, double b) {
    return std::fabs(a - b) < 1e-6;
}
bool Near(int a, int b) {
    return a == b;
}
bool Near(Vector2 a, Vector2 b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}
bool Near(Vector3 a, Vector3 b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z);
}
bool Near(Color a, Color b) {
    return Near(a.r, b.r) && Near(a.g, b.g) && Near(a.b, b.b) && Near(a.a, b.a);
}
// Compares by the angle between the two rotations and not by their components.
bool Near(Quaternion a, Quaternion b) {
    return Quaternion::Angle(a, b) < 0.05f;
}

using TweenTest = TweenFixture;

// Linear over 0.5 s at 60 fps: halfway after 15 frames, exactly the end on frame 30, then gone.
template <class T>
void ExpectLinearRun(const std::function<void(int)>& frames, T start, T end, T half) {
    // The tween refers to this local, which is fine because it has finished by the time the
    // function returns; the last check confirms that.
    T value = start;
    TweenHandle h = DOTween::To<T>([&] { return value; }, [&](T v) { value = v; }, end, 0.5f).SetEase(Ease::Linear);
    frames(15);
    EXPECT_TRUE(Near(value, half)) << typeid(T).name();
    // Frame 29, one before the end, so that finishing early fails as well as finishing late.
    frames(14);
    EXPECT_TRUE(h.IsActive()) << typeid(T).name();
    frames(1);
    EXPECT_TRUE(Near(value, end)) << typeid(T).name();
    EXPECT_FALSE(h.IsActive()) << typeid(T).name();
}

TEST_F(TweenTest, EveryValueTypeRunsFromStartToEndOnTime) {
    // Frames is a protected member of the fixture, which the free function template cannot call
    // itself.
    auto frames = [this](int n) { Frames(n); };
    // The literals choose the type: 2.0f runs a float, 1.0 a double and 0 an int. All three values
    // of a call must agree on it.
    ExpectLinearRun(frames, 2.0f, 4.0f, 3.0f);
    ExpectLinearRun(frames, 1.0, -1.0, 0.0);
    ExpectLinearRun(frames, 0, 10, 5);
    ExpectLinearRun(frames, Vector2{0, 0}, Vector2{2, -4}, Vector2{1, -2});
    ExpectLinearRun(frames, Vector3{1, 1, 1}, Vector3{3, 5, -1}, Vector3{2, 3, 0});
    ExpectLinearRun(frames, Color{0, 0, 0, 0}, Color{1, 0.5f, 0, 1}, Color{0.5f, 0.25f, 0, 0.5f});
    ExpectLinearRun(frames, Quaternion::Identity(), Quaternion::Euler(0, 0, 90), Quaternion::Euler(0, 0, 45));
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndAVirtualTweenFeedsItsSetter) {
    float a = 0.0f, b = -1.0f;
    DOTween::To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f);
    // This form has no getter, only a start and an end. b begins at -1, outside that range, so a
    // setter that is never called would show.
    DOTween::To([&](float v) { b = v; }, 0.0f, 1.0f, 1.0f);
    Frames(30);
    // OutQuad halfway is 1 - 0.5 * 0.5 = 0.75; a linear run would give 0.5.
    EXPECT_NEAR(a, 0.75f, 1e-3f);
    EXPECT_NEAR(b, 0.75f, 1e-3f);
}

TEST_F(TweenTest, StartIsReadWhenTheDelayEnds) {
    float value = 0.0f;
    auto get = [&] { return value; };
    auto set = [&](float v) { value = v; };
    DOTween::To<float>(get, set, 10.0f, 0.5f).SetEase(Ease::Linear);
    // Queued behind the first on the same value: it must start from 10, not from 0.
    TweenHandle second = DOTween::To<float>(get, set, 20.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(30);
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_NEAR(second.ElapsedDelay(), 0.5f, 1e-4f);
    Frames(15);
    // Halfway from 10 to 20. Had the start been read at creation, the run from 0 to 20 would be at
    // 10 here.
    EXPECT_NEAR(value, 15.0f, 1e-3f);
    EXPECT_NEAR(second.Elapsed(), 0.25f, 1e-4f);
}

TEST_F(TweenTest, CallbacksFireOnceEachInOrder) {
    std::vector<std::string> events;
    int updates = 0;
    float value = 0.0f;
    DOTween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.25f)
        .SetLoops(2)
        .SetDelay(0.1f)
        .OnStart([&] { events.push_back("start"); })
        .OnPlay([&] { events.push_back("play"); })
        .OnUpdate([&] { ++updates; })
        .OnStepComplete([&] { events.push_back("step"); })
        .OnComplete([&] { events.push_back("complete"); })
        .OnKill([&] { events.push_back("kill"); });
    // The delay takes 6 frames and the two loops 15 each, so the tween is gone after 36. The rest
    // would show callbacks that fire too often.
    Frames(60);
    // The last loop reports its own step before the tween completes, and the automatic kill comes
    // after that.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "play", "step", "step", "complete", "kill"}));
    // One as the delay ends (at time 0 of the run), then every frame of the 0.5 s of loops.
    EXPECT_EQ(updates, 31);
}

TEST_F(TweenTest, LoopTypesRepeatAsNamed) {
    struct Sample {
        int frame; // at 10 fps, one loop lasts 10 frames
        float value;
    };
    struct Case {
        LoopType type;
        int loops;
        std::vector<Sample> samples;
        bool activeAfter;
    };
    // With 10 frames to a loop, frame 12 of a Yoyo is 2 frames into the way back, so 10 - 2 = 8.
    // Incremental adds the full 10 of the first loop, which makes frame 15 read 15. The endless
    // Yoyo is on its fourth loop at frame 32, going down again.
    const std::vector<Case> cases = {
        {LoopType::Restart, 2, {{5, 5}, {15, 5}, {20, 10}}, false},
        {LoopType::Yoyo, 2, {{5, 5}, {12, 8}, {20, 0}}, false},
        {LoopType::Incremental, 2, {{5, 5}, {15, 15}, {20, 20}}, false},
        {LoopType::Yoyo, -1, {{25, 5}, {32, 8}, {37, 3}}, true},
    };
    for (const Case& c : cases) {
        float value = 0.0f;
        TweenHandle h = DOTween::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
                            .SetEase(Ease::Linear)
                            .SetLoops(c.loops, c.type);
        int frame = 0;
        for (const Sample& s : c.samples) {
            // Sample frames count from the start of the tween, so just the difference is stepped;
            // the samples must be listed in rising order.
            Frames(s.frame - frame, 0.1);
            frame = s.frame;
            EXPECT_NEAR(value, s.value, 1e-3f) << "loop type " << static_cast<int>(c.type) << " frame " << s.frame;
        }
        EXPECT_EQ(h.IsActive(), c.activeAfter);
        // The endless tween would otherwise go on writing to this round's value after it is gone.
        h.Kill();
    }
}

TEST_F(TweenTest, RelativeAndFromShapeTheRun) {
    float rel = 5.0f, from = 5.0f, fromValue = 5.0f, fromRelative = 5.0f;
    // v is a reference, so the lambdas capture the caller's variable and stay valid after make has
    // returned.
    auto make = [](float& v, float end) {
        return DOTween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, 0.5f).SetEase(Ease::Linear);
    };
    // Relative turns the end into an offset: 5 + 3 = 8.
    make(rel, 3.0f).SetRelative();
    make(from, 1.0f).From();                 // runs 1 -> 5
    make(fromValue, 9.0f).From(2.0f);        // runs 2 -> 9
    make(fromRelative, 9.0f).From(-1, true); // runs 4 -> 9
    // From applies its start at once, before any step.
    EXPECT_EQ(from, 1.0f);
    EXPECT_EQ(fromValue, 2.0f);
    EXPECT_EQ(fromRelative, 4.0f);
    Frames(30);
    EXPECT_NEAR(rel, 8.0f, 1e-4f);
    EXPECT_NEAR(from, 5.0f, 1e-4f);
    EXPECT_NEAR(fromValue, 9.0f, 1e-4f);
    EXPECT_NEAR(fromRelative, 9.0f, 1e-4f);
}

TEST_F(TweenTest, TimeScalesDecideHowFastTweensRun) {
    struct Case {
        float engineScale;
        float globalScale;
        bool unscaled;
        float ownScale;
        int framesToComplete; // -1: never
    };
    // The 0.5 s tween takes 30 frames divided by the product of the scales. Unscaled drops the
    // engine's factor but not the global one, as the last case shows with 60 frames at half global
    // speed. An engine scale of 0 stops scaled tweens for good.
    const std::vector<Case> cases = {
        {1.0f, 1.0f, false, 1.0f, 30}, {0.0f, 1.0f, false, 1.0f, -1}, {0.0f, 1.0f, true, 1.0f, 30},
        {0.5f, 1.0f, false, 1.0f, 60}, {0.5f, 1.0f, true, 1.0f, 30},  {1.0f, 1.0f, false, 2.0f, 15},
        {1.0f, 0.5f, true, 1.0f, 60},
    };
    for (const Case& c : cases) {
        // Both scales outlast a case, so each round sets them again, even to 1.
        engine.SetTimeScale(c.engineScale);
        DOTween::SetTimeScale(c.globalScale);
        float value = 0.0f;
        TweenHandle h = DOTween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
                            .SetUpdate(c.unscaled)
                            .SetTimeScale(c.ownScale);
        int frames = 0;
        // The limit of 100 ends the case that never completes and leaves room for the slowest, at
        // 60 frames.
        while (h.IsActive() && frames < 100) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(h.IsActive() ? -1 : frames, c.framesToComplete)
            << "engine " << c.engineScale << " global " << c.globalScale << " unscaled " << c.unscaled;
        h.Kill();
    }
}

TEST_F(TweenTest, StaticControlsPickTweensByTargetAndId) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    float x = 0.0f;
    // The four tweens share x but have different ends, so the final value tells which of them
    // wrote last.
    auto tween = [&](float end) { return DOTween::To<float>([&] { return x; }, [&](float v) { x = v; }, end, 1.0f); };
    TweenHandle a1 = tween(1).SetTarget(a->transform());
    TweenHandle a2 = tween(2).SetTarget(a->transform()).SetId(7);
    TweenHandle b1 = tween(3).SetTarget(b->transform()).SetId("Effect");
    int completed = 0;
    TweenHandle b2 = tween(4).SetTarget(b->transform()).OnComplete([&] { ++completed; });
    Frames(1);
    EXPECT_TRUE(DOTween::IsTweening(a->transform()));
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 4);

    EXPECT_EQ(DOTween::Pause(7), 1);
    EXPECT_FALSE(a2.IsPlaying());
    // A paused tween still counts as tweening unless the second argument asks for playing ones.
    EXPECT_TRUE(DOTween::IsTweening(7));
    EXPECT_FALSE(DOTween::IsTweening(7, true));
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 3);
    EXPECT_EQ(DOTween::Play(7), 1);

    // Kill by target stops every tween of it and nothing else.
    EXPECT_EQ(DOKill(a->transform()), 2);
    EXPECT_FALSE(a1.IsActive());
    EXPECT_FALSE(a2.IsActive());
    EXPECT_TRUE(b1.IsActive());
    EXPECT_FALSE(DOTween::IsTweening(a->transform()));

    EXPECT_EQ(DOTween::Kill("Effect"), 1);
    EXPECT_FALSE(b1.IsActive());
    // Only b2 is left on this target, because b1 has just been killed through its id.
    EXPECT_EQ(DOTween::Complete(b->transform()), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(x, 4.0f);
    EXPECT_FALSE(b2.IsActive()); // auto-killed on completion
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

// Kills by target find their tweens through an index; it must follow every change of who is whose.
TEST_F(TweenTest, ControlsByTargetFollowRetargetsSequencesAndOrder) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    float x = 0.0f;
    std::vector<std::string> killed;
    auto tween = [&](const char* name) {
        // name is captured as a pointer, which works because the callers pass string literals.
        return DOTween::To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f).OnKill([&killed, name] {
            killed.push_back(name);
        });
    };
    TweenHandle first = tween("first").SetTarget(b->transform());
    TweenHandle moved = tween("moved").SetTarget(a->transform());
    tween("second").SetTarget(b->transform());
    TweenHandle untargeted = tween("untargeted").SetTarget(a->transform());
    // Given b later than second was, yet made before it. The order of kills below must follow the
    // making, not the order in which targets were set.
    moved.SetTarget(b->transform());
    untargeted.SetTarget(nullptr);
    TweenHandle inSequence = tween("in sequence").SetTarget(b->transform());
    // Nesting hands control of the tween to the sequence, so a kill by target must no longer pick
    // it, even though it keeps b as its target.
    SequenceHandle sequence = DOTween::Sequence().Append(inSequence);
    Frames(1);

    EXPECT_FALSE(DOTween::IsTweening(a->transform()));
    EXPECT_EQ(DOKill(a->transform()), 0);
    EXPECT_TRUE(untargeted.IsActive());
    // In the order the tweens run, whatever order they got their target in; the sequence's child goes only
    // with its sequence.
    EXPECT_EQ(DOKill(b->transform()), 3);
    EXPECT_EQ(killed, (std::vector<std::string>{"first", "moved", "second"}));
    EXPECT_TRUE(sequence.IsActive());
    EXPECT_TRUE(inSequence.IsActive());
    // A killed tween given a target again is not found again.
    first.SetTarget(a->transform());
    EXPECT_EQ(DOKill(a->transform()), 0);
}

TEST_F(TweenTest, ControlsMoveAPausedTweenWhereAsked) {
    float value = 0.0f;
    int rewinds = 0, completes = 0;
    TweenHandle h = DOTween::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
                        .SetEase(Ease::Linear)
                        .SetAutoKill(false)
                        .OnRewind([&] { ++rewinds; })
                        .OnComplete([&] { ++completes; });
    Frames(30);
    h.Pause();
    // Half a second passes while paused, and neither the value nor the elapsed time may move.
    Frames(30);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    EXPECT_NEAR(h.Elapsed(), 0.5f, 1e-4f);
    // A jump applies the value at once, with no frame stepped, and leaves the tween paused.
    h.Goto(0.8f);
    EXPECT_NEAR(value, 8.0f, 1e-3f);
    EXPECT_FALSE(h.IsPlaying());
    h.Complete();
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(h.IsComplete());
    EXPECT_TRUE(h.IsActive()); // auto-kill is off
    h.Rewind();
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(h.IsComplete());
    // Restart goes back to the start and also sets the paused tween playing again.
    h.Restart();
    Frames(60);
    EXPECT_EQ(value, 10.0f);
    // Rewind and Restart each count one, so Restart reports a rewind too. The two completions are
    // the jump and the second full run.
    EXPECT_EQ(rewinds, 2);
    EXPECT_EQ(completes, 2);
    EXPECT_FLOAT_EQ(h.Duration(), 1.0f);
}

TEST_F(TweenTest, AKilledTweenLeavesAHandleThatDoesNothing) {
    float value = 0.0f;
    int kills = 0;
    TweenHandle h =
        DOTween::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f).OnKill([&] { ++kills; });
    Frames(10);
    const float stopped = value;
    h.Kill();
    EXPECT_FALSE(h.IsActive());
    // A handle to a dead tween compares equal to nullptr, so callers can test it like a pointer.
    EXPECT_TRUE(h == nullptr);
    // Settings on a dead handle are ignored but still chain. The callback fails the test if it is
    // ever called.
    h.SetEase(Ease::InBack).SetDelay(1).SetLoops(3).OnComplete([] { FAIL(); }).Play();
    h.Restart();
    h.Complete();
    h.Kill();
    Frames(90);
    EXPECT_EQ(value, stopped);
    EXPECT_EQ(kills, 1);
    // Queries on a dead handle return a neutral value, where the live tween would have said 1.
    EXPECT_EQ(h.Duration(), 0.0f);
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweens) {
    float value = 0.0f;
    TweenHandle next;
    // Kills itself half way, from its own update.
    TweenHandle self = DOTween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    // Set in a separate statement because the lambda uses self, which has to hold the finished
    // handle before the first update.
    self.OnUpdate([&] {
        if (self.Elapsed() >= 0.5f) {
            // The next line still uses this lambda's captures, so killing a tween from its own
            // callback must not destroy the callback before it returns.
            self.Kill();
            next = DOTween::To<float>([&] { return value; }, [&](float v) { value = v; }, -1.0f, 0.5f);
        }
    });
    Frames(30);
    EXPECT_FALSE(self.IsActive());
    EXPECT_TRUE(next.IsActive());
    // The replacement was made during a step and starts on the following one, so this is still the
    // value the first tween left.
    const float atKill = value;
    Frames(1);
    EXPECT_LT(value, atKill); // the new tween took over on the next frame
    // With the one above, 31 frames, just past the 0.5 s of the new tween.
    Frames(30);
    EXPECT_EQ(value, -1.0f);
}

TEST_F(TweenTest, LinkedTweenStopsWithoutTouchingItsDestroyedObject) {
    GameObject* go = GameObject::Create("linked");
    // Fetched once and kept, so the lambdas do not notice when the object goes away.
    Transform* raw = go->transform();
    int kills = 0;
    // The setter writes through a raw pointer: only the link keeps it from touching freed memory.
    TweenHandle h = DOTween::To<float>([raw] { return raw->LocalPosition().x; },
                                       [raw](float v) {
                                           raw->SetLocalPosition({v, 0, 0});
                                       },
                                       10.0f, 1.0f)
                        .SetLink(go)
                        .OnKill([&] { ++kills; });
    Frames(5);
    Object::DestroyImmediate(go);
    // A tween that were still running would read and write through raw in these frames. The kill
    // callback is still expected, once.
    Frames(5);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, TweenOfADestroyedTargetIsKilledBeforeItRunsAgain) {
    GameObject* go = GameObject::Create("target");
    // No link is set here: the target that DOMoveX registers must be enough to stop the tween.
    TweenHandle h = DOMoveX(go->transform(), 5.0f, 1.0f);
    Frames(5);
    Object::Destroy(go); // deferred to the end of the next frame
    // The object goes at the end of the first frame, and the second would be the first run without
    // it.
    Frames(2);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, LinkCanPauseWhileTheObjectIsInactive) {
    GameObject* go = GameObject::Create("linked");
    float value = 0.0f;
    TweenHandle h = DOTween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                        .SetEase(Ease::Linear)
                        .SetLink(go, LinkBehaviour::PauseOnDisablePlayOnEnable);
    Frames(30);
    go->SetActive(false);
    // The time spent inactive must not count. The value holds at 0.5, and 30 more frames after
    // reactivation finish the run.
    Frames(30);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_FALSE(h.IsPlaying());
    go->SetActive(true);
    Frames(30);
    EXPECT_NEAR(value, 1.0f, 1e-3f);
}

// The handle is taken by value because a coroutine outlives the call that starts it, and a
// reference could dangle by the time it resumes. The int behind resumedAt has to live until then.
Routine AwaitTween(TweenHandle tween, int* resumedAt) {
    co_await tween.WaitForCompletion();
    *resumedAt = Time::FrameCount();
}

TEST_F(TweenTest, RoutinesAwaitCompletionOrKill) {
    float value = 0.0f;
    TweenHandle finishing = DOTween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f);
    TweenHandle killed = DOTween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 5.0f);
    int finishedAt = 0, killedAt = 0, goneAt = 0;
    engine.Routines().Start(nullptr, AwaitTween(finishing, &finishedAt));
    engine.Routines().Start(nullptr, AwaitTween(killed, &killedAt));
    Frames(10);
    // Killed between frames 10 and 11. A wait for completion must end here too, or the routine
    // would hang on a tween that can no longer finish.
    killed.Kill();
    Frames(25);
    EXPECT_EQ(killedAt, 11); // routines resume in the frame after the wait ended
    // The 0.5 s tween ends on frame 30 and its routine resumes one frame later.
    EXPECT_EQ(finishedAt, 31);
    // Already gone: resumes on the very next frame.
    engine.Routines().Start(nullptr, AwaitTween(finishing, &goneAt));
    Frames(1);
    EXPECT_EQ(goneAt, 36);
}

TEST_F(TweenTest, BadInputLogsAndFallsBack) {
    ScopedLogCapture log;
    float value = 0.0f;
    auto get = [&] { return value; };
    auto set = [&](float v) { value = v; };
    // One warning for the negative duration and one for the delay that is not a number. Both count
    // as zero, so a single frame reaches the end value and removes the tween.
    TweenHandle negative = DOTween::To<float>(get, set, 3.0f, -1.0f).SetDelay(std::nanf(""));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    Frames(1);
    EXPECT_EQ(value, 3.0f);
    EXPECT_FALSE(negative.IsActive());

    EXPECT_FALSE(DOTween::To<float>(nullptr, set, 1.0f, 1.0f).IsActive());
    // The unknown ease and the start of the wrong type add a warning each but leave the tween
    // running. With the refused null getter above, that makes 2 + 1 + 2 = 5.
    TweenHandle odd = DOTween::To<float>(get, set, 1.0f, 1.0f).SetEase(static_cast<Ease>(99)).From(Vector3{});
    EXPECT_TRUE(odd.IsActive());
    EXPECT_EQ(log.Count(LogLevel::Warning), 5);
    Frames(1);
    // Settings that shape the timeline are refused once the tween runs.
    odd.SetLoops(3);
    // The refused call leaves the loop count as it was.
    EXPECT_EQ(odd.Loops(), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 6);
}

// A plain TEST, since the fixture would bring an engine with it. Creating a tween then gives an
// inactive handle and one error, and the static controls find nothing to act on.
TEST(TweenWithoutEngineTest, NothingIsTweenedAndOneLineSaysWhy) {
    ScopedLogCapture log;
    float value = 0.0f;
    TweenHandle h = DOTween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(DOTween::Kill(5), 0);
}

} // namespace
} // namespace eng
