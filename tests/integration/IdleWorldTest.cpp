/*
 * Runs the whole game in a test harness, first as a brand-new player and then from a sample save,
 * and checks the idle world through taps, stepped time and the game's own data. PlayWorld has to
 * succeed before the other helpers are used, because they follow the current stage or base without
 * a null check. A world tap needs the camera over the building first, so tests move it and step
 * two frames before tapping. The sample tests keep their save in a temporary folder, which lets a
 * second harness carry on from the first.
 */
#include "engine/assets/AssetsTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/samples/WorldSampleSave.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/BuildUI.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/Facility_BaseLink.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameBeliever.h"
#include "game/world/stage/InGameLord.h"
#include "game/world/stage/UpgradeUI.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include "engine/reactive/CompositeDisposable.h"

#include <map>
#include <set>

namespace {

using CID = ConfigEnums::CurrencyID;
using Work = InGameCharacter::E_WORK_TYPE;
// Facility indices as GetFacility takes them; the stage numbers its facilities from 1 to 20.
constexpr int kGate = 1;
constexpr int kChapel = 2;
constexpr int kSawmill = 3;
constexpr int kCreatures = 4;
constexpr int kQuarry = 6;
constexpr int kLaboratory = 7;

// Boots the game and waits until the idle world's stage is up and the loading cover is down.
bool PlayWorld(gametest::GameHarness& game) {
    if (!game.Boot()) {
        return false;
    }
    // Both pointers can still be null in the early frames, so they are tested before the cover's
    // state is read.
    return game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf();
    });
}

// Returns a reference, so the stage must exist. After a reboot, call it again rather than keep the
// old one, which belonged to the destroyed game.
InGameBaseStage& WorldStage() {
    return *ProjectUtility::GetIngameStage();
}

// Puts the idle world's camera over a world point.
void LookAt(eng::Vector3 at) {
    eng::Camera* camera = ProjectUtility::GetIngameBase()->MainCamera();
    // The camera keeps its own z, so its distance from the plane of the world stays the same.
    camera->transform()->SetPosition({at.x, at.y, camera->transform()->Position().z});
}

// Where the building of a facility takes a tap.
eng::Vector3 Building(int idx) {
    const Facility_Base* facility = WorldStage().GetFacility(idx);
    const eng::Vector3 door = facility->transform()->Position();
    // A facility standing at (2, 3) is tapped at (2, 4.4), on the plane z = 0.
    return {door.x, door.y + 1.4f, 0.f};
}

eng::BigInteger Held(gametest::GameHarness& game, CID id) {
    return game.Data().CurMode->StageData.GetCurrency(id);
}

TEST(IdleWorldTest, ANewGameReachesStage01WithTheCoverDown) {
    gametest::GameHarness game;
    ASSERT_TRUE(PlayWorld(game));
    InGameBaseStage& stage = WorldStage();
    EXPECT_EQ(stage.gameObject()->Name(), "Stage_01");
    EXPECT_EQ(stage.GetFacilityList().size(), 20u);
    // The size alone would not reveal a gap in the numbering, so each index is looked up as well.
    for (int idx = 1; idx <= 20; ++idx) {
        ASSERT_NE(stage.GetFacility(idx), nullptr) << idx;
    }
    // PlayWorld does not wait for the lord, so he is awaited here before his place is compared,
    // exactly, with the stage's start position.
    ASSERT_TRUE(game.StepUntil([] { return ProjectUtility::GetIngameBase()->GetLord() != nullptr; }));
    EXPECT_EQ(ProjectUtility::GetIngameBase()->GetLord()->transform()->Position(), stage.tr_LordPos->Position());
    EXPECT_FALSE(game.Root().InGameSystem().inInitPopups());
    EXPECT_TRUE(game.Root().InGameSystem().ReadyInGame());
    // Nothing is open: the Gate can be built, the rest are locked or wait.
    EXPECT_TRUE(stage.GetFacility(kGate)->baseLink->obj_Unlock->activeSelf());
    EXPECT_FALSE(stage.GetFacility(kChapel)->baseLink->obj_Unlock->activeSelf());
}

