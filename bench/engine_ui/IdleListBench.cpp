// An open screen that nobody touches must cost next to nothing: a late game keeps long lists open (the
// manager list, the shop, the records) while the idle income ticks.
// Budget: a headless frame with a 10,000-row list open and nothing changing under 20 us.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

eng::RectTransform* Rect(eng::GameObject* go) {
    return static_cast<eng::RectTransform*>(go->transform());
}

// A scaled screen canvas with a scroll view: viewport clipping a column that fits its rows, each row a
// background, a label and a fixed height.
eng::GameObject* OpenList(int rows) {
    eng::GameObject* canvas = eng::RectTransform::CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    auto* scaler = canvas->AddComponent<eng::CanvasScaler>();
    scaler->uiScaleMode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.f, 1920.f};
    canvas->AddComponent<eng::GraphicRaycaster>();

    eng::GameObject* scroll = eng::RectTransform::CreateObject("Scroll View", canvas->transform());
    Rect(scroll)->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    Rect(scroll)->SetSizeDelta({});
    auto* scrollRect = scroll->AddComponent<eng::ScrollRect>();
    scrollRect->horizontal = false;
    eng::GameObject* viewport = eng::RectTransform::CreateObject("Viewport", scroll->transform());
    Rect(viewport)->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    Rect(viewport)->SetSizeDelta({});
    viewport->AddComponent<eng::RectMask2D>();
    eng::GameObject* content = eng::RectTransform::CreateObject("Content", viewport->transform());
    Rect(content)->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    Rect(content)->SetPivot({0.5f, 1.f});
    auto* column = content->AddComponent<eng::VerticalLayoutGroup>();
    column->SetSpacing(4.f);
    column->SetChildForceExpandHeight(false);
    content->AddComponent<eng::ContentSizeFitter>()->SetVerticalFit(eng::ContentSizeFitter::FitMode::PreferredSize);
    scrollRect->viewport = Rect(viewport);
    scrollRect->content = Rect(content);
    for (int i = 0; i < rows; ++i) {
        eng::GameObject* row = eng::RectTransform::CreateObject("Row" + std::to_string(i), content->transform());
        row->AddComponent<eng::Image>();
        row->AddComponent<eng::LayoutElement>()->SetPreferredHeight(120.f);
        eng::GameObject* label = eng::RectTransform::CreateObject("Label", row->transform());
        label->AddComponent<eng::Text>()->SetText("Manager " + std::to_string(i) + "  Lv." + std::to_string(i % 90));
        Rect(label)->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        Rect(label)->SetSizeDelta({});
    }
    return canvas;
}

void BM_IdleFrameWithListOpen(benchmark::State& state) {
    eng::Engine engine;
    OpenList(static_cast<int>(state.range(0)));
    // Settle: the first frames lay out and fit the canvas.
    for (int i = 0; i < 3; ++i) {
        engine.Step(1.0 / 60);
    }
    int refits = 0, relayouts = 0;
    const eng::UIService& ui = engine.Service<eng::UIService>();
    for (auto _ : state) {
        engine.Step(1.0 / 60);
        refits += ui.LastFrameStats().refits;
        relayouts += ui.LastFrameStats().layoutRebuilds;
    }
    // Nothing changed, so nothing is fitted or laid out again.
    state.counters["refits"] = refits;
    state.counters["relayouts"] = relayouts;
    if (refits != 0 || relayouts != 0) {
        state.SkipWithError("an idle frame fitted or laid out again");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_IdleFrameWithListOpen)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
