#include "StageTestSupport.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/root/TimeSystem.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/stage/CharacterDirInfo.h"
#include "game/world/stage/Facility_BaseLink.h"
#include "game/world/stage/InGameAstar.h"
#include "game/world/stage/UpgradeUI.h"

namespace {

using Dir = InGameCharacter::E_CHARACTER_DIR;
constexpr int kGate = 1;
constexpr int kChapel = 2;
constexpr int kSawmill = 3;
constexpr int kQuarry = 6;
constexpr int kLaboratory = 7;

// A facility built in code: three work positions (the second faces Right), three currency positions.
class FacilitySlotsTest : public worldtest::WorldFixture {
protected:
    Facility_Base* MakeFacility(int work, int currency) {
        eng::GameObject* object = eng::GameObject::Create("Facility");
        object->transform()->SetPosition({100.f, 200.f, 0.f});
        auto* link = object->AddComponent<Facility_BaseLink>();
        for (int i = 0; i < work; ++i) {
            eng::GameObject* pos = eng::GameObject::Create("Work", object->transform());
            pos->transform()->SetPosition({static_cast<float>(i), 0.f, 0.f});
            if (i == 1) {
                pos->AddComponent<CharacterDirInfo>()->workDir = Dir::Right;
            }
            link->list_Pos_Work.emplace_back(pos->transform());
        }
        for (int i = 0; i < currency; ++i) {
            eng::GameObject* pos = eng::GameObject::Create("Currency", object->transform());
            pos->transform()->SetPosition({static_cast<float>(i), -1.f, 0.f});
            link->list_Pos_Currency.emplace_back(pos->transform());
        }
        auto* facility = object->AddComponent<Facility_Base>();
        facility->idx = kQuarry;
        facility->baseLink = link;
        return facility;
    }
};

TEST_F(FacilitySlotsTest, WorkPositionsWrapAndCurrencyPositionsClamp) {
    Facility_Base* facility = MakeFacility(3, 3);
    EXPECT_EQ(facility->GetWorkPosCount(), 3);
    EXPECT_EQ(facility->ResolveWorkPosIndex(7), 1);
    EXPECT_EQ(facility->ResolveWorkPosIndex(-2), 0);
    EXPECT_EQ(facility->GetWorkPos(7), (eng::Vector3{1.f, 0.f, 0.f}));
    EXPECT_EQ(facility->GetCurrencyPos(7), (eng::Vector3{2.f, -1.f, 0.f}));
    EXPECT_EQ(facility->GetCurrencyPos(-4), (eng::Vector3{0.f, -1.f, 0.f}));
    EXPECT_EQ(facility->GetWorkEmptySlotID(false), 0);
    // Facings: the one a position says, Left where it says none or the slot is negative.
    EXPECT_EQ(facility->baseLink->GetWorkDir(4), Dir::Right);
    EXPECT_EQ(facility->baseLink->GetWorkDir(0), Dir::Left);
    EXPECT_EQ(facility->baseLink->GetWorkDir(-1), Dir::Left);
}

TEST_F(FacilitySlotsTest, NoPositionsMeansTheFacilitysOwnPlaceAndNoSlot) {
    Facility_Base* facility = MakeFacility(0, 0);
    EXPECT_EQ(facility->GetWorkEmptySlotID(false), -1);
    EXPECT_EQ(facility->GetWorkEmptySlotID(true), -1);
    EXPECT_EQ(facility->GetWorkPos(2), (eng::Vector3{100.f, 200.f, 0.f}));
    EXPECT_EQ(facility->GetCurrencyPos(2), (eng::Vector3{100.f, 200.f, 0.f}));
    EXPECT_EQ(facility->baseLink->GetWorkDir(0), Dir::Left);
    facility->AddBeliever(nullptr);
    EXPECT_EQ(facility->GetBelieverCount(), 0);
}

class FacilityBaseTest : public worldtest::StageFixture {
protected:
    // The workman buff as the save holds it: running for an hour, or ended.
    void RunWorkmanBuff(bool running) {
        AdsBuffData& buff = Stage().Adsdata.Adsbuffs[static_cast<int>(ConfigEnums::E_ADSBUFF_TYPE::WORKMAN)];
        buff.Idx = static_cast<int>(ConfigEnums::E_ADSBUFF_TYPE::WORKMAN);
        buff.Count = running ? 1 : 0;
        buff.Bufftime = running ? TimeSystem::GetCurTime().AddSeconds(3600) : eng::DateTime();
    }
};

TEST_F(FacilityBaseTest, SavedBelieversComeBackInTheirSlotsWithinTheCaps) {
    Open(kGate, 1, 1, 2);
    Stage().Believercount.SetValue(2);
    Staff(kSawmill, 1, 3);
    // Five saved at the Quarry, whose cap is three: two go back to the Gate's count.
    Staff(kQuarry, 1, 5);
    ASSERT_TRUE(LoadWorld());
    EXPECT_EQ(BelieversAt(kSawmill).size(), 3u);
    EXPECT_EQ(BelieversAt(kQuarry).size(), 3u);
    EXPECT_EQ(Facilities().GetFacilityData(kQuarry)->Believercount.Value(), 3);
    EXPECT_EQ(Facilities().GetFacilityData(kGate)->Believercount.Value(), 4);
    // The Gate makes at most its cap (3 at level 1) of its four.
    EXPECT_EQ(BelieversAt(kGate).size(), 3u);
    EXPECT_EQ(world->Believers().size(), 9u);
    for (int slot = 0; slot < 3; ++slot) {
        InGameBeliever* believer = Facility(kSawmill).GetWorkBeliever(slot);
        ASSERT_NE(believer, nullptr);
        EXPECT_EQ(believer->targetSlotID, slot);
        EXPECT_EQ(believer->targetFacility.Get(), &Facility(kSawmill));
    }
}

TEST_F(FacilityBaseTest, TheCapBoundsAFacilityWhateverItsPositions) {
    Open(kGate, 1, 6, 4);
    Stage().Believercount.SetValue(4);
    Staff(kSawmill, 1, 0);
    ASSERT_TRUE(LoadWorld());
    Frames(2);
    for (int i = 0; i < 4; ++i) {
        Facility(kSawmill).AddBeliever(nullptr);
    }
    // Three positions and a cap of three: the fourth stays at the Gate.
    EXPECT_EQ(Facility(kSawmill).GetBelieverCount(), 3);
    EXPECT_EQ(Facilities().GetFacilityData(kSawmill)->Believercount.Value(), 3);
    EXPECT_EQ(Facilities().GetFacilityData(kGate)->Believercount.Value(), 1);
    // The Gate's cap (8 at level 6) is larger than its four believers: they all have a place.
    EXPECT_EQ(Facility(kGate).GetWorkPosCount(), 60);
    // Back to the Gate, one at a time, lowest slot first.
    InGameBeliever* first = Facility(kSawmill).GetWorkBeliever(0);
    Facility(kSawmill).RemoveBeliever();
    EXPECT_EQ(Facility(kSawmill).GetWorkBeliever(0), nullptr);
    EXPECT_EQ(first->targetFacility.Get(), &Facility(kGate));
    EXPECT_TRUE(first->IsReady());
    EXPECT_EQ(Facilities().GetFacilityData(kGate)->Believercount.Value(), 2);
}

TEST_F(FacilityBaseTest, AdBelieversTakeSlotsButAreNeverCounted) {
    Open(kGate, 1, 1, 0);
    Stage().Believercount.SetValue(2);
    Staff(kSawmill, 1, 2);
    RunWorkmanBuff(true);
    root->AdsSystem().InitAdsBelieverCount = 2;
    ASSERT_TRUE(LoadWorld());
    Frames(3);
    // Every believer works, yet the ad workers come: one to the Sawmill's free slot, one nowhere (full).
    ASSERT_EQ(world->AdsBelievers().size(), 2u);
    EXPECT_EQ(Facility(kSawmill).GetBelieverCount(), 3);
    EXPECT_EQ(Facilities().GetFacilityData(kSawmill)->Believercount.Value(), 2);
    EXPECT_EQ(Characters().GetBelieverWorkCount(), 2);
    world->StopAdsBeliever();
    EXPECT_EQ(Facility(kSawmill).GetBelieverCount(), 2);
    EXPECT_EQ(Facilities().GetFacilityData(kSawmill)->Believercount.Value(), 2);
    for (const eng::Ref<InGameBeliever>& ad : world->AdsBelievers()) {
        EXPECT_FALSE(ad->gameObject()->activeSelf());
    }
    // A quick restart reuses them and never makes more than the buff brings.
    world->StartAdsBeliever();
    world->StopAdsBeliever();
    world->StartAdsBeliever();
    Frames(3);
    EXPECT_EQ(world->AdsBelievers().size(), 2u);
}

// The rules only announce the workman run: the running world hears it, brings its ad workers at the run's start
// and sends them away at its end.
TEST_F(FacilityBaseTest, TheWorkmanRunBringsTheWorldsAdWorkersAndItsEndSendsThemAway) {
    Open(kGate, 1, 1, 0);
    Staff(kSawmill, 1, 0);
    RunWorkmanBuff(false);
    ASSERT_TRUE(LoadWorld());
    root->AdsSystem().InitAdsBelieverCount = 2;
    ASSERT_TRUE(world->AdsBelievers().empty());
    root->AdsSystem().StartBuffAds(ConfigEnums::E_ADSBUFF_TYPE::WORKMAN);
    Frames(3);
    ASSERT_EQ(world->AdsBelievers().size(), 2u);
    EXPECT_GE(Facility(kSawmill).GetBelieverCount(), 1) << "they take the Sawmill's free slots";
    // A second ad lengthens the run: nobody more comes.
    root->AdsSystem().StartBuffAds(ConfigEnums::E_ADSBUFF_TYPE::WORKMAN);
    Frames(3);
    EXPECT_EQ(world->AdsBelievers().size(), 2u);

    Stage().Adsdata.Adsbuffs[static_cast<int>(ConfigEnums::E_ADSBUFF_TYPE::WORKMAN)].Bufftime =
        TimeSystem::GetCurTime().AddSeconds(-1);
    root->AdsSystem().UpdateOneSeconds();
    EXPECT_EQ(Facility(kSawmill).GetBelieverCount(), 0);
    for (const eng::Ref<InGameBeliever>& ad : world->AdsBelievers()) {
        EXPECT_FALSE(ad->gameObject()->activeSelf());
    }
}

TEST_F(FacilityBaseTest, AnAdBelieverThatArrivesAfterTheBuffStaysHidden) {
    Open(kGate, 1, 1, 0);
    Staff(kSawmill, 1, 0);
    ASSERT_TRUE(LoadWorld());
    RunWorkmanBuff(true);
    root->AdsSystem().InitAdsBelieverCount = 3;
    world->StartAdsBeliever();
    // The buff ends before the templates arrive.
    RunWorkmanBuff(false);
    world->StopAdsBeliever();
    Frames(3);
    ASSERT_EQ(world->AdsBelievers().size(), 3u);
    for (const eng::Ref<InGameBeliever>& ad : world->AdsBelievers()) {
        EXPECT_FALSE(ad->gameObject()->activeSelf());
        EXPECT_EQ(ad->targetFacility.Get(), nullptr);
    }
    EXPECT_EQ(Facility(kSawmill).GetBelieverCount(), 0);
}

TEST_F(FacilityBaseTest, MarkersFollowTheChapter) {
    Open(kGate, 1, 1, 0);
    Staff(kSawmill, 1, 0);
    ASSERT_TRUE(LoadWorld());
    const Facility_BaseLink& quarry = *Facility(kQuarry).baseLink;
    // Chapter 1 of a chapter-2 facility: lock and chapter marker, no model.
    EXPECT_TRUE(quarry.obj_Lock->activeSelf());
    EXPECT_TRUE(quarry.obj_Model_Chapter->activeSelf());
    EXPECT_FALSE(quarry.obj_Model->activeSelf());
    EXPECT_FALSE(quarry.obj_Unlock->activeSelf());
    Stage().Missiondata.Chapter.SetValue(2);
    EXPECT_FALSE(quarry.obj_Lock->activeSelf());
    EXPECT_FALSE(quarry.obj_Model_Chapter->activeSelf());
    EXPECT_TRUE(quarry.obj_Model->activeSelf());
    EXPECT_TRUE(quarry.obj_Model_Disable->activeSelf());
    EXPECT_FALSE(quarry.obj_Model_Active->activeSelf());
    // Its prerequisite, the Sawmill, is open: it can be built now.
    EXPECT_TRUE(quarry.obj_Unlock->activeSelf());
    // The Laboratory waits for the Quarry.
    EXPECT_FALSE(Facility(kLaboratory).baseLink->obj_Unlock->activeSelf());

    // Behind the Dungeon: 11 hidden, 12 shown; opening the Dungeon brings 11 back.
    EXPECT_FALSE(Facility(11).gameObject()->activeSelf());
    EXPECT_TRUE(Facility(12).gameObject()->activeSelf());
    Facilities().SetOpenFacility(9);
    EXPECT_TRUE(Facility(11).gameObject()->activeSelf());
}

TEST_F(FacilityBaseTest, EachFacilityHearsTheManagerUnlockUnderItsOwnKey) {
    Open(kGate, 1, 1, 0);
    ASSERT_TRUE(LoadWorld());
    ContentsOpenSystem& contents = root->ContentsOpenSystem();
    for (int idx : {kGate, kSawmill, kQuarry, 20}) {
        EXPECT_TRUE(
            contents.HasSubscription(ConfigEnums::E_CONTENTS_OPEN::MANAGER, "Facility_Manager_" + std::to_string(idx)))
            << idx;
    }
}

TEST_F(FacilityBaseTest, TheManagerAlarmNeedsAStrictlyBetterManager) {
    // Managers 1 (grade 1) and 3 (grade 2) both work at the Sawmill and are owned at level 1; 1 is equipped.
    // Managers open from the first chapter on.
    UseTable("Manager_Info", "_idx,_grade,_facility_matching\n1,1,3\n3,2,3\n");
    UseTable("ContentsOpen", "_index,_type,_type_target,_type_value\n14,2,-1,1\n");
    ManagerSystem& managers = root->ManagerSystem();
    managers.AddExp(1, 1);
    managers.AddExp(3, 1);
    Staff(kSawmill, 1, 0).Manageridx.SetValue(1);
    ASSERT_TRUE(LoadWorld());
    ASSERT_NE(Tables::Instance()->GetTable<Manager_InfoData>()->GetData(3), nullptr);
    const Facility_BaseLink& link = *Facility(kSawmill).baseLink;
    struct Case {
        int equippedValue, candidateValue;
        bool alarm;
    };
    for (const Case& c : {Case{10, 25, true}, Case{10, 10, false}, Case{25, 10, false}}) {
        // Each grade's level-1 income bonus.
        UseTable("Manager_Upgrade", "_grade,_level,_currency_mutiple_value\n1,1," + std::to_string(c.equippedValue) +
                                        "\n2,1," + std::to_string(c.candidateValue) + "\n");
        Facility(kSawmill).RedrawManagerInfo();
        EXPECT_EQ(link.obj_Manager_Alarm->activeSelf(), c.alarm) << c.equippedValue << " vs " << c.candidateValue;
        EXPECT_FALSE(link.obj_Manager_Reddot->activeSelf());
    }
    // Without a manager the candidates light the red dot instead.
    Facilities().GetFacilityData(kSawmill)->Manageridx.SetValue(0);
    Facility(kSawmill).RedrawManagerInfo();
    EXPECT_TRUE(link.obj_Manager_Reddot->activeSelf());
    EXPECT_FALSE(link.obj_Manager_Alarm->activeSelf());
    // Consumers have no manager slot.
    EXPECT_FALSE(Facility(kQuarry).baseLink->obj_Manager->activeSelf());
}

TEST_F(FacilityBaseTest, TheFewestWorkersWinAndTheFirstOfEquals) {
    Open(kGate, 1, 6, 1);
    Stage().Believercount.SetValue(1);
    Staff(kChapel, 1, 1);
    Staff(kSawmill, 1, 1);
    Staff(kQuarry, 1, 1);
    ASSERT_TRUE(LoadWorld());
    // The Chapel (cap 1 at level 1) is full; Sawmill and Quarry tie at one: the earlier in the stage's list.
    EXPECT_EQ(WorldStage().FindFacilityMinWorkCount(), &Facility(kSawmill));
    // The Gate's believer goes to the Sawmill: now the Quarry has fewer.
    Facility(kSawmill).AddBeliever(nullptr);
    EXPECT_EQ(Facility(kSawmill).GetBelieverCount(), 2);
    EXPECT_EQ(WorldStage().FindFacilityMinWorkCount(), &Facility(kQuarry));
}

TEST_F(FacilityBaseTest, ATapTogglesAnOpenFacilitysPanelAndIgnoresARankUp) {
    Open(kGate, 1, 1, 0);
    Staff(kSawmill, 1, 0);
    Staff(kQuarry, 1, 0).Buildendtime = kNow.AddSeconds(600);
    ASSERT_TRUE(LoadWorld());
    UpgradeUI* panel = WorldStage().FacilityUpgradeUI();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    Facility(kSawmill).OnClick_Facility();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->IsEqualFacility(&Facility(kSawmill)));
    Facility(kSawmill).OnClick_Facility();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    Facility(kQuarry).OnClick_Facility();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

} // namespace
