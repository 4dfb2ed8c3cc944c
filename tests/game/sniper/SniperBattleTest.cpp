/*
 * Tests the sniper game's rules in two groups: pure functions for camera, stage address and
 * hostage damage, then scenes built from engine objects for shots and barrels. A shot is a point
 * query whose hits are narrowed to the front-most collider, by draw order, then height, then hit
 * part. The shot tests check that choice on a given list and through the query itself, and remove
 * their objects after each case because the query searches the whole scene. The barrel tests cover
 * damage by distance, the boss's limit per chain and the spread from barrel to barrel as time is
 * stepped.
 */
#include "game/sniper/stage/InGameSniper.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/root/UtilityTestSupport.h"
#include "game/sniper/stage/InGameSniperEnemy.h"
#include "game/sniper/stage/InGameSniperEnemyHitBox.h"
#include "game/sniper/stage/InGameSniperHostage.h"
#include "game/sniper/stage/InGameSniperStage.h"
#include "game/sniper/stage/SniperBomb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Part = InGameSniperEnemyHitBox::E_HIT_PART;

// The view reaches size up and down and size times aspect to each side. At size 4 and aspect 1 the
// centre may go no further left than -26 + 4 = -22 and no higher than 16 - 4 = 12. At size 10 and
// aspect 3 the half width of 30 exceeds the 26 available, so x goes to the middle, 0; a half
// height of 15 likewise puts y at (-12 + 16) / 2 = 2. Each axis is settled alone, and z passes
// through.
TEST(SniperCameraClamp, KeepsTheViewInsideItsBoundsAndCentresAViewWiderThanThem) {
    struct Case {
        const char* name;
        eng::Vector3 pos;
        float size;
        float aspect;
        eng::Vector3 expected;
    };
    // Bounds x -26..26, y -12..16.
    const std::vector<Case> cases = {
        {"inside stays", {1.f, 2.f, -10.f}, 4.f, 1.f, {1.f, 2.f, -10.f}},
        {"left edge", {-40.f, 0.f, -10.f}, 4.f, 1.f, {-22.f, 0.f, -10.f}},
        {"top edge", {0.f, 40.f, -10.f}, 4.f, 1.f, {0.f, 12.f, -10.f}},
        {"too wide: middle x", {10.f, 0.f, -10.f}, 10.f, 3.f, {0.f, 0.f, -10.f}},
        {"too tall: middle y", {0.f, 9.f, -10.f}, 15.f, 0.5f, {0.f, 2.f, -10.f}},
    };
    for (const Case& c : cases) {
        const eng::Vector3 got = InGameSniper::ClampCamera(c.pos, c.size, c.aspect, -26.f, 26.f, -12.f, 16.f);
        EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.name;
        EXPECT_FLOAT_EQ(got.z, c.expected.z) << c.name;
    }
}

// The prefix must stand at the very start, match in case and be followed by something: the bare
// "Sniper/Stage_" is refused, and so is a path that climbs up before it.
TEST(SniperStageAddress, OnlySniperStageTemplatesAreInstantiated) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"Sniper/Stage_01_01", true},  {"Sniper/Stage_", false},      {"", false},
        {"UI/Popup/PopupShop", false}, {"sniper/Stage_01_01", false}, {"../Sniper/Stage_01_01", false},
    };
    for (const auto& [address, ok] : cases) {
        EXPECT_EQ(InGameSniper::IsStageAddress(address), ok) << address;
    }
}

TEST(SniperHostage, DamageByPart) {
    EXPECT_EQ(InGameSniperHostage::DamageOf(Part::Head), 100);
    EXPECT_EQ(InGameSniperHostage::DamageOf(Part::Body), 100);
    EXPECT_EQ(InGameSniperHostage::DamageOf(Part::Tail), 80);
    // A value other than the three parts above does no damage, so an unexpected part cannot hurt
    // the hostage.
    EXPECT_EQ(InGameSniperHostage::DamageOf(static_cast<Part>(7)), 0);
}

