/*
 * Drives InGameAstar over small maps drawn as rows of characters and checks the node lists it
 * returns. Find turns two cells into the world positions of their centres and calls FindPath, and
 * Cells turns the answer back into cell pairs that can be compared. The fixed maps pin single
 * rules: corners, blocked targets, the cache, the pick from the open list, heat and path objects.
 * The random maps compare each answer with two separate sources, the flood fill in Reachable and
 * the ReferenceAstar search, so a change in reachability and a change in route both show.
 */
#include "engine/base/RandomSource.h"
#include "engine/core/Engine.h"
#include "engine/render/PathCreator.h"
#include "game/world/stage/InGamePath.h"
#include "support/game/AstarFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <set>

namespace {

using gametest::AstarMap;
using gametest::Cells;
using gametest::MakeAstarMap;
using Cell = std::pair<int, int>;
using CellList = std::vector<Cell>;

class InGameAstarTest : public ::testing::Test {
protected:
    // With spread left at true the search uses plain costs and may be answered from the cache.
    // Passing false asks for the dynamic search, which reads the heat.
    InGameAstar::Path Find(AstarMap& map, Cell from, Cell to, bool spread = true) {
        return map.astar->FindPath(AstarMap::Centre(from.first, from.second), AstarMap::Centre(to.first, to.second),
                                   spread);
    }
    // A fixture member outlives the maps, which are locals of the test bodies. Tests that depend
    // on frame time or on destruction step it themselves.
    eng::Engine engine;
};

TEST_F(InGameAstarTest, TheGridFollowsTheTiles) {
    // The last string is y = 0 and the first is the top row. So the '#' that opens "#.." is cell
    // (0, 0), and the one that ends "..#" is cell (2, 2).
    AstarMap map = MakeAstarMap({"..#", "...", "#.."});
    EXPECT_TRUE(map.astar->isInitDone());
    EXPECT_EQ(map.astar->Width(), 3);
    EXPECT_EQ(map.astar->Height(), 3);
    EXPECT_TRUE(map.astar->GetNode(0, 0)->isObstacle);
    EXPECT_FALSE(map.astar->GetNode(1, 0)->isObstacle);
    EXPECT_TRUE(map.astar->GetNode(2, 2)->isObstacle);
    // Cells are one unit wide and the grid starts at the origin, so cell (2, 1) has its centre at
    // (2.5, 1.5).
    EXPECT_EQ(map.astar->GetNode(2, 1)->WorldPos, (eng::Vector3{2.5f, 1.5f, 0.f}));
    EXPECT_EQ(map.astar->WorldBottomLeft, (eng::Vector3{0.f, 0.f, 0.f}));
    EXPECT_EQ(map.astar->WorldTopRight, (eng::Vector3{3.f, 3.f, 0.f}));
    EXPECT_FALSE(map.astar->GetNode(3, 0));
    EXPECT_FALSE(map.astar->GetNode(0, -1));
    // A position belongs to the cell it lies in, not to the nearest centre: 1.9 is still column 1.
    // Just below zero there must be no node, so -0.1 may not be cut to column 0.
    EXPECT_EQ(map.astar->WorldToNode({1.9f, 0.1f, 0.f})->x, 1);
    EXPECT_FALSE(map.astar->WorldToNode({-0.1f, 0.5f, 0.f}));
}

TEST_F(InGameAstarTest, EdgeCases) {
    AstarMap map = MakeAstarMap({
        ".....",
        ".###.",
        ".#.#.",
        ".###.",
        ".....",
    });
    // One cell: the path is that node.
    EXPECT_EQ(Cells(Find(map, {0, 0}, {0, 0})), (CellList{{0, 0}}));
    // An end outside the rectangle.
    EXPECT_EQ(map.astar->FindPath({-3.f, 0.5f, 0.f}, AstarMap::Centre(1, 1), true), nullptr);
    EXPECT_EQ(map.astar->FindPath(AstarMap::Centre(0, 0), {0.5f, 9.f, 0.f}, true), nullptr);
    // An enclosed target: nothing, and nothing cached.
    const size_t cached = map.astar->CachingList().size();
    // The target (2, 2) is open itself, but all eight cells around it are blocked. The failed
    // search must leave the cache at its earlier size.
    EXPECT_EQ(Find(map, {0, 0}, {2, 2}), nullptr);
    EXPECT_EQ(map.astar->CachingList().size(), cached);
}

TEST_F(InGameAstarTest, ABlockedTargetIsEnteredOnlyDiagonally) {
    // The target (2, 1) is blocked; from (1, 0) a diagonal step reaches it with both corner cells open.
    AstarMap diagonal = MakeAstarMap({
        "....",
        "..#.",
        "....",
    });
    // The middle string is y = 1, which puts the '#' at (2, 1). A straight step onto it, from (1,
    // 1) or (2, 0), is not allowed even though both of those cells are open.
    const CellList path = Cells(Find(diagonal, {0, 0}, {2, 1}));
    // This has to stop the test on a short path, because path.size() - 2 is unsigned and would
    // wrap round.
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.back(), (Cell{2, 1}));
    // The cell before the target must differ from it by exactly one in x and in y, which is what
    // makes the last step diagonal.
    const Cell before = path[path.size() - 2];
    EXPECT_EQ(std::abs(before.first - 2), 1);
    EXPECT_EQ(std::abs(before.second - 1), 1);
    // A blocked target with only straight approaches (every diagonal one is blocked): nothing.
    AstarMap blockedCentre = MakeAstarMap({
        "#.#",
        ".#.",
        "#.#",
    });
    // The start (1, 0) lies directly below the blocked target, so being a neighbour is not enough.
    EXPECT_EQ(Find(blockedCentre, {1, 0}, {1, 1}), nullptr);
}

