/*
 * Finds walking paths on a grid laid over the stage's tilemap and keeps track of how much each
 * cell is used. Init measures the area and CreateGrid fills the cells and the per-cell search
 * arrays; FindPath then runs an A* style search over them, or answers from a cache when costs are
 * static. Search data is tied to the current search by a stamp, so starting a new one costs almost
 * nothing. The open list is a set of parallel arrays in which taken entries remain as gaps until
 * they are compacted. Used paths add heat to their cells, heat fades over time, and with dynamic
 * costs it makes busy cells dearer to later searches.
 */
#include "game/world/stage/InGameAstar.h"

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/BezierPath.h"
#include "engine/render/Grid.h"
#include "engine/render/PathCreator.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "game/world/stage/InGamePath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

namespace {

// Step costs are whole numbers scaled by ten: 10 for a straight step and 14 for a diagonal one,
// close to ten times the square root of two.
constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
// A stage is a few thousand cells; a damaged size must not allocate gigabytes.
constexpr int kMaxCells = 4 * 1024 * 1024;

// The octile estimate to the target.
int Estimate(int x, int y, int tx, int ty) {
    // The diagonal steps cover the shorter distance and straight ones the rest: for 5 cells across
    // and 2 up that is 3 straight and 2 diagonal steps, 30 + 28 = 58.
    const int dx = std::abs(x - tx);
    const int dy = std::abs(y - ty);
    return kStraightCost * (std::max(dx, dy) - std::min(dx, dy)) + kDiagonalCost * std::min(dx, dy);
}

} // namespace

void InGameAstar::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("MapGrid", MapGrid);
    f.Field("GridWorldSize", GridWorldSize);
    f.Field("ObstacleMap", ObstacleMap);
    f.Field("linecolor", linecolor);
    f.Field("enableDynamicCosts", enableDynamicCosts);
    f.Field("usePathCaching", usePathCaching);
    f.Field("congestionWeight", congestionWeight);
    f.Field("noiseWeight", noiseWeight);
    f.Field("heatDecayPerSecond", heatDecayPerSecond);
    f.Field("noiseScale", noiseScale);
    f.Field("seedScale", seedScale);
}

// ---- the grid ----

void InGameAstar::Init() {
    // Everything from an earlier grid goes before the checks below, so a failed Init leaves no
    // cells and lookups find no node. Cached paths must go as well, since their keys and nodes
    // belong to the old grid.
    cachingList_.clear();
    cacheIndex_.clear();
    isInitDone_ = false;
    cells_.clear();
    heat_.clear();
    hotCells_.clear();
    _width = 0;
    _height = 0;
    eng::Grid* grid = MapGrid.Get();
    eng::Tilemap* obstacles = ObstacleMap.Get();
    if (grid == nullptr || obstacles == nullptr) {
        eng::Log::Error("[InGameAstar] '" + gameObject()->Name() + "' has no " +
                        (grid == nullptr ? "grid" : "obstacle layer") + "; no character of this stage can find a path");
        return;
    }
    const eng::Vector3 cell = grid->cellSize;
    // A fraction of a cell is cut off, so 20.7 becomes 20 columns, and a size that is not finite
    // counts as 0.
    const float columns = std::isfinite(GridWorldSize.x) ? std::trunc(GridWorldSize.x) : 0.f;
    const float rows = std::isfinite(GridWorldSize.y) ? std::trunc(GridWorldSize.y) : 0.f;
    // Tested while the values are still floats: the conversion to int and the product of the two
    // sides could otherwise overflow before the limit is checked.
    if (columns < 0.f || rows < 0.f || columns * rows > static_cast<float>(kMaxCells)) {
        eng::Log::Error("[InGameAstar] '" + gameObject()->Name() + "' has a grid size of " +
                        std::to_string(GridWorldSize.x) + " x " + std::to_string(GridWorldSize.y) +
                        " cells; no path can be found on it");
        return;
    }
    _width = static_cast<int>(columns);
    _height = static_cast<int>(rows);
    // The area is centred on this object: 20 by 10 cells of size 1 reach 10 units to each side and
    // 5 up and down.
    const eng::Vector3 half{cell.x * GridWorldSize.x / 2.f, cell.y * GridWorldSize.y / 2.f, 0.f};
    const eng::Vector3 at = transform()->Position();
    WorldTopRight = at + half;
    WorldBottomLeft = at - half;
    if (auto* renderer = obstacles->GetComponent<eng::TilemapRenderer>()) {
        // The walkable layer stays under everything it is a guide for.
        renderer->sortingOrder = -10;
    }
    CreateGrid();
}