class SniperBattleTest : public utiltest::UtilityFixture {
protected:
    // A collider at (0, y) with what decides its place in the draw order.
    eng::BoxCollider2D* Collider(const char* name, int order, float y, bool group, int part = -1) {
        eng::GameObject* holder = eng::GameObject::Create(name);
        holder->transform()->SetPosition({0.f, y, 0.f});
        // The draw order can come from a sorting group or from a sprite renderer; callers
        // alternate the two so that each kind is compared with the other.
        if (group) {
            holder->AddComponent<eng::SortingGroup>()->sortingOrder = order;
        } else {
            holder->AddComponent<eng::SpriteRenderer>()->sortingOrder = order;
        }
        auto* box = holder->AddComponent<eng::BoxCollider2D>();
        // The box reaches 2 to every side, so the query point (0.5, 0.5) stays inside it at all
        // the heights used here, from -1 to 1.
        box->size = {4.f, 4.f};
        if (part >= 0) {
            holder->AddComponent<InGameSniperEnemyHitBox>()->part = static_cast<Part>(part);
        }
        return box;
    }

    void Step(int frames, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the engine and by the same amount, so whatever reads the time
            // during a frame sees that frame's time.
            clock.Advance(dt);
            engine.Step(dt);
        }
    }
};

TEST_F(SniperBattleTest, TheShotTakesTheFrontMostColliderUnderTheScope) {
    struct Case {
        const char* name;
        std::vector<int> order;
        std::vector<float> y;
        std::vector<int> part; // -1: no hit box (cover)
        int expected;
    };
    // Parts are compared only when both colliders have a hit box. In the fourth case the cover
    // comes first and ties with a head on order and height, so it keeps the shot; swapping the two
    // would let the head keep it.
    const std::vector<Case> cases = {
        {"higher order wins", {10, 20}, {0.f, 0.f}, {0, 1}, 1},
        {"lower y wins on equal order", {10, 10}, {1.f, 0.5f}, {0, 0}, 1},
        {"lower part wins on equal y", {10, 10}, {0.f, 0.f}, {1, 0}, 1},
        {"earlier stays without two hit boxes", {10, 10}, {0.f, 0.f}, {-1, 0}, 0},
        {"cover in front takes the shot", {20, 10}, {0.f, 0.f}, {-1, 0}, 0},
    };
    for (const Case& c : cases) {
        std::vector<eng::Collider2D*> colliders;
        for (size_t i = 0; i < c.order.size(); ++i) {
            colliders.push_back(Collider(c.name, c.order[i], c.y[i], i % 2 == 0, c.part[i]));
        }
        EXPECT_EQ(InGameSniper::PickFrontMost(colliders), colliders[static_cast<size_t>(c.expected)]) << c.name;
        // The shot itself takes the same as the pick over the query's order.
        EXPECT_EQ(InGameSniper::PickUnder({0.5f, 0.5f}),
                  InGameSniper::PickFrontMost(eng::Physics2D::OverlapPointAll({0.5f, 0.5f})))
            << c.name;
        // Removed at once, not at the end of a frame, since no frame runs here and leftovers would
        // turn up in the next case's query.
        for (eng::Collider2D* collider : colliders) {
            eng::Object::DestroyImmediate(collider->gameObject());
        }
    }
}

