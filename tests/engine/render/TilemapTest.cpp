/*
 * Checks how a tilemap turns world positions into cells and back, loads tile blocks from
 * serialized fields, tracks its bounds and finds the grid above it. Most tests build a grid object
 * with a tilemap child through one fixture helper and compare the results with values worked out
 * by hand. Tile data takes a different path: a small visitor answers the tilemap's own Serialize
 * call from maps of strings.
 */
#include "engine/render/Tilemap.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Grid.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace eng {
namespace {

// Writes a list of cell blocks into a component's "tiles" field, as the template loader would.
class CellsWriter final : public FieldsVisitor {
public:
    explicit CellsWriter(std::vector<std::map<std::string, std::string>> rows) : rows_(std::move(rows)) {}
    void List(std::string_view name, ListSlot& list) override {
        if (name != "tiles") {
            return;
        }
        // The list gets its full length before any element is visited, so each row of text has an
        // element to fill.
        list.Resize(rows_.size());
        // The counter is a member because VisitElement calls back into the Value overloads, which
        // read row_ to know which block they are answering for.
        for (row_ = 0; row_ < rows_.size(); ++row_) {
            list.VisitElement(*this, row_);
        }
    }
    // A key missing from the row leaves v untouched, so the value already in the element stands. A
    // number that doesn't parse makes std::stoi throw.
    void Value(std::string_view name, int& v) override {
        if (auto it = rows_[row_].find(std::string(name)); it != rows_[row_].end()) {
            v = std::stoi(it->second);
        }
    }
    void Value(std::string_view name, std::string& v) override {
        if (auto it = rows_[row_].find(std::string(name)); it != rows_[row_].end()) {
            v = it->second;
        }
    }

private:
    std::vector<std::map<std::string, std::string>> rows_;
    size_t row_ = 0;
};

class TilemapTest : public ::testing::Test {
protected:
    // The grid's position is set in world space and the layer's relative to the grid, so the two
    // offsets add up. With the grid at (-3, 2) and the layer at (10, -5), cell (0, 0) starts at
    // (7, -3) and its centre is (7.5, -2.5).
    Tilemap* MakeMap(Vector3 cellSize, Vector3 gap, Vector3 gridAt, Vector3 mapLocal) {
        GameObject* gridObject = GameObject::Create("Grid");
        gridObject->transform()->SetPosition(gridAt);
        Grid* grid = gridObject->AddComponent<Grid>();
        grid->cellSize = cellSize;
        grid->cellGap = gap;
        GameObject* layer = GameObject::Create("Ground", gridObject->transform());
        layer->transform()->SetLocalPosition(mapLocal);
        return layer->AddComponent<Tilemap>();
    }