void InGameAstar::CreateGrid() {
    eng::Grid* grid = MapGrid.Get();
    eng::Tilemap* obstacles = ObstacleMap.Get();
    if (grid == nullptr || obstacles == nullptr) {
        return;
    }
    const eng::Vector3 cell = grid->cellSize;
    // Half a cell inward from the corner, so the point lies inside the first cell and not on a
    // border, where rounding could pick the neighbour. All grid coordinates are counted from this
    // cell.
    startCell = grid->WorldToCell(WorldBottomLeft + eng::Vector3{cell.x / 2.f, cell.y / 2.f, 0.f});
    const size_t count = static_cast<size_t>(_width) * static_cast<size_t>(_height);
    // The arrays from here on have one entry per cell and share the index given by Index(x, y);
    // they have to be resized together.
    cells_.assign(count, Node{});
    heat_.assign(count, 0.f);
    hotCells_.clear();
    g_.assign(count, 0);
    h_.assign(count, 0);
    parent_.assign(count, -1);
    stamp_.assign(count, 0);
    closedStamp_.assign(count, 0);
    openCount_.assign(count, 0);
    openFirst_.assign(count, -1);
    openLast_.assign(count, -1);
    // One ahead of the zeros in the stamp arrays, so no cell counts as touched or closed before
    // the first search.
    searchStamp_ = 1;
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            const eng::Vector3 centre = grid->GetCellCenterWorld({startCell.x + x, startCell.y + y, 0});
            Node& node = cells_[static_cast<size_t>(Index(x, y))];
            // A tile on this layer means the cell can be walked on; a cell without one is the
            // obstacle.
            node.isObstacle = !obstacles->HasTile(obstacles->WorldToCell(centre));
            node.x = x;
            node.y = y;
            node.WorldPos = centre;
        }
    }
    isInitDone_ = true;
}

InGameAstar::Node InGameAstar::NodeAt(int i) const {
    // The stored cell holds only what stays fixed; the search values are added to this copy. The
    // parent is read only if the cell was touched in the current search, since the array still
    // holds values from earlier ones.
    Node node = cells_[static_cast<size_t>(i)];
    node.G = GOf(i);
    node.H = HOf(i);
    node.ParentNode = Fresh(i) ? parent_[static_cast<size_t>(i)] : -1;
    return node;
}

std::optional<InGameAstar::Node> InGameAstar::WorldToNode(eng::Vector3 worldPosition) const {
    const eng::Grid* grid = MapGrid.Get();
    if (grid == nullptr || cells_.empty()) {
        return std::nullopt;
    }
    const eng::Vector3Int cell = grid->WorldToCell(worldPosition);
    // Turns the tilemap's cell into a grid coordinate: with startCell at (-10, -5), cell (-3, 2)
    // becomes (7, 7). GetNode rejects what falls outside.
    return GetNode(cell.x - startCell.x, cell.y - startCell.y);
}

std::optional<InGameAstar::Node> InGameAstar::GetNode(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height || cells_.empty()) {
        return std::nullopt;
    }
    return NodeAt(Index(x, y));
}

void InGameAstar::ResetSearchState() {
    // Stamps, not a sweep: a cached query must stay cheap on a large grid.
    ++searchStamp_;
    // The counter has wrapped to 0, the value of untouched cells. Stamps from long ago could match
    // the numbers about to be used again, so this one time the arrays are really cleared.
    if (searchStamp_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0u);
        std::fill(closedStamp_.begin(), closedStamp_.end(), 0u);
        searchStamp_ = 1;
    }
}

// ---- the search ----