// The shot as the game takes it: the point query under the scope, then the front-most choice. The colliders
// overlap at one height and order, so only the query's order (nearest z first) and the hit boxes decide.
TEST_F(SniperBattleTest, AmongOverlappingEqualTargetsTheQueryOrderAndTheHitBoxesDecide) {
    struct Case {
        const char* name;
        std::vector<int> order; // in the query's order
        std::vector<int> part;  // -1: no hit box (cover)
        int expected;
    };
    // The pick walks the list with one current winner. With parts 1, none, 0, the cover cannot
    // replace the first box, and the last box then beats it by its lower part, so index 2 wins.
    // With orders 5, 20, 20, the second wins by order and becomes the one the third is measured
    // against: part 0 beats part 1, but a winner without a box would stay.
    const std::vector<Case> cases = {
        {"cover first keeps the shot", {10, 10, 10}, {-1, 1, 0}, 0},
        {"cover between two boxes: the lower part", {10, 10, 10}, {1, -1, 0}, 2},
        {"equal parts: the first", {10, 10, 10}, {0, 0, 0}, 0},
        {"a box that won by order still ties", {5, 20, 20}, {0, 1, 0}, 2},
        {"a winner by order without a box keeps ties", {5, 20, 20}, {0, -1, 0}, 1},
        {"behind a higher order nothing ties", {20, 10, 10}, {2, 1, 0}, 0},
    };
    for (const Case& c : cases) {
        std::vector<eng::Collider2D*> made;
        for (size_t i = 0; i < c.order.size(); ++i) {
            eng::BoxCollider2D* box = Collider(c.name, c.order[i], 0.f, i % 2 == 1, c.part[i]);
            box->transform()->SetPosition({0.f, 0.f, static_cast<float>(i)}); // the nearest comes first
            made.push_back(box);
        }
        const std::vector<eng::Collider2D*> hits = eng::Physics2D::OverlapPointAll({0.5f, 0.5f});
        // The cases are written in the query's order, so this must hold before the expected
        // indexes mean anything.
        ASSERT_EQ(hits, made) << c.name;
        EXPECT_EQ(InGameSniper::PickFrontMost(hits), made[static_cast<size_t>(c.expected)]) << c.name;
        EXPECT_EQ(InGameSniper::PickUnder({0.5f, 0.5f}), made[static_cast<size_t>(c.expected)]) << c.name;
        for (eng::Collider2D* collider : made) {
            eng::Object::DestroyImmediate(collider->gameObject());
        }
    }
}

