/*
 * Builds small scenes of box and circle colliders and checks what the point, area and ray queries
 * return, and in which order. Each scene lives in a local Engine, so a test's objects go away with
 * it, while results are mostly compared as lists of names. One ordering runs through the tests:
 * the order provider's value first if one is set, then lower z, then the collider enabled most
 * recently. Rays put distance before these. Most queries run straight after a change with no frame
 * in between; a step is needed only where a deferred destroy must take effect.
 */
#include "engine/physics2d/Physics2D.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {
namespace {

// The position is a world position even under a parent: a child placed at x = 5 under a parent at
// x = 5 ends up at 5, not 10. The collider is added last, so it joins at its final place, and the
// order of calls to this helper is the order of joining that breaks ties.
template <class C = BoxCollider2D>
C* Place(const std::string& name, Vector3 position, Transform* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    return go->AddComponent<C>();
}

// Keeps the order of the query, so comparing two name lists checks order as well as content. Every
// entry is dereferenced, so a list holding null must be compared as pointers instead.
std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> out;
    for (const Collider2D* c : colliders) {
        out.push_back(c->Name());
    }
    return out;
}

std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit2D& h : hits) {
        out.push_back(h.collider->Name());
    }
    return out;
}

using NameList = std::vector<std::string>;

// A stack of tiles under the origin: z and the order of enabling decide which is on top.
NameList BuildStackAndQuery() {
    // The engine ends with this function, so a second call builds everything again from new
    // objects. The result has to be strings, since the colliders do not outlive the call.
    Engine engine;
    Place("back", {0, 0, 5});
    auto* a = Place("a", {0, 0, 0});
    // Spans the origin although it is off centre, and shares z = 0 with "a", so only its later
    // joining puts it on top. "elsewhere" and "hidden" have smaller z than the others and would
    // show up near the front if position or the enabled state were ignored.
    Place<CircleCollider2D>("b", {0.2f, 0, 0});
    Place("front", {0, 0, -1});
    Place("elsewhere", {5, 0, -3});
    Place("hidden", {0, 0, -9})->SetEnabled(false);
    NameList first = Names(Physics2D::OverlapPointAll({0, 0}));
    // Enabling again makes "a" the most recent of the z = 0 pair.
    a->SetEnabled(false);
    a->SetEnabled(true);
    NameList second = Names(Physics2D::OverlapPointAll({0, 0}));
    // The mark keeps the two results apart, so that one list can carry both and a name slipping
    // from one half to the other still fails.
    first.push_back("|");
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(Physics2DTest, PointQueriesAreTopmostFirstAndTheSameOnEveryRun) {
    // Before the mark: "front" has z = -1, "b" joined after "a" at z = 0, and "back" has z = 5.
    // After it, only "a" and "b" have changed places.
    const NameList expected = {"front", "b", "a", "back", "|", "front", "a", "b", "back"};
    const NameList run1 = BuildStackAndQuery();
    const NameList run2 = BuildStackAndQuery();
    EXPECT_EQ(run1, expected);
    EXPECT_EQ(run2, run1);
}

TEST(Physics2DTest, OrderProviderComesBeforeDepthAndRecency) {
    Engine engine;
    Place("back", {0, 0, 5});
    Place("a", {0, 0, 0});
    Place("front", {0, 0, -1});
    // The larger value is on top: "back" wins with 10 despite its z of 5. The other two tie at 0,
    // so z decides and "front" at -1 comes before "a" at 0.
    const std::map<std::string, int64_t> drawOrder = {{"back", 10}, {"a", 0}, {"front", 0}};
    // The lookup throws for a name that is not in the map, so a collider added to this scene needs
    // an entry too. The map is captured by reference and must live as long as the provider is in
    // use.
    Physics2D::SetOrderProvider([&](const Collider2D& c) { return drawOrder.at(c.Name()); });
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (NameList{"back", "front", "a"}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->Name(), "back");
    // Null removes the provider, and the very next query is back to z alone, which puts "front" on
    // top.
    Physics2D::SetOrderProvider(nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->Name(), "front");
}

// A caller that sorts only part of the hits must get the order the sorted query gives, provider and all.
TEST(Physics2DTest, UnorderedHitsSortIntoTheQueryOrder) {
    struct Case {
        const char* name;
        bool provider;
    };
    for (const Case& c : {Case{"depth and recency", false}, Case{"draw order first", true}}) {
        Engine engine;
        Place("back", {0, 0, 5});
        Collider2D* a = Place("a", {0, 0, 0});
        Place<CircleCollider2D>("b", {0.2f, 0, 0});
        Place("front", {0, 0, -1});
        Place("elsewhere", {5, 0, -3});
        // Lifts "a" above "b", which joined later at the same z. Sorting by the order of creation
        // would therefore give a wrong result.
        a->SetEnabled(false);
        a->SetEnabled(true);
        if (c.provider) {
            Physics2D::SetOrderProvider([](const Collider2D& col) { return col.Name() == "back" ? 1 : 0; });
        }
        std::vector<Collider2D*> hits = Physics2D::OverlapPointUnordered({0, 0});
        std::vector<Collider2D*> expected = Physics2D::OverlapPointAll({0, 0});
        // Four of the five colliders cover the origin; "elsewhere" spans x from 4.5 to 5.5. This
        // query promises the set of hits but no order, so only the size is checked before sorting.
        ASSERT_EQ(hits.size(), 4u) << c.name;
        Physics2D::SortTopmostFirst(hits);
        EXPECT_EQ(Names(hits), Names(expected)) << c.name;
        // A part sorts the same way, with null entries last.
        std::vector<Collider2D*> part = {expected[3], nullptr, expected[1]};
        Physics2D::SortTopmostFirst(part);
        EXPECT_EQ(part, (std::vector<Collider2D*>{expected[1], expected[3], nullptr})) << c.name;
    }
}

TEST(Physics2DTest, OnlyEnabledCollidersOnActiveObjectsCount) {
    // One way for a collider to drop out of the queries, with the way back if there is one. Both
    // functions get the collider and reach its object or parent from there.
    struct Case {
        const char* what;
        std::function<void(BoxCollider2D*)> remove;
        std::function<void(BoxCollider2D*)> restore; // empty: gone for good
    };
    const std::vector<Case> cases = {
        {"collider disabled", [](auto* c) { c->SetEnabled(false); }, [](auto* c) { c->SetEnabled(true); }},
        {"object inactive", [](auto* c) { c->gameObject()->SetActive(false); },
         [](auto* c) { c->gameObject()->SetActive(true); }},
        {"parent inactive", [](auto* c) { c->gameObject()->Parent()->SetActive(false); },
         [](auto* c) { c->gameObject()->Parent()->SetActive(true); }},
        {"collider destroyed", [](auto* c) { Object::Destroy(c); }, nullptr},
        {"object destroyed now", [](auto* c) { Object::DestroyImmediate(c->gameObject()); }, nullptr},
    };
    for (const Case& c : cases) {
        Engine engine;
        auto* root = GameObject::Create("root");
        // Lies under the target at z = 1 and is never touched, so a query that loses everything
        // fails as well as one that loses nothing.
        Place("other", {0, 0, 1});
        // Needs a parent of its own because one case switches that parent off instead of the
        // object.
        auto* target = Place("target", {0, 0, 0}, root->transform());
        ASSERT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (NameList{"target", "other"})) << c.what;
        c.remove(target);
        // A plain Destroy takes effect only at the end of the frame, so the step has to come
        // before the checks. After it the target may be gone, and only cases with a restore
        // function use the pointer again.
        engine.Step(1.0 / 60);
        EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (NameList{"other"})) << c.what;
        EXPECT_EQ(Names(Physics2D::RaycastAll({-5, 0}, {1, 0})), (NameList{"other"})) << c.what;
        if (c.restore) {
            // No step follows: the collider must be back, and on top again, for a query made in
            // the same frame.
            c.restore(target);
            EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (NameList{"target", "other"})) << c.what;
        }
    }
}