size_t InGameAstar::PickOpenEntry(const int* f, const int* h, size_t count) {
    // An entry replaces the pick only if its F is not higher and its H is strictly lower, so this
    // is not a plain search for the smallest F. With F/H of 60/20, 50/20 and 60/10 the second does
    // not replace the first, because its H is equal, and the third wins. On a full tie the earlier
    // entry stays.
    size_t pick = 0;
    if (count == 0) {
        return pick;
    }
    int pickF = f[0];
    int pickH = h[0];
    // Replacements are rare: a block of entries is first tested as a whole, without a branch per entry
    // (the fixed length lets the compiler test it in vector registers), and searched one by one only when
    // something in it replaces the pick.
    constexpr size_t kBlock = 16;
    size_t k = 1;
    while (k < count) {
        if (k + kBlock <= count) {
            // The whole block is compared with the pick as it stands. No hit means no entry in it
            // could have replaced the pick, so skipping it gives the same result as testing one by
            // one.
            int hit = 0;
            for (size_t j = 0; j < kBlock; ++j) {
                hit |= static_cast<int>(f[k + j] <= pickF) & static_cast<int>(h[k + j] < pickH);
            }
            if (hit == 0) {
                k += kBlock;
                continue;
            }
        }
        const size_t end = std::min(count, k + kBlock);
        size_t next = end;
        for (size_t j = k; j < end; ++j) {
            if (f[j] <= pickF && h[j] < pickH) {
                pick = j;
                pickF = f[j];
                pickH = h[j];
                // The pick has changed, so the scan resumes right behind it and tests the rest
                // against the new values; blocks therefore need not start at multiples of 16.
                next = j + 1;
                break;
            }
        }
        k = next;
    }
    return pick;
}

// Returns the cells from start to target, both included, or null if either position is off the
// grid or the target can't be reached. A start and target in the same cell give a path of one
// node.
InGameAstar::Path InGameAstar::FindPath(eng::Vector3 startPosition, eng::Vector3 endPosition, bool useSpreadPath) {
    _currentAgentSeed = 1;
    const std::optional<Node> start = WorldToNode(startPosition);
    const std::optional<Node> target = WorldToNode(endPosition);
    if (!start || !target) {
        return nullptr;
    }
    ResetSearchState();
    startNode_ = Index(start->x, start->y);
    targetNode_ = Index(target->x, target->y);
    // Heat and noise count only when useSpreadPath is false and at least one weight is set.
    _applyDynamicThisPath = enableDynamicCosts && !useSpreadPath && (congestionWeight != 0.f || noiseWeight != 0.f);
    // Dynamic costs change with the heat, so a path found with them may not fit the next query and
    // is neither stored nor looked up.
    const bool caching = usePathCaching && !_applyDynamicThisPath;
    if (caching) {
        auto it = cacheIndex_.find({start->x, start->y, target->x, target->y});
        if (it != cacheIndex_.end()) {
            return cachingList_[it->second].Nodes;
        }
    }

    openList_.clear();
    openF_.clear();
    openH_.clear();
    openNext_.clear();
    openHead_ = 0;
    openLive_ = 0;
    // The start is set up by hand, as it has no parent to be reached from. Its open count must be
    // 0 before AppendOpen, or the entry would be linked to a chain left over from an earlier
    // search.
    stamp_[static_cast<size_t>(startNode_)] = searchStamp_;
    g_[static_cast<size_t>(startNode_)] = 0;
    h_[static_cast<size_t>(startNode_)] = 0;
    parent_[static_cast<size_t>(startNode_)] = -1;
    openCount_[static_cast<size_t>(startNode_)] = 0;
    AppendOpen(startNode_, 0, 0);
    while (true) {
        // Counts live entries, not the list's length, since the list can still hold gaps. When
        // none is left, everything reachable has been expanded without meeting the target.
        if (openLive_ == 0) {
            return nullptr;
        }
        // F and H of each entry are kept beside it (every copy of a node is updated when the node
        // improves), so the scan reads two tight arrays; taken entries stay as gaps that never win.
        const size_t pick = openHead_ + PickOpenEntry(openF_.data() + openHead_, openH_.data() + openHead_,
                                                      openList_.size() - openHead_);
        // The picked entry is always the node's first occurrence: a later copy carries the same F and H and
        // can never replace an earlier pick.
        curNode_ = openList_[pick];
        TakeOpen(pick);
        // Read before the stamp is set on the next line, which would make each node look as if it
        // had been closed before.
        const bool wasClosed = closedStamp_[static_cast<size_t>(curNode_)] == searchStamp_;
        closedStamp_[static_cast<size_t>(curNode_)] = searchStamp_;
        if (curNode_ == targetNode_) {
            break;
        }
        if (wasClosed) {
            // A second copy of a node already expanded: its neighbours can't improve again.
            continue;
        }
        const int x = cells_[static_cast<size_t>(curNode_)].x;
        const int y = cells_[static_cast<size_t>(curNode_)].y;
        // Diagonal neighbours come first. The order matters, because among entries with equal F
        // and H the one appended earlier is picked, so changing it can change which of several
        // equal paths is found.
        OpenListAdd(x + 1, y + 1);
        OpenListAdd(x - 1, y + 1);
        OpenListAdd(x - 1, y - 1);
        OpenListAdd(x + 1, y - 1);
        OpenListAdd(x - 1, y);
        OpenListAdd(x, y + 1);
        OpenListAdd(x + 1, y);
        OpenListAdd(x, y - 1);
    }

    NodeList backwards;
    // Follows the parents from the target and stops at the start. The nodes are copied with their
    // G and H now, while this search's values are still current.
    for (int i = targetNode_; i != -1; i = i == startNode_ ? -1 : parent_[static_cast<size_t>(i)]) {
        backwards.push_back(NodeAt(i));
    }
    NodeList forwards(backwards.rbegin(), backwards.rend());
    if (caching) {
        const Node& first = forwards.front();
        const Node& last = forwards.back();
        // One search fills both directions. The reversed list goes under the swapped key, and its
        // nodes keep the costs and parents of the search that was actually run.
        AddToCache({last.x, last.y, first.x, first.y}, std::make_shared<const NodeList>(std::move(backwards)));
        // Copied, not moved, because the same list is still needed for the return value.
        AddToCache({first.x, first.y, last.x, last.y}, std::make_shared<const NodeList>(forwards));
    }
    return std::make_shared<const NodeList>(std::move(forwards));
}

