/*
 * Builds an InGameAstar from a map drawn in text and provides a plain second search to compare its
 * paths with. MakeAstarMap turns the text into a grid, tiles and a finder; ReferenceAstar reads
 * the same AstarMap through Walkable, so both work on the same cells. Find and Cells both give
 * lists of (x, y) pairs that can be compared directly. The order of neighbours and the tie rule in
 * the reference decide which of several equally short paths comes out, so changing either changes
 * the expected results.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Grid.h"
#include "engine/render/Tilemap.h"
#include "game/world/stage/InGameAstar.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace gametest {

// A path finder over a grid drawn in text, top row first: '.' walkable, '#' blocked. Cell (x, y) has its
// centre at (x + 0.5, y + 0.5); row 0 is the bottom one.
struct AstarMap {
    // Rows need equal length: Width() measures only the first, and Walkable indexes the others by
    // it.
    std::vector<std::string> rows;
    InGameAstar* astar = nullptr;

    int Width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    int Height() const { return static_cast<int>(rows.size()); }
    bool Walkable(int x, int y) const {
        // The text runs top down and y runs bottom up: with 3 rows, y = 0 reads rows[2] and y = 2
        // reads rows[0]. Cells outside the map count as blocked.
        return x >= 0 && y >= 0 && x < Width() && y < Height() &&
               rows[static_cast<size_t>(Height() - 1 - y)][static_cast<size_t>(x)] != '#';
    }
    // Counts in cells of size 1; a map made with another cellSize needs its positions scaled by
    // the caller.
    static eng::Vector3 Centre(int x, int y) {
        return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0.f};
    }
};

inline AstarMap MakeAstarMap(std::vector<std::string> rows, float cellSize = 1.f) {
    AstarMap map;
    map.rows = std::move(rows);
    eng::GameObject* gridObject = eng::GameObject::Create("Grid");
    auto* grid = gridObject->AddComponent<eng::Grid>();
    grid->cellSize = {cellSize, cellSize, 0.f};
    eng::GameObject* layer = eng::GameObject::Create("Walkable", gridObject->transform());
    auto* tiles = layer->AddComponent<eng::Tilemap>();
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) {
            // A walkable cell gets a tile and a blocked one stays empty.
            if (map.Walkable(x, y)) {
                tiles->SetTile({x, y, 0}, "Ground");
            }
        }
    }
    eng::GameObject* finder = eng::GameObject::Create("Astar");
    // The finder stands at the middle of the map: 10 by 6 cells of size 0.5 put it at (2.5, 1.5).
    finder->transform()->SetPosition(
        {cellSize * static_cast<float>(map.Width()) / 2.f, cellSize * static_cast<float>(map.Height()) / 2.f, 0.f});
    map.astar = finder->AddComponent<InGameAstar>();
    map.astar->MapGrid = grid;
    map.astar->ObstacleMap = tiles;
    map.astar->GridWorldSize = {static_cast<float>(map.Width()), static_cast<float>(map.Height()), 0.f};
    map.astar->Init();
    return map;
}

// The search as the game documents it, written plainly: nodes with their own search fields, an open list
// scanned in full, linear membership tests. Paths of InGameAstar must come out exactly like these.
class ReferenceAstar {
public:
    struct RNode {
        bool blocked = false;
        int x = 0, y = 0, G = 0, H = 0;
        RNode* parent = nullptr;
        int F() const { return G + H; }
    };

    explicit ReferenceAstar(const AstarMap& map) : w_(map.Width()), h_(map.Height()) {
        // Sized once here and never grown, so the RNode pointers in the lists and parents stay
        // valid.
        nodes_.resize(static_cast<size_t>(w_ * h_));
        for (int x = 0; x < w_; ++x) {
            for (int y = 0; y < h_; ++y) {
                RNode& n = At(x, y);
                n.x = x;
                n.y = y;
                n.blocked = !map.Walkable(x, y);
            }
        }
    }

    // The cells of the path, start first; empty when there is none.
    std::vector<std::pair<int, int>> Find(int sx, int sy, int tx, int ty) {
        // Clears what an earlier search left, so one object can run many searches.
        for (RNode& n : nodes_) {
            n.G = 0;
            n.H = 0;
            n.parent = nullptr;
        }
        // At does no range check, so both cells must lie on the map.
        start_ = &At(sx, sy);
        target_ = &At(tx, ty);
        open_ = {start_};
        closed_.clear();
        while (true) {
            if (open_.empty()) {
                return {};
            }
            cur_ = open_[0];
            for (size_t k = 1; k < open_.size(); ++k) {
                // A later node wins only with F no larger and H strictly smaller. Against F 34, H
                // 14 a node with F 30, H 20 is passed over; among equals the earliest entry stays.
                if (open_[k]->F() <= cur_->F() && open_[k]->H < cur_->H) {
                    cur_ = open_[k];
                }
            }
            // erase keeps the order of the remaining entries, which the tie rule depends on.
            open_.erase(std::find(open_.begin(), open_.end(), cur_));
            closed_.push_back(cur_);
            if (cur_ == target_) {
                break;
            }
            const int x = cur_->x, y = cur_->y;
            // Diagonals come first, then left, up, right and down; this is the order in which new
            // nodes enter the open list.
            const int steps[8][2] = {{x + 1, y + 1}, {x - 1, y + 1}, {x - 1, y - 1}, {x + 1, y - 1},
                                     {x - 1, y},     {x, y + 1},     {x + 1, y},     {x, y - 1}};
            for (const auto& s : steps) {
                Add(s[0], s[1]);
            }
        }
        std::vector<std::pair<int, int>> out;
        // Stops at the start node, so a search whose start is its target gives that single cell.
        for (RNode* n = target_; n != nullptr; n = n == start_ ? nullptr : n->parent) {
            out.emplace_back(n->x, n->y);
        }
        std::reverse(out.begin(), out.end());
        return out;
    }

private:
    RNode& At(int x, int y) { return nodes_[static_cast<size_t>(x * h_ + y)]; }
    bool Contains(const std::vector<RNode*>& list, const RNode* n) const {
        return std::find(list.begin(), list.end(), n) != list.end();
    }
    void Add(int cx, int cy) {
        if (cx < 0 || cy < 0 || cx >= w_ || cy >= h_) {
            return;
        }
        RNode* n = &At(cx, cy);
        // A blocked target is let through here, but the next check still applies to it.
        if (Contains(closed_, n) || (n->blocked && n != target_)) {
            return;
        }
        // A diagonal step needs both side cells free, so corners are not cut. On a straight step
        // the two cells are the current and the new one, so a blocked target can be entered only
        // diagonally.
        if (At(cur_->x, cy).blocked || At(cx, cur_->y).blocked) {
            return;
        }
        const int cost = cur_->G + (cx == cur_->x || cy == cur_->y ? 10 : 14);
        // An open node is left alone unless the new route is strictly cheaper.
        if (cost >= n->G && Contains(open_, n)) {
            return;
        }
        n->G = cost;
        n->parent = cur_;
        const int dx = std::abs(cx - target_->x), dy = std::abs(cy - target_->y);
        // With dx = 3 and dy = 1 this is 10 * 2 + 14 * 1 = 34: one diagonal step and two straight
        // ones.
        n->H = 10 * (std::max(dx, dy) - std::min(dx, dy)) + 14 * std::min(dx, dy);
        // A node that was already open gets a second entry here; both point at the same node and
        // so share its new costs.
        open_.push_back(n);
    }

    int w_, h_;
    std::vector<RNode> nodes_;
    std::vector<RNode*> open_, closed_;
    RNode *start_ = nullptr, *target_ = nullptr, *cur_ = nullptr;
};

// The cells of a path.
inline std::vector<std::pair<int, int>> Cells(const InGameAstar::Path& path) {
    std::vector<std::pair<int, int>> out;
    // No path gives an empty list, as Find does.
    if (path) {
        for (const InGameAstar::Node& n : *path) {
            out.emplace_back(n.x, n.y);
        }
    }
    return out;
}

} // namespace gametest