TEST(IdleWorldTest, TheNewPlayerBuildsTheGateByItsButtons) {
    gametest::GameHarness game;
    ASSERT_TRUE(PlayWorld(game));
    Facility_Base& gate = *WorldStage().GetFacility(kGate);
    LookAt(Building(kGate));
    game.Step(2);
    ASSERT_TRUE(game.TapWorld(Building(kGate)));
    BuildUI* build = gate.BuildUI();
    ASSERT_NE(build, nullptr);
    ASSERT_TRUE(build->gameObject()->activeInHierarchy());
    ASSERT_TRUE(game.Tap(build->btn_Build->gameObject()));
    // Starting the build already ends the locked state, but the facility counts as open only after
    // the complete button is tapped.
    EXPECT_FALSE(game.Root().FacilitySystem().IsLockFacility(kGate));
    EXPECT_TRUE(gate.baseLink->obj_FxBuild->activeSelf());
    // The free Gate builds in 10 s; then the complete button opens it.
    game.StepSeconds(10.5);
    ASSERT_TRUE(build->btn_BuildComplete->gameObject()->activeInHierarchy());
    ASSERT_TRUE(game.Tap(build->btn_BuildComplete->gameObject()));
    EXPECT_TRUE(game.Root().FacilitySystem().IsOpenFacility(kGate));
    EXPECT_TRUE(gate.baseLink->obj_Model_Active->activeSelf());
    EXPECT_FALSE(gate.baseLink->obj_FxBuild->activeSelf());
    EXPECT_EQ(Held(game, CID::Cohesion), 100);
    EXPECT_EQ(game.Root().CharacterSystem().BelieverMaxCount.Value(), 3);
    EXPECT_FALSE(build->gameObject()->activeSelf());
}

// The sample world: chapel, sawmill, quarry and laboratory staffed, the Creatures building.
class SampleWorldTest : public ::testing::Test {
protected:
    // The sample must be on disk before the harness boots from it. It is written with the
    // harness's own start time, so that times stored in the save fit the clock the game will run
    // on.
    void SetUp() override {
        ASSERT_TRUE(gametest::WriteWorldSample(folder.Path(), options().startUtc));
        game = std::make_unique<gametest::GameHarness>(options());
        ASSERT_TRUE(PlayWorld(*game));
    }
    // Built anew on each call but with the same folder, which is how a rebooted game finds the
    // save of the one before it.
    gametest::HarnessOptions options() const {
        gametest::HarnessOptions o;
        o.dataFolder = folder.Path();
        return o;
    }
    // Probes slots 0 to 63 and skips the empty ones, so workers need not sit in neighbouring
    // slots. The pointers are not owned and should be fetched again after stepping.
    std::vector<InGameBeliever*> At(int idx) {
        std::vector<InGameBeliever*> out;
        for (int slot = 0; slot < 64; ++slot) {
            if (InGameBeliever* b = WorldStage().GetFacility(idx)->GetWorkBeliever(slot)) {
                out.push_back(b);
            }
        }
        return out;
    }

    // Declared before the harness so that it is destroyed after it: members go in reverse order,
    // and the game must be gone before its folder is.
    eng::TempDir folder;
    std::unique_ptr<gametest::GameHarness> game;
};

TEST_F(SampleWorldTest, BelieversReturnToTheirFacilitiesAndWork) {
    // The quarry's second worker is awaited first; the other facilities are then counted at that
    // same moment.
    ASSERT_TRUE(game->StepUntil([this] { return At(kQuarry).size() == 2; }, 60));
    EXPECT_EQ(At(kSawmill).size(), 1u);
    EXPECT_EQ(At(kChapel).size(), 1u);
    EXPECT_EQ(At(kLaboratory).size(), 1u);
    EXPECT_EQ(At(kGate).size(), 3u);
    game->StepSeconds(10);
    for (int idx : {kSawmill, kQuarry, kLaboratory}) {
        for (InGameBeliever* believer : At(idx)) {
            EXPECT_NE(believer->curWorkType, Work::NONE) << idx;
            EXPECT_EQ(believer->transform()->Position().z, 0.f);
        }
    }
}

