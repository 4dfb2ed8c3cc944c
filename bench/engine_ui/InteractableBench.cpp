// Buttons ask every frame whether they may be used; a screen with many buttons deep under canvas groups must
// not pay a walk to the root per button per frame when nothing above them changed.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kDepth = 12;

// A canvas with `buttons` buttons, each at the bottom of a chain of kDepth panels; a group on the canvas and
// one half way down, as screens and their popups have.
eng::GameObject* OpenButtons(int buttons) {
    eng::GameObject* canvas = eng::RectTransform::CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::CanvasGroup>();
    for (int b = 0; b < buttons; ++b) {
        eng::Transform* parent = canvas->transform();
        for (int d = 0; d < kDepth; ++d) {
            eng::GameObject* panel = eng::RectTransform::CreateObject("Panel" + std::to_string(d), parent);
            if (d == kDepth / 2) {
                panel->AddComponent<eng::CanvasGroup>();
            }
            parent = panel->transform();
        }
        eng::GameObject* button = eng::RectTransform::CreateObject("Button" + std::to_string(b), parent);
        button->AddComponent<eng::Image>();
        button->AddComponent<eng::Button>();
    }
    return canvas;
}

// A frame where nothing changes.
void BM_FrameWithButtonsUnderGroups(benchmark::State& state) {
    eng::Engine engine;
    OpenButtons(static_cast<int>(state.range(0)));
    for (int i = 0; i < 3; ++i) {
        engine.Step(1.0 / 60);
    }
    for (auto _ : state) {
        engine.Step(1.0 / 60);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FrameWithButtonsUnderGroups)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

} // namespace
