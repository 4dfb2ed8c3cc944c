#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Grid.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OverlayDrawer.h"
#include "engine/render/RenderService.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in for the UI canvases: 200 labels of a screen.
class LabelOverlay : public eng::OverlayDrawer {
public:
    int OverlaySortKey() const override { return 0; }
    void DrawOverlay(eng::Renderer& renderer) override {
        for (int i = 0; i < 200; ++i) {
            renderer.DrawText(labels_[i % 4], {10.f, 20.f * static_cast<float>(i), 300.f, 20.f}, style_);
        }
    }

private:
    const std::string labels_[4] = {"Gold 1,234", "Lv. 12", "x2 speed", "00:15:42"};
    eng::TextStyle style_;
};

// The camera the renderer draws the world through, ten units up and down from the origin.
void AddMainCamera() {
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0.f, 0.f, -10.f});
    cam->AddComponent<eng::Camera>()->orthographicSize = 10.f;
}

// count 64-pixel sprites side by side along the top of texture, named prefix0, prefix1, ...
std::vector<std::unique_ptr<eng::Sprite>> SpriteStrip(const std::string& prefix, const std::string& texture, int count,
                                                      eng::Vector2 pivot) {
    std::vector<std::unique_ptr<eng::Sprite>> sprites;
    for (int i = 0; i < count; ++i) {
        sprites.push_back(std::make_unique<eng::Sprite>(prefix + std::to_string(i), texture,
                                                        eng::Rect(64.f * i, 0.f, 64.f, 64.f), pivot, 64.f));
    }
    return sprites;
}

// One frame of a busy world screen: 1,000 sprites in a few layers and orders, in view, and 200 texts
// over them, drawn through the null renderer.
void BM_Frame1000Sprites200Texts(benchmark::State& state) {
    eng::Engine engine;
    eng::NullRenderer renderer;
    renderer.RegisterTexture("world.png", 1024, 1024);
    auto& service = engine.Service<eng::RenderService>();
    service.SetRenderer(&renderer);
    AddMainCamera();

    const auto sprites = SpriteStrip("tile", "world.png", 8, {0.5f, 0.f});
    eng::GameObject* world = eng::GameObject::Create("World");
    for (int i = 0; i < 1000; ++i) {
        eng::GameObject* go = eng::GameObject::Create("s", world->transform());
        go->transform()->SetLocalPosition(
            {static_cast<float>(i % 40) * 0.25f - 5.f, static_cast<float>(i / 40) * 0.7f - 9.f, 0.f});
        auto* r = go->AddComponent<eng::SpriteRenderer>();
        r->SetSprite(sprites[static_cast<size_t>(i) % sprites.size()].get());
        r->sortingOrder = i % 7;
    }
    LabelOverlay labels;
    service.AddOverlay(&labels);
    engine.Step(1.0 / 60);

    for (auto _ : state) {
        engine.Step(1.0 / 60);
    }
    if (renderer.LastFrame().quads != 1000 || renderer.LastFrame().texts != 200) {
        state.SkipWithError("the frame did not draw every sprite and text");
    }
    service.RemoveOverlay(&labels);
}
BENCHMARK(BM_Frame1000Sprites200Texts)->Unit(benchmark::kMicrosecond);

// The world's ground: a tilemap of about 9,800 tiles (arg 1; 4 is four times the area) of which the
// camera sees the same few hundred at either size.
void BM_TilemapGroundFrame(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    eng::Engine engine;
    eng::NullRenderer renderer;
    renderer.RegisterTexture("ground.png", 1024, 1024);
    auto& service = engine.Service<eng::RenderService>();
    service.SetRenderer(&renderer);
    AddMainCamera();
    const auto sprites = SpriteStrip("ground", "ground.png", 4, {0.5f, 0.5f});
    eng::GameObject* gridObject = eng::GameObject::Create("Grid");
    gridObject->AddComponent<eng::Grid>();
    eng::GameObject* layer = eng::GameObject::Create("Ground", gridObject->transform());
    auto* map = layer->AddComponent<eng::Tilemap>();
    layer->AddComponent<eng::TilemapRenderer>();
    const int side = scale == 1 ? 99 : 198; // 9,801 or 39,204 tiles
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            map->SetTile({x - side / 2, y - side / 2, 0}, sprites[static_cast<size_t>((x * 7 + y) % 4)].get());
        }
    }
    engine.Step(1.0 / 60);
    const int drawn = renderer.LastFrame().quads;
    for (auto _ : state) {
        engine.Step(1.0 / 60);
    }
    if (drawn == 0 || renderer.LastFrame().quads != drawn) {
        state.SkipWithError("the frame did not draw the tiles in view");
    }
    state.counters["tiles_drawn"] = drawn;
}
BENCHMARK(BM_TilemapGroundFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace
