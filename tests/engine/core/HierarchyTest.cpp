#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::Engine;
using eng::GameObject;
using eng::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class Pointer : public eng::Component {
public:
    eng::Ref<GameObject> target;
    int value = 0;
    void Serialize(eng::Fields& f) override {
        f.Field("target", target);
        f.Field("value", value);
    }
};

TEST(Hierarchy, SetParentKeepsWorldPlacementOrLocalValues) {
    Engine engine;
    auto* parent = GameObject::Create("P");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});

    auto* kept = GameObject::Create("Kept");
    kept->transform()->SetPosition({10, 4, 0});
    kept->transform()->SetParent(parent->transform(), true);
    ExpectNear(kept->transform()->Position(), {10, 4, 0});
    ExpectNear(kept->transform()->LocalPosition(), {2, 0, 0});

    auto* local = GameObject::Create("Local");
    local->transform()->SetLocalPosition({1, 0, 0});
    local->transform()->SetParent(parent->transform(), false);
    ExpectNear(local->transform()->LocalPosition(), {1, 0, 0});
    ExpectNear(local->transform()->Position(), {10, 2, 0});
    ExpectNear(parent->transform()->InverseTransformPoint(local->transform()->Position()), {1, 0, 0});

    // Cycles are refused.
    parent->transform()->SetParent(kept->transform());
    EXPECT_EQ(parent->transform()->Parent(), nullptr);
}

TEST(Hierarchy, FindSiblingOrderAndComponentLookups) {
    Engine engine;
    auto* root = GameObject::Create("Root");
    auto* panel = GameObject::Create("Panel", root->transform());
    auto* a = GameObject::Create("A", panel->transform());
    auto* b = GameObject::Create("B", panel->transform());
    auto* c = GameObject::Create("C", panel->transform());
    b->SetActive(false);
    b->AddComponent<Pointer>()->value = 2;
    c->AddComponent<Pointer>()->value = 3;

    EXPECT_EQ(root->transform()->Find("Panel/B"), b->transform()) << "inactive children are found by path";
    EXPECT_EQ(root->transform()->Find("Panel/Nope"), nullptr);
    EXPECT_EQ(GameObject::Find("Root/Panel/C"), c);
    EXPECT_EQ(GameObject::Find("B"), nullptr) << "global find skips inactive objects";

    EXPECT_EQ(root->GetComponentInChildren<Pointer>()->value, 3);
    EXPECT_EQ(root->GetComponentInChildren<Pointer>(true)->value, 2);
    EXPECT_EQ(root->GetComponentsInChildren<Pointer>(true).size(), 2u);
    EXPECT_EQ(c->GetComponentInParent<eng::Transform>(), c->transform());

    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(panel->GetChild(0), c);
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(panel->GetChild(2), a);
}

// A second base puts the interface part away from the object's start: lookups must hand out the adjusted
// pointer, whatever was asked of the same type before.
class Tappable {
public:
    virtual ~Tappable() = default;
    int taps = 0;
};
class Label : public eng::Behaviour {};
class TapLabel : public Label, public Tappable {};

TEST(Hierarchy, ComponentLookupsByOwnTypeBaseOrSecondBase) {
    Engine engine;
    auto* go = GameObject::Create("Row");
    auto* pointer = go->AddComponent<Pointer>();
    auto* label = go->AddComponent<TapLabel>();
    auto* other = GameObject::Create("Other");
    auto* plain = other->AddComponent<Label>();
    Tappable* asTappable = label;
    ASSERT_NE(static_cast<void*>(asTappable), static_cast<void*>(label));
    // Asked twice in a row, so the second answer comes from what the first one learned.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(go->GetComponent<Tappable>(), asTappable) << round;
        EXPECT_EQ(go->GetComponent<Label>(), label) << round;
        EXPECT_EQ(go->GetComponent<TapLabel>(), label) << round;
        EXPECT_EQ(go->GetComponent<eng::Behaviour>(), label) << round;
        EXPECT_EQ(go->GetComponent<eng::Component>(), go->transform()) << round;
        EXPECT_EQ(go->GetComponents<eng::Component>().size(), 3u) << round;
        EXPECT_EQ(go->GetComponent<Pointer>(), pointer) << round;
        EXPECT_EQ(other->GetComponent<Tappable>(), nullptr) << round;
        EXPECT_EQ(other->GetComponent<Label>(), plain) << round;
        EXPECT_EQ(other->GetComponent<Pointer>(), nullptr) << round;
    }
    go->GetComponent<Tappable>()->taps = 3;
    EXPECT_EQ(label->taps, 3);
    eng::Object::Destroy(label);
    EXPECT_EQ(go->GetComponent<Tappable>(), nullptr) << "a component on its way out is not found";
}

TEST(Hierarchy, InstantiateCopiesTheSubtreeAndRemapsInnerReferences) {
    Engine engine;
    auto* outside = GameObject::Create("Outside");
    auto* original = GameObject::Create("Card");
    auto* icon = GameObject::Create("Icon", original->transform());
    auto* toInner = original->AddComponent<Pointer>();
    toInner->target = icon;
    toInner->value = 7;
    icon->AddComponent<Pointer>()->target = outside;

    GameObject* copy = GameObject::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Card(Clone)");
    ASSERT_EQ(copy->ChildCount(), 1);
    GameObject* copyIcon = copy->GetChild(0);
    EXPECT_EQ(copy->GetComponent<Pointer>()->value, 7);
    EXPECT_EQ(copy->GetComponent<Pointer>()->target, copyIcon) << "inner references point into the copy";
    EXPECT_EQ(copyIcon->GetComponent<Pointer>()->target, outside) << "outer references stay";
}

