#include "engine/core/BindToLife.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using eng::Engine;
using eng::GameObject;

// Holds the callbacks it hands out until a later frame, as a load or a tween would.
class Later : public eng::Behaviour {
public:
    std::vector<std::function<void()>> due;

protected:
    void Update() override {
        for (auto& call : std::exchange(due, {})) {
            call();
        }
    }
};

class Owner : public eng::Behaviour {
public:
    int calls = 0;
    std::string last;
    int Seen() const { return calls; }
};

TEST(BindToLife, RunsWhileTheOwnerLivesAndPassesArgumentsAndResults) {
    Engine engine;
    Owner* owner = GameObject::Create("Owner")->AddComponent<Owner>();
    auto note = eng::BindToLife(*owner, [owner](const std::string& what) {
        ++owner->calls;
        owner->last = what;
    });
    note("loaded");
    auto seen = eng::BindToLife(*owner, [owner] { return owner->Seen(); });
    EXPECT_EQ(owner->last, "loaded");
    EXPECT_EQ(seen(), 1);
    // Stored the way callers keep callbacks.
    std::function<bool(int)> above = eng::BindToLife(*owner, [owner](int n) { return owner->calls > n; });
    EXPECT_TRUE(above(0));
}

// The case the helper exists for: the callback fires on a frame after its owner went away. It must not run
// (it captured a pointer that now dangles), and what it answers is the empty value.
TEST(BindToLife, DoesNothingOnceTheOwnerIsDestroyed) {
    struct Case {
        const char* label;
        std::function<void(Engine&, GameObject*)> destroy;
    };
    const Case cases[] = {
        {"deferred destroy of the object",
         [](Engine& e, GameObject* go) {
             eng::Object::Destroy(go);
             e.Step(1.0 / 60);
         }},
        {"immediate destroy", [](Engine&, GameObject* go) { eng::Object::DestroyImmediate(go); }},
        {"the engine shuts the scene down", [](Engine& e, GameObject*) { e.UnloadScene(e.ActiveScene()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Engine engine;
        // The holder outlives the owner's scene.
        GameObject* holder = GameObject::Create("Later");
        GameObject::DontDestroyOnLoad(holder);
        Later* later = holder->AddComponent<Later>();
        GameObject* go = GameObject::Create("Owner");
        Owner* owner = go->AddComponent<Owner>();
        int ran = 0;
        std::function<void()> pending = eng::BindToLife(*owner, [owner, &ran] {
            ++ran;
            ++owner->calls; // would write into freed memory
        });
        std::function<Owner*()> self = eng::BindToLife(*owner, [owner] { return owner; });

        c.destroy(engine, go);
        // Delivered on the next frame, as a load completion would be.
        later->due.push_back(std::move(pending));
        engine.Step(1.0 / 60);
        EXPECT_EQ(ran, 0);
        EXPECT_EQ(self(), nullptr);
    }
}

// A later object may take the freed handle slot (and often the freed address): the old binding stays dead.
TEST(BindToLife, ANewObjectInTheFreedSlotDoesNotRevive) {
    Engine engine;
    GameObject* first = GameObject::Create("First");
    const uint32_t slot = first->HandleSlot();
    int ran = 0;
    auto bound = eng::BindToLife(*first, [&ran] { ++ran; });
    eng::Object::DestroyImmediate(first);
    GameObject* second = GameObject::Create("Second");
    ASSERT_EQ(second->HandleSlot(), slot) << "the slot is reused, only its generation differs";
    bound();
    EXPECT_EQ(ran, 0);
}

// Something handed to a callback whose owner went away still needs a home: the fallback gets it instead.
TEST(BindToLife, HandsTheCallToTheFallbackOnceTheOwnerIsGone) {
    Engine engine;
    GameObject* go = GameObject::Create("Owner");
    std::vector<std::string> kept;
    std::vector<std::string> released;
    auto arrive = eng::BindToLife(
        *go, [&kept](const std::string& instance) { kept.push_back(instance); },
        [&released](const std::string& instance) { released.push_back(instance); });
    std::function<int(int)> size = eng::BindToLife(
        *go, [](int n) { return n * 2; }, [](int n) { return -n; });
    arrive("first");
    EXPECT_EQ(size(3), 6);
    eng::Object::DestroyImmediate(go);
    arrive("second");
    EXPECT_EQ(kept, std::vector<std::string>{"first"});
    EXPECT_EQ(released, std::vector<std::string>{"second"});
    EXPECT_EQ(size(3), -3);
}

// The callback keeps its own state from call to call, and a move-only capture is fine.
TEST(BindToLife, KeepsTheCallbacksOwnState) {
    Engine engine;
    GameObject* go = GameObject::Create("Owner");
    auto counter = eng::BindToLife(*go, [n = std::make_unique<int>(0)]() mutable { return ++*n; });
    counter();
    EXPECT_EQ(counter(), 2);
}

} // namespace