// Colliders leave from anywhere in the list, by every way out, and come back: the queries keep exactly the
// others, in their usual order.
TEST(Physics2DTest, CollidersLeavingInAnyOrderLeaveTheRestFindable) {
    Engine engine;
    auto* parent = GameObject::Create("parent");
    std::vector<BoxCollider2D*> all;
    // z rises with the index, so the usual order is simply c0 to c7. As no two share a z, leaving
    // and rejoining cannot change a collider's place. The last two hang under the parent, to be
    // removed through it later.
    for (int i = 0; i < 8; ++i) {
        all.push_back(
            Place("c" + std::to_string(i), {0, 0, static_cast<float>(i)}, i >= 6 ? parent->transform() : nullptr));
    }
    all[0]->SetEnabled(false);                      // the first joined
    Object::DestroyImmediate(all[7]->gameObject()); // the last joined, gone for good
    Object::Destroy(all[3]);                        // from the middle, at the end of the frame
    all[2]->gameObject()->SetActive(false);
    // Completes the deferred destroy of c3. With c0 disabled, c2 inactive and c7 destroyed, four
    // remain. The entries for 3 and 7 now point at destroyed colliders and must not be used again.
    engine.Step(1.0 / 60);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (NameList{"c1", "c4", "c5", "c6"}));
    all[0]->SetEnabled(true);
    all[2]->gameObject()->SetActive(true);
    Object::DestroyImmediate(parent); // takes c6 with it
    all[1]->SetEnabled(false);
    // c0 and c2 are back, c6 went with its parent and c1 is disabled, all without a step.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (NameList{"c0", "c2", "c4", "c5"}));
    all[1]->SetEnabled(true);
    all[4]->SetEnabled(false);
    all[4]->SetEnabled(true);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (NameList{"c0", "c1", "c2", "c4", "c5"}));
}