TEST_F(SampleWorldTest, TwoMinutesRaiseGunByWholeCyclesAndTheQuarryWaitsWhenItRunsShort) {
    // A multiset keeps repeats, so it tells both which step sizes occurred and how often each one
    // did.
    std::multiset<eng::BigInteger> steps;
    eng::BigInteger last = Held(*game, CID::Gun);
    // Declared after the values its callback captures, so the subscription ends before they go out
    // of scope.
    eng::CompositeDisposable watch;
    watch.Add(game->Data().CurMode->StageData.CurrencySlot(CID::Gun).Subscribe(
        [&](const eng::BigInteger& now) {
            // Stores the change, not the balance: 100, 110, 98 records 10 and -12. A call with an
            // unchanged balance would record 0, which the check below rejects.
            steps.insert(now - last);
            last = now;
        },
        true));
    bool quarryWaited = false;
    // 7200 single frames are two minutes at 60 a second. Looking after every frame catches even a
    // short wait at the quarry.
    for (int frame = 0; frame < 120 * 60; ++frame) {
        game->Step();
        for (InGameBeliever* believer : At(kQuarry)) {
            quarryWaited = quarryWaited || believer->curWorkType == Work::PICKUP_WAIT;
        }
    }
    // The Sawmill credits 10 a cycle; the Quarry takes 12 (4 a cycle, times 3) a pick-up.
    ASSERT_FALSE(steps.empty());
    // A partial or merged change, such as 20 or -2, would fail here, so credits and pick-ups must
    // each arrive as a notice of their own.
    for (const eng::BigInteger& step : steps) {
        EXPECT_TRUE(step == 10 || step == -12) << step.ToString();
    }
    EXPECT_GT(steps.count(10), 15u);
    EXPECT_GT(steps.count(-12), 5u);
    // The recorded steps must account for the whole balance: 20 credits and 10 pick-ups leave 200
    // - 120 = 80. No starting amount is added, so this relies on the sample beginning without Gun.
    EXPECT_EQ(Held(*game, CID::Gun), eng::BigInteger(10) * static_cast<int>(steps.count(10)) -
                                         eng::BigInteger(12) * static_cast<int>(steps.count(-12)));
    EXPECT_TRUE(quarryWaited);
    EXPECT_GT(Held(*game, CID::Catnip), 0);
    EXPECT_GT(Held(*game, CID::Rum), 0);
}

TEST_F(SampleWorldTest, AWorldTapTogglesAnOpenFacilitysPanelAndIgnoresOneBeingBuilt) {
    UpgradeUI* panel = WorldStage().FacilityUpgradeUI();
    ASSERT_NE(panel, nullptr);
    LookAt(Building(kSawmill));
    game->Step(2);
    ASSERT_TRUE(game->TapWorld(Building(kSawmill)));
    // The tap also glides the camera to the facility; taps wait for the glide to end.
    game->StepSeconds(2.5);
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    // The stage hands out one panel for its facilities, so being visible is not enough; it must
    // also show the Sawmill.
    EXPECT_TRUE(panel->IsEqualFacility(WorldStage().GetFacility(kSawmill)));
    ASSERT_TRUE(game->TapWorld(Building(kSawmill)));
    game->StepSeconds(2.5);
    // The panel has to be closed at this point, or the check after the Creatures tap would see the
    // Sawmill's.
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    // The Creatures build for another hour: a tap brings no upgrade panel.
    LookAt(Building(kCreatures));
    game->Step(2);
    ASSERT_TRUE(game->TapWorld(Building(kCreatures)));
    game->StepSeconds(1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(game->Root().FacilitySystem().IsOpenFacility(kCreatures));
}

TEST_F(SampleWorldTest, ARebootKeepsEveryCount) {
    game->StepSeconds(30);
    game->Pause();
    // Counts and balances are copied as plain values, because the data behind them is destroyed
    // with the first harness.
    std::map<int, int> counts;
    for (const auto& [idx, data] : game->Data().CurMode->StageData.Facilitydata) {
        counts[idx] = data.Believercount.Value();
    }
    const int total = game->Data().CurMode->StageData.Believercount.Value();
    std::map<int, eng::BigInteger> held;
    for (const auto& [currency, amount] : game->Data().CurMode->StageData.Currencydata) {
        held[currency] = amount.Value();
    }
    // Destroyed before the next harness is made. Assigning directly would build the new game while
    // the old one still held the same folder.
    game.reset();

    game = std::make_unique<gametest::GameHarness>(options());
    ASSERT_TRUE(PlayWorld(*game));
    // The comparisons are exact, so they follow straight after the boot, before further work can
    // change the balances.
    EXPECT_EQ(game->Data().CurMode->StageData.Believercount.Value(), total);
    for (const auto& [idx, count] : counts) {
        EXPECT_EQ(game->Data().CurMode->StageData.Facilitydata.Find(idx)->Believercount.Value(), count) << idx;
    }
    for (const auto& [currency, amount] : held) {
        EXPECT_EQ(Held(*game, static_cast<CID>(currency)), amount) << currency;
    }
    // Comparing the two sessions with each other would also pass if both had lost the same
    // believers, so the counts are tied to the sample's own constants.
    EXPECT_EQ(counts[kSawmill], WorldSampleSave::kSawmillBelievers);
    EXPECT_EQ(total, WorldSampleSave::kBelievers);
}

} // namespace