void InGameAstar::OpenListAdd(int checkX, int checkY) {
    if (checkX < 0 || checkY < 0 || checkX >= _width || checkY >= _height) {
        return;
    }
    const int n = Index(checkX, checkY);
    const size_t ni = static_cast<size_t>(n);
    if (closedStamp_[ni] == searchStamp_) {
        return;
    }
    // A blocked target may still be entered, so a path can end on a cell that is not walkable
    // itself; it can't lead through one.
    if (cells_[ni].isObstacle && n != targetNode_) {
        return;
    }
    const Node& cur = cells_[static_cast<size_t>(curNode_)];
    // The cells beside a diagonal step: no corner is cut. For a straight step they are the neighbour and the
    // current cell, so a blocked target is entered only diagonally.
    if (Blocked(cur.x, checkY) || Blocked(checkX, cur.y)) {
        return;
    }
    const int step = checkX == cur.x || checkY == cur.y ? kStraightCost : kDiagonalCost;
    // From a cell with G 24, a straight step gives 34 and a diagonal one 38.
    int moveCost = g_[static_cast<size_t>(curNode_)] + step;
    if (_applyDynamicThisPath) {
        // The cost belongs to the cell being entered: a heat of 3 with a congestionWeight of 2
        // adds 6. The estimate does not include these extras.
        const float heat = heat_.empty() ? 0.f : heat_[ni];
        const int congestion = congestionWeight > 0.f ? eng::Mathf::RoundToInt(heat * congestionWeight) : 0;
        const float noise = noiseWeight > 0.f
                                ? eng::Mathf::PerlinNoise(noiseScale * static_cast<float>(checkX),
                                                          noiseScale * static_cast<float>(checkY) +
                                                              seedScale * static_cast<float>(_currentAgentSeed))
                                : 0.f;
        moveCost += congestion + eng::Mathf::RoundToInt(noise * noiseWeight);
    }
    // First touch in this search: whatever the arrays hold comes from an earlier one and is reset
    // here instead of for the whole grid up front.
    if (stamp_[ni] != searchStamp_) {
        stamp_[ni] = searchStamp_;
        g_[ni] = 0;
        h_[ni] = 0;
        parent_[ni] = -1;
        openCount_[ni] = 0;
    }
    // The count has to be tested as well: a cell not in the open list has a G of 0 from the reset
    // above, and the cost comparison alone would turn down each first visit.
    if (moveCost >= g_[ni] && openCount_[ni] > 0) {
        return;
    }
    const Node& target = cells_[static_cast<size_t>(targetNode_)];
    g_[ni] = moveCost;
    parent_[ni] = curNode_;
    h_[ni] = Estimate(checkX, checkY, target.x, target.y);
    const int f = moveCost + h_[ni];
    // The copies already in the list are the same node: they carry its new F too.
    for (int at = openCount_[ni] > 0 ? openFirst_[ni] : -1; at != -1; at = openNext_[static_cast<size_t>(at)]) {
        // Only F needs this. H depends on the cell and the target, which stay the same throughout
        // a search, so the copies already have the right one.
        openF_[static_cast<size_t>(at)] = f;
    }
    // An improved node is appended again, so it can stand in the list more than once.
    AppendOpen(n, f, h_[ni]);
}

