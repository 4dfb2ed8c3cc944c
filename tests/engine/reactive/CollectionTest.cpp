/*
 * Checks that the reactive list and dictionary report their changes as events in a fixed order.
 * Each main test subscribes to the event streams, turns the events into short strings in one
 * shared log, makes a series of changes and compares the whole log. Other tests cover input that
 * must be rejected without an event and the moment at which a starting count is read.
 */
#include "engine/base/Log.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

using Events = std::vector<std::string>;

// Works for both containers, as they offer these two streams under the same names. The order in
// the log comes from the container and not from the order of subscription: count is subscribed
// first, yet Clear logs reset before count.
template <class Container>
void RecordCountAndReset(Container& c, Events& log) {
    c.ObserveCountChanged().Subscribe([&](int n) { log.push_back("count " + std::to_string(n)); });
    c.ObserveReset().Subscribe([&](const Unit&) { log.push_back("reset"); });
}

TEST(ReactiveCollectionTest, ReportsEachChangeInOrder) {
    ReactiveCollection<std::string> quests;
    Events log;
    RecordCountAndReset(quests, log);
    quests.ObserveAdd().Subscribe([&](const CollectionAddEvent<std::string>& e) {
        log.push_back("add " + std::to_string(e.index) + " " + e.value);
    });
    quests.ObserveRemove().Subscribe([&](const CollectionRemoveEvent<std::string>& e) {
        log.push_back("remove " + std::to_string(e.index) + " " + e.value);
    });
    quests.ObserveReplace().Subscribe([&](const CollectionReplaceEvent<std::string>& e) {
        log.push_back("replace " + std::to_string(e.index) + " " + e.oldValue + "->" + e.value);
    });

    quests.Add("b");
    // Moves "b" to index 1, which is why Set(1, "B") below replaces it. The list goes from a, b, c
    // to a, B, c, then B, c, then B.
    quests.Insert(0, "a");
    quests.Add("c");
    quests.Set(1, "B");
    quests.RemoveAt(0);
    EXPECT_TRUE(quests.Remove("c"));
    // A value that isn't in the list gives false and leaves no trace in the log.
    EXPECT_FALSE(quests.Remove("zzz"));
    EXPECT_EQ(quests.Items(), std::vector<std::string>{"B"});
    quests.Clear();
    quests.Clear(); // already empty: a reset, but the count didn't change

    // For adds and removes the count comes before the event itself, so a count listener hears the
    // new size first. A replace sends no count.
    EXPECT_EQ(log, (Events{"count 1", "add 0 b", "count 2", "add 0 a", "count 3", "add 2 c", "replace 1 b->B",
                           "count 2", "remove 0 a", "count 1", "remove 1 c", "reset", "count 0", "reset"}));
}

TEST(ReactiveCollectionTest, BadIndexIsLoggedAndChangesNothing) {
    ReactiveCollection<int> items(std::vector<int>{1, 2});
    int events = 0;
    items.ObserveCountChanged().Subscribe([&](int) { ++events; });
    items.ObserveReplace().Subscribe([&](const CollectionReplaceEvent<int>&) { ++events; });
    ScopedLogCapture capture;

    // The list has indexes 0 and 1, so 2 is just past the end. Together with the two negative
    // indexes and 7, that makes the four errors counted below.
    items.RemoveAt(2);
    items.Insert(-1, 5);
    items.Set(7, 5);
    const int read = items[-1];

    // A bad read yields 0 for int rather than touching memory outside the list.
    EXPECT_EQ(read, 0);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(items.Items(), (std::vector<int>{1, 2}));
    EXPECT_EQ(capture.Count(LogLevel::Error), 4);
}

TEST(ReactiveDictionaryTest, ReportsEachChangeInOrderAndIteratesInInsertionOrder) {
    ReactiveDictionary<std::string, int> stock;
    Events log;
    RecordCountAndReset(stock, log);
    stock.ObserveAdd().Subscribe([&](const DictionaryAddEvent<std::string, int>& e) {
        log.push_back("add " + e.key + "=" + std::to_string(e.value));
    });
    stock.ObserveRemove().Subscribe([&](const DictionaryRemoveEvent<std::string, int>& e) {
        log.push_back("remove " + e.key + "=" + std::to_string(e.value));
    });
    stock.ObserveReplace().Subscribe([&](const DictionaryReplaceEvent<std::string, int>& e) {
        log.push_back("replace " + e.key + " " + std::to_string(e.oldValue) + "->" + std::to_string(e.value));
    });

    stock.Add("wood", 1);
    stock.Add("stone", 2);
    stock.Add("gold", 3);
    stock.Set("wood", 10); // replace keeps its place
    EXPECT_TRUE(stock.Remove("stone"));
    stock.Set("iron", 4); // absent: an add
    {
        ScopedLogCapture capture;
        // Unlike Set, Add never overwrites: gold keeps its 3, as read back below, and the event
        // log has no entry for the attempt.
        EXPECT_FALSE(stock.Add("gold", 99));
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    }

    std::vector<std::string> order;
    for (const auto& [key, value] : stock) {
        order.push_back(key + "=" + std::to_string(value));
    }
    // Removing stone closes the gap without moving the others, and iron goes to the end as the
    // newest key.
    EXPECT_EQ(order, (std::vector<std::string>{"wood=10", "gold=3", "iron=4"}));
    int gold = 0;
    EXPECT_TRUE(stock.TryGetValue("gold", gold));
    EXPECT_EQ(gold, 3);
    EXPECT_FALSE(stock.ContainsKey("stone"));

    stock.Clear();
    EXPECT_EQ(stock.Count(), 0);
    EXPECT_EQ(log,
              (Events{"count 1", "add wood=1", "count 2", "add stone=2", "count 3", "add gold=3", "replace wood 1->10",
                      "count 2", "remove stone=2", "count 3", "add iron=4", "reset", "count 0"}));
}

TEST(ReactiveDictionaryTest, CountChangedCanStartWithTheCurrentCount) {
    ReactiveDictionary<int, std::string> slots;
    slots.Add(1, "a");
    // The current count is read on Subscribe, not here. There is one slot now and two when the
    // listener arrives, so it hears 2 first, then 1 after the removal.
    auto counts = slots.ObserveCountChanged(/*notifyCurrentCount*/ true);
    slots.Add(2, "b");
    std::vector<int> heard;
    counts.Subscribe([&](int n) { heard.push_back(n); });
    slots.Remove(1);
    EXPECT_EQ(heard, (std::vector<int>{2, 1}));
}

} // namespace
} // namespace eng
