/*
 * Exercises a pool that instantiates a template asynchronously, hands instances out through
 * callbacks and takes them back for reuse. The fixture writes real template files to a temporary
 * folder and points the asset service at it, so loads go through the normal asset path. Init and
 * Get only start loads; a Frame call lets them arrive, after which waiting callbacks are served.
 * The later tests cover double returns, instances destroyed while queued, templates that can't be
 * used and a pool that dies before its loads finish.
 */
#include "game/root/ObjectPool.h"

#include "engine/assets/AssetService.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <vector>

namespace {

// An empty component is enough, because the pool is only asked to find this type on an instance's
// root.
class PoolItem : public eng::Behaviour {};

// A private assets folder with one template, "Pool/Item", whose root carries a PoolItem, and one without.
class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The name must match the "type" written in Item.json below, as that string is how the
        // template refers to this class.
        eng::ComponentRegistry::Instance().Register<PoolItem>("PoolItem");
        const auto dir = assets.Path() / "Pool";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "Item.json") << R"({"name": "Item", "components": [{"type": "PoolItem"}]})";
        std::ofstream(dir / "Plain.json") << R"({"name": "Plain"})";
        engine.Service<eng::AssetService>().SetRoot(assets.Path().string());
        parent = eng::GameObject::Create("Pool")->transform();
    }
    void Frame() { engine.Step(1.0 / 60); }
    static bool Active(PoolItem* item) { return item->gameObject()->activeSelf(); }

    // Members are destroyed in reverse order: the pool goes first, then the engine, and the folder
    // outlives both.
    eng::TempDir assets;
    eng::Engine engine;
    eng::Transform* parent = nullptr;
    ObjectPool<PoolItem> pool;
};

TEST_F(ObjectPoolTest, InitFillsThePoolAndReportsWhenTheFirstInstanceHasArrived) {
    int loaded = 0;
    pool.Init("Pool/Item", parent, 3, [&] { ++loaded; });
    // Init doesn't call back from inside the call, even though the templates are local files.
    EXPECT_EQ(loaded, 0);
    Frame();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(pool.FreeCount(), 3u);
    EXPECT_EQ(pool.LoadWaitCount(), 0);
    ASSERT_EQ(parent->ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(parent->GetChild(i)->gameObject()->activeSelf()) << "free instances wait inactive";
    }
}

// Two Gets on an empty pool start two instantiations and are both served once the second has arrived; a
// free instance is handed out at once, oldest first.
TEST_F(ObjectPoolTest, GetsAreServedFromFreeInstancesOrOnceTheirLoadsArrive) {
    pool.Init("Pool/Item", parent, 0, {});
    std::vector<PoolItem*> got;
    pool.Get([&](PoolItem* item) { got.push_back(item); });
    pool.Get([&](PoolItem* item) { got.push_back(item); });
    EXPECT_EQ(pool.LoadWaitCount(), 2);
    EXPECT_TRUE(got.empty());
    Frame();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(got[0], got[1]);
    EXPECT_TRUE(Active(got[0]) && Active(got[1]));
    EXPECT_EQ(pool.LoadWaitCount(), 0);

    // They go back in reverse on purpose: got[1] is returned first, so a pool that handed out the
    // latest return would give got[0] and fail below.
    pool.Return(got[1]);
    pool.Return(got[0]);
    EXPECT_FALSE(Active(got[0]));
    PoolItem* again = nullptr;
    pool.Get([&](PoolItem* item) { again = item; });
    EXPECT_EQ(again, got[1]) << "first returned, first handed out";
    EXPECT_TRUE(Active(again));
    EXPECT_EQ(parent->ChildCount(), 2) << "nothing new was instantiated";
}