TEST_F(InGameAstarTest, NoCornerIsCut) {
    // Two blocked side cells, and one: the diagonal (0,0)->(1,1) is never taken.
    AstarMap both = MakeAstarMap({
        "#.",
        ".#",
    });
    EXPECT_EQ(Find(both, {0, 0}, {1, 1}), nullptr);
    AstarMap one = MakeAstarMap({
        "..",
        ".#",
    });
    // Only (1, 0) is blocked here. One blocked side cell is enough to rule out the diagonal, so
    // the route takes the extra step through (0, 1).
    EXPECT_EQ(Cells(Find(one, {0, 0}, {1, 1})), (CellList{{0, 0}, {0, 1}, {1, 1}}));
}

TEST_F(InGameAstarTest, TheCacheServesBothDirectionsWithTheStoredLists) {
    AstarMap map = MakeAstarMap({
        "......",
        ".####.",
        "......",
    });
    const InGameAstar::Path first = Find(map, {0, 0}, {5, 2});
    ASSERT_NE(first, nullptr);
    // One search stores two entries, the reverse path first and the forward path after it. The
    // indexes below depend on that order.
    ASSERT_EQ(map.astar->CachingList().size(), 2u);
    // Both names are references into the cache list, so they may be read only until Init() empties
    // it.
    const InGameAstar::PathInfo& backwards = map.astar->CachingList()[0];
    const InGameAstar::PathInfo& forwards = map.astar->CachingList()[1];
    EXPECT_EQ(backwards.StartTile, (eng::Vector2{5.f, 2.f}));
    EXPECT_EQ(backwards.EndTile, (eng::Vector2{0.f, 0.f}));
    EXPECT_EQ(forwards.StartTile, (eng::Vector2{0.f, 0.f}));
    // The first answer is a fresh list; every later one is the stored list itself.
    EXPECT_NE(first.get(), forwards.Nodes.get());
    EXPECT_EQ(Cells(first), Cells(forwards.Nodes));
    const InGameAstar::Path second = Find(map, {0, 0}, {5, 2});
    EXPECT_EQ(second.get(), forwards.Nodes.get());
    EXPECT_EQ(Find(map, {0, 0}, {5, 2}).get(), forwards.Nodes.get());
    // The way back is the stored reverse copy, found without a search.
    const InGameAstar::Path back = Find(map, {5, 2}, {0, 0});
    EXPECT_EQ(back.get(), backwards.Nodes.get());
    CellList reversed = Cells(first);
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(Cells(back), reversed);
    // Still two entries: neither the repeated queries nor the way back added one.
    EXPECT_EQ(map.astar->CachingList().size(), 2u);

    // A rebuild forgets the cache; a path handed out before stays whole.
    map.astar->Init();
    EXPECT_TRUE(map.astar->CachingList().empty());
    // second is the stored list itself, so its nodes must outlive the cache entry that also held
    // them.
    EXPECT_EQ(Cells(second), Cells(first));
}

