#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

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

} // namespace
