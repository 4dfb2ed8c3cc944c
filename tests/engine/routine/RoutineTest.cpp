/*
 * Drives coroutines on a test behaviour through the engine's frame loop and checks when they
 * resume, in what order, and what stops them. The host's routines leave traces in a log, a flag
 * and a counter, which the tests read between fixed steps of 1/60 s. Starting a routine runs its
 * body at once up to the first wait, so counters are already one ahead before the first step. In a
 * frame, Update comes first, then routines waiting for the next frame, then LateUpdate, then
 * end-of-frame waits.
 */
#include "engine/routine/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using eng::Engine;
using eng::GameObject;
using eng::Routine;

constexpr double kStep = 1.0 / 60;

class Host : public eng::Behaviour {
public:
    std::vector<std::string> log;
    bool resumed = false;
    int ticks = 0;
    std::function<void(Host&)> onUpdate;

    Routine WaitSeconds(double s) {
        co_await eng::WaitForSeconds(s);
        resumed = true;
    }
    Routine WaitRealtime(double s) {
        co_await eng::WaitForSecondsRealtime(s);
        resumed = true;
    }
    // The co_return is what makes this a coroutine, even though it never suspends.
    Routine NoWait() {
        resumed = true;
        co_return;
    }
    // Counts before it waits: the start gives 1 and each later resume adds one, so two steps after
    // the start ticks is 3.
    Routine Ticker() {
        while (true) {
            ++ticks;
            co_await eng::NextFrame();
        }
    }
    Routine EndOfFrame() {
        log.push_back("routine");
        co_await eng::WaitForEndOfFrame();
        log.push_back("end-of-frame");
    }
    Routine Inner() {
        log.push_back("inner-begin");
        co_await eng::NextFrame();
        co_await eng::NextFrame();
        log.push_back("inner-end");
    }
    Routine Outer() {
        log.push_back("outer-begin");
        // Awaiting a routine starts it right here and suspends this one until it ends.
        co_await Inner();
        log.push_back("outer-end");
    }
    // Only the pointer is captured, so the caller's flag has to live as long as the wait is
    // polled.
    Routine Until(const bool* flag) {
        co_await eng::WaitUntil([flag] { return *flag; });
        resumed = true;
    }
    // Passes the wait's completion function out through done. The caller decides when the wait is
    // over by calling it.
    Routine Callback(std::function<void()>* done) {
        co_await eng::WaitForCallback([done](std::function<void()> d) { *done = std::move(d); });
        resumed = true;
    }

protected:
    void Update() override {
        log.push_back("update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override { log.push_back("late"); }
};

// Runs its action when the routine frame that holds it is freed.
struct OnFree {
    std::function<void()> action;
    ~OnFree() {
        // Calling an empty std::function throws, which must not happen in a destructor.
        if (action) {
            action();
        }
    }
};

Routine HoldForever(std::function<void()> onFree) {
    // The guard is a local of the coroutine, so it lives in the routine's frame. As the loop never
    // ends, the action runs only when that frame is destroyed from outside.
    OnFree guard{std::move(onFree)};
    while (true) {
        co_await eng::NextFrame();
    }
}

// Stops the victim from inside its wait's predicate, while the scheduler's pass is running.
Routine StopFromPredicate(const bool* go, Host* host, const eng::RoutineHandle* victim) {
    // The victim is passed by pointer because its handle is assigned only after this routine has
    // started. The predicate reads it once go is true, by which time it is set.
    auto stop = eng::WaitUntil([go, host, victim] {
        if (*go) {
            host->StopCoroutine(*victim);
        }
        return *go;
    });
    co_await stop;
}

class Routines : public ::testing::Test {
protected:
    Engine engine;
    // Declared after engine, so the engine already exists when the object is created. The pointer
    // dangles once a test destroys the host's object.
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    // Returns the number of the frame, counted from 1, after which resumed was seen set, or -1 if
    // it never was. It doesn't clear the flag, so a test that waits again must reset it first.
    int FramesUntilResumed(int maxFrames) {
        for (int i = 1; i <= maxFrames; ++i) {
            engine.Step(kStep);
            if (host->resumed) {
                return i;
            }
        }
        return -1;
    }
};

TEST_F(Routines, ScaledWaitsFollowTheTimeScale) {
    engine.SetTimeScale(0.f);
    host->StartCoroutine(host->WaitSeconds(1));
    EXPECT_EQ(FramesUntilResumed(600), -1) << "time scale 0 never resumes";

    // The same routine is still waiting. At half speed, 1 s of game time is 120 frames; one frame
    // either way allows for rounding in the summed steps.
    engine.SetTimeScale(0.5f);
    const int frames = FramesUntilResumed(600);
    EXPECT_GE(frames, 119);
    EXPECT_LE(frames, 121) << "1 s at half speed takes 2 s of frames";
}

TEST_F(Routines, RealtimeWaitIgnoresTheTimeScale) {
    engine.SetTimeScale(0.f);
    host->StartCoroutine(host->WaitRealtime(1));
    const int frames = FramesUntilResumed(600);
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 61);
}

TEST_F(Routines, EndOfFrameWaitsResumeAfterLateUpdate) {
    engine.Step(kStep);
    host->log.clear();
    // Starts the routine from inside Update, and for one frame only, since the hook clears itself.
    // "routine" therefore follows "update" directly, and the wait ends after "late" of the same
    // frame.
    host->onUpdate = [](Host& h) {
        h.onUpdate = nullptr;
        h.StartCoroutine(h.EndOfFrame());
    };
    engine.Step(kStep);
    EXPECT_EQ(host->log, (std::vector<std::string>{"update", "routine", "late", "end-of-frame"}));
}

TEST_F(Routines, ARoutineWithoutAWaitHasFinishedWhenStartReturns) {
    auto handle = host->StartCoroutine(host->NoWait());
    EXPECT_TRUE(host->resumed);
    EXPECT_FALSE(engine.Routines().IsRunning(handle));
}

TEST_F(Routines, NestedRoutinesContinueTheOuterOneWhenTheInnerEnds) {
    host->StartCoroutine(host->Outer());
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    host->log.clear();
    engine.Step(kStep);
    engine.Step(kStep);
    // The inner routine waits two frames. When it ends in the second, the outer one goes on in the
    // same pass, before LateUpdate, and doesn't lose a frame.
    EXPECT_EQ(host->log, (std::vector<std::string>{"update", "late", "update", "inner-end", "outer-end", "late"}));
}

TEST_F(Routines, StopWhenTheOwnerIsDestroyedDeactivatedOrStopped) {
    struct Case {
        const char* name;
        std::function<void(Host*, eng::RoutineHandle)> stop;
    };
    const Case cases[] = {
        {"destroy", [](Host* h, eng::RoutineHandle) { eng::Object::Destroy(h->gameObject()); }},
        {"deactivate", [](Host* h, eng::RoutineHandle) { h->gameObject()->SetActive(false); }},
        {"by handle", [](Host* h, eng::RoutineHandle r) { h->StopCoroutine(r); }},
        {"stop all", [](Host* h, eng::RoutineHandle) { h->StopAllCoroutines(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets an engine of its own, so the final running count covers nothing but this
        // case's ticker.
        Engine local;
        Host* h = GameObject::Create("H")->AddComponent<Host>();
        auto handle = h->StartCoroutine(h->Ticker());
        local.Step(kStep);
        local.Step(kStep);
        const int before = h->ticks;
        EXPECT_EQ(before, 3);
        // One case destroys the host, after which h must not be read. The Ref tests false then,
        // and the tick check is skipped.
        eng::Ref<Host> ref = h;
        c.stop(h, handle);
        for (int i = 0; i < 5; ++i) {
            local.Step(kStep);
        }
        if (ref) {
            EXPECT_EQ(ref->ticks, before);
        }
        EXPECT_EQ(local.Routines().RunningCount(), 0);
    }
}

TEST_F(Routines, DestroyingOwnersStopsOnlyTheirRoutines) {
    std::vector<Host*> hosts;
    for (int i = 0; i < 6; ++i) {
        hosts.push_back(GameObject::Create("H" + std::to_string(i))->AddComponent<Host>());
        hosts.back()->StartCoroutine(hosts.back()->Ticker());
        hosts.back()->StartCoroutine(hosts.back()->Ticker());
    }
    engine.Step(kStep);
    // Every other one goes, in the middle of the start order and at its ends.
    std::vector<eng::Ref<Host>> kept;
    for (size_t i = 0; i < hosts.size(); ++i) {
        if (i % 2 == 0) {
            eng::Object::DestroyImmediate(hosts[i]->gameObject());
        } else {
            kept.emplace_back(hosts[i]);
        }
    }
    // Twelve routines were started; hosts 0, 2 and 4 took two each with them.
    EXPECT_EQ(engine.Routines().RunningCount(), 6);
    // A new owner starts with nothing of the ones that went.
    Host* fresh = GameObject::Create("Fresh")->AddComponent<Host>();
    // Stopping everything on an owner that has started nothing must leave the other hosts' six
    // routines alone.
    fresh->StopAllCoroutines();
    EXPECT_EQ(engine.Routines().RunningCount(), 6);
    engine.Step(kStep);
    for (const auto& h : kept) {
        ASSERT_TRUE(h);
        // Each ticker counted once at its start and once in each of the two steps: 2 * 3 = 6.
        EXPECT_EQ(h->ticks, 6) << "two routines, three frames each";
    }
}

TEST_F(Routines, StopsAndStartsMadeWhileTheSchedulerWorksAreSafe) {
    // A predicate stops a routine further on in the same pass: it never resumes again.
    bool go = false;
    eng::RoutineHandle victim;
    // Started before the victim, so that its predicate is polled first and the stop hits a routine
    // whose turn in the pass is still to come.
    host->StartCoroutine(StopFromPredicate(&go, host, &victim));
    victim = host->StartCoroutine(host->Ticker());
    engine.Step(kStep);
    EXPECT_EQ(host->ticks, 2);
    go = true;
    engine.Step(kStep);
    engine.Step(kStep);
    EXPECT_EQ(host->ticks, 2);
    EXPECT_FALSE(engine.Routines().IsRunning(victim));

    // Freeing a stopped routine's frame starts another one: it runs as any other does.
    Host* other = GameObject::Create("Other")->AddComponent<Host>();
    auto held = host->StartCoroutine(HoldForever([other] { other->StartCoroutine(other->Ticker()); }));
    host->StopCoroutine(held);
    // Stopping frees the held frame at once, and the guard's action starts the ticker, which runs
    // to its first wait before StopCoroutine returns.
    EXPECT_EQ(other->ticks, 1);
    engine.Step(kStep);
    EXPECT_EQ(other->ticks, 2);
    // The same when the frame goes with its owner.
    host->StartCoroutine(HoldForever([other] { other->StartCoroutine(other->Ticker()); }));
    eng::Object::DestroyImmediate(host->gameObject());
    engine.Step(kStep);
    EXPECT_EQ(other->ticks, 2 + 1 + 2) << "a second ticker started, then both ran this frame";
    // Both belong to the other host; the destroyed host has left none behind.
    EXPECT_EQ(engine.Routines().RunningCount(), 2);
}

TEST_F(Routines, PredicateAndCallbackWaits) {
    bool flag = false;
    host->StartCoroutine(host->Until(&flag));
    engine.Step(kStep);
    EXPECT_FALSE(host->resumed);
    flag = true;
    engine.Step(kStep);
    EXPECT_TRUE(host->resumed);

    host->resumed = false;
    std::function<void()> done;
    host->StartCoroutine(host->Callback(&done));
    // The start already ran the body up to the wait, so the completion function has been handed
    // out by now.
    ASSERT_TRUE(done);
    engine.Step(kStep);
    EXPECT_FALSE(host->resumed);
    done();
    engine.Step(kStep);
    EXPECT_TRUE(host->resumed);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    host->gameObject()->SetActive(false);
    auto handle = host->StartCoroutine(host->Ticker());
    EXPECT_FALSE(handle);
    // The body didn't run even as far as its first wait.
    EXPECT_EQ(host->ticks, 0);
}

} // namespace