    Engine engine;
};

TEST_F(TilemapTest, WorldToCellToCentreAcrossLayouts) {
    struct Case {
        Vector3 cellSize, gap, gridAt, mapLocal;
        Vector3 world;
        Vector3Int cell;
        Vector3 centre;
    };
    // Cells repeat every cellSize + gap and round down, also below zero. With size 1 and gap 0.1,
    // x = -1.15 gives -1.15 / 1.1 = -1.045, so cell -2, whose centre is -2 * 1.1 + 0.5 = -1.7.
    const Case cases[] = {
        {{1, 1, 0}, {}, {}, {}, {0.5f, 0.5f, 0.f}, {0, 0, 0}, {0.5f, 0.5f, 0.f}},
        {{1, 1, 0}, {}, {}, {}, {0.f, 0.f, 0.f}, {0, 0, 0}, {0.5f, 0.5f, 0.f}}, // edges belong upward
        {{1, 1, 0}, {}, {}, {}, {-0.1f, -2.9f, 7.f}, {-1, -3, 0}, {-0.5f, -2.5f, 0.f}},
        {{1, 1, 0}, {}, {}, {}, {-1.f, -1.f, 0.f}, {-1, -1, 0}, {-0.5f, -0.5f, 0.f}},
        {{0.5f, 0.25f, 0}, {}, {}, {}, {-0.01f, 0.24f, 0.f}, {-1, 0, 0}, {-0.25f, 0.125f, 0.f}},
        {{1, 1, 0}, {0.1f, 0.1f, 0}, {}, {}, {1.05f, 0.f, 0.f}, {0, 0, 0}, {0.5f, 0.5f, 0.f}}, // in the gap
        {{1, 1, 0}, {0.1f, 0.1f, 0}, {}, {}, {-1.15f, 2.3f, 0.f}, {-2, 2, 0}, {-1.7f, 2.7f, 0.f}},
        {{1, 1, 0}, {}, {-3, 2, 0}, {10, -5, 0}, {7.2f, -2.9f, 0.f}, {0, 0, 0}, {7.5f, -2.5f, 0.f}},
        {{2, 2, 0}, {}, {-3, 2, 0}, {}, {-3.5f, 1.5f, 0.f}, {-1, -1, 0}, {-4.f, 1.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world (" << c.world.x << ", " << c.world.y << ")");
        Tilemap* map = MakeMap(c.cellSize, c.gap, c.gridAt, c.mapLocal);
        const Vector3Int cell = map->WorldToCell(c.world);
        EXPECT_EQ(cell, c.cell);
        EXPECT_TRUE(Approximately(map->GetCellCenterWorld(cell), c.centre, 1e-4f));
        // The centre lies in its own cell, and the corner is half a cell below and left of it.
        EXPECT_EQ(map->WorldToCell(map->GetCellCenterWorld(cell)), cell);
        // Half of the cell size alone is added: the gap lies beyond the cell and doesn't shift its
        // centre.
        EXPECT_TRUE(
            Approximately(map->CellToWorld(cell) + Vector3(c.cellSize.x, c.cellSize.y, 0.f) * 0.5f, c.centre, 1e-4f));
        // Destroys from the grid object, the root of what MakeMap built, before the next case
        // builds its own.
        Object::DestroyImmediate(map->gameObject()->Parent());
    }
}

TEST_F(TilemapTest, TilesFromDataAndBoundsThatOnlyShrinkWhenCompressed) {
    Tilemap* map = MakeMap({1, 1, 0}, {}, {}, {});
    CellsWriter writer({{{"x", "-2"}, {"y", "3"}, {"tile", "ground"}},
                        {{"x", "0"}, {"y", "-1"}, {"width", "3"}, {"height", "2"}, {"tile", "road"}}});
    map->Serialize(writer);

    // The first block gives no width or height and fills one cell; the second fills x 0 to 2 and y
    // -1 to 0, six cells.
    EXPECT_EQ(map->tileCount(), 7);
    ASSERT_TRUE(map->HasTile({-2, 3, 0}));
    EXPECT_EQ(map->GetTile({-2, 3, 0})->name, "ground");
    EXPECT_EQ(map->GetTile({2, 0, 0})->name, "road");
    EXPECT_FALSE(map->HasTile({3, 0, 0}));
    EXPECT_FALSE(map->HasTile({-2, 3, 1}));
    // Bounds are a lowest cell and a size: x runs from -2 to 2 and y from -1 to 3, so 5 by 5.
    EXPECT_EQ(map->cellBounds(), (BoundsInt{{-2, -1, 0}, {5, 5, 1}}));

    map->SetTile({-2, 3, 0}, "");
    EXPECT_FALSE(map->HasTile({-2, 3, 0}));
    EXPECT_EQ(map->cellBounds(), (BoundsInt{{-2, -1, 0}, {5, 5, 1}}));
    map->CompressBounds();
    // Only the road block is left, so the bounds close in on its 3 by 2 cells.
    EXPECT_EQ(map->cellBounds(), (BoundsInt{{0, -1, 0}, {3, 2, 1}}));

    // A copy keeps its tiles.
    GameObject* copy = GameObject::Instantiate(map->gameObject(), map->gameObject()->Parent()->transform());
    EXPECT_TRUE(copy->GetComponent<Tilemap>()->HasTile({1, 0, 0}));
}

TEST_F(TilemapTest, MissingGridFallsBackToUnitCellsWithOneLogLine) {
    ScopedLogCapture log;
    Tilemap* map = GameObject::Create("Loose")->AddComponent<Tilemap>();
    EXPECT_EQ(map->WorldToCell({-0.5f, 2.5f, 0.f}), Vector3Int(-1, 2, 0));
    EXPECT_TRUE(Approximately(map->GetCellCenterWorld({-1, 2, 0}), {-0.5f, 2.5f, 0.f}));
    // Two layout queries came before this, so a count of one shows that the message isn't repeated
    // for each query.
    EXPECT_EQ(log.Count("no Grid"), 1);
}

// The grid is looked up once, not every frame, yet the layout still follows the tilemap to another grid
// and finds a grid put above it after it was made.
TEST_F(TilemapTest, LayoutFollowsTheGridAboveAfterAMoveOrANewGrid) {
    struct Case {
        const char* name;
        bool moveUnderAnotherGrid; // else a grid is added above a tilemap that had none
    };
    for (const Case& c : {Case{"moved under another grid", true}, Case{"grid added above", false}}) {
        SCOPED_TRACE(c.name);
        ScopedLogCapture log;
        Tilemap* map = c.moveUnderAnotherGrid ? MakeMap({2.f, 2.f, 1.f}, {}, {}, {})
                                              : GameObject::Create("Loose")->AddComponent<Tilemap>();
        // Reading the size here makes the tilemap settle on a layout before the hierarchy changes;
        // a stale one would then show up below.
        EXPECT_EQ(map->cellSize(), c.moveUnderAnotherGrid ? Vector3(2.f, 2.f, 1.f) : GridLayout{}.cellSize);
        GameObject* other = GameObject::Create("Other grid");
        if (c.moveUnderAnotherGrid) {
            other->AddComponent<Grid>()->cellSize = {3.f, 3.f, 1.f};
            map->transform()->SetParent(other->transform());
        } else {
            map->transform()->SetParent(other->transform());
            // The new parent has no grid yet. The grid added next must be noticed although the
            // tilemap itself doesn't move again.
            EXPECT_EQ(map->cellSize(), GridLayout{}.cellSize);
            other->AddComponent<Grid>()->cellSize = {3.f, 3.f, 1.f};
        }
        EXPECT_EQ(map->cellSize(), Vector3(3.f, 3.f, 1.f));
        EXPECT_EQ(map->WorldToCell({4.f, 7.f, 0.f}), Vector3Int(1, 2, 0));
    }
}

} // namespace
} // namespace eng
