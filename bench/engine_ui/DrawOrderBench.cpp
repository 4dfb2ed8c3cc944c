// What a change of what is drawn costs: the draw order is walked again only in the canvas pass that changed.
// A late-game screen keeps a long list open while small canvases over it (badges, fly-ins, effects)
// show and hide every frame.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A root canvas with rows of an image and a label each.
eng::Canvas* OpenRows(const std::string& name, int rows) {
    eng::GameObject* root = eng::RectTransform::CreateObject(name);
    auto* canvas = root->AddComponent<eng::Canvas>();
    for (int i = 0; i < rows; ++i) {
        eng::GameObject* row = eng::RectTransform::CreateObject("Row", root->transform());
        row->AddComponent<eng::Image>();
        eng::GameObject* label = eng::RectTransform::CreateObject("Label", row->transform());
        label->AddComponent<eng::Text>()->SetText("Row " + std::to_string(i));
    }
    return canvas;
}

// Arg: rows of the open list. Each frame one badge on a small canvas over it shows or hides.
void BM_BadgeBlinksOverAList(benchmark::State& state) {
    // Headless, as IdleListBench: what is measured is the frame's bookkeeping, not drawing the rows.
    eng::Engine engine;
    OpenRows("List", static_cast<int>(state.range(0)));
    eng::Canvas* over = OpenRows("Badges", 8);
    over->sortingOrder = 10;
    eng::GameObject* badge = over->transform()->GetChild(3)->gameObject();
    engine.Step(1.0 / 60);
    bool shown = true;
    for (auto _ : state) {
        shown = !shown;
        badge->SetActive(shown);
        engine.Step(1.0 / 60);
    }
    state.counters["passes_ordered"] = static_cast<double>(eng::UIService::Current()->LastFrameStats().passesOrdered);
}
BENCHMARK(BM_BadgeBlinksOverAList)->Arg(2500)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
