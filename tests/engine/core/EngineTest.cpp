/*
 * Checks in which order one Step calls the services of an engine. The services append a letter to
 * a shared Calls vector during the Input phase, so the finished vector spells the order they ran
 * in. One test builds the same five services in each possible creation order, with a new engine
 * for each, and expects the same outcome throughout. The other lets a service create a second one,
 * with an earlier place, while a phase is running.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace {

using eng::Engine;
using eng::EngineService;
using eng::FramePhase;
using Calls = std::vector<std::string>;

constexpr double kDt = 1.0 / 60.0;

// Notes each input phase it runs in.
template <int Order, char Name>
struct Noting : EngineService {
    static constexpr int kFrameOrder = Order;
    // Null until the test sets it after Service<T>() has returned; a phase that comes before that
    // goes unnoted.
    Calls* calls = nullptr;
    void OnPhase(FramePhase phase) override {
        if (calls != nullptr && phase == FramePhase::Input) {
            calls->push_back(std::string(1, Name));
        }
    }
};
using Early = Noting<100, 'E'>;
using TiedA = Noting<200, 'A'>;
using TiedB = Noting<200, 'B'>; // the same place as TiedA: the type settles it, not which came first
using Late = Noting<300, 'L'>;
// Takes no part in the frame, so it needs no place in it.
struct Quiet : EngineService {};

// Makes Early while its own phase runs.
struct Spawner : EngineService {
    static constexpr int kFrameOrder = 500;
    Calls* calls = nullptr;
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Input) {
            calls->push_back("S");
            Engine::Get().Service<Early>().calls = calls;
        }
    }
};

TEST(EngineFrameOrderTest, ServicesRunInTheirOwnPlacesWhicheverWasCreatedFirst) {
    const std::array<std::function<void(Engine&, Calls*)>, 5> make = {
        [](Engine& e, Calls* c) { e.Service<Late>().calls = c; },
        [](Engine& e, Calls* c) { e.Service<TiedB>().calls = c; },
        [](Engine& e, Calls*) { e.Service<Quiet>(); },
        [](Engine& e, Calls* c) { e.Service<TiedA>().calls = c; },
        [](Engine& e, Calls* c) { e.Service<Early>().calls = c; },
    };
    // Must start sorted: next_permutation returns false on wrapping round to the sorted order, so
    // any other start would end the loop short of 5! = 120 rounds.
    std::array<size_t, 5> order = {0, 1, 2, 3, 4};
    Calls firstCalls;
    std::vector<std::type_index> firstOrder;
    int orders = 0;
    do {
        Engine engine;
        Calls calls;
        for (const size_t i : order) {
            make[i](engine, &calls);
        }
        engine.Step(kDt);
        if (orders++ == 0) {
            firstCalls = calls;
            firstOrder = engine.FrameOrder();
            // Quiet notes nothing, so five services give four letters. An ASSERT, because front()
            // and back() need a non-empty vector.
            ASSERT_EQ(calls.size(), 4u);
            EXPECT_EQ(calls.front(), "E");
            EXPECT_EQ(calls.back(), "L");
            EXPECT_EQ(firstOrder.size(), 4u) << "a service without phases is not in the frame";
            // In a do-while, continue jumps to the condition, so the next permutation is still
            // produced.
            continue;
        }
        EXPECT_EQ(calls, firstCalls) << "creation order " << order[0] << order[1] << order[2] << order[3] << order[4];
        EXPECT_EQ(engine.FrameOrder(), firstOrder);
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 120);
}

TEST(EngineFrameOrderTest, AServiceMadeDuringAPhaseJoinsFromTheNextOne) {
    Engine engine;
    Calls calls;
    engine.Service<Spawner>().calls = &calls;
    engine.Step(kDt);
    EXPECT_EQ(calls, Calls{"S"}) << "nothing runs twice when a service takes a place ahead of the running one";
    calls.clear();
    engine.Step(kDt);
    EXPECT_EQ(calls, (Calls{"E", "S"}));
}

} // namespace
