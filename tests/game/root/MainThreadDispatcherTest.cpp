#include "game/root/MainThreadDispatcher.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

class MainThreadDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { eng::GameObject::Create("GameRoot")->AddComponent<MainThreadDispatcher>(); }
    void Frame() { engine.Step(1.0 / 60); }

    eng::Engine engine;
    const std::thread::id mainThread = std::this_thread::get_id();
};

// Many SDK threads at once, some of them while frames drain: every action runs once, on the main thread,
// in the order its thread queued it.
TEST_F(MainThreadDispatcherTest, ActionsFromManyThreadsAllRunInOrderPerThread) {
    constexpr int kThreads = 8;
    constexpr int kActions = 1000;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> offMain{0};
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kActions; ++i) {
                MainThreadDispatcher::Enqueue([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) {
                        ++offMain;
                    }
                    seen[t].push_back(i); // only the main thread touches seen
                });
            }
            ++finished;
        });
    }
    // Frames keep draining while the threads are still queueing.
    while (finished.load() < kThreads) {
        Frame();
    }
    for (auto& thread : threads) {
        thread.join();
    }
    Frame();
    EXPECT_EQ(offMain.load(), 0);
    EXPECT_EQ(MainThreadDispatcher::QueuedCount(), 0u);
    for (int t = 0; t < kThreads; ++t) {
        SCOPED_TRACE(t);
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kActions));
        for (int i = 0; i < kActions; ++i) {
            ASSERT_EQ(seen[t][i], i);
        }
    }
}

TEST_F(MainThreadDispatcherTest, ActionsQueuedBeforeAFrameRunInThatFrameInOrder) {
    std::vector<int> order;
    std::thread sdk([&] {
        for (int i = 0; i < 10; ++i) {
            MainThreadDispatcher::Enqueue([&order, i] { order.push_back(i); });
        }
    });
    sdk.join();
    EXPECT_TRUE(order.empty()) << "nothing runs off the frame";
    Frame();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// Actions run outside the lock: one that queues another doesn't deadlock, and the new one runs in the
// same drain. One that keeps queueing itself can't hold the frame forever.
TEST_F(MainThreadDispatcherTest, AnActionMayQueueAnother) {
    std::vector<std::string> order;
    MainThreadDispatcher::Enqueue([&] {
        order.push_back("first");
        MainThreadDispatcher::Enqueue([&] { order.push_back("queued by first"); });
        order.push_back("first done");
    });
    MainThreadDispatcher::Enqueue([&] { order.push_back("second"); });
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "first done", "second", "queued by first"}));

    struct Forever {
        static void Step(int* runs, const bool* stop) {
            ++*runs;
            if (!*stop) {
                MainThreadDispatcher::Enqueue([runs, stop] { Step(runs, stop); });
            }
        }
    };
    int runs = 0;
    bool stop = false;
    MainThreadDispatcher::Enqueue([&] { Forever::Step(&runs, &stop); });
    eng::ScopedLogCapture log;
    Frame();
    EXPECT_EQ(runs, MainThreadDispatcher::kMaxRoundsPerDrain);
    EXPECT_EQ(log.Count("waits for the next frame"), 1);
    Frame();
    EXPECT_EQ(runs, 2 * MainThreadDispatcher::kMaxRoundsPerDrain);
    stop = true;
    Frame();
    EXPECT_EQ(MainThreadDispatcher::QueuedCount(), 0u);
}

TEST_F(MainThreadDispatcherTest, AFailingActionDoesNotStopTheOthers) {
    std::vector<int> ran;
    MainThreadDispatcher::Enqueue([&] { ran.push_back(1); });
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("store callback broke"); });
    MainThreadDispatcher::Enqueue({});
    MainThreadDispatcher::Enqueue([&] { ran.push_back(3); });
    EXPECT_EQ(MainThreadDispatcher::QueuedCount(), 3u) << "an empty action is not queued";
    eng::ScopedLogCapture log;
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(log.Count("store callback broke"), 1);
}

TEST_F(MainThreadDispatcherTest, AnInactiveDispatcherKeepsTheQueueForTheNextOne) {
    eng::GameObject* root = eng::GameObject::Find("GameRoot");
    ASSERT_NE(root, nullptr);
    root->SetActive(false);
    int ran = 0;
    MainThreadDispatcher::Enqueue([&] { ++ran; });
    Frame();
    EXPECT_EQ(ran, 0);
    root->SetActive(true);
    Frame();
    EXPECT_EQ(ran, 1);
}

// The queue is the running engine's: what one engine left queued never runs in the next, a second engine
// has its own while it runs, and the first gets its queue back when the second ends.
TEST(MainThreadDispatcherEngines, EachEngineHasItsOwnQueue) {
    std::vector<std::string> ran;
    {
        eng::Engine first;
        eng::GameObject::Create("GameRoot")->AddComponent<MainThreadDispatcher>();
        MainThreadDispatcher::Enqueue([&] { ran.push_back("left in the first"); });
        {
            eng::Engine second;
            eng::GameObject::Create("GameRoot")->AddComponent<MainThreadDispatcher>();
            EXPECT_EQ(MainThreadDispatcher::QueuedCount(), 0u);
            std::thread([&] { MainThreadDispatcher::Enqueue([&] { ran.push_back("second"); }); }).join();
            second.Step(1.0 / 60);
            EXPECT_EQ(ran, std::vector<std::string>{"second"});
        }
        EXPECT_EQ(MainThreadDispatcher::QueuedCount(), 1u) << "the first engine's action still waits for it";
        // It ends without a frame: the action goes with it.
    }
    eng::Engine next;
    eng::GameObject::Create("GameRoot")->AddComponent<MainThreadDispatcher>();
    next.Step(1.0 / 60);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_EQ(MainThreadDispatcher::QueuedCount(), 0u);
}

} // namespace