void InGameAstar::AppendOpen(int node, int f, int h) {
    const size_t ni = static_cast<size_t>(node);
    // The position in the list doubles as the link that joins copies of the same node: openFirst_
    // leads to the oldest copy, openNext_ to the next one and openLast_ to the newest.
    const int at = static_cast<int>(openList_.size());
    openList_.push_back(node);
    openF_.push_back(f);
    openH_.push_back(h);
    openNext_.push_back(-1);
    // The count decides whether a chain exists; with a count of 0, openFirst_ and openLast_ may
    // hold old values and are overwritten.
    if (openCount_[ni] == 0) {
        openFirst_[ni] = at;
    } else {
        openNext_[static_cast<size_t>(openLast_[ni])] = at;
    }
    openLast_[ni] = at;
    ++openCount_[ni];
    ++openLive_;
}

void InGameAstar::TakeOpen(size_t at) {
    const size_t ni = static_cast<size_t>(openList_[at]);
    // Relies on at being the node's first copy: the chain now begins at the next one, or at -1 if
    // this was the last.
    openFirst_[ni] = openNext_[at];
    --openCount_[ni];
    --openLive_;
    // A gap: its F and H never replace a pick.
    openF_[at] = std::numeric_limits<int>::max();
    openH_[at] = std::numeric_limits<int>::max();
    // Moves the head past leading gaps, so the next scan starts on a live entry and leaves the
    // used-up front out.
    while (openHead_ < openList_.size() && openH_[openHead_] == std::numeric_limits<int>::max()) {
        ++openHead_;
    }
    // Gaps may grow to half the number of live entries plus 32: with 100 live, compaction runs
    // once more than 182 entries remain behind the head. The margin keeps short lists from being
    // compacted again and again.
    if (openList_.size() - openHead_ > openLive_ + openLive_ / 2 + 32) {
        CompactOpen();
    }
}

void InGameAstar::CompactOpen() {
    size_t out = 0;
    // Live entries move forward in place, which works because out never passes k. Their order is
    // kept, since it decides ties in PickOpenEntry.
    for (size_t k = openHead_; k < openList_.size(); ++k) {
        if (openH_[k] == std::numeric_limits<int>::max()) {
            continue;
        }
        openList_[out] = openList_[k];
        openF_[out] = openF_[k];
        openH_[out] = openH_[k];
        ++out;
    }
    openList_.resize(out);
    openF_.resize(out);
    openH_.resize(out);
    // The old links are positions in the list before the move and mean nothing now, so the chains
    // are rebuilt from scratch below.
    openNext_.assign(out, -1);
    openHead_ = 0;
    // The chains of copies, again in list order.
    for (size_t k = 0; k < out; ++k) {
        // All counts are cleared in a pass of their own, because a node with several copies would
        // otherwise lose the ones already counted.
        openCount_[static_cast<size_t>(openList_[k])] = 0;
    }
    openLive_ = 0;
    for (size_t k = 0; k < out; ++k) {
        const size_t ni = static_cast<size_t>(openList_[k]);
        if (openCount_[ni] == 0) {
            openFirst_[ni] = static_cast<int>(k);
        } else {
            openNext_[static_cast<size_t>(openLast_[ni])] = static_cast<int>(k);
        }
        openLast_[ni] = static_cast<int>(k);
        ++openCount_[ni];
        ++openLive_;
    }
}

