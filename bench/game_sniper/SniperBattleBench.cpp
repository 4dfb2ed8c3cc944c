// The sniper scene at its busiest: one battle frame with ten enemies (two bosses), four hostages, six barrels
// going off, ten enemy bullets in flight, the screen shaking and the magazine reloading; the shot's pick among
// overlapping colliders; the upgrade tab opened on a long node ladder and one frame of its scrolling.
#include "engine/assets/AssetRoot.h"
#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/data/SniperData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/GameStart.h"
#include "game/root/GameType.h"
#include "game/root/TimeSystem.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/screens/HudSniper.h"
#include "game/sniper/screens/PageSniperMain.h"
#include "game/sniper/screens/SniperContents_PointUpgrade.h"
#include "game/sniper/stage/InGameSniper.h"
#include "game/sniper/stage/InGameSniperEnemy.h"
#include "game/sniper/stage/InGameSniperEnemyHitBox.h"
#include "game/sniper/stage/InGameSniperHostage.h"
#include "game/sniper/stage/InGameSniperStage.h"
#include "game/sniper/stage/SniperBomb.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/RecycleScrollRect.h"
#include "game/world/rules/InGameSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMaxFrames = 3600;

// Stage 1 on the layout with the most of everything (eight gunmen, two bosses, four hostages), nobody dying
// of a shot or a blast.
constexpr const char* kBusyStage =
    "_idx,_enemy_value,_enemy_area,_enemy_atk,_enemy_hp,_enemy_accuracy,_bonus_bool,_stage_reward_type,"
    "_stage_reward_idx,_stage_reward_value,_hostage_reduced_reward,_prefab\n"
    "1,8|2,1|2|3,1|1,100000000|100000000,50,0,1|1,26|27,25|13,10,Sniper/Stage_01_04\n"
    "2,8|2,1|2|3,1|1,100000000|100000000,50,0,1|1,26|27,25|13,10,Sniper/Stage_01_04\n";

