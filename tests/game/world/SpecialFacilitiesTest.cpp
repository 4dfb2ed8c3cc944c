/*
 * Checks the facilities that do more than earn: the den with its merge board, the Dungeon, the
 * slot machines and the Chapel, and how the merge and battle rules reach them. Most tests open or
 * staff facilities first, load the scene, then change a record or call a rule and look at the
 * scene objects. Some effects show at once and others after a frame, so the Frames and Seconds
 * calls are part of what is checked. The later tests destroy or replace the running world, to show
 * that the rules find the scene through it and keep working on their own records without it.
 */
#include "SceneTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/data/MergeData.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/SpeechBubbleUI_Merge.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/BuildUI.h"
#include "game/world/stage/CooltimeUI.h"
#include "game/world/stage/FacilityUI.h"
#include "game/world/stage/Facility_BaseLink.h"
#include "game/world/stage/Facility_Casino.h"
#include "game/world/stage/Facility_Chapel.h"
#include "game/world/stage/Facility_Creatures.h"
#include "game/world/stage/Facility_Dungeon.h"
#include "game/world/stage/InGameMode.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Items of the shipped merge table by kind.
constexpr int kFeedItem = 100;
constexpr int kSpawnerItem = 1;
constexpr int kEmeraldItem = 10001;

class SpecialFacilitiesTest : public worldtest::SceneFixture {
protected:
    // These helpers look the facility up on each call and dereference the cast, so they may be
    // used only after the scene is loaded and while the facility stands.
    Facility_Creatures& Den() { return *dynamic_cast<Facility_Creatures*>(&Facility(kCreatures)); }
    Facility_Dungeon& Dungeon() { return *dynamic_cast<Facility_Dungeon*>(&Facility(kDungeon)); }
    Facility_Casino& Casino() { return *dynamic_cast<Facility_Casino*>(&Facility(kLuckySlot)); }
    // The board's saved record, which is separate from the scene's board object and so remains
    // usable when the den is gone.
    MergeData& Board() { return Stage().Mergedata; }
    // The board's tiles as listed (0 for an empty tile).
    void Tiles(const std::vector<int>& items) {
        // Old tiles are dropped first, so nothing from an earlier call remains. A 0 leaves its
        // index without a record.
        Board().Tiledatas = {};
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            if (items[i] > 0) {
                // The list was just cleared, so the lookup is asked with true to supply a record
                // that can be filled.
                MergeTileData* tile = root->MergeSystem().GetTileData(i, true);
                tile->Itemidx = items[i];
            }
        }
    }
    // How far a door is open is read from its horizontal scale: kDoorOpenScale is the small end,
    // kDoorClosedScale the large one.
    float DoorX(const eng::Ref<eng::SpriteRenderer>& door) { return door->transform()->LocalScale().x; }
    // The scene's camera rig, held still: its controller's own moves are not what is looked at.
    eng::Camera& StillCamera(InGameMode& mode) {
        eng::GameObject* rig = eng::GameObject::Create("IngameCamera");
        eng::Camera* camera = rig->AddComponent<eng::Camera>();
        PanAndZoom* controller = rig->AddComponent<PanAndZoom>();
        controller->cam = camera;
        // An enabled controller could move the camera between two checks.
        controller->SetEnabled(false);
        // From here on the mode uses this camera, so the rules' moves can be read from the one
        // returned.
        mode.ingameCamera = controller;
        return *camera;
    }
};

