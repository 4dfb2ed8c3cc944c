#include "engine/render/TilemapRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Grid.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/Sprite.h"
#include "engine/render/Tilemap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace eng {
namespace {

std::string CellName(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

// A 60 x 60 ground of unit cells from (-30, -30), each tile a placeholder named after its cell, seen
// through an orthographic camera on a portrait screen.
class TilemapRendererTest : public ::testing::Test {
protected:
    TilemapRendererTest() : recorder({1080, 1920}, &resources) {
        resources.RegisterTexture("ground.png", 256, 256);
        engine.Service<RenderService>().SetRenderer(&recorder);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        GameObject* gridObject = GameObject::Create("Grid");
        gridObject->AddComponent<Grid>();
        GameObject* layer = GameObject::Create("Ground", gridObject->transform());
        map = layer->AddComponent<Tilemap>();
        layer->AddComponent<TilemapRenderer>();
        for (int y = -30; y < 30; ++y) {
            for (int x = -30; x < 30; ++x) {
                map->SetTile({x, y, 0}, CellName(x, y));
            }
        }
    }
    ~TilemapRendererTest() override { engine.Service<RenderService>().SetRenderer(nullptr); }

    void Look(Vector2 at, float size) {
        camera->transform()->SetPosition({at.x, at.y, -10.f});
        camera->orthographicSize = size;
    }

    // What one frame drew: placeholder labels, and "quad" for sprites.
    std::vector<std::string> Frame() {
        engine.Step(1.0 / 60);
        std::vector<std::string> out;
        for (const DrawCommand& c : recorder.List().commands) {
            if (c.kind == DrawCommand::Kind::Placeholder) {
                out.push_back(c.text);
            } else if (c.kind == DrawCommand::Kind::Quad) {
                out.push_back("quad");
            }
        }
        return out;
    }

    // The tiles whose cells meet the camera's rectangle, back rows first and left to right.
    std::vector<std::string> InView(Vector2 at, float size) const {
        const float halfH = size;
        const float halfW = size * 1080.f / 1920.f;
        std::vector<std::string> out;
        for (int y = 29; y >= -30; --y) {
            for (int x = -30; x < 30; ++x) {
                const Tile* tile = map->GetTile({x, y, 0});
                if (tile != nullptr && x + 1 >= at.x - halfW && x <= at.x + halfW && y + 1 >= at.y - halfH &&
                    y <= at.y + halfH) {
                    out.push_back(tile->name);
                }
            }
        }
        return out;
    }

    Engine engine;
    NullRenderer resources;
    RecordingRenderer recorder;
    Camera* camera = nullptr;
    Tilemap* map = nullptr;
};

TEST_F(TilemapRendererTest, DrawsExactlyTheTilesInViewInRowOrderAsTheCameraMoves) {
    struct Case {
        Vector2 at;
        float size;
    };
    const Case cases[] = {
        {{0.3f, 0.3f}, 10.f},     // the middle
        {{27.3f, -24.7f}, 10.f},  // over a corner: part of the view is off the map
        {{-13.7f, 16.2f}, 4.4f},  // a close look across chunk edges
        {{200.3f, 200.3f}, 10.f}, // nowhere near
        {{0.3f, 0.3f}, 40.f},     // the whole map
    };
    for (const Case& c : cases) {
        Look(c.at, c.size);
        EXPECT_EQ(Frame(), InView(c.at, c.size)) << c.at.x << "," << c.at.y << " size " << c.size;
    }
}

TEST_F(TilemapRendererTest, TileChangesShowInTheNextFrame) {
    Look({0.3f, 0.3f}, 10.f);
    ASSERT_EQ(Frame(), InView({0.3f, 0.3f}, 10.f));
    map->SetTile({0, 0, 0}, std::string_view());
    map->SetTile({2, 3, 0}, "renamed");
    std::vector<std::string> expected = InView({0.3f, 0.3f}, 10.f);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), "0,0"), 0);
    EXPECT_EQ(Frame(), expected);
}

TEST_F(TilemapRendererTest, ASpriteReachingIntoViewFromAFarCellIsDrawnInItsPlace) {
    // Thirty units wide: from cell (20, 0) it reaches the camera's view around x = 0.
    Sprite wide("wide", "ground.png", Rect(0.f, 0.f, 3000.f, 100.f), {0.5f, 0.5f}, 100.f);
    map->SetTile({20, 0, 0}, &wide);
    Look({0.3f, 0.3f}, 10.f);
    const std::vector<std::string> drawn = Frame();
    std::vector<std::string> expected = InView({0.3f, 0.3f}, 10.f);
    const auto after = std::find(expected.begin(), expected.end(), "5,0"); // the last cell of row 0 in view
    ASSERT_NE(after, expected.end());
    expected.insert(after + 1, "quad");
    EXPECT_EQ(drawn, expected);
}

} // namespace
} // namespace eng
