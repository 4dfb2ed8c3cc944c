#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace eng {
class GameObject;
class Grid;
class Tilemap;
} // namespace eng

// The path finder of a stage: a grid of nodes over a rectangle of tile cells, walkable where the obstacle
// layer holds a tile, answering A* queries over eight neighbours between world positions. Plain searches
// are cached in both directions; a congestion heat map counts how often each cell lies on a handed-out
// path and can feed dynamic step costs (congestion plus noise) into searches that ask for them.
//
// Nodes are values: a path is a list of copies, and the cache hands out its stored list itself, read-only
// and shared, so nothing a caller keeps points into the grid that the next Init rebuilds.
class InGameAstar : public eng::Behaviour {
public:
    struct Node {
        bool isObstacle = false;
        // Grid index of the predecessor on the best route of the last search; -1 for none.
        int ParentNode = -1;
        eng::Vector3 WorldPos;
        int x = 0;
        int y = 0;
        int G = 0;
        int H = 0;
        int F() const { return G + H; }
    };
    using NodeList = std::vector<Node>;
    using Path = std::shared_ptr<const NodeList>;

    struct PathInfo {
        eng::Vector2 StartTile;
        eng::Vector2 EndTile;
        Path Nodes;
    };

    // ---- settings (from the stage template) ----
    eng::Ref<eng::Grid> MapGrid;
    // Columns (x) and rows (y) of the searched rectangle, in cells.
    eng::Vector3 GridWorldSize;
    // A cell holding a tile in this layer is walkable.
    eng::Ref<eng::Tilemap> ObstacleMap;
    eng::Color linecolor = eng::Color::White();
    bool enableDynamicCosts = true;
    bool usePathCaching = true;
    float congestionWeight = 6.f;
    float noiseWeight = 2.f;
    float heatDecayPerSecond = 0.25f;
    float noiseScale = 0.17f;
    float seedScale = 0.13f;

    // Builds (or rebuilds) the grid and empties the cache.
    void Init();
    void CreateGrid();
    // From the start's cell to the target's, both included; null when there is no route or an end lies
    // outside the grid. A cached answer is the stored list itself.
    Path FindPath(eng::Vector3 startPosition, eng::Vector3 endPosition, bool useSpreadPath);
    std::optional<Node> WorldToNode(eng::Vector3 worldPosition) const;
    std::optional<Node> GetNode(int x, int y) const;
    // Adds one unit of heat to the cell of every node of the path.
    void RegisterPathUsage(const NodeList* path);
    void RegisterPathUsage(const Path& path) { RegisterPathUsage(path.get()); }
    void DecayHeatmap(float amount);
    float GetHeat(int x, int y) const;
    void ResetSearchState();
    // A Bezier path object through the nodes, under this object.
    eng::GameObject* CreatePath(const NodeList& Points);

    // The open-list pick over entries with F f[k] and H h[k]: the first entry, replaced in list order by an
    // entry whose F is not greater and whose H is strictly smaller than the pick's.
    static size_t PickOpenEntry(const int* f, const int* h, size_t count);

    eng::Vector2 MapSize() const { return {GridWorldSize.x, GridWorldSize.y}; }
    eng::Grid* GetMapGrid() const { return MapGrid.Get(); }
    eng::Tilemap* GetTileMap() const { return ObstacleMap.Get(); }
    int Width() const { return _width; }
    int Height() const { return _height; }
    bool isInitDone() const { return isInitDone_; }
    eng::Vector3 WorldBottomLeft;
    eng::Vector3 WorldTopRight;
    const std::vector<PathInfo>& CachingList() const { return cachingList_; }

    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct CacheKey {
        int sx, sy, ex, ey;
        bool operator==(const CacheKey&) const = default;
    };
    struct CacheKeyHash {
        size_t operator()(const CacheKey& k) const noexcept {
            return (static_cast<size_t>(k.sx) * 73856093u) ^ (static_cast<size_t>(k.sy) * 19349663u) ^
                   (static_cast<size_t>(k.ex) * 83492791u) ^ (static_cast<size_t>(k.ey) * 2654435761u);
        }
    };

    int Index(int x, int y) const { return x * _height + y; }
    bool Blocked(int x, int y) const { return cells_[static_cast<size_t>(Index(x, y))].isObstacle; }
    // Search fields of a node: those of an earlier search read as cleared.
    bool Fresh(int i) const { return stamp_[static_cast<size_t>(i)] == searchStamp_; }
    int GOf(int i) const { return Fresh(i) ? g_[static_cast<size_t>(i)] : 0; }
    int HOf(int i) const { return Fresh(i) ? h_[static_cast<size_t>(i)] : 0; }
    Node NodeAt(int i) const;
    void OpenListAdd(int checkX, int checkY);
    void AppendOpen(int node, int f, int h);
    void TakeOpen(size_t at);
    void CompactOpen();
    void AddToCache(CacheKey key, Path nodes);

    int _width = 0;
    int _height = 0;
    eng::Vector3Int startCell;
    bool isInitDone_ = false;

    // The grid: one entry per cell, x-major.
    std::vector<Node> cells_;
    std::vector<float> heat_;
    // The cells whose heat is above 0: the decay walks only these, not the whole grid.
    std::vector<int> hotCells_;
    // Search fields, valid for the search of searchStamp_.
    std::vector<int> g_;
    std::vector<int> h_;
    std::vector<int> parent_;
    std::vector<uint32_t> stamp_;
    std::vector<uint32_t> closedStamp_;
    // How often a node stands in the open list (an improved node is appended again).
    std::vector<uint32_t> openCount_;
    uint32_t searchStamp_ = 1;
    // The open list in order; a taken entry stays as a gap until the list is compacted.
    std::vector<int> openList_;
    std::vector<int> openF_;
    std::vector<int> openH_;
    // Per entry the next copy of its node, per node its first and last copy.
    std::vector<int> openNext_;
    std::vector<int> openFirst_;
    std::vector<int> openLast_;
    size_t openHead_ = 0;
    size_t openLive_ = 0;
    int startNode_ = -1;
    int targetNode_ = -1;
    int curNode_ = -1;
    int _currentAgentSeed = 1;
    bool _applyDynamicThisPath = false;

    std::vector<PathInfo> cachingList_;
    // The first cache entry of each pair of cells.
    std::unordered_map<CacheKey, size_t, CacheKeyHash> cacheIndex_;
};