TEST_F(InGameAstarTest, ThePickKeepsAnEarlierEntryUnlessItsEstimateIsStrictlyBetter) {
    using FH = std::pair<int, int>;
    // PickOpenEntry takes F and H as two parallel arrays with a length, so the pairs are split
    // before the call.
    auto pick = [](const std::vector<FH>& list) {
        std::vector<int> f, h;
        for (const auto& [ef, eh] : list) {
            f.push_back(ef);
            h.push_back(eh);
        }
        return InGameAstar::PickOpenEntry(f.data(), h.data(), list.size());
    };
    // Equal H: the lower F does not replace the first.
    EXPECT_EQ(pick({{50, 30}, {48, 30}}), 0u);
    // The third entry has the same F as the first and a lower H, which is enough to replace it. F
    // may be equal, but H has to be lower.
    EXPECT_EQ(pick({{50, 30}, {48, 30}, {50, 20}}), 2u);
    // A lower H with a higher F does not replace it either.
    EXPECT_EQ(pick({{50, 30}, {52, 10}}), 0u);
    // Entry 1 replaces entry 0 on both values. Entry 2 has the lowest H, but its F of 45 is above
    // the 40 now held, so it loses.
    EXPECT_EQ(pick({{50, 30}, {40, 20}, {45, 10}}), 1u);
    EXPECT_EQ(pick({{50, 30}}), 0u);
    // Long lists: the rule holds across the blocks the scan tests at once, against a plain scan.
    eng::RandomSource random(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<FH> list(static_cast<size_t>(random.Range(1, 90)));
        for (FH& e : list) {
            // Values from such a small range give many ties, and ties are where the rule differs
            // from a plain minimum.
            e = {random.Range(0, 40), random.Range(0, 40)};
        }
        size_t expected = 0;
        for (size_t k = 1; k < list.size(); ++k) {
            // Each entry is compared with the current pick, so the order of the list matters. For
            // {5,5}, {4,6}, {5,4} the second is passed over for its higher H and the third is
            // picked, although the lowest F is 4.
            if (list[k].first <= list[expected].first && list[k].second < list[expected].second) {
                expected = k;
            }
        }
        EXPECT_EQ(pick(list), expected);
    }
}