TEST(Physics2DTest, ClonesJoinTheQueriesOnTop) {
    Engine engine;
    auto* original = Place("tile", {0, 0, 0});
    // The copy has the same z as the original, so it is on top only because it joined later.
    GameObject::Instantiate(original->gameObject());
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (NameList{"tile(Clone)", "tile"}));
}

TEST(Physics2DTest, RaycastHitsAreSortedByDistance) {
    Engine engine;
    Place("far", {8, 0, 0});
    Place("near", {2, 0, 0});
    // Its z of -5 would put it first in a point query. Coming second on the ray shows that
    // distance outranks depth there.
    auto* mid = Place("mid", {5, 0, -5});
    // Gives the masked case a layer to leave out; the other colliders stay on their default layer.
    mid->gameObject()->SetLayer(3);
    Place<CircleCollider2D>("ball", {0, 5, 0})->radius = 1;

    struct Expected {
        std::string name;
        float distance;
        Vector2 normal;
    };
    struct Case {
        const char* what;
        Vector2 origin, direction;
        float distance;
        int mask;
        std::vector<Expected> hits;
    };
    // The boxes are 1 wide, so "near", centred at x = 2, is met at 1.5. The length counts in world
    // units whatever the direction's length: {2, 0} with 5 reaches x = 5, short of "far" at 7.5. A
    // ray starting inside a collider reports distance 0 and a normal pointing back along the ray.
    const std::vector<Case> cases = {
        {"all along x",
         {0, 0},
         {1, 0},
         Mathf::Infinity,
         Physics2D::kAllLayers,
         {{"near", 1.5f, {-1, 0}}, {"mid", 4.5f, {-1, 0}}, {"far", 7.5f, {-1, 0}}}},
        {"direction not normalised",
         {0, 0},
         {2, 0},
         5.f,
         Physics2D::kAllLayers,
         {{"near", 1.5f, {-1, 0}}, {"mid", 4.5f, {-1, 0}}}},
        {"layer masked out",
         {0, 0},
         {1, 0},
         Mathf::Infinity,
         ~(1 << 3),
         {{"near", 1.5f, {-1, 0}}, {"far", 7.5f, {-1, 0}}}},
        {"backwards",
         {10, 0},
         {-1, 0},
         Mathf::Infinity,
         Physics2D::kAllLayers,
         {{"far", 1.5f, {1, 0}}, {"mid", 4.5f, {1, 0}}, {"near", 7.5f, {1, 0}}}},
        {"circle", {0, 0}, {0, 1}, Mathf::Infinity, Physics2D::kAllLayers, {{"ball", 4.f, {0, -1}}}},
        {"starts inside", {5, 0}, {1, 0}, 2.f, Physics2D::kAllLayers, {{"mid", 0.f, {-1, 0}}}},
        {"too short", {0, 0}, {1, 0}, 1.f, Physics2D::kAllLayers, {}},
    };
    for (const Case& c : cases) {
        const auto hits = Physics2D::RaycastAll(c.origin, c.direction, c.distance, c.mask);
        // Stops the test on a wrong count, since the loop below reads both lists by the same
        // index.
        ASSERT_EQ(hits.size(), c.hits.size()) << c.what;
        for (size_t i = 0; i < hits.size(); ++i) {
            EXPECT_EQ(hits[i].collider->Name(), c.hits[i].name) << c.what;
            EXPECT_NEAR(hits[i].distance, c.hits[i].distance, 1e-4) << c.what;
            EXPECT_TRUE(Approximately(hits[i].normal, c.hits[i].normal)) << c.what << " #" << i;
            // The distance is measured along the unit direction, so the expected point must be
            // built from the normalised one; with {2, 0} the raw vector would put it twice as far
            // away.
            EXPECT_TRUE(Approximately(hits[i].point, c.origin + c.direction.Normalized() * c.hits[i].distance))
                << c.what;
            EXPECT_EQ(hits[i].transform.Get(), hits[i].collider->transform()) << c.what;
        }
        // The single cast must agree with the first entry of the full list, and convert to false
        // when that list is empty.
        const RaycastHit2D nearest = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
        EXPECT_EQ(static_cast<bool>(nearest), !c.hits.empty()) << c.what;
        if (nearest) {
            EXPECT_EQ(nearest.collider->Name(), c.hits.front().name) << c.what;
        }
    }
    // The fraction is the distance over the length of the cast: 1.5 / 10 = 0.15.
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}, 10.f).fraction, 0.15f, 1e-5);
}