void InGameAstar::AddToCache(CacheKey key, Path nodes) {
    const eng::Vector2 startTile{static_cast<float>(key.sx), static_cast<float>(key.sy)};
    const eng::Vector2 endTile{static_cast<float>(key.ex), static_cast<float>(key.ey)};
    // The index is the list's size before the push, which is exactly where the new entry will
    // stand, so these two lines must keep their order.
    cacheIndex_.emplace(key, cachingList_.size());
    cachingList_.push_back(PathInfo{startTile, endTile, std::move(nodes)});
}

// ---- heat ----

void InGameAstar::RegisterPathUsage(const NodeList* path) {
    if (!isInitDone_ || path == nullptr || heat_.empty()) {
        return;
    }
    for (const Node& node : *path) {
        if (node.x >= 0 && node.y >= 0 && node.x < _width && node.y < _height) {
            const int index = Index(node.x, node.y);
            float& heat = heat_[static_cast<size_t>(index)];
            // A cell is listed only when it leaves zero, so it stands in hotCells_ once however
            // many paths cross it, and cooling needs to visit just those cells.
            if (heat <= 0.f) {
                hotCells_.push_back(index);
            }
            heat += 1.f;
        }
    }
}

void InGameAstar::DecayHeatmap(float amount) {
    if (!isInitDone_ || heat_.empty()) {
        return;
    }
    // Cooled cells leave the list (order does not matter: each cell cools on its own).
    for (std::size_t i = 0; i < hotCells_.size();) {
        float& heat = heat_[static_cast<size_t>(hotCells_[i])];
        // Stopped at exactly zero, so that RegisterPathUsage sees the cell as cold and lists it
        // again on its next use.
        heat = std::max(0.f, heat - amount);
        if (heat <= 0.f) {
            // The last entry fills the hole, and i stays where it is because that entry has not
            // been cooled yet in this pass.
            hotCells_[i] = hotCells_.back();
            hotCells_.pop_back();
        } else {
            ++i;
        }
    }
}

float InGameAstar::GetHeat(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height || heat_.empty()) {
        // Cells off the grid, or a grid that was not built, count as cold.
        return 0.f;
    }
    return heat_[static_cast<size_t>(Index(x, y))];
}

void InGameAstar::Update() {
    if (isInitDone_ && heatDecayPerSecond > 0.f && !heat_.empty()) {
        // Scaled by the frame time, so cooling does not depend on the frame rate: at 0.5 per
        // second, one use of a cell fades in two seconds.
        DecayHeatmap(eng::Time::DeltaTime() * heatDecayPerSecond);
    }
}

// ---- path objects ----

eng::GameObject* InGameAstar::CreatePath(const NodeList& Points) {
    eng::GameObject* object = eng::GameObject::Create("path");
    auto* holder = object->AddComponent<eng::PathCreator>();
    std::vector<eng::Vector3> anchors;
    anchors.reserve(Points.size());
    for (const Node& node : Points) {
        // The cells' depth is dropped, so the curve lies flat at z 0.
        anchors.push_back({node.WorldPos.x, node.WorldPos.y, 0.f});
    }
    holder->SetBezierPath(eng::BezierPath(std::move(anchors)));
    auto* path = object->AddComponent<InGamePath>();
    path->SetPath(holder);
    // The time equals the number of nodes, so a path of 8 cells gets 8 and longer paths take
    // longer in proportion.
    path->SetTime(static_cast<float>(Points.size()));
    // Placed under this object, which is how OnDestroy finds the path again.
    object->transform()->SetParent(transform(), true);
    return object;
}

void InGameAstar::OnDestroy() {
    cachingList_.clear();
    cacheIndex_.clear();
    // The children are collected before any is destroyed, so the loop does not depend on whether
    // destroying one changes the child list at once.
    std::vector<eng::GameObject*> children;
    for (int i = 0; i < transform()->ChildCount(); ++i) {
        children.push_back(transform()->GetChild(i)->gameObject());
    }
    for (eng::GameObject* child : children) {
        eng::Object::Destroy(child);
    }
}
