/*
 * Checks that a subscription bound to an owner with AddTo ends when that owner is destroyed. A
 * small view records the values of a property, and the parameterized test destroys its object in
 * several ways, then asks the property whether anyone still listens. Ordinary destruction takes
 * effect in a later engine step, immediate destruction at once, and the checks follow that timing.
 * Cloned and missing owners are covered separately.
 */
#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reactive/DisposeOnDestroy.h"
#include "engine/reactive/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace eng {
namespace {

// A screen that shows a counter and forgets nothing on its own: only AddTo ends its subscription.
class CounterView : public Behaviour {
public:
    // Subscribing delivers the current value at once, so shown starts with 1 in the tests below.
    // The callback holds this, so the subscription must not outlive the view.
    void Bind(ReactiveProperty<int>& source) {
        source.Subscribe([this](int v) { shown.push_back(v); }).AddTo(this);
    }
    std::vector<int> shown;
};

enum class Teardown { DestroyObject, DestroyParent, DestroyInactiveObject, DestroyImmediate };

struct LifetimeCase {
    const char* name;
    Teardown teardown;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in messages instead
// of the raw bytes of the struct.
void PrintTo(const LifetimeCase& c, std::ostream* os) {
    *os << c.name;
}

class BoundSubscriptionTest : public ::testing::TestWithParam<LifetimeCase> {};

TEST_P(BoundSubscriptionTest, EndsWhenTheObjectIsDestroyed) {
    Engine engine;
    ReactiveProperty<int> gold(1);
    GameObject* parent = GameObject::Create("Hud");
    GameObject* object = GameObject::Create("Gold", parent->transform());
    const Teardown teardown = GetParam().teardown;
    if (teardown == Teardown::DestroyInactiveObject) {
        // Done before the component is added, so the view never sees an active object. Ending the
        // subscription must not depend on the object having been active.
        object->SetActive(false);
    }
    auto* view = object->AddComponent<CounterView>();
    view->Bind(gold);
    engine.Step(1.0 / 60);
    gold = 2;

    switch (teardown) {
    case Teardown::DestroyParent:
        // The view sits on the child, so this checks that destruction reaches objects further
        // down.
        Object::Destroy(parent);
        break;
    case Teardown::DestroyImmediate:
        Object::DestroyImmediate(object);
        break;
    default:
        Object::Destroy(object);
        break;
    }
    // After DestroyImmediate the view is already gone, so reading view->shown is allowed just in
    // the deferred cases, and there just until the Step below.
    if (teardown != Teardown::DestroyImmediate) {
        // Deferred: the object lives, and listens, until the end of the frame.
        gold = 3;
        EXPECT_EQ(view->shown, (std::vector<int>{1, 2, 3}));
        engine.Step(1.0 / 60);
    }

    EXPECT_FALSE(gold.HasObservers());
    gold = 4; // would write into the freed view if still subscribed
}

INSTANTIATE_TEST_SUITE_P(Reactive, BoundSubscriptionTest,
                         ::testing::Values(LifetimeCase{"Object", Teardown::DestroyObject},
                                           LifetimeCase{"Parent", Teardown::DestroyParent},
                                           LifetimeCase{"InactiveObject", Teardown::DestroyInactiveObject},
                                           LifetimeCase{"Immediate", Teardown::DestroyImmediate}),
                         [](const ::testing::TestParamInfo<LifetimeCase>& param) { return param.param.name; });

TEST(BoundSubscriptionTest, CloneStartsUnboundAndGoesOnItsOwn) {
    Engine engine;
    ReactiveProperty<int> gold(1);
    GameObject* original = GameObject::Create("Gold");
    original->AddComponent<CounterView>()->Bind(gold);
    GameObject* clone = GameObject::Instantiate(original);
    // AddTo put this component on the original, and Instantiate copies it. The copy must be empty:
    // if it shared the subscription, destroying the clone would end the original's.
    ASSERT_NE(clone->GetComponent<DisposeOnDestroy>(), nullptr);
    EXPECT_EQ(clone->GetComponent<DisposeOnDestroy>()->Count(), 0);

    Object::Destroy(clone);
    engine.Step(1.0 / 60);
    gold = 2;
    // The original still hears 2 after the clone is gone.
    EXPECT_EQ(original->GetComponent<CounterView>()->shown, (std::vector<int>{1, 2}));

    Object::Destroy(original);
    engine.Step(1.0 / 60);
    EXPECT_FALSE(gold.HasObservers());
}

TEST(BoundSubscriptionTest, NullOwnerEndsAtOnce) {
    ReactiveProperty<int> gold(1);
    ScopedLogCapture capture;
    // With no owner there is nothing that would end the subscription later, so AddTo disposes it
    // straight away and logs a warning.
    Disposable d = gold.Subscribe([](int) {}).AddTo(static_cast<Behaviour*>(nullptr));
    EXPECT_TRUE(d.IsDisposed());
    EXPECT_FALSE(gold.HasObservers());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

} // namespace
} // namespace eng