TEST_F(SpecialFacilitiesTest, AtMergeLevelOneTheBubbleSaysWhatFitsTheBoard) {
    Open(kCreatures, 1, 1, 0);
    ASSERT_TRUE(LoadScene());
    root->TutorialSystem().TutoClear(2);
    struct Case {
        const char* label;
        std::vector<int> tiles;
        int spawned;
        bool fed;
        int level;
        int exp;
        const char* key;
    };
    // The rows change one thing at a time. With a spawner and food on the board, one spawn still
    // gives 3_2, two give 3_3, and a finished feed merge gives 3_4. An item of another kind, an
    // unknown item, a higher level or some experience silences the hint.
    const Case cases[] = {
        {"an empty board", {}, 0, false, 1, 0, "str_tutorial_3_1"},
        {"only spawners", {kSpawnerItem, 0, kSpawnerItem}, 0, false, 1, 0, "str_tutorial_3_2"},
        {"food before two spawns", {kSpawnerItem, kFeedItem}, 1, false, 1, 0, "str_tutorial_3_2"},
        {"food after two spawns", {kSpawnerItem, kFeedItem}, 2, false, 1, 0, "str_tutorial_3_3"},
        {"food after the feed merge", {kSpawnerItem, kFeedItem}, 2, true, 1, 0, "str_tutorial_3_4"},
        {"another kind of item", {kSpawnerItem, kEmeraldItem}, 0, false, 1, 0, ""},
        {"an item without a row", {77777}, 0, false, 1, 0, ""},
        {"past level 1", {}, 0, false, 2, 0, ""},
        {"some experience", {}, 0, false, 1, 3, ""},
    };
    root->MergeSystem().CurTileCount = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Tiles(c.tiles);
        Board().Level.SetValue(c.level);
        Board().Exp.SetValue(c.exp);
        // The spawn count and the feed merge flag live in the board controller, not in the record,
        // so they are set anew for each case.
        Den().MergeManager()->IsTutorial_SpawnerItemCreatedCount = c.spawned;
        Den().MergeManager()->IsTutorial_FeedMerge = c.fed;
        // The starting text shows that the key is written on refusal too: it has to end up empty,
        // not left alone.
        std::string key = "unchanged";
        EXPECT_EQ(Den().TryGetMergeTutorialLocalKey(key), *c.key != '\0');
        EXPECT_EQ(key, c.key);
    }
}

TEST_F(SpecialFacilitiesTest, TheBubbleFollowsTheBoardWhileItIsUpAndGoesWithIt) {
    Open(kCreatures, 1, 1, 0);
    ASSERT_TRUE(LoadScene());
    // The bubble is not there as soon as the scene is loaded, and the reference taken below needs
    // it to exist.
    ASSERT_TRUE(Until([this] { return Den().SpeechBubbleUI() != nullptr; }, 5));
    root->MergeSystem().CurTileCount = 10;
    Tiles({});
    root->MergeSystem().SetMergeMode(true, true, false);
    // The bubble is refreshed as frames pass, so each change of the board or mode is followed by
    // at least one before it is read.
    Frames(2);
    SpeechBubbleUI_Merge& bubble = *Den().SpeechBubbleUI();
    EXPECT_TRUE(bubble.gameObject()->activeSelf());
    EXPECT_EQ(bubble.Speech(), ProjectUtility::GetLocal("str_tutorial_3_1"));
    EXPECT_TRUE(Den().MergeManager()->enabled());
    EXPECT_TRUE(Den().MergeManager()->obj_Board->activeInHierarchy());
    Tiles({kSpawnerItem});
    Frames(1);
    EXPECT_EQ(bubble.Speech(), ProjectUtility::GetLocal("str_tutorial_3_2"));
    // An emerald has no hint, so the bubble hides and the remembered key is cleared with it.
    Tiles({kEmeraldItem});
    Frames(1);
    EXPECT_FALSE(bubble.gameObject()->activeSelf());
    EXPECT_EQ(Den().LastMergeTutorialLocalKey(), "");
    // The bubble is brought back first, so that its hiding below can only come from leaving merge
    // mode.
    Tiles({});
    Frames(1);
    ASSERT_TRUE(bubble.gameObject()->activeSelf());
    root->MergeSystem().SetMergeMode(false, true, false);
    Frames(1);
    EXPECT_FALSE(bubble.gameObject()->activeSelf());
    EXPECT_EQ(Den().LastMergeTutorialLocalKey(), "");
    EXPECT_FALSE(Den().MergeManager()->enabled());
    EXPECT_FALSE(Den().MergeManager()->obj_Board->activeInHierarchy());
}

TEST_F(SpecialFacilitiesTest, TheDungeonHidesWhileTheBoardIsUp) {
    Open(kCreatures, 1, 1, 0);
    ASSERT_TRUE(LoadScene());
    root->MergeSystem().SetMergeMode(true, true, false);
    // No frame runs between the switch and these checks: the Dungeon and the den's touch area
    // change within the call.
    EXPECT_FALSE(Dungeon().gameObject()->activeSelf());
    EXPECT_FALSE(Den().baseLink->obj_TouchArea->activeSelf());
    root->MergeSystem().SetMergeMode(false, true, true);
    EXPECT_TRUE(Dungeon().gameObject()->activeSelf());
    EXPECT_TRUE(Den().baseLink->obj_TouchArea->activeSelf());
}

TEST_F(SpecialFacilitiesTest, TheDungeonsDoorsOpenOverAThirdOfASecondAndCloseAtOnce) {
    Open(kDungeon, 1, 1, 0);
    ASSERT_TRUE(LoadScene());
    EXPECT_EQ(Dungeon().text_Unlock->text(), ProjectUtility::GetLocal("str_unlock_chapter_6"));
    Dungeon().ShowDoor(true, true);
    // Half of the 0.3 s has passed, so the door has to be strictly between its two ends.
    Seconds(0.15);
    const float halfway = DoorX(Dungeon().sp_DoorL);
    EXPECT_GT(halfway, Facility_Dungeon::kDoorOpenScale);
    EXPECT_LT(halfway, Facility_Dungeon::kDoorClosedScale);
    // Asked again, it starts over from where it is: 0.3 s more.
    Dungeon().ShowDoor(true, true);
    Seconds(0.2);
    // 0.35 s have passed since the first request, so a movement that simply went on would be
    // finished. The restarted one is only 0.2 s in and still short of the end.
    EXPECT_GT(DoorX(Dungeon().sp_DoorL), Facility_Dungeon::kDoorOpenScale + 0.001f);
    // This makes 0.35 s since the second request, past its 0.3 s.
    Seconds(0.15);
    EXPECT_NEAR(DoorX(Dungeon().sp_DoorL), Facility_Dungeon::kDoorOpenScale, 1e-4);
    EXPECT_NEAR(DoorX(Dungeon().sp_DoorR), Facility_Dungeon::kDoorOpenScale, 1e-4);
    // Leaving the battle closes them at once.
    root->BattleSystem().SetBattleScene(false);
    Frames(1);
    EXPECT_NEAR(DoorX(Dungeon().sp_DoorL), Facility_Dungeon::kDoorClosedScale, 1e-4);
    EXPECT_NEAR(DoorX(Dungeon().sp_DoorR), Facility_Dungeon::kDoorClosedScale, 1e-4);
}

TEST_F(SpecialFacilitiesTest, SlotMachinesStandFrozenUntilABelieverWorksThem) {
    Staff(kLuckySlot, 1, 1);
    ASSERT_TRUE(LoadScene());
    ASSERT_EQ(Casino().list_SlotAnis.size(), 3u);
    // The believer has to get to the machine first, hence the long wait. A speed above 0 is the
    // sign that it is being worked.
    ASSERT_TRUE(Until([this] { return Casino().GetSlotAnimator(0)->speed > 0.f; }, 20)) << "its believer spins it";
    // With one believer only machine 0 runs; the others have to be held on the first frame of the
    // slot state, not merely paused somewhere in it.
    for (int slot = 1; slot < 3; ++slot) {
        const eng::Animator& machine = *Casino().GetSlotAnimator(slot);
        EXPECT_FLOAT_EQ(machine.speed, 0.f);
        EXPECT_TRUE(machine.GetCurrentAnimatorStateInfo(0).IsName(Facility_Casino::SlotAniStateName));
        EXPECT_FLOAT_EQ(machine.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
    }
    Casino().StopSlotAni(0);
    EXPECT_FLOAT_EQ(Casino().GetSlotAnimator(0)->speed, 0.f);
    // A machine can be started by its id with no believer at it.
    Casino().PlaySlotAni(2);
    EXPECT_FLOAT_EQ(Casino().GetSlotAnimator(2)->speed, 1.f);
    // Ids outside the machines change nothing.
    EXPECT_EQ(Casino().GetSlotAnimator(-1), nullptr);
    EXPECT_EQ(Casino().GetSlotAnimator(3), nullptr);
    // The machines have ids 0 to 2, so 3 and -1 lie just outside on either side; these calls have
    // to return without touching the lists.
    Casino().PlaySlotAni(3);
    Casino().ShowSlotEff(3);
    Casino().ShowSlotEff(-1);
    Casino().ShowSlotEff(1);
    EXPECT_TRUE(Casino().list_SlotEffs[1]->activeSelf());
}

TEST_F(SpecialFacilitiesTest, ASpinTakesTheMachinesLengthAsItStandsEachFrame) {
    Staff(kLuckySlot, 1, 1);
    ASSERT_TRUE(LoadScene());
    // A reference to the live record, so the level changes below reach the believer in the middle
    // of its spin.
    FacilityData& data = *root->FacilitySystem().GetFacilityData(kLuckySlot);
    ASSERT_TRUE(Until(
        [this] {
            // All three conditions are needed: the believer, its running timer and its cooldown
            // widget are used without further checks below.
            const std::vector<InGameBeliever*> at = BelieversAt(kLuckySlot);
            return !at.empty() && at[0]->workTimer > 0.f && at[0]->ui_Cooltime() != nullptr;
        },
        20))
        << "its believer spins";
    InGameBeliever& spinner = *BelieversAt(kLuckySlot)[0];
    const eng::Image& fill = *spinner.ui_Cooltime()->img_CoolTime;
    // Worked out anew on each call, so it follows the level set last.
    const auto length = [this] {
        return static_cast<float>(root->FacilitySystem().GetFacilityCurrencyValue(kLuckySlot).ToDouble());
    };
    data.Level = 5;
    const float shorter = length();
    data.Level = 1;
    // If both levels gave the same length, the loop below could not tell a fresh value from a
    // remembered one.
    ASSERT_LT(shorter, length()) << "a higher level spins faster";
    for (int level : {5, 1}) {
        data.Level = level;
        Frames(1);
        ASSERT_GT(spinner.workTimer, 0.f) << "still spinning at level " << level;
        // The bar is the timer divided by the present length: a timer of 3 s shows 0.5 with a
        // length of 6 s and 0.75 with one of 4 s. A length stored when the spin began would fail
        // at one of the two levels.
        EXPECT_NEAR(fill.fillAmount(), spinner.workTimer / length(), 1e-5f) << "at level " << level;
    }
}

TEST_F(SpecialFacilitiesTest, TheChapelsSignStandsUntilItsFirstBelieverComes) {
    Open(kGate, 1, 1, 0);
    ASSERT_TRUE(LoadScene());
    auto& chapel = *dynamic_cast<Facility_Chapel*>(&Facility(kChapel));
    // The Chapel's panel appears some time after loading; the sign is looked at only once it is
    // there.
    ASSERT_TRUE(Until([&chapel] { return chapel.FacilityUI() != nullptr; }, 5));
    EXPECT_TRUE(chapel.obj_Panel->activeSelf());
    // The sign goes within this call, without a frame in between.
    Characters().AddBelieverCount(1);
    EXPECT_FALSE(chapel.obj_Panel->activeSelf());
}

TEST_F(SpecialFacilitiesTest, TheDenAndTheDungeonTakeTheirPanelsWithThem) {
    Open(kCreatures, 1, 1, 0);
    Open(kDungeon, 1, 1, 0);
    ASSERT_TRUE(LoadScene());
    for (int idx : {kCreatures, kDungeon}) {
        SCOPED_TRACE(idx);
        Facility_Base& facility = Facility(idx);
        ASSERT_NE(facility.FacilityUI(), nullptr);
        // The handles read as null once their objects are destroyed, where plain pointers would
        // dangle. They are taken before the facility goes, as it is the way to reach both panels.
        eng::Ref<eng::GameObject> panel(facility.FacilityUI()->gameObject());
        eng::Ref<eng::GameObject> build(facility.BuildUI()->gameObject());
        eng::Object::Destroy(facility.gameObject());
        // Destruction is completed as frames run, so the handles are read only afterwards.
        Frames(2);
        EXPECT_EQ(panel.Get(), nullptr);
        EXPECT_EQ(build.Get(), nullptr);
    }
}

} // namespace

namespace {

// The board controller of the loaded world is the one the rules reach: while the player drags an item,
// timer spawners wait; the first tick after the drop catches up.
TEST_F(SpecialFacilitiesTest, TimerSpawnersWaitWhileAnItemIsDragged) {
    Open(kCreatures, 1, 1, 0);
    ASSERT_TRUE(LoadScene());
    MergeSystem& merge = root->MergeSystem();
    // The drag flag below is set on the den's controller and matters only if the rules look at
    // that same one.
    ASSERT_EQ(merge.GetMergeManager(), Den().MergeManager());
    merge.CurTileCount = 10;
    merge.spawners_to_creature_time_value = 60;
    Tiles({});
    // The call needs a variable for its tile argument; the steps below find the item at tile 0.
    int tile = -1;
    ASSERT_TRUE(merge.AddMergeItem(20, tile, 0)); // the timer spawner of the shipped tables
    // Two minutes old at one creature per 60 s means two creatures are due.
    Board().Tiledatas.Find(0)->Createtime = TimeSystem::GetCurTime().AddMinutes(-2);
    Den().MergeManager()->isDrag = true;
    merge.UpdateOneSeconds();
    // Tile 0 has three neighbours on this board, and all are still free because the tick made
    // nothing during the drag.
    EXPECT_EQ(merge.GetEmptyRandomTileIdxAround8(0).size(), 3u);
    Den().MergeManager()->isDrag = false;
    merge.UpdateOneSeconds();
    // The two overdue creatures arrive in a single tick: 3 - 2 = 1 free neighbour.
    EXPECT_EQ(merge.GetEmptyRandomTileIdxAround8(0).size(), 1u);
}

// The rules keep the controller as a handle: once the den is gone they find none and call nothing.
TEST_F(SpecialFacilitiesTest, ADestroyedDenLeavesTheRulesWithoutABoard) {
    Open(kCreatures, 1, 1, 0);
    ASSERT_TRUE(LoadScene());
    MergeSystem& merge = root->MergeSystem();
    ASSERT_NE(merge.GetMergeManager(), nullptr);
    // Den() must not be used after this line; the rules are asked through merge instead.
    eng::Object::Destroy(Den().gameObject());
    Frames(2);
    EXPECT_EQ(merge.GetMergeManager(), nullptr);
    merge.CurTileCount = 10;
    Tiles({kSpawnerItem});
    merge.RemoveTileItem(0);
    merge.AddTileCount(5);
    // Only the running count was set by hand above; adding tiles has to leave it equal to the
    // saved one, even without a board.
    EXPECT_EQ(merge.CurTileCount, Board().Tilecount);
}

// The merge and battle rules reach the den, its board and the Dungeon's engine only through the running
// world: once it is gone they find none, and what they would ask of them lands nowhere while their own
// records still change as before.
TEST_F(SpecialFacilitiesTest, WithTheWorldGoneTheMergeAndBattleRulesAskNothingOfTheScene) {
    Open(kCreatures, 1, 1, 0);
    Open(kDungeon, 1, 1, 0);
    ASSERT_TRUE(LoadScene());
    MergeSystem& merge = root->MergeSystem();
    BattleSystem& battle = root->BattleSystem();
    ASSERT_NE(merge.GetMergeManager(), nullptr);
    ASSERT_NE(battle.GetBattleManager(), nullptr);
    eng::Object::Destroy(world->gameObject());
    // The fixture's pointer would otherwise still name the destroyed world.
    world = nullptr;
    Frames(2);
    ASSERT_EQ(merge.GetMergeManager(), nullptr);
    ASSERT_EQ(battle.GetBattleManager(), nullptr);

    merge.CurTileCount = 10;
    merge.spawners_to_creature_time_value = 60;
    Tiles({kSpawnerItem, 20});
    // Tile 1 holds the timer spawner. Its age of two minutes makes two creatures due at the tick
    // in the list below.
    Board().Tiledatas.Find(1)->Createtime = TimeSystem::GetCurTime().AddMinutes(-2);
    // The deck needs its slots before a manager is added and before slot 0 is read at the end.
    battle.EnsureManagerDeckSize();
    struct Case {
        const char* label;
        std::function<void()> call;
    };
    // The calls run in this order on the same records, and the checks after the loop read the sum:
    // tile 0 is emptied and the board grows from 10 to 12 before the spawner ticks.
    const Case cases[] = {
        {"a tile emptied", [&] { merge.RemoveTileItem(0); }},
        {"tiles added", [&] { merge.AddTileCount(2); }},
        {"the mission redrawn", [&] { merge.RedrawMissionUI(); }},
        {"the item rewards tapped", [&] { merge.OnClick_ItemRewards(); }},
        {"the first tutorial ended", [&] { merge.EndFirstMergeTutorial(); }},
        {"a timer spawner's tick", [&] { merge.UpdateOneSeconds(); }},
        {"into merge mode", [&] { merge.SetMergeMode(true, false, false); }},
        {"a manager into the deck and out",
         [&] {
             // Adding succeeds without a scene, since the deck is a record of the rules; removing
             // the manager leaves slot 0 at 0 again.
             EXPECT_TRUE(battle.AddSelectCharacter(1));
             battle.RemoveSelectCharacter(1);
         }},
        {"the deck redrawn", [&] { battle.RefreshManagerDeckView(); }},
        {"into the battle scene and out",
         [&] {
             battle.SetBattleScene(true);
             battle.SetBattleScene(false);
         }},
        {"a trial", [&] { battle.StartTrialBattle(1, {}); }},
        {"a trial's end", [&] { battle.EndTrialBattle(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.call();
    }
    EXPECT_FALSE(merge.IsTileItem(0)) << "the record is emptied without a board";
    EXPECT_EQ(merge.CurTileCount, 12);
    // The emptied tile 0 counts nothing; the spawner on tile 1 and its two creatures make 3.
    int items = 0;
    for (int tile = 0; tile < merge.CurTileCount; ++tile) {
        items += merge.IsTileItem(tile) ? 1 : 0;
    }
    EXPECT_EQ(items, 3) << "the timer spawner makes its two creatures without a board";
    EXPECT_FALSE(merge.IsMergeMode.Value()) << "no den, no switch";
    EXPECT_FALSE(battle.IsTrialBattle()) << "no engine, no trial";
    EXPECT_EQ(battle.GetManagerDeck()[0], 0);
}

// The battle rules say where the camera goes; the running world moves its own: onto the battle area and its
// zoom, then back to the Dungeon's entry, keeping its depth.
TEST_F(SpecialFacilitiesTest, EnteringAndLeavingTheBattleSceneMoveTheRunningWorldsCamera) {
    Open(kDungeon, 1, 1, 0);
    ASSERT_TRUE(LoadScene());
    eng::Camera* camera = &StillCamera(*world);
    // Confirms that the world took the new camera; otherwise the checks below would watch one that
    // nobody moves.
    ASSERT_EQ(world->MainCamera(), camera);
    BattleSystem& battle = root->BattleSystem();
    // Taken before the first move, so both cases are compared with the original depth.
    const float depth = camera->transform()->LocalPosition().z;
    struct Case {
        bool isBattle;
        float x;
        float y;
        float size;
    };
    // The order matters: the second case leaves the battle scene that the first one entered.
    const Case cases[] = {
        {true, battle.Pos_BattleCameraInit.x, battle.Pos_BattleCameraInit.y, battle.BattleCameraSize},
        {false, battle.Pos_BattleEntry.x, battle.Pos_BattleEntry.y, battle.BattleOutCameraSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isBattle ? "into the battle scene" : "out of it");
        battle.SetBattleScene(c.isBattle);
        // Read straight after the call, without a frame: the camera jumps and does not glide.
        const eng::Vector3 at = camera->transform()->LocalPosition();
        EXPECT_FLOAT_EQ(at.x, c.x);
        EXPECT_FLOAT_EQ(at.y, c.y);
        EXPECT_FLOAT_EQ(at.z, depth);
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.size);
    }
}

// Only the running world answers the rules: while another mode runs, the loaded world's camera, Dungeon doors
// and den stay as they are; once the world runs again they follow the rules.
TEST_F(SpecialFacilitiesTest, OnlyTheRunningWorldAnswersTheMergeAndBattleRules) {
    Open(kCreatures, 1, 1, 0);
    Open(kDungeon, 1, 1, 0);
    ASSERT_TRUE(LoadScene());
    eng::Camera& camera = StillCamera(*world);
    // A second mode with a camera of its own, so that the rules have a running mode to talk to
    // that is not the loaded world.
    InGameMode* other = eng::GameObject::Create("OtherMode")->AddComponent<InGameMode>();
    StillCamera(*other);
    MergeSystem& merge = root->MergeSystem();
    BattleSystem& battle = root->BattleSystem();
    struct Case {
        const char* label;
        InGameMode* running;
        bool answered;
    };
    // The unanswered case comes first, because the answered one leaves merge mode on and the
    // Dungeon hidden.
    const Case cases[] = {
        {"another mode runs", other, false},
        {"the world runs again", world, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Registering a mode makes it the running one; the loaded world itself is not changed or
        // removed.
        root->InGameSystem().RegisteInGame(c.running);
        // With false as second argument the doors stand open after one frame instead of taking 0.3
        // s, so each case begins with open doors.
        Dungeon().ShowDoor(true, false);
        Frames(1);
        // Marker values set in each case: if the world is not asked, x = 1 and size 3 are still
        // there afterwards.
        camera.transform()->SetLocalPosition({1.f, 2.f, 0.f});
        camera.orthographicSize = 3.f;
        battle.SetBattleScene(false);
        Frames(1);
        EXPECT_FLOAT_EQ(camera.transform()->LocalPosition().x, c.answered ? battle.Pos_BattleEntry.x : 1.f);
        EXPECT_FLOAT_EQ(camera.orthographicSize, c.answered ? battle.BattleOutCameraSize : 3.f);
        EXPECT_NEAR(DoorX(Dungeon().sp_DoorR),
                    c.answered ? Facility_Dungeon::kDoorClosedScale : Facility_Dungeon::kDoorOpenScale, 1e-4);
        // The switch needs the running world's den. While the other mode runs, merge mode stays
        // off and the Dungeon remains visible.
        merge.SetMergeMode(true, false, false);
        EXPECT_EQ(merge.IsMergeMode.Value(), c.answered);
        EXPECT_EQ(Dungeon().gameObject()->activeSelf(), !c.answered) << "the den's switch hides the Dungeon";
    }
}

} // namespace