TEST_F(InGameAstarTest, HeatIsCountedDecaysToZeroAndOnlyDynamicSearchesReadIt) {
    AstarMap map = MakeAstarMap({
        ".....",
        ".###.",
        ".....",
    });
    // The wall fills the middle row between the two ends, so the routes above and below it are
    // equally long and only other costs can decide between them.
    const InGameAstar::Path path = Find(map, {0, 1}, {4, 1});
    ASSERT_NE(path, nullptr);
    for (int i = 0; i < 3; ++i) {
        map.astar->RegisterPathUsage(path);
    }
    // Either route has seven nodes, because the corners of the wall may not be cut. Index 3 is
    // therefore the cell directly above or below the wall's centre.
    const Cell middle = Cells(path)[path->size() / 2];
    EXPECT_FLOAT_EQ(map.astar->GetHeat(middle.first, middle.second), 3.f);
    EXPECT_FLOAT_EQ(map.astar->GetHeat(2, 1), 0.f);

    // A spread search takes the plain costs (and the cache) whatever the heat.
    EXPECT_EQ(Cells(Find(map, {0, 1}, {4, 1}, true)), Cells(path));
    // A dynamic search walks around the heat: the other side of the wall.
    map.astar->noiseWeight = 0.f;
    // With noiseWeight at 0, the registered heat is left to tell the two sides apart.
    const CellList around = Cells(Find(map, {0, 1}, {4, 1}, false));
    ASSERT_FALSE(around.empty());
    EXPECT_NE(around[around.size() / 2].second, middle.second);

    // The decay is subtracted: 3 - 1.25 = 1.75. The larger decay that follows must stop at 0 and
    // not go negative.
    map.astar->DecayHeatmap(1.25f);
    EXPECT_FLOAT_EQ(map.astar->GetHeat(middle.first, middle.second), 1.75f);
    map.astar->DecayHeatmap(10.f);
    EXPECT_FLOAT_EQ(map.astar->GetHeat(middle.first, middle.second), 0.f);
    // Heat decays with frame time as well.
    map.astar->RegisterPathUsage(path);
    engine.Step(1.0);
    // One registration adds 1, and one second of engine time takes 0.25 away.
    EXPECT_FLOAT_EQ(map.astar->GetHeat(middle.first, middle.second), 0.75f);
}

// Which cells a walker can reach from a start: eight neighbours, never cutting a corner.
std::set<Cell> Reachable(const AstarMap& map, Cell from) {
    // The start is in the set from the beginning, so a cell counts as reachable from itself. The
    // start must be walkable, or the corner check below would reject its straight steps.
    std::set<Cell> seen{from};
    std::deque<Cell> queue{from};
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const Cell next{x + dx, y + dy};
                if ((dx == 0 && dy == 0) || !map.Walkable(next.first, next.second)) {
                    continue;
                }
                // For a straight step these two cells are the current cell and the next one, so
                // the check adds nothing. For a diagonal they are the two corner cells, and both
                // must be open.
                if (!map.Walkable(x, y + dy) || !map.Walkable(x + dx, y)) {
                    continue;
                }
                // A cell is marked when it is queued, not when it is taken out, so no cell enters
                // the queue twice.
                if (seen.insert(next).second) {
                    queue.push_back(next);
                }
            }
        }
    }
    return seen;
}

TEST_F(InGameAstarTest, RandomGridsGiveConnectedPathsExactlyWhenTheTargetIsReachable) {
    eng::RandomSource random(20260310);
    // The two counters prove at the end that the loop really met found and missing paths, since
    // blocked ends are skipped and could otherwise leave little tested.
    int found = 0;
    int missing = 0;
    for (int round = 0; round < 60; ++round) {
        const int w = random.Range(3, 24);
        const int h = random.Range(3, 24);
        std::vector<std::string> rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
        for (std::string& row : rows) {
            for (char& c : row) {
                c = random.Value() < 0.3f ? '#' : '.';
            }
        }
        AstarMap map = MakeAstarMap(rows);
        // Every query searches: a cached answer to the way back would be the reverse of another search.
        map.astar->usePathCaching = false;
        gametest::ReferenceAstar reference(map);
        for (int query = 0; query < 8; ++query) {
            const Cell from{random.Range(0, w), random.Range(0, h)};
            const Cell to{random.Range(0, w), random.Range(0, h)};
            // Blocked ends are left out because the finder may enter a blocked target diagonally,
            // while Reachable never enters a blocked cell. The two would disagree there.
            if (!map.Walkable(from.first, from.second) || !map.Walkable(to.first, to.second)) {
                continue;
            }
            SCOPED_TRACE(std::to_string(round) + ": " + std::to_string(from.first) + "," + std::to_string(from.second) +
                         " -> " + std::to_string(to.first) + "," + std::to_string(to.second));
            const CellList path = Cells(Find(map, from, to));
            EXPECT_EQ(!path.empty(), Reachable(map, from).count(to) == 1);
            // The whole cell sequence must match, not only its length, so a change in how ties are
            // broken fails here.
            EXPECT_EQ(path, reference.Find(from.first, from.second, to.first, to.second));
            if (path.empty()) {
                ++missing;
                continue;
            }
            ++found;
            EXPECT_EQ(path.front(), from);
            EXPECT_EQ(path.back(), to);
            for (size_t i = 1; i < path.size(); ++i) {
                const int dx = path[i].first - path[i - 1].first;
                const int dy = path[i].second - path[i - 1].second;
                EXPECT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx != 0 || dy != 0));
                EXPECT_TRUE(map.Walkable(path[i].first, path[i].second));
                // On a straight step these two cells are the step's own ends; on a diagonal they
                // are the corner cells.
                EXPECT_TRUE(map.Walkable(path[i - 1].first, path[i].second) &&
                            map.Walkable(path[i].first, path[i - 1].second))
                    << "a corner is cut at step " << i;
            }
        }
    }
    // Both outcomes were met.
    EXPECT_GT(found, 50);
    EXPECT_GT(missing, 10);
}