// The pick keeps what it read from one shot to the next, so whatever decides the front-most and changes
// between two shots must decide the second.
TEST_F(SniperBattleTest, WhatChangesBetweenTwoShotsDecidesTheSecond) {
    struct Scene {
        eng::BoxCollider2D* a = nullptr;          // a sorting group of order 10 at y 0, a body box
        eng::BoxCollider2D* b = nullptr;          // the same through a sprite renderer, under a holder
        eng::SpriteRenderer* bRenderer = nullptr; // on b, or on a child of b
        eng::GameObject* holder = nullptr;
        eng::GameObject* stand = nullptr; // apart from both: a sorting group of order 20
    };
    struct Case {
        const char* name;
        bool rendererBelow; // b's renderer sits on a child of b
        std::function<void(Scene&)> change;
        int after; // 0: a, 1: b; a, the first of equals, takes the first shot
    };
    // One unit down is enough to win on height, while the box, now from -3 to 1, still covers the
    // query point.
    const auto down = [](eng::Component* c) { c->transform()->SetPosition({0.f, -1.f, 0.f}); };
    // Each change touches one thing the choice depends on: an order, a height, a parent, a group
    // or a part. A group above b outranks b's own renderer, and a group marked for destruction
    // stops counting at once, with no frame in between. Writing the same order again must change
    // nothing, so a keeps the shot.
    const std::vector<Case> cases = {
        {"b's order rises", false, [](Scene& s) { s.bRenderer->sortingOrder = 11; }, 1},
        {"a's order falls", false, [](Scene& s) { s.a->GetComponent<eng::SortingGroup>()->sortingOrder = 9; }, 1},
        {"an equal order written", false, [](Scene& s) { s.bRenderer->sortingOrder = 10; }, 0},
        {"b moves down", false, [down](Scene& s) { down(s.b); }, 1},
        {"b's holder moves down", false, [down](Scene& s) { down(s.holder->transform()); }, 1},
        {"a group above b", false, [](Scene& s) { s.holder->AddComponent<eng::SortingGroup>()->sortingOrder = 11; }, 1},
        {"b under a higher group", false, [](Scene& s) { s.b->transform()->SetParent(s.stand->transform()); }, 1},
        {"b's holder under a higher group", false,
         [](Scene& s) { s.holder->transform()->SetParent(s.stand->transform()); }, 1},
        {"a's group is being destroyed", false,
         [](Scene& s) { eng::Object::Destroy(s.a->GetComponent<eng::SortingGroup>()); }, 1},
        {"b's box turns to a head", false,
         [](Scene& s) { s.b->GetComponent<InGameSniperEnemyHitBox>()->part = Part::Head; }, 1},
        {"a's box turns to a tail", false,
         [](Scene& s) { s.a->GetComponent<InGameSniperEnemyHitBox>()->part = Part::Tail; }, 1},
        {"the renderer below b rises", true, [](Scene& s) { s.bRenderer->sortingOrder = 11; }, 1},
        {"the renderer below b moves down", true, [down](Scene& s) { down(s.bRenderer); }, 1},
        {"a renderer on b's holder", true,
         [](Scene& s) { s.holder->AddComponent<eng::SpriteRenderer>()->sortingOrder = 11; }, 1},
    };
    for (const Case& c : cases) {
        Scene s;
        s.a = Collider("a", 10, 0.f, true, static_cast<int>(Part::Body));
        s.holder = eng::GameObject::Create("Holder");
        eng::GameObject* b = eng::GameObject::Create("b", s.holder->transform());
        s.b = b->AddComponent<eng::BoxCollider2D>();
        s.b->size = {4.f, 4.f};
        b->AddComponent<InGameSniperEnemyHitBox>()->part = Part::Body;
        // With the renderer on a child, b's order and height come from an object other than the
        // one that holds the collider, so a change there must be noticed too.
        eng::GameObject* art = c.rendererBelow ? eng::GameObject::Create("Art", b->transform()) : b;
        s.bRenderer = art->AddComponent<eng::SpriteRenderer>();
        s.bRenderer->sortingOrder = 10;
        s.stand = eng::GameObject::Create("Stand");
        s.stand->AddComponent<eng::SortingGroup>()->sortingOrder = 20;
        const std::vector<eng::Collider2D*> colliders = {s.a, s.b};

        // This first pick is also what fills the kept values; without it the change below would be
        // read fresh and prove nothing.
        ASSERT_EQ(InGameSniper::PickFrontMost(colliders), s.a) << c.name;
        c.change(s);
        EXPECT_EQ(InGameSniper::PickFrontMost(colliders), colliders[static_cast<size_t>(c.after)]) << c.name;
        // The second call answers from what the first one stored after the change, so a wrong
        // refresh shows up here.
        EXPECT_EQ(InGameSniper::PickFrontMost(colliders), colliders[static_cast<size_t>(c.after)])
            << c.name << ", again";
        EXPECT_EQ(InGameSniper::PickUnder({0.5f, 0.5f}),
                  InGameSniper::PickFrontMost(eng::Physics2D::OverlapPointAll({0.5f, 0.5f})))
            << c.name;
        // The holder goes before the stand because some cases hang it below the stand; the other
        // order would destroy it along with its parent and then use it again. b needs no entry,
        // being a child of one or the other.
        for (eng::GameObject* go : {s.a->gameObject(), s.holder, s.stand}) {
            eng::Object::DestroyImmediate(go);
        }
    }
}

TEST_F(SniperBattleTest, ABlastTakesAShareOfTheMaximumByDistance) {
    SniperBomb* bomb = eng::GameObject::Create("Barrel")->AddComponent<SniperBomb>();
    // Each row is distance, share for an ordinary enemy, share for a boss. The enemy's share is
    // full up to 1.0 and then loses 0.15 per 0.2, down to 0.25 at 2.0. The boss's starts at 0.3
    // and loses 0.08 per 0.2, but stops at 0.05: at 1.8 the slope alone would give -0.02.
    const std::vector<std::tuple<float, float, float>> cases = {
        {0.f, 1.0f, 0.3f},    {1.0f, 1.0f, 0.3f},  {1.2f, 0.85f, 0.22f}, {1.4f, 0.7f, 0.14f},
        {1.6f, 0.55f, 0.06f}, {1.8f, 0.4f, 0.05f}, {2.0f, 0.25f, 0.05f},
    };
    for (const auto& [distance, enemy, boss] : cases) {
        EXPECT_FLOAT_EQ(bomb->GetDamageRate(distance, false), enemy) << distance;
        EXPECT_FLOAT_EQ(bomb->GetDamageRate(distance, true), boss) << distance;
    }
}

