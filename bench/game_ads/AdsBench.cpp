// The ads' hot paths: the one-second tick with three buffs and a supply cool-down, the load queue's
// schedule-and-complete cycle, and a ticket change redrawing a screenful of ad buttons.
#include "engine/assets/AssetService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/AdLoadScheduler.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/ads/screens/ButtonAdsTicket.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/RootRunState.h"
#include "game/root/TimeSystem.h"
#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Buff = ConfigEnums::E_ADSBUFF_TYPE;
constexpr double kFrame = 1.0 / 60.0;

using benchsupport::AssetsRoot;

// A fresh game's root, without start-up or drawing.
class AdsWorld {
public:
    // The order matters. The data folder is redirected before the engine exists and before user
    // data is loaded, so the benchmark works on its own folder. The asset root is set before the
    // tables are created, and tables left by an earlier world are released first. User data is
    // loaded and the game clock set to a given date before InitGameSystem runs, so the systems
    // start from the same state each time.
    AdsWorld() {
        char pattern[] = "/tmp/pellorin-ads-bench-XXXXXX";
        folder_ = mkdtemp(pattern) != nullptr ? pattern : std::filesystem::temp_directory_path();
        eng::DataFolder::SetOverride(folder_);
        engine_ = std::make_unique<eng::Engine>();
        engine_->SetRealtimeClock(&clock_);
        RegisterGameComponents();
        engine_->Service<eng::AssetService>().SetRoot(AssetsRoot());
        Tables::Release();
        Tables::CreateNow();
        root_ = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        root_->UserData().Load();
        TimeSystem::SetClock(eng::DateTime(2026, 3, 10, 12, 0, 0));
        root_->InitGameSystem();
        // No start-up sequence runs here to report that loading is done, so the flag is set by
        // hand.
        engine_->Service<RootRunState>().loadComplete = true;
    }
    // Undoes the constructor's global settings, so that the next world starts clean. The engine
    // goes first, while the tables and the folder override are still in place for anything its
    // teardown touches.
    ~AdsWorld() {
        TimeSystem::ResetClock();
        engine_.reset();
        Tables::Release();
        eng::DataFolder::SetOverride({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // Moves the real-time clock by the same amount as the frame and before it, so both kinds of
    // time agree within the step.
    void Step() {
        clock_.Advance(kFrame);
        engine_->Step(kFrame);
    }
    GameRoot& Root() { return *root_; }

private:
    std::filesystem::path folder_;
    // Declared before engine_, which holds its address, so it is also destroyed later.
    eng::ManualClock clock_;
    std::unique_ptr<eng::Engine> engine_;
    // Not deleted by this class; don't use it once engine_ has been reset.
    GameRoot* root_ = nullptr;
};

void BM_AdsUpdateOneSeconds(benchmark::State& state) {
    AdsWorld world;
    AdsSystem& ads = world.Root().AdsSystem();
    for (Buff buff : {Buff::GOODS, Buff::SPEED, Buff::WORKMAN}) {
        ads.StartBuffAds(buff);
        ads.StartBuffAds(buff);
    }
    // 1 << 30 is 1,073,741,824. It has to be set before the start call below for the cool-down to
    // begin with it, and it is meant to outlast the timed loop.
    ads.currency_ad_apply_cooltime = 1 << 30;
    ads.StartAdsupplyCoolTime();
    for (auto _ : state) {
        ads.UpdateOneSeconds();
        benchmark::DoNotOptimize(ads.BuffGameSpeed);
    }
}
BENCHMARK(BM_AdsUpdateOneSeconds);

// An ad source whose load request does nothing; the benchmark gives the answer by hand through the
// two subjects. The lambda in Source keeps this object's address, so a FakeAd must stay where it
// is and outlive the scheduler using it. Below, the queue is declared after both ads and so is
// destroyed before them.
struct FakeAd {
    bool loaded = false;
    eng::Subject<sdk::AdInfo> onLoaded;
    eng::Subject<int> onFailed;
    AdLoadScheduler::AdSource Source() {
        return {[this] { return loaded; }, [] {}, onLoaded.AsObservable(), onFailed.AsObservable()};
    }
};

// Each cycle asks for both kinds and answers both loads; the queue ends empty every time.
void BM_AdLoadSchedulerCycles(benchmark::State& state) {
    eng::Engine engine;
    FakeAd rewarded;
    FakeAd interstitial;
    AdLoadScheduler queue(rewarded.Source(), interstitial.Source());
    int heard = 0;
    for (auto _ : state) {
        for (int64_t i = 0; i < state.range(0); ++i) {
            // Both results are subscribed to before either load is answered, so an answer
            // delivered during OnNext is counted.
            eng::Disposable a =
                queue.Schedule(AdType::Rewarded).Subscribe([&heard](const AdLoadSchedulerResult&) { ++heard; });
            eng::Disposable b =
                queue.ScheduleNow(AdType::Interstitial).Subscribe([&heard](const AdLoadSchedulerResult&) { ++heard; });
            // One load succeeds and the other fails, so each cycle takes both paths through the
            // queue.
            rewarded.onLoaded.OnNext(sdk::AdInfo{1.0, "r"});
            interstitial.onFailed.OnNext(3);
            a.Dispose();
            b.Dispose();
        }
        // One frame per batch, inside the timing: with an argument of 1000 its cost is spread over
        // 1000 cycles.
        engine.Step(kFrame);
    }
    benchmark::DoNotOptimize(heard);
    // An item is one cycle, which holds two requests.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdLoadSchedulerCycles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// 30 ad buttons on screen; the player's ticket count changes and every face redraws (game logic only).
void BM_AdsTicketRedraw(benchmark::State& state) {
    AdsWorld world;
    eng::GameObject* canvas = eng::RectTransform::CreateObject("Canvas");
    for (int i = 0; i < 30; ++i) {
        eng::GameObject* button = eng::RectTransform::CreateObject("btn_Ads");
        button->transform()->SetParent(canvas->transform(), false);
        eng::GameObject* label = eng::RectTransform::CreateObject("text_Value");
        label->transform()->SetParent(button->transform(), false);
        eng::GameObject* icon = eng::RectTransform::CreateObject("img_Icon");
        icon->transform()->SetParent(button->transform(), false);
        auto* face = button->AddComponent<ButtonAdsTicket>();
        face->text_Value = label->AddComponent<eng::Text>();
        face->img_Icon = icon->AddComponent<eng::Image>();
    }
    // Lets the new buttons go through a frame after their text and icon are assigned and before
    // any ticket change is timed.
    world.Step();
    auto& tickets = world.Root().UserData().CurMode->StageData.CurrencySlot(ConfigEnums::CurrencyID::Ads_Ticket);
    int count = 1;
    for (auto _ : state) {
        // The values run 2, 3, 4, 0, 1 and round again, so no two in a row are equal and each call
        // is a real change. No frame is stepped in the loop, so only the work SetValue itself sets
        // off is timed.
        tickets.SetValue(eng::BigInteger(++count % 5));
    }
}
BENCHMARK(BM_AdsTicketRedraw)->Unit(benchmark::kMicrosecond);

} // namespace