TEST(Physics2DTest, ZeroLengthCastIsAPointQuery) {
    Engine engine;
    Place("low", {0, 0, 1});
    Place("high", {0.3f, 0, -1});
    Place("side", {3, 0, -2});
    // Inside "low", which spans x from -0.5 to 0.5, and "high", from -0.2 to 0.8, but outside
    // "side", which starts at 2.5.
    const Vector2 tap{0.2f, 0.1f};
    const NameList expected = {"high", "low"};
    ASSERT_EQ(Names(Physics2D::OverlapPointAll(tap)), expected);
    // A cast can have no length in two ways, a zero direction or a zero distance, and both must
    // act alike. With every distance at 0, depth is left to decide the order.
    for (const auto& hits : {Physics2D::RaycastAll(tap, Vector2::Zero()), Physics2D::RaycastAll(tap, {1, 0}, 0.f)}) {
        EXPECT_EQ(Names(hits), expected);
        for (const RaycastHit2D& h : hits) {
            EXPECT_EQ(h.distance, 0.f);
            EXPECT_EQ(h.point, tap);
        }
    }
    const RaycastHit2D hit = Physics2D::Raycast(tap, Vector2::Zero());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->Name(), "high");
    // x = 1.6 falls in the gap between "high", ending at 0.8, and "side".
    EXPECT_FALSE(Physics2D::Raycast({1.6f, 0}, Vector2::Zero()));
}

TEST(Physics2DTest, AreaQueries) {
    Engine engine;
    Place("touching", {2, 0, 0}); // left edge at x = 1.5
    Place("apart", {3.1f, 0, 0}); // left edge at x = 2.6
    Place<CircleCollider2D>("ball", {0, -2, 0});
    // Contact at exactly the radius counts: the tile's edge and the ball's top are both 1.5 away.
    // At equal z the ball, which joined last, comes first; a radius of 1.4 reaches neither.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1.5f)), (NameList{"ball", "touching"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1.4f)), (NameList{}));
    // A 3 x 0.2 box along x misses the ball; turned 90 degrees it reaches it but no longer the tile.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {3.2f, 0.2f}, 0)), (NameList{"touching"}));
    // Half of 3.2 is 1.6, just past the near edge of the tile or the ball at 1.5. The angle is
    // therefore in degrees, and turning the box swaps which of the two it can reach.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {3.2f, 0.2f}, 90)), (NameList{"ball"}));
    // Turned by 45 degrees, the square reaches about 1.41 to either side, from x = 1.09 to 3.91,
    // and overlaps both tiles. The single result is the topmost, here the one that joined later.
    EXPECT_EQ(Physics2D::OverlapBox({2.5f, 0}, {2, 2}, 45)->Name(), "apart");
}

TEST(Physics2DTest, BadQueriesLogAndHitNothing) {
    Engine engine;
    Place("tile", {0, 0, 0});
    ScopedLogCapture log;
    EXPECT_EQ(Physics2D::OverlapPoint({std::nanf(""), 0}), nullptr);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, -1).empty());
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, std::nanf("")));
    // One warning for each of the three refused queries: a NaN point, a negative radius and a NaN
    // length.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    // A negative length is cast as none: a point query.
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, -2));
}