// The shipped game booted in a fresh data folder, its reference clock pointed at a closed port, and then
// switched to the sniper lobby.
class SniperRun {
public:
    explicit SniperRun(const std::string& stages = {}, const std::string& nodes = {}) {
        eng::Log::SetMinimumLevel(eng::LogLevel::Error);
        eng::DeviceInfo::SetAppVersion(GameStart::kAppVersion);
        char pattern[] = "/tmp/pellorin-sniper-battle-bench-XXXXXX";
        folder_ = mkdtemp(pattern) != nullptr ? pattern : std::filesystem::temp_directory_path();
        eng::DataFolder::SetOverride(folder_);
        engine_ = std::make_unique<eng::Engine>();
        TimeSystem::ReferenceClockSettings unreachable;
        unreachable.url = "http://127.0.0.1:9/";
        unreachable.connectTimeoutSeconds = 0.2;
        unreachable.totalTimeoutSeconds = 0.2;
        TimeSystem::OverrideSettings(unreachable);
        RegisterGameComponents();
        engine_->Service<eng::AssetService>().SetRoot(eng::AssetRoot::Locate().path);
        ok_ = GameStart::LoadFirstScene() && StepUntil([] { return GameRoot::LoadComplete(); });
        GameRoot* root = GameRoot::Instance();
        ok_ = ok_ && root != nullptr && Tables::Instance() != nullptr;
        if (!ok_) {
            return;
        }
        if (!stages.empty()) {
            Tables::Instance()->LoadTableText("Sniper_Stage_Info", stages, "bench");
        }
        if (!nodes.empty()) {
            Tables::Instance()->LoadTableText("Sniper_Node_Upgrade", nodes, "bench");
            root->SniperSystem().RefreshNodeStat();
        }
        root->UISystem().ClosePopupAll();
        root->ChangeGameType(GameType::Sniper, false);
        ok_ = StepUntil([this] {
            InGameSniper* mode = Mode();
            PageSniperMain* lobby = GameRoot::Instance()->UISystem().GetUI<PageSniperMain>();
            return mode != nullptr && mode->Stage() != nullptr && !mode->IsStageLoading() && lobby != nullptr &&
                   lobby->IsOpen();
        });
    }
    ~SniperRun() {
        engine_.reset();
        eng::DataFolder::SetOverride({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        eng::Log::SetMinimumLevel(eng::LogLevel::Info);
    }
    template <class Pred>
    bool StepUntil(Pred pred) {
        for (int i = 0; i < kMaxFrames && !pred(); ++i) {
            engine_->Step(kFrame);
        }
        return pred();
    }
    void Step() { engine_->Step(kFrame); }
    bool Ok() const { return ok_; }
    InGameSniper* Mode() {
        GameRoot* root = GameRoot::Instance();
        return root != nullptr ? root->InGameSystem().GetInGame<InGameSniper>() : nullptr;
    }
    SniperSystem& Sniper() { return GameRoot::Instance()->SniperSystem(); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<eng::Engine> engine_;
    bool ok_ = false;
};

// A shot that empties the magazine: the reload starts and the enemies wake.
bool FireLastBullet(SniperRun& run) {
    InGameSniper* mode = run.Mode();
    run.Sniper().CurBullet = 1;
    mode->OnAimDown();
    if (!run.StepUntil([mode] { return mode->IsAimReady(); })) {
        return false;
    }
    mode->OnAimUp();
    run.Step();
    return mode->IsReloading();
}

// One battle frame with everything at once. Each frame the six barrels (moved clear of the figures, so
// nobody dies) are set up again and go off, ten enemy bullets leave and a hit shakes the screen, while the
// enemies run their machines and the magazine reloads in the recoil of the last shot (the frames between
// two such recoils are stepped outside the measure). Budget: game logic under 1 ms a frame.
void BM_SniperBusiestBattleFrame(benchmark::State& state) {
    SniperRun run(kBusyStage);
    InGameSniper* mode = run.Ok() ? run.Mode() : nullptr;
    if (mode == nullptr) {
        state.SkipWithError("the sniper lobby did not open");
        return;
    }
    mode->StartBattle();
    if (!run.StepUntil([] { return GameRoot::Instance()->UISystem().GetUI<HudSniper>() != nullptr; })) {
        state.SkipWithError("the battle did not start");
        return;
    }
    InGameSniperStage* stage = mode->Stage();
    // Six barrels in a row below the figures.
    std::vector<SniperBomb*> barrels;
    for (const auto& bomb : stage->GetBombs()) {
        if (bomb.Get() != nullptr) {
            barrels.push_back(bomb.Get());
        }
    }
    while (!barrels.empty() && barrels.size() < 6) {
        eng::GameObject* copy =
            eng::GameObject::Instantiate(barrels.front()->gameObject(), barrels.front()->transform()->Parent());
        auto* bomb = copy->GetComponent<SniperBomb>();
        bomb->InitBomb(stage);
        stage->list_Bombs.emplace_back(bomb);
        barrels.push_back(bomb);
    }
    for (size_t i = 0; i < barrels.size(); ++i) {
        barrels[i]->transform()->SetPosition({-10.f + 1.5f * static_cast<float>(i), -40.f, 0.f});
    }
    int enemies = 0;
    int bosses = 0;
    for (const auto& enemy : stage->GetEnemies()) {
        if (enemy.Get() != nullptr && enemy->gameObject()->activeInHierarchy()) {
            ++enemies;
            bosses += enemy->IsBoss() ? 1 : 0;
        }
    }
    if (enemies != 10 || bosses != 2 || stage->GetHostages().size() != 4 || barrels.size() != 6 ||
        !FireLastBullet(run)) {
        state.SkipWithError("the busy stage is not as planned");
        return;
    }
    EffectSystem& effects = GameRoot::Instance()->EffectSystem();
    const eng::Vector3 head = stage->PlayerHeadPos();
    for (auto _ : state) {
        state.PauseTiming();
        run.Sniper().PlayerHP = run.Sniper().GetPlayerMaxHP();
        for (SniperBomb* bomb : barrels) {
            bomb->isExplode = false;
            bomb->gameObject()->SetActive(true);
        }
        // Enemy shots hurt (and shake the screen) only while the player aims or recoils: every measured frame
        // falls in the recoil of a shot that emptied the magazine, so the reload runs too.
        if (!mode->IsRecoiling()) {
            run.StepUntil([mode] { return !mode->IsReloading(); });
            FireLastBullet(run);
        }
        state.ResumeTiming();
        for (SniperBomb* bomb : barrels) {
            bomb->Explode();
        }
        for (int i = 0; i < 10; ++i) {
            effects.ShowSniperEnemyBulletEffect({static_cast<float>(i) - 5.f, 4.f, 0.f}, head,
                                                SniperSystem::EnemyBulletMoveTime, SniperSystem::EnemyBulletScale,
                                                SniperSystem::EnemyBulletEndScale, 1.f, {});
        }
        mode->SetPlayerDamage(1, {0.f, 4.f, 0.f});
        run.Step();
    }
    if (mode->IsBattleEnd() || run.Sniper().PlayerHP >= run.Sniper().GetPlayerMaxHP()) {
        state.SkipWithError("the battle ended under the bench, or no hit landed");
    }
}
BENCHMARK(BM_SniperBusiestBattleFrame)->Unit(benchmark::kMicrosecond);

// The shot's pick among `n` colliders stacked under the scope (sorting groups and sprite renderers, hit boxes
// of every part, cover among them): the point query and the front-most choice. Budget: under 50 µs at 60.
void BM_SniperShotPick(benchmark::State& state) {
    eng::Engine engine;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        eng::GameObject* holder = eng::GameObject::Create("Collider");
        holder->transform()->SetPosition({0.01f * static_cast<float>(i % 7), 0.02f * static_cast<float>(i % 11), 0.f});
        if (i % 2 == 0) {
            holder->AddComponent<eng::SortingGroup>()->sortingOrder = i % 13;
        } else {
            holder->AddComponent<eng::SpriteRenderer>()->sortingOrder = i % 13;
        }
        holder->AddComponent<eng::BoxCollider2D>()->size = {4.f, 4.f};
        if (i % 5 != 0) { // every fifth is cover, without a hit box
            holder->AddComponent<InGameSniperEnemyHitBox>()->part =
                static_cast<InGameSniperEnemyHitBox::E_HIT_PART>(i % 3);
        }
    }
    engine.Step(kFrame);
    eng::Collider2D* chosen = nullptr;
    for (auto _ : state) {
        chosen = InGameSniper::PickUnder({0.05f, 0.05f});
        benchmark::DoNotOptimize(chosen);
    }
    if (chosen == nullptr) {
        state.SkipWithError("nothing under the scope");
    }
    state.counters["colliders"] = n;
}
BENCHMARK(BM_SniperShotPick)->Arg(60)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMicrosecond);

std::string Ladder(int count) {
    std::string csv = "_idx,_stat_type,_stat_value,_cost_value,_unlock_stage_idx\n";
    for (int i = 1; i <= count; ++i) {
        csv += std::to_string(i) + "," + std::to_string(1 + i % 7) + ",0.5,10,0\n";
    }
    return csv;
}

SniperContents_PointUpgrade* UpgradeTab(SniperRun& run) {
    PageSniperMain* lobby = GameRoot::Instance()->UISystem().GetUI<PageSniperMain>();
    if (lobby == nullptr || lobby->contents_PointUpgrade.Get() == nullptr) {
        return nullptr;
    }
    lobby->contents_PointUpgrade->SetActive(true);
    run.Step();
    return lobby->contents_PointUpgrade->GetComponent<SniperContents_PointUpgrade>();
}

// Opening the upgrade tab on a ladder of `n` nodes, a third of them bought: the list, the backdrop, the bottom
// panel and the subscriptions. Budget: under 8 ms at 300.
void BM_SniperUpgradeTabOpen(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SniperRun run({}, Ladder(n));
    SniperContents_PointUpgrade* tab = run.Ok() ? UpgradeTab(run) : nullptr;
    if (tab == nullptr) {
        state.SkipWithError("no upgrade tab");
        return;
    }
    GameRoot::Instance()->UserData().Sniperdata.Nodeupgradeidx.SetValue(n / 3);
    for (auto _ : state) {
        tab->SetInfo();
    }
    if (tab->scroll.Get() == nullptr || tab->scroll->dataSize() != n) {
        state.SkipWithError("the ladder is not the table");
    }
    state.counters["nodes"] = n;
}
BENCHMARK(BM_SniperUpgradeTabOpen)->Arg(300)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One frame of the ladder scrolling by a line, on `n` nodes. Budget: under 1 ms at 300.
void BM_SniperUpgradeTabScrollFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SniperRun run({}, Ladder(n));
    SniperContents_PointUpgrade* tab = run.Ok() ? UpgradeTab(run) : nullptr;
    if (tab == nullptr || tab->scroll.Get() == nullptr) {
        state.SkipWithError("no upgrade tab");
        return;
    }
    tab->SetInfo();
    run.Step();
    RecycleScrollRect& list = *tab->scroll;
    int line = 0;
    for (auto _ : state) {
        line = (line + 1) % std::max(1, n - 20);
        list.SetIndex(line);
        run.Step();
    }
    benchmark::DoNotOptimize(list.DataIndex());
    state.counters["nodes"] = n;
}
BENCHMARK(BM_SniperUpgradeTabScrollFrame)->Arg(300)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