TEST_F(InGameAstarTest, AMissingGridFindsNothingAndSaysWhy) {
    // This component is given a size but no tiles, so Init() must end without marking the grid as
    // ready.
    InGameAstar* astar = eng::GameObject::Create("Astar")->AddComponent<InGameAstar>();
    astar->GridWorldSize = {10.f, 10.f, 0.f};
    astar->Init();
    EXPECT_FALSE(astar->isInitDone());
    EXPECT_EQ(astar->FindPath({0.5f, 0.5f, 0.f}, {2.5f, 2.5f, 0.f}, true), nullptr);
    // These two calls have no expectation of their own. They have to return quietly with a null
    // path and with no grid.
    astar->RegisterPathUsage(nullptr);
    astar->DecayHeatmap(1.f);
}

TEST_F(InGameAstarTest, APathObjectFollowsTheNodes) {
    AstarMap map = MakeAstarMap({"....", "...."});
    const InGameAstar::Path path = Find(map, {0, 0}, {3, 1});
    ASSERT_NE(path, nullptr);
    eng::GameObject* object = map.astar->CreatePath(*path);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), "path");
    // The path object hangs below the finder's transform, which is why it goes when the finder is
    // destroyed.
    EXPECT_EQ(object->transform()->Parent(), map.astar->transform());
    const InGamePath* walker = object->GetComponent<InGamePath>();
    ASSERT_NE(walker, nullptr);
    // The walk lasts one unit of time per node, so a path of four nodes has a duration of 4.
    EXPECT_FLOAT_EQ(walker->TotalDuration(), static_cast<float>(path->size()));
    EXPECT_LT((walker->GetPathFirst() - path->front().WorldPos).Magnitude(), 1e-3f);
    EXPECT_LT((walker->GetPathLast() - path->back().WorldPos).Magnitude(), 1e-3f);
    // Outside the vertices, on either side.
    EXPECT_EQ(walker->GetPathIndex(walker->GetPathIndexMax()), (eng::Vector3{5000.f, 0.f, 0.f}));
    EXPECT_EQ(walker->GetPathIndex(-1), (eng::Vector3{5000.f, 0.f, 0.f}));
    // Times outside the vertices come back as 0, unlike positions, which come back as a point far
    // off the map.
    EXPECT_FLOAT_EQ(walker->GetTimebyIdx(-2), 0.f);
    EXPECT_FLOAT_EQ(walker->GetTimebyIdx(walker->GetPathIndexMax()), 0.f);
    EXPECT_EQ(walker->GetRatioByIdx(path->front().WorldPos), 0);
    EXPECT_FLOAT_EQ(walker->GetPathRatioByTime(walker->TotalDuration() / 2.f), 0.5f);
    // Destroying the finder takes its path objects along.
    eng::Ref<eng::GameObject> kept(object);
    eng::Object::Destroy(map.astar->gameObject());
    // The check comes after a frame, so the object only has to be gone by then. It reads the Ref,
    // because the raw pointer may no longer be used.
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(kept.Get(), nullptr);
}

} // namespace
