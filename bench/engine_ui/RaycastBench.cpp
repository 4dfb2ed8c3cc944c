/*
 * Times EventSystem::RaycastAll on four UI trees: a full page, a deep stack, a long list and a
 * masked list beside a button. Each benchmark builds one canvas with a GraphicRaycaster, sets
 * fixed rectangles, steps the engine once and then repeats one tap in the timed loop, with no
 * input events involved. The tap points are plain numbers that depend on the layout above them, so
 * moving a rectangle means working out its tap again. Except for the stacked case, the hits are
 * checked first and a wrong result ends the run with an error instead of a timing.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Pins both anchors to the parent's lower left corner, so positions count from there and the size
// delta is the size itself. The given point is the rectangle's centre only while the pivot is in
// the middle; callers that move the pivot set the position again afterwards. The object must have
// been made with a RectTransform, since the cast is unchecked.
eng::RectTransform* Place(eng::GameObject* go, eng::Vector2 center, eng::Vector2 size) {
    auto* rt = static_cast<eng::RectTransform*>(go->transform());
    rt->SetAnchors(eng::Vector2::Zero(), eng::Vector2::Zero());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(center);
    return rt;
}

// A full screen of UI as a busy page has it: 20 row panels, each with 24 button cells, 500 images in
// all on one canvas. The tap lands on one cell of one row.
void BM_EventSystemRaycastOver500Elements(benchmark::State& state) {
    eng::Engine engine;
    auto* es = eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    eng::GameObject* canvas = eng::RectTransform::CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::GraphicRaycaster>();
    constexpr int kRows = 20, kCells = 24;
    for (int r = 0; r < kRows; ++r) {
        eng::GameObject* row = eng::RectTransform::CreateObject("Row" + std::to_string(r), canvas->transform());
        // Row r covers y from 96 * r to 96 * (r + 1), so the 20 rows fill 0 to 1920 without gaps.
        Place(row, {540.f, 48.f + 96.f * static_cast<float>(r)}, {1080.f, 96.f});
        row->AddComponent<eng::Image>();
        for (int c = 0; c < kCells; ++c) {
            eng::GameObject* cell = eng::RectTransform::CreateObject("Cell" + std::to_string(c), row->transform());
            // Cells sit 45 apart and are 40 wide, which leaves 5 between neighbours; 24 of them
            // take up the row's 1080. The position is relative to the row, so 48 is half its
            // height.
            Place(cell, {22.5f + 45.f * static_cast<float>(c), 48.f}, {40.f, 80.f});
            cell->AddComponent<eng::Image>();
            cell->AddComponent<eng::Button>();
        }
    }
    // One frame runs before the first raycast, which keeps any first-frame work out of the timing.
    engine.Step(1.0 / 60);
    std::vector<eng::RaycastResult> hits;
    es->RaycastAll({540.f, 960.f}, hits);
    if (hits.size() != 2) {
        state.SkipWithError("the tap should land on one cell and its row");
        return;
    }
    for (auto _ : state) {
        es->RaycastAll({540.f, 960.f}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_EventSystemRaycastOver500Elements)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The worst case: 500 images stacked under the point, all hit and sorted.
void BM_EventSystemRaycastThrough500StackedElements(benchmark::State& state) {
    eng::Engine engine;
    auto* es = eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    eng::GameObject* canvas = eng::RectTransform::CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::GraphicRaycaster>();
    for (int i = 0; i < 500; ++i) {
        eng::GameObject* go = eng::RectTransform::CreateObject("Layer" + std::to_string(i), canvas->transform());
        // Every layer covers x 340 to 740 and y 760 to 1160, so the tap at (540, 960) is in the
        // middle of all 500.
        Place(go, {540.f, 960.f}, {400.f, 400.f});
        go->AddComponent<eng::Image>();
    }
    engine.Step(1.0 / 60);
    // One vector serves all the calls, so its storage can be kept from one pass to the next.
    std::vector<eng::RaycastResult> hits;
    for (auto _ : state) {
        es->RaycastAll({540.f, 960.f}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_EventSystemRaycastThrough500StackedElements)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A tap on a long list: the rows run far past the screen (a scrolled record list), the tap lands on one
// row near the top. The cost must grow no faster than the list.
void BM_EventSystemRaycastDownALongList(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    eng::Engine engine;
    auto* es = eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    eng::GameObject* canvas = eng::RectTransform::CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::GraphicRaycaster>();
    eng::GameObject* content = eng::RectTransform::CreateObject("Content", canvas->transform());
    Place(content, {540.f, 1920.f}, {1080.f, 120.f * static_cast<float>(rows)});
    auto* contentRect = static_cast<eng::RectTransform*>(content->transform());
    contentRect->SetPivot({0.5f, 1.f});
    // Set again after the pivot moved to the top edge: 1920 now places the content's top, and the
    // list grows downwards from there whatever the row count.
    contentRect->SetAnchoredPosition({540.f, 1920.f});
    for (int r = 0; r < rows; ++r) {
        eng::GameObject* row = eng::RectTransform::CreateObject("Row" + std::to_string(r), content->transform());
        auto* rt = static_cast<eng::RectTransform*>(row->transform());
        rt->SetAnchors({0.f, 1.f}, {0.f, 1.f});
        rt->SetSizeDelta({1080.f, 116.f});
        // Measured from the content's top left corner. Rows repeat every 120 and are 116 high, so
        // row 0 covers 2 to 118 below the top and row 1 covers 122 to 238.
        rt->SetAnchoredPosition({540.f, -60.f - 120.f * static_cast<float>(r)});
        row->AddComponent<eng::Image>();
        eng::GameObject* button = eng::RectTransform::CreateObject("Button", row->transform());
        Place(button, {980.f, 58.f}, {160.f, 100.f});
        button->AddComponent<eng::Image>();
        button->AddComponent<eng::Button>();
    }
    engine.Step(1.0 / 60);
    std::vector<eng::RaycastResult> hits;
    // 180 below the top is the centre of row 1, and x 980 is the centre of its button, which spans
    // 900 to 1060. That gives two hits, at any row count above one.
    es->RaycastAll({980.f, 1920.f - 180.f}, hits);
    if (hits.size() != 2) {
        state.SkipWithError("the tap should land on one row and its button");
        return;
    }
    for (auto _ : state) {
        es->RaycastAll({980.f, 1920.f - 180.f}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_EventSystemRaycastDownALongList)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// A tap on a HUD button beside a long list in a scroll view: the list's viewport mask refuses the point, so
// none of its rows can be hit.
void BM_EventSystemRaycastBesideAMaskedList(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    eng::Engine engine;
    auto* es = eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    eng::GameObject* canvas = eng::RectTransform::CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::GraphicRaycaster>();
    eng::GameObject* viewport = eng::RectTransform::CreateObject("Viewport", canvas->transform());
    // The viewport covers y 0 to 1720, which leaves the strip above it for the HUD button.
    Place(viewport, {540.f, 860.f}, {1080.f, 1720.f});
    viewport->AddComponent<eng::RectMask2D>();
    eng::GameObject* content = eng::RectTransform::CreateObject("Content", viewport->transform());
    Place(content, {540.f, 1720.f}, {1080.f, 120.f * static_cast<float>(rows)});
    auto* contentRect = static_cast<eng::RectTransform*>(content->transform());
    contentRect->SetPivot({0.5f, 1.f});
    // The content's top edge meets the viewport's top edge at 1720, so the rows start there and
    // run down past the bottom.
    contentRect->SetAnchoredPosition({540.f, 1720.f});
    for (int r = 0; r < rows; ++r) {
        eng::GameObject* row = eng::RectTransform::CreateObject("Row" + std::to_string(r), content->transform());
        auto* rt = static_cast<eng::RectTransform*>(row->transform());
        rt->SetAnchors({0.f, 1.f}, {0.f, 1.f});
        rt->SetSizeDelta({1080.f, 116.f});
        rt->SetAnchoredPosition({540.f, -60.f - 120.f * static_cast<float>(r)});
        row->AddComponent<eng::Image>();
        eng::GameObject* button = eng::RectTransform::CreateObject("Button", row->transform());
        Place(button, {980.f, 58.f}, {160.f, 100.f});
        button->AddComponent<eng::Image>();
        button->AddComponent<eng::Button>();
    }
    eng::GameObject* hud = eng::RectTransform::CreateObject("HudButton", canvas->transform());
    // Covers y 1745 to 1895. The tap at its centre, 1820, is 100 above the viewport's upper edge.
    Place(hud, {540.f, 1820.f}, {400.f, 150.f});
    hud->AddComponent<eng::Image>();
    hud->AddComponent<eng::Button>();
    engine.Step(1.0 / 60);
    std::vector<eng::RaycastResult> hits;
    es->RaycastAll({540.f, 1820.f}, hits);
    // The count alone would also accept a single hit on a list row, so the object is compared as
    // well.
    if (hits.size() != 1 || hits[0].gameObject.Get() != hud) {
        state.SkipWithError("the tap should land on the HUD button alone");
        return;
    }
    for (auto _ : state) {
        es->RaycastAll({540.f, 1820.f}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_EventSystemRaycastBesideAMaskedList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