TEST(Scenes, SingleLoadKeepsOnlyPersistentObjects) {
    Engine engine;
    eng::Ref<GameObject> stays = GameObject::Create("Root");
    GameObject::DontDestroyOnLoad(stays.Get());
    eng::Ref<GameObject> goes = GameObject::Create("World");
    engine.CreateScene("Next", true);
    EXPECT_TRUE(stays);
    EXPECT_EQ(goes, nullptr);
    EXPECT_EQ(engine.ActiveScene()->Name(), "Next");
    EXPECT_EQ(GameObject::Create("New")->scene(), engine.ActiveScene());
}

// Rows of a list destroyed together go in one sweep of their parent: every OnDestroy runs first, in the order
// asked, while all of them still exist; what is left keeps its order; one destroyed from inside another's
// OnDestroy, and a row whose parent goes in the same frame, are no trouble.
TEST(Hierarchy, DestroyingManyChildrenInOneFrameKeepsTheRestInOrder) {
    class Row : public eng::Behaviour {
    public:
        std::vector<std::string>* log = nullptr;
        eng::Ref<GameObject> alsoDestroy;
        eng::Ref<GameObject> sibling;

    protected:
        void OnDestroy() override {
            log->push_back(Name() + (sibling != nullptr ? "+" : "-"));
            if (GameObject* other = alsoDestroy.Get()) {
                eng::Object::DestroyImmediate(other);
            }
        }
    };
    std::vector<std::string> log; // outlives the engine: the rows left log again at its teardown
    Engine engine;
    GameObject* list = GameObject::Create("List");
    std::vector<Row*> rows;
    for (int i = 0; i < 10; ++i) {
        auto* row = GameObject::Create("r" + std::to_string(i), list->transform())->AddComponent<Row>();
        row->log = &log;
        rows.push_back(row);
    }
    GameObject* group = GameObject::Create("Group", list->transform());
    auto* inGroup = GameObject::Create("g", group->transform())->AddComponent<Row>();
    inGroup->log = &log;
    for (int i = 0; i < 10; ++i) {
        rows[static_cast<size_t>(i)]->sibling = rows[static_cast<size_t>((i + 1) % 10)]->gameObject();
    }
    rows[4]->alsoDestroy = rows[5]->gameObject();
    for (int i : {8, 0, 4, 2, 6}) {
        eng::Object::Destroy(rows[static_cast<size_t>(i)]->gameObject());
    }
    eng::Object::Destroy(inGroup->gameObject());
    eng::Object::Destroy(group);
    engine.Step(1.0 / 60);

    // r5 went at once inside r4's OnDestroy; the others saw their siblings still there.
    EXPECT_EQ(log, (std::vector<std::string>{"r8+", "r0+", "r4+", "r5+", "r2+", "r6+", "g-"}));
    std::vector<std::string> left;
    for (int i = 0; i < list->ChildCount(); ++i) {
        left.push_back(list->GetChild(i)->Name());
    }
    EXPECT_EQ(left, (std::vector<std::string>{"r1", "r3", "r7", "r9"}));
    EXPECT_EQ(rows[1]->sibling, nullptr); // r2 is gone, so handles to it read null
}

// Batches follow one another through the same kept lists: a row destroyed (deferred) from another's OnDestroy
// goes later in the same frame, a long list emptied the next frame goes whole, and nothing of a batch stays
// behind to be freed twice or to hold a later one.
TEST(Hierarchy, DestroyBatchesInOneFrameAndTheNextEachGoWhole) {
    class Row : public eng::Behaviour {
    public:
        int* destroyed = nullptr;
        eng::Ref<GameObject> alsoDestroy;

    protected:
        void OnDestroy() override {
            ++*destroyed;
            eng::Object::Destroy(alsoDestroy.Get());
        }
    };
    int destroyed = 0;
    Engine engine;
    GameObject* list = GameObject::Create("List");
    std::vector<eng::Ref<GameObject>> rows;
    for (int i = 0; i < 300; ++i) {
        auto* row = GameObject::Create("r" + std::to_string(i), list->transform())->AddComponent<Row>();
        row->destroyed = &destroyed;
        rows.emplace_back(row->gameObject());
    }
    // r0 takes r1 along, which takes r2 along: three batches in one frame.
    rows[0]->GetComponent<Row>()->alsoDestroy = rows[1].Get();
    rows[1]->GetComponent<Row>()->alsoDestroy = rows[2].Get();
    eng::Object::Destroy(rows[0].Get());
    engine.Step(1.0 / 60);
    EXPECT_EQ(destroyed, 3);
    ASSERT_EQ(list->ChildCount(), 297);
    EXPECT_EQ(list->GetChild(0)->Name(), "r3");
    EXPECT_EQ(rows[2], nullptr);

    for (int i = 3; i < 300; i += 2) {
        eng::Object::Destroy(rows[static_cast<size_t>(i)].Get());
    }
    engine.Step(1.0 / 60);
    EXPECT_EQ(destroyed, 3 + 149);
    ASSERT_EQ(list->ChildCount(), 148);
    for (int i = 0; i < list->ChildCount(); ++i) {
        EXPECT_EQ(list->GetChild(i)->Name(), "r" + std::to_string(4 + 2 * i));
    }
    engine.Step(1.0 / 60);
    EXPECT_EQ(destroyed, 152);
    EXPECT_EQ(list->ChildCount(), 148);
}

} // namespace