TEST_F(SniperBattleTest, ABossLosesAtMostSixTenthsToOneChainAndAgainToTheNext) {
    InGameSniperEnemy* boss = eng::GameObject::Create("Boss")->AddComponent<InGameSniperEnemy>();
    boss->isBoss = true;
    boss->InitSniperEnemy(1000);
    // The second argument names the chain, and the result is the health taken. Two hits of 300 use
    // up chain 1's 600 out of 1000, so the third takes 0 and leaves 400; chain 2 has its own
    // allowance and takes 300 more.
    EXPECT_EQ(boss->SetBombDamage(0.3f, 1), 300);
    EXPECT_EQ(boss->SetBombDamage(0.3f, 1), 300);
    EXPECT_EQ(boss->SetBombDamage(0.3f, 1), 0);
    EXPECT_EQ(boss->enemyHP, 400);
    EXPECT_EQ(boss->SetBombDamage(0.3f, 2), 300);
    EXPECT_EQ(boss->enemyHP, 100);
}

TEST_F(SniperBattleTest, ARingOfBarrelsGoesOffOneAfterAnotherAsOneChain) {
    InGameSniperStage* stage = eng::GameObject::Create("Stage")->AddComponent<InGameSniperStage>();
    std::vector<SniperBomb*> bombs;
    // Neighbours stand 1.5 apart, so each blast reaches the next barrel; the last is 6 from its
    // neighbour and must stay whole.
    const std::vector<eng::Vector3> at = {{0.f, 0.f, 0.f}, {1.5f, 0.f, 0.f}, {3.f, 0.f, 0.f}, {9.f, 0.f, 0.f}};
    for (const eng::Vector3& p : at) {
        eng::GameObject* object = eng::GameObject::Create("Barrel", stage->transform());
        object->transform()->SetPosition(p);
        bombs.push_back(object->AddComponent<SniperBomb>());
        bombs.back()->InitBomb(stage);
        stage->list_Bombs.emplace_back(bombs.back());
    }
    InGameSniperEnemy* enemy = eng::GameObject::Create("Enemy", stage->transform())->AddComponent<InGameSniperEnemy>();
    enemy->transform()->SetPosition({3.f, 0.f, 0.f});
    enemy->InitSniperEnemy(100);
    stage->list_Enemies.emplace_back(enemy);
    int counts = 0;
    stage->OnChangedCount = [&counts] { ++counts; };

    bombs[0]->OnHitPart(Part::Body);
    EXPECT_TRUE(bombs[0]->IsExplode());
    EXPECT_FALSE(bombs[1]->IsExplode());
    // Seven frames are about 0.117 s, long enough for one barrel to follow and too short for two,
    // which is why the third is still whole here.
    Step(7); // a little over 0.1 s
    EXPECT_TRUE(bombs[1]->IsExplode());
    EXPECT_FALSE(bombs[2]->IsExplode());
    Step(7);
    EXPECT_TRUE(bombs[2]->IsExplode());
    EXPECT_FALSE(bombs[3]->IsExplode()) << "out of every barrel's range";
    // At distance 0 an ordinary enemy takes the full share, so that blast alone is enough for its
    // 100 health.
    EXPECT_FALSE(enemy->IsAlive()) << "the third barrel stands on the enemy";
    EXPECT_EQ(counts, 3);
    EXPECT_EQ(root->SniperSystem().BombChainSeq, 1) << "one chain for the whole ring";
}

} // namespace
