/*
 * Checks the counter that tells caches of the draw order when to sort again. Each case builds a
 * fresh object with a group and a renderer, notes the count, makes one change and looks at whether
 * the count moved. The second test covers the order value itself, which has to pass for an int.
 */
#include "engine/render/SortingClock.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Caches of the draw order trust the clock: every change of an order or of the sorting components present
// must move it, and nothing else should (a write of the same order, a move).
TEST(SortingClock, MovesOnEveryChangeOfOrderOrOfTheSortingComponents) {
    eng::Engine engine;
    struct Case {
        const char* name;
        std::function<void(eng::GameObject&)> change;
        bool moves;
    };
    // The starting orders are 5 for the group and 1 for the renderer, so writing 3 or -2 is a
    // change and writing 1 is not.
    const std::vector<Case> cases = {
        {"a group's order", [](eng::GameObject& go) { go.GetComponent<eng::SortingGroup>()->sortingOrder = 3; }, true},
        {"a renderer's order", [](eng::GameObject& go) { go.GetComponent<eng::SpriteRenderer>()->sortingOrder = -2; },
         true},
        {"the same order again", [](eng::GameObject& go) { go.GetComponent<eng::SpriteRenderer>()->sortingOrder = 1; },
         false},
        {"an order copied over",
         [](eng::GameObject& go) {
             // Assigns one order value to another instead of an int. That is a different
             // assignment, and it has to move the clock too: 1 becomes 5.
             go.GetComponent<eng::SpriteRenderer>()->sortingOrder = go.GetComponent<eng::SortingGroup>()->sortingOrder;
         },
         true},
        {"a group added",
         [](eng::GameObject& go) { eng::GameObject::Create("g", go.transform())->AddComponent<eng::SortingGroup>(); },
         true},
        {"a renderer destroyed now",
         [](eng::GameObject& go) { eng::Object::DestroyImmediate(go.GetComponent<eng::SpriteRenderer>()); }, true},
        {"a group's destruction queued",
         [](eng::GameObject& go) { eng::Object::Destroy(go.GetComponent<eng::SortingGroup>()); }, true},
        {"a copy of the object", [](eng::GameObject& go) { eng::GameObject::Instantiate(&go); }, true},
        {"a move",
         [](eng::GameObject& go) {
             go.transform()->SetPosition({1.f, 2.f, 0.f});
         },
         false},
    };
    for (const Case& c : cases) {
        eng::GameObject* go = eng::GameObject::Create(c.name);
        go->AddComponent<eng::SortingGroup>()->sortingOrder = 5;
        go->AddComponent<eng::SpriteRenderer>()->sortingOrder = 1;
        // Read after the setup, because adding the components and setting their orders are changes
        // too.
        const uint64_t before = eng::SortingChangeCount();
        c.change(*go);
        // Only whether the count differs is checked, not by how much, so one change may move it
        // several times.
        EXPECT_EQ(eng::SortingChangeCount() != before, c.moves) << c.name;
        eng::Object::DestroyImmediate(go);
    }
}

TEST(SortingClock, AnOrderReadsAndWritesLikeAnInt) {
    eng::SortingOrderValue order;
    EXPECT_EQ(order, 0);
    order = 7;
    const int read = order;
    EXPECT_EQ(read, 7);
    eng::SortingOrderValue copy = order;
    EXPECT_EQ(copy, 7);
    EXPECT_LT(eng::SortingOrderValue(-1), copy);
}

} // namespace