// The queries keep every collider's extent and order keys packed: whatever moves, changes shape, leaves or
// comes back is found where it is now, in the same frame, and no longer where it was.
TEST(Physics2DTest, PackedExtentsFollowEveryChangeAtOnce) {
    // The scene each case starts from: c0, c1 and c2 at the origin, c3 and c4 at x = 5 under the
    // parent. The crowd is filled only by the case that needs it.
    struct Rig {
        GameObject* parent;
        std::vector<BoxCollider2D*> c; // c0..c4, joined in that order
        std::vector<GameObject*> crowd;
    };
    using Step = std::function<void(Rig&)>;
    // The four lists are the expected names, topmost first, at the origin, at the origin without
    // layer 3, at x = 5 and at x = 8. Listing the old and the new place together catches a
    // collider that is found in both or in neither.
    struct Case {
        const char* what;
        Step setup; // before the first query
        Step change;
        NameList atOrigin, atOriginMasked, atFive, atEight;
    };
    const std::vector<Case> cases = {
        {"nothing changed", nullptr, [](Rig&) {}, {"c1", "c0", "c2"}, {"c1", "c0"}, {"c4", "c3"}, {}},
        {"moved",
         nullptr,
         [](Rig& r) {
             r.c[0]->transform()->SetPosition({8, 0, 0});
         },
         {"c1", "c2"},
         {"c1"},
         {"c4", "c3"},
         {"c0"}},
        {"parent moved",
         nullptr,
         [](Rig& r) {
             // Only the parent is touched, yet c3 and c4 must go with it from 5 to 8.
             r.parent->transform()->SetPosition({8, 0, 0});
         },
         {"c1", "c0", "c2"},
         {"c1", "c0"},
         {},
         {"c4", "c3"}},
        {"parent and child moved",
         nullptr,
         [](Rig& r) {
             // c3 ends at 8 - 3 = 5, where it began, while c4 is carried to 8. Using just one of
             // the two moves would put c3 at 2 or at 8.
             r.c[3]->transform()->SetLocalPosition({-3, 0, 0});
             r.parent->transform()->SetPosition({8, 0, 0});
         },
         {"c1", "c0", "c2"},
         {"c1", "c0"},
         {"c3"},
         {"c4"}},
        {"parent scaled",
         nullptr,
         [](Rig& r) {
             // The children sit on the parent's own position, so they stay centred at 5 and grow
             // to 20 wide, from -5 to 15, which covers all three places. At the origin c3 comes
             // before c1: equal z, joined later.
             r.parent->transform()->SetLocalScale({20, 1, 1});
         },
         {"c4", "c3", "c1", "c0", "c2"},
         {"c4", "c3", "c1", "c0"},
         {"c4", "c3"},
         {"c4", "c3"}},
        {"put under a new parent that then moved",
         nullptr,
         [](Rig& r) {
             auto* fresh = GameObject::Create("fresh");
             // Keeps the world position on joining, so c0 is still at the origin until the new
             // parent moves. The link to a parent gained after the first query has to be followed
             // too.
             r.c[0]->transform()->SetParent(fresh->transform(), true);
             fresh->transform()->SetPosition({8, 0, 0});
         },
         {"c1", "c2"},
         {"c1"},
         {"c4", "c3"},
         {"c0"}},
        {"resized",
         nullptr,
         [](Rig& r) {
             // Now spans x from -10 to 10 and appears at 5 and 8 as well, still at the bottom
             // because of its z of 1.
             r.c[2]->size = {20, 1};
         },
         {"c1", "c0", "c2"},
         {"c1", "c0"},
         {"c4", "c3", "c2"},
         {"c2"}},
        {"layer changed",
         nullptr,
         [](Rig& r) { r.c[1]->gameObject()->SetLayer(3); },
         {"c1", "c0", "c2"},
         {"c0"},
         {"c4", "c3"},
         {}},
        {"disabled mid-list while the last one moved",
         nullptr,
         [](Rig& r) {
             // The local offset of -5 brings c4 to x = 0. It joined last, and c2 leaves from the
             // middle before any query runs, so the move must still be credited to c4 and not to
             // another collider.
             r.c[4]->transform()->SetLocalPosition({-5, 0, -1});
             r.c[2]->SetEnabled(false);
         },
         {"c4", "c1", "c0"},
         {"c4", "c1", "c0"},
         {"c3"},
         {}},
        {"destroyed mid-list while the last one moved",
         nullptr,
         [](Rig& r) {
             // Like the case before, but the collider leaves by being destroyed, so its entry in
             // the rig is not usable afterwards.
             r.c[4]->transform()->SetLocalPosition({-5, 0, -1});
             Object::DestroyImmediate(r.c[1]->gameObject());
         },
         {"c4", "c0", "c2"},
         {"c4", "c0"},
         {"c3"},
         {}},
        {"re-enabled on top of its equals",
         nullptr,
         [](Rig& r) {
             r.c[0]->SetEnabled(false);
             r.c[0]->SetEnabled(true);
         },
         {"c0", "c1", "c2"},
         {"c0", "c1"},
         {"c4", "c3"},
         {}},
        {"object shown again after it moved hidden",
         [](Rig& r) { r.c[0]->gameObject()->SetActive(false); },
         [](Rig& r) {
             // Hidden by the setup, c0 is not among the colliders at the first query. It moves
             // while inactive and must come back at its new place, not the one it was hidden at.
             r.c[0]->transform()->SetPosition({8, 0, 0});
             r.c[0]->gameObject()->SetActive(true);
         },
         {"c1", "c2"},
         {"c1"},
         {"c4", "c3"},
         {"c0"}},
        {"copy moved",
         nullptr,
         [](Rig& r) {
             // Moves just the copy, so the original has to stay at the origin while the clone is
             // found at 8.
             GameObject::Instantiate(r.c[0]->gameObject())->transform()->SetPosition({8, 0, 0});
         },
         {"c1", "c0", "c2"},
         {"c1", "c0"},
         {"c4", "c3"},
         {"c0(Clone)"}},
        {"moved among a crowd of moved objects",
         [](Rig& r) {
             for (int i = 0; i < 1500; ++i) { // more moved transforms than the change list keeps for five colliders
                 r.crowd.push_back(GameObject::Create("crowd"));
             }
         },
         [](Rig& r) {
             // None of these has a collider, so no result may change because of them. c0 moves
             // after the whole crowd, and its move must not get lost among theirs.
             for (GameObject* go : r.crowd) {
                 go->transform()->SetPosition({1, 1, 1});
             }
             r.c[0]->transform()->SetPosition({8, 0, 0});
         },
         {"c1", "c2"},
         {"c1"},
         {"c4", "c3"},
         {"c0"}},
    };
    const int kMask = ~(1 << 3);
    for (const Case& c : cases) {
        Engine engine;
        Rig r{};
        r.parent = GameObject::Create("parent");
        // Set before the children are placed, which leaves them at x = 0 relative to the parent;
        // the offsets used in the cases count on that.
        r.parent->transform()->SetPosition({5, 0, 0});
        r.c.push_back(Place("c0", {0, 0, 0}));
        r.c.push_back(Place("c1", {0, 0, 0})); // joined later: on top of its equal
        r.c.push_back(Place("c2", {0, 0, 1}));
        // Makes c2 the one that the masked query leaves out. The case that changes a layer moves
        // c1 there as well.
        r.c[2]->gameObject()->SetLayer(3);
        r.c.push_back(Place("c3", {5, 0, 0}, r.parent->transform()));
        r.c.push_back(Place("c4", {5, 0, -1}, r.parent->transform()));
        if (c.setup) {
            c.setup(r);
        }
        // This query is needed for more than its result: without an earlier query, the change
        // would be seen by a first look at the scene and not as an update. Setup has to run before
        // it for the same reason.
        ASSERT_FALSE(Physics2D::OverlapPointAll({5, 0}).empty()) << c.what; // the packed values are current
        c.change(r);
        // No step between the change and the queries, so nothing done at a frame's end can help
        // them.
        EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), c.atOrigin) << c.what;
        EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, kMask)), c.atOriginMasked) << c.what;
        // The unordered query followed by a sort must give the same list, so the order keys have
        // to follow the change as well as the extents.
        std::vector<Collider2D*> unordered = Physics2D::OverlapPointUnordered({0, 0});
        Physics2D::SortTopmostFirst(unordered);
        EXPECT_EQ(Names(unordered), c.atOrigin) << c.what;
        EXPECT_EQ(Names(Physics2D::OverlapPointAll({5, 0})), c.atFive) << c.what;
        // A ray of no length serves as the point query here, which takes the ray functions through
        // the same changes.
        EXPECT_EQ(Names(Physics2D::RaycastAll({8, 0}, Vector2::Zero())), c.atEight) << c.what;
    }
}

} // namespace
} // namespace eng
