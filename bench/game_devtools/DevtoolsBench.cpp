// The developer tools' hot spots: the merge-level cheat across a 300-level table (and a target far past it,
// which must cost no more), a preview frame with 11 characters, a drag and a fan signature running, and a frame
// with the panel's clock page open.
#ifdef PELLORIN_DEV_TOOLS

#include "engine/assets/AssetService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "game/data/MergeData.h"
#include "game/data/UserDataSystem.h"
#include "game/devtools/BattleSkillTester.h"
#include "game/devtools/CheatWindow.h"
#include "game/framework/Table.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/Tables.h"
#include "game/root/GameEngine.h"
#include "game/root/GameRoot.h"

#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A root with its save loaded, a merge level table of 300 rows and the panel built from its template.
class PanelRig : public benchsupport::GameRig {
public:
    PanelRig() : GameRig({.name = "devtools", .desktopAnalyticsLog = false}) {
        if (!ok) {
            return;
        }
        std::string csv = "_level,_level_up_need_gauge,_reward_gauge_value,_reward_type,_reward_idx\n";
        for (int level = 1; level <= 300; ++level) {
            csv += std::to_string(level) + ",100,10|20|30,2|2|3,10001|101|3\n";
        }
        auto levels = std::make_unique<Table<Merge_LevelData>>();
        levels->LoadCsv(csv, "tables/Merge_Level_Bench.csv");
        Tables::Instance()->AddABTable("bench_levels", std::move(levels));
        Tables::Instance()->ChangeTableToAB("bench_levels");
        root->InitGameSystem();
        eng::GameObject* object = engine.Service<eng::AssetService>().Instantiate(CheatWindow::kAddress);
        panel = object != nullptr ? object->GetComponent<CheatWindow>() : nullptr;
        ok = panel != nullptr;
    }
    MergeData& Merge() { return root->UserData().CurMode->StageData.Mergedata; }
    CheatWindow* panel = nullptr;
};

void MergeLevelTo(benchmark::State& state, const std::string& target) {
    PanelRig rig;
    if (!rig.ok) {
        state.SkipWithError("no game root");
        return;
    }
    for (auto _ : state) {
        rig.Merge().Level.SetValue(1);
        rig.Merge().Exp.SetValue(0);
        rig.Merge().Rewardidxs.clear();
        rig.panel->inputField->SetText(target);
        rig.panel->OnClick_MergeLevel();
        benchmark::DoNotOptimize(rig.Merge().Rewardidxs.size());
    }
}

void BM_CheatMergeLevelToTheTop(benchmark::State& state) {
    MergeLevelTo(state, "300");
}
BENCHMARK(BM_CheatMergeLevelToTheTop)->Unit(benchmark::kMicrosecond);

void BM_CheatMergeLevelFarPastTheTable(benchmark::State& state) {
    MergeLevelTo(state, "2000000000");
}
BENCHMARK(BM_CheatMergeLevelFarPastTheTable)->Unit(benchmark::kMicrosecond);

void BM_CheatPanelClockPageFrame(benchmark::State& state) {
    PanelRig rig;
    if (!rig.ok) {
        state.SkipWithError("no game root");
        return;
    }
    rig.panel->gameObject()->SetActive(true);
    rig.panel->OnClick_TimePage();
    for (auto _ : state) {
        rig.engine.Step(1.0 / 60);
    }
}
BENCHMARK(BM_CheatPanelClockPageFrame)->Unit(benchmark::kMicrosecond);

// The preview with 5 enemies, the caster and 4 allies plus one dragged, a signature effect running.
void BM_SkillPreviewFrame(benchmark::State& state) {
    const std::unique_ptr<eng::Engine> engine = MakeGameEngine();
    if (engine->Service<eng::AssetService>().LoadScene("Dev/SkillPreview") == nullptr) {
        state.SkipWithError("no preview scene");
        return;
    }
    BattleSkillTester* tester = eng::GameObject::Find("BattleSkillTester")->GetComponent<BattleSkillTester>();
    tester->enemyCount = 5;
    tester->allyCount = 4;
    tester->isShowCutIn = false;
    engine->Step(1.0 / 60);
    engine->Step(1.0 / 60);
    const eng::Vector3 at = tester->Enemies().front().tr->Position();
    tester->PickAt({at.x, at.y + 0.5f, 0.f});
    int frame = 0;
    for (auto _ : state) {
        if (!tester->IsPlaying()) {
            tester->Play();
        }
        tester->DragTo({at.x + 0.01f * static_cast<float>(frame % 50), at.y, 0.f});
        engine->Step(1.0 / 60);
        ++frame;
    }
}
BENCHMARK(BM_SkillPreviewFrame)->Unit(benchmark::kMicrosecond);

} // namespace

#endif