// The count of awaited loads stays true when a free instance is handed out while other Gets still wait:
// each waiting Get gets an instance of its own.
TEST_F(ObjectPoolTest, AGetFromTheQueueDoesNotShortChangeWaitingGets) {
    pool.Init("Pool/Item", parent, 0, {});
    PoolItem* first = nullptr;
    pool.Get([&](PoolItem* item) { first = item; });
    Frame();
    ASSERT_NE(first, nullptr);

    std::vector<PoolItem*> waiting;
    pool.Get([&](PoolItem* item) { waiting.push_back(item); });
    pool.Get([&](PoolItem* item) { waiting.push_back(item); });
    // One instance is now free while two Gets still wait for their loads. The next Get takes it at
    // once, and that must not use up a load one of the two is counting on.
    pool.Return(first);
    PoolItem* fromQueue = nullptr;
    pool.Get([&](PoolItem* item) { fromQueue = item; });
    EXPECT_EQ(fromQueue, first);
    Frame();
    ASSERT_EQ(waiting.size(), 2u);
    const std::set<PoolItem*> distinct{waiting[0], waiting[1], fromQueue};
    // Three different pointers prove that no instance was given to two callers.
    EXPECT_EQ(distinct.size(), 3u);
}

TEST_F(ObjectPoolTest, ReturnKeepsAnInstanceOnceAndClearSkipsWhatIsGone) {
    pool.Init("Pool/Item", parent, 3, {});
    Frame();
    std::vector<PoolItem*> items;
    for (int i = 0; i < 3; ++i) {
        pool.Get([&](PoolItem* item) { items.push_back(item); });
    }
    ASSERT_EQ(items.size(), 3u);
    {
        eng::ScopedLogCapture log;
        pool.Return(items[0]);
        // The second return of the same instance and the null return each log a warning and leave
        // the queue alone, so one free instance remains.
        pool.Return(items[0]);
        pool.Return(nullptr);
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), 2);
    }
    EXPECT_EQ(pool.FreeCount(), 1u);
    pool.Return(items[1]);
    eng::Object::DestroyImmediate(items[1]->gameObject()); // destroyed elsewhere while queued
    // Two instances had been returned; the destroyed one no longer counts as free.
    EXPECT_EQ(pool.FreeCount(), 1u);

    // A Ref compares equal to null once its object is destroyed, which makes it possible to ask
    // about the instances after Clear. A raw pointer couldn't tell.
    const eng::Ref<PoolItem> free(items[0]);
    const eng::Ref<PoolItem> handedOut(items[2]);
    pool.Clear();
    Frame();
    EXPECT_EQ(free, nullptr) << "released through the asset service";
    EXPECT_NE(handedOut, nullptr) << "instances handed out are not touched";
    EXPECT_EQ(pool.FreeCount(), 0u);
}

TEST_F(ObjectPoolTest, BadTemplatesAndALostPoolNeverCrash) {
    struct Case {
        const char* label;
        const char* address;
        const char* logged;
    };
    const Case cases[] = {
        {"an address that isn't there", "Pool/Missing", "Pool/Missing"},
        {"a template without the pooled component", "Pool/Plain", "no component of the pooled type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh pool for each case keeps a failed load from affecting the next one.
        ObjectPool<PoolItem> bad;
        bad.Init(c.address, parent, 0, {});
        int served = 0;
        eng::ScopedLogCapture log;
        bad.Get([&](PoolItem*) { ++served; });
        Frame();
        EXPECT_EQ(served, 0);
        // A failed load must still be taken off the count, or later Gets would wait for an
        // instance that never comes.
        EXPECT_EQ(bad.LoadWaitCount(), 0);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(log.Contains("dropped"));
    }
    {
        SCOPED_TRACE("a pool without a template");
        ObjectPool<PoolItem> none;
        eng::ScopedLogCapture log;
        // Without Init there is no template to load, so the request ends in a warning and its
        // callback isn't run.
        none.Get([](PoolItem*) { ADD_FAILURE() << "nothing to hand out"; });
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
    }
    {
        SCOPED_TRACE("the pool goes away while its instances load");
        int served = 0;
        {
            // Held by pointer in an inner scope so that the pool is destroyed with its loads still
            // under way. Both the Init callback and the Get callback would raise served if they
            // ran after that.
            auto lost = std::make_unique<ObjectPool<PoolItem>>();
            lost->Init("Pool/Item", parent, 2, [&] { ++served; });
            lost->Get([&](PoolItem*) { ++served; });
        }
        // Taken before any frame runs, so an instance that arrives late and stays under the parent
        // would show as a higher count.
        const int before = parent->ChildCount();
        Frame();
        Frame();
        EXPECT_EQ(served, 0);
        EXPECT_EQ(parent->ChildCount(), before) << "late instances are given back";
    }
}

} // namespace
