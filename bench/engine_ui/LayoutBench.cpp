/*
 * Times a forced, immediate layout rebuild of a 100-row vertical list, once with bare rows and
 * once with a rich-text label in each row. MakeList builds the tree, and RunLayout switches its
 * width between two values so that each timed rebuild starts from a changed size. No engine frame
 * is stepped: the rebuild is called directly on the list's root.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A list as screens build them: a column that fits its content, each row a background image, a label
// and a fixed height.
eng::RectTransform* MakeList(int rows, bool withText) {
    eng::GameObject* list = eng::RectTransform::CreateObject("List");
    auto* rt = static_cast<eng::RectTransform*>(list->transform());
    rt->SetSizeDelta({600.f, 100.f});
    auto* column = list->AddComponent<eng::VerticalLayoutGroup>();
    column->SetPadding({10, 10, 10, 10});
    column->SetSpacing(4.f);
    // Without forced expansion the rows keep their preferred height of 80, so 100 rows come to 100
    // * 80 + 99 * 4 + 2 * 10 = 8416 for the fitter.
    column->SetChildForceExpandHeight(false);
    list->AddComponent<eng::ContentSizeFitter>()->SetVerticalFit(eng::ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < rows; ++i) {
        eng::GameObject* row = eng::RectTransform::CreateObject("Row" + std::to_string(i), rt);
        row->AddComponent<eng::Image>();
        row->AddComponent<eng::LayoutElement>()->SetPreferredHeight(80.f);
        if (withText) {
            eng::GameObject* label = eng::RectTransform::CreateObject("Label", row->transform());
            auto* text = label->AddComponent<eng::Text>();
            text->SetText("Upgrade " + std::to_string(i) + ": <color=#FFCC00>+25%</color> income");
            auto* lt = static_cast<eng::RectTransform*>(label->transform());
            // Stretched anchors with a zero size delta make the label as large as its row, so a
            // new row width reaches the text too.
            lt->SetAnchors({0.f, 0.f}, {1.f, 1.f});
            lt->SetSizeDelta({});
        }
    }
    return rt;
}

void RunLayout(benchmark::State& state, bool withText) {
    eng::Engine engine;
    eng::RectTransform* list = MakeList(100, withText);
    // The first build stays outside the timing, so the loop measures only rebuilds of an existing
    // list.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    float width = 600.f;
    for (auto _ : state) {
        // A width change makes every row's size change, as a resize or rotation would.
        width = width == 600.f ? 601.f : 600.f;
        // The first pass goes from 600 to 601, the next one back. The height is passed through as
        // it stands, because the fitter sets it.
        list->SetSizeDelta({width, list->sizeDelta().y});
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
        benchmark::DoNotOptimize(list->rect());
    }
}

void BM_VerticalGroupOf100Rows(benchmark::State& state) {
    RunLayout(state, false);
}
void BM_VerticalGroupOf100RowsWithLabels(benchmark::State& state) {
    RunLayout(state, true);
}

BENCHMARK(BM_VerticalGroupOf100Rows)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_VerticalGroupOf100RowsWithLabels)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
