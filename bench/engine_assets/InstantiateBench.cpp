// Instantiating a 200-node screen from its template, against building the same tree by hand.
#include "engine/assets/AssetService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The literal 200 in the node check and in the item totals of both screen cases depends on these
// two counts, so a change to either one has to be carried there as well.
constexpr int kRows = 11;
constexpr int kItemsPerRow = 17; // 1 root + 1 panel + 11 rows + 11 x 17 items = 200 nodes

// A screen laid out like the game's list popups: a panel of rows, each row a strip of icons and labels.
nlohmann::json ScreenTemplate() {
    using nlohmann::json;
    json panel = {{"name", "Panel"}, {"transform", {{"sizeDelta", {900, 1600}}}}, {"children", json::array()}};
    for (int r = 0; r < kRows; ++r) {
        json row = {{"name", "Row_" + std::to_string(r)},
                    {"transform", {{"anchoredPosition", {0, -120 * r}}, {"sizeDelta", {880, 110}}}},
                    {"components", {{{"type", "Image"}, {"sprite", "Atlas_Bench/row"}}}},
                    {"children", json::array()}};
        for (int i = 0; i < kItemsPerRow; ++i) {
            json item = {{"name", "item_" + std::to_string(i)},
                         {"transform", {{"anchoredPosition", {50 * i, 0}}, {"sizeDelta", {48, 48}}}}};
            // Even items are icons and odd ones labels: of 17 in a row, 9 get an Image and 8 a
            // Text, which makes 99 and 88 over the 11 rows. BM_BuildScreen200ByHand splits on the
            // same test, so the two must change together to stay comparable.
            if (i % 2 == 0) {
                item["components"] = {{{"type", "Image"}, {"sprite", "Atlas_Bench/icon"}, {"color", "#FFCC00"}}};
            } else {
                item["components"] = {{{"type", "Text"}, {"text", "x" + std::to_string(i)}, {"fontSize", 24}}};
            }
            row["children"].push_back(item);
        }
        panel["children"].push_back(row);
    }
    // The extra braces make one-element arrays: components holds a single object, and children
    // holds just the panel.
    return {{"name", "Screen200"},
            {"transform", {{"type", "RectTransform"}, {"sizeDelta", {1080, 1920}}}},
            {"components", {{{"type", "Canvas"}}}},
            {"children", {panel}}};
}

// Owns a folder of asset files on disk for as long as it lives. The process id in the name keeps
// two runs at the same time apart, but two objects alive in one process would share the folder,
// and the first to go would delete the other's files.
class BenchAssets {
public:
    BenchAssets() : root_(std::filesystem::temp_directory_path() / ("pellorin_bench_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "UI" / "Bench");
        std::filesystem::create_directories(root_ / "atlases");
        // Each stream is a temporary that is flushed and closed at the end of its statement, so
        // the files are complete before an asset is loaded. The folders have to come first, since
        // ofstream doesn't create them.
        std::ofstream(root_ / "UI" / "Bench" / "Screen200.json") << ScreenTemplate().dump();
        std::ofstream(root_ / "atlases" / "Atlas_Bench.json") << R"({"sprites": ["row", "icon"]})";
        std::ofstream(root_ / "UI" / "Bench" / "Dot.json") << R"({"name": "Dot"})";
    }
    ~BenchAssets() {
        // With an error_code a failed delete is not thrown; an exception leaving a destructor
        // would end the process.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    std::string Root() const { return root_.string(); }

private:
    std::filesystem::path root_;
};

// Counts go and everything below it, so go must not be null. A row gives 1 + 17 = 18, the panel 1
// + 11 x 18 = 199 and the screen 200.
int CountNodes(const eng::GameObject* go) {
    int n = 1;
    for (int i = 0; i < go->ChildCount(); ++i) {
        n += CountNodes(go->GetChild(i));
    }
    return n;
}

void BM_InstantiateScreen200(benchmark::State& state) {
    // Declared before the engine and so destroyed after it: the folder is there for the engine's
    // whole life.
    BenchAssets files;
    eng::Engine engine;
    auto& assets = engine.Service<eng::AssetService>();
    assets.SetRoot(files.Root());
    // The first build parses the file and loads the atlas; the loop measures what every later open costs.
    eng::GameObject* first = assets.Instantiate("UI/Bench/Screen200");
    if (first == nullptr || CountNodes(first) != 200) {
        state.SkipWithError("the bench template did not build 200 nodes");
        return;
    }
    eng::Object::DestroyImmediate(first);
    for (auto _ : state) {
        eng::GameObject* go = assets.Instantiate("UI/Bench/Screen200");
        benchmark::DoNotOptimize(go);
        // The destroy is timed too, here and in the hand-built case, so both figures cover making
        // and dropping a tree, and trees don't pile up from pass to pass.
        eng::Object::DestroyImmediate(go);
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_InstantiateScreen200)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The reference: the same objects and components made directly in code.
void BM_BuildScreen200ByHand(benchmark::State& state) {
    eng::Engine engine;
    for (auto _ : state) {
        eng::GameObject* root = eng::RectTransform::CreateObject("Screen200");
        // The root stays inactive while the tree grows and is switched on once, when the last item
        // is in place.
        root->SetActive(false);
        root->AddComponent<eng::Canvas>();
        eng::GameObject* panel = eng::RectTransform::CreateObject("Panel", root->transform());
        for (int r = 0; r < kRows; ++r) {
            eng::GameObject* row = eng::RectTransform::CreateObject("Row_" + std::to_string(r), panel->transform());
            row->AddComponent<eng::Image>();
            for (int i = 0; i < kItemsPerRow; ++i) {
                eng::GameObject* item = eng::RectTransform::CreateObject("item_" + std::to_string(i), row->transform());
                // This cast is unchecked: it relies on CreateObject having given the item a
                // RectTransform.
                auto* rect = static_cast<eng::RectTransform*>(item->transform());
                rect->SetSizeDelta({48, 48});
                rect->SetAnchoredPosition({50.f * i, 0});
                if (i % 2 == 0) {
                    item->AddComponent<eng::Image>();
                } else {
                    item->AddComponent<eng::Text>();
                }
            }
        }
        root->SetActive(true);
        benchmark::DoNotOptimize(root);
        eng::Object::DestroyImmediate(root);
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_BuildScreen200ByHand)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// An idle frame while many template instances live (pooled effects, list rows): the frame should not
// cost more for more of them.
void BM_IdleFrameWithInstances(benchmark::State& state) {
    BenchAssets files;
    eng::Engine engine;
    auto& assets = engine.Service<eng::AssetService>();
    assets.SetRoot(files.Root());
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        if (assets.Instantiate("UI/Bench/Dot") == nullptr) {
            state.SkipWithError("the bench template did not build");
            return;
        }
    }
    // Keeps the first frame after the instances are made out of the timing.
    engine.Step(1.0 / 60);
    for (auto _ : state) {
        engine.Step(1.0 / 60);
    }
}
BENCHMARK(BM_IdleFrameWithInstances)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

} // namespace
