/*
 * Plays tutorial scenarios to their end in worlds prepared for them, tapping the highlighted holes
 * through the game's input. BootPlayer writes a save in which chosen scenarios are unseen and
 * starts a game from it. Once something triggers a scenario, PlayAndCheck waits for it and hands
 * it to PlayThrough, which handles one step after another and gathers its findings in a Walk;
 * PlayAndCheck then turns them into test results. A scenario's Act does what no tap in a hole can
 * do, such as waiting out a build. The table of scenarios runs once per language, and separate
 * tests use the same helpers for a facility panel and for the seasonal and sniper chains.
 */
#include "engine/base/BigInteger.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/battle/screens/PopupBattleEntry.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/PageGachaInfo.h"
#include "game/managers/screens/PageManager.h"
#include "game/merge/board/MergeItem.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/HudMerge.h"
#include "game/merge/screens/PopupMergeItemShop.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/samples/SeasonSampleSave.h"
#include "game/samples/WorldSampleSave.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/PopupSeasonalEntry.h"
#include "game/seasonal/screens/PopupSeasonalReward.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/screens/HudSniper.h"
#include "game/sniper/screens/PageSniperMain.h"
#include "game/sniper/stage/InGameSniper.h"
#include "game/tutorial/rules/TutorialSteps.h"
#include "game/tutorial/screens/TutorialConversation.h"
#include "game/tutorial/screens/TutorialEntity.h"
#include "game/tutorial/screens/TutorialEntityClickWait.h"
#include "game/tutorial/screens/TutorialEntityFunc.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/UpgradeUI.h"
#include "integration/TutorialStepChecks.h"
#include "support/game/GameHarness.h"
#include "support/game/MergeBoardReads.h"
#include "support/game/SniperPlay.h"
#include "support/game/TutorialPictures.h"
#include "support/game/TutorialReads.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using tutorialwalk::Walk;
using CID = ConfigEnums::CurrencyID;
// Facility indices, used both for the save's facility data and for looking up buildings on the
// stage.
constexpr int kCreatures = 4;
constexpr int kAltar = 5;
constexpr int kDungeonGate = 8;
constexpr int kDungeon = 9;
// Frames a step may hold the scenario with nothing for the player to do before the walk calls it stuck.
constexpr int kStuckFrames = 60 * 15;

eng::Vector2 ScreenSize(gametest::GameHarness& game) {
    const eng::Vector2Int s = game.Engine().Service<eng::RenderService>().ScreenSize();
    return {static_cast<float>(s.x), static_cast<float>(s.y)};
}

// Of the screen's edge midpoints, the one farthest from the area: the dim lies there, not the hole.
eng::Vector2 AwayFrom(gametest::GameHarness& game, const eng::Rect& area) {
    const eng::Vector2 s = ScreenSize(game);
    const eng::Vector2 c = gametest::Centre(area);
    // The candidates lie 12 units inside three of the edges. On a 1000 by 2000 screen with the
    // hole centred at (900, 1000), the squared distances are 788544, 7744 and 1136144, so the
    // third point (500, 12) is chosen.
    const std::vector<eng::Vector2> edges = {{12.f, s.y * 0.5f}, {s.x - 12.f, s.y * 0.5f}, {s.x * 0.5f, 12.f}};
    eng::Vector2 best = edges.front();
    // Starts below any possible squared distance, so the first candidate is always taken.
    float far = -1.f;
    for (const eng::Vector2 e : edges) {
        // Squared distances order the points just as real ones do, so no root is needed. On a tie
        // the earlier candidate stays.
        const float d = (e.x - c.x) * (e.x - c.x) + (e.y - c.y) * (e.y - c.y);
        if (d > far) {
            far = d;
            best = e;
        }
    }
    return best;
}

// What the player does for a step no tap passes (a build's wait): the game's time, a purchase, ...
using Act = std::function<void(gametest::GameHarness&, TutorialEntity&)>;

// A step counts as left when it is gone, when another one has become current or when it has
// completed. The null checks come first because the last test reads the step itself.
bool StillOn(gametest::GameHarness& game, const eng::Ref<TutorialEntity>& step) {
    TutorialMap* map = gametest::RunningMap(game);
    return step.Get() != nullptr && map != nullptr && map->curEntity.Get() == step.Get() && !step->Complete();
}

// The hole a player sees lies inside the window.
void CheckReach(gametest::GameHarness& game, const std::string& what, const eng::Rect& area, Walk& walk) {
    const eng::Vector2 s = ScreenSize(game);
    const eng::Vector2 c = gametest::Centre(area);
    // Judges the middle of the hole, which is where the tap goes: a hole that hangs over the edge
    // passes while its centre is still on screen. Findings are added to the walk instead of
    // failing here, so one run reports them for all its steps.
    if (c.x < 0.f || c.y < 0.f || c.x > s.x || c.y > s.y) {
        walk.unreachable.push_back(what + " off screen");
    }
}

// A step that points at nothing keeps the finger hidden.
void CheckNoStrayFinger(TutorialMap& map, TutorialEntity& step, bool pointing, Walk& walk) {
    // The finger is looked up by its child name; a map without that child has nothing to show and
    // passes.
    const eng::Transform* finger = map.transform()->Find("Click");
    if (!pointing && finger != nullptr && finger->gameObject()->activeInHierarchy()) {
        walk.strayFingers.push_back(step.gameObject()->Name());
    }
}

// Taps once outside the hole (nothing may happen), then in its middle.
void TapTheHole(gametest::GameHarness& game, const eng::Ref<TutorialEntity>& step, const eng::Rect& area, Walk& walk) {
    // The miss has to come first, because the tap in the middle normally ends the step and leaves
    // nothing to test.
    gametest::TapAt(game, AwayFrom(game, area));
    if (!StillOn(game, step)) {
        // The flag is only ever lowered, so one miss that moved a step on marks the whole walk.
        walk.missesIgnored = false;
    }
    gametest::TapAt(game, gametest::Centre(area));
}

// Plays the running scenario to its end as a player: each line of dialogue tapped once its 0.7 s have
// passed, each highlighted target tapped in its hole through the real input, the rest left to act.
Walk PlayThrough(gametest::GameHarness& game, int key, const Act& act, gametest::TutorialPictures& pictures) {
    Walk walk;
    // Numbers the pictures over the whole scenario, so that sorting by name gives the order of
    // play.
    int shown = 0;
    auto picture = [&pictures, &shown](const TutorialEntity& step, const std::string& what) {
        char order[8];
        // Two digits and an underscore: the third picture, taken on the second line of a step
        // named Talk, becomes "03_Talk_line2". The PlayAndCheck prefix tells the scenarios apart.
        std::snprintf(order, sizeof order, "%02d_", ++shown);
        pictures.Take(order + step.gameObject()->Name() + what);
    };
    TutorialSystem& tutorials = game.Root().TutorialSystem();
    // Remembers the step already dealt with, so a step that needs some frames to finish is not
    // tapped again on every pass. It is compared and never read, as the step may be gone by then.
    const TutorialEntity* handled = nullptr;
    int idle = 0;
    // The next scenario of a chain may follow at once: the walk ends with its own.
    while (tutorials.IsTuto && tutorials.ActiveTutorialKey == key) {
        // The map and its current step are fetched anew on each pass, since any frame may have
        // replaced them.
        TutorialMap* map = gametest::RunningMap(game);
        TutorialEntity* step = map != nullptr ? map->curEntity.Get() : nullptr;
        // There is nothing new to do here: no step yet, one already handled or one just completed.
        // The game moves one frame, and such frames in a row are counted until the limit of 900
        // calls the walk stuck.
        if (step == nullptr || step == handled || step->Complete()) {
            game.Step();
            if (++idle > kStuckFrames) {
                walk.stuck = step != nullptr ? "held on step " + step->gameObject()->Name() : "no step";
                break;
            }
            continue;
        }
        // Set before acting, because the actions below run the game and may end the step.
        handled = step;
        idle = 0;
        // The actions below step the game and can destroy the step; this reference then gives null
        // where the raw pointer would dangle.
        const eng::Ref<TutorialEntity> ref(step);
        if (auto* talk = dynamic_cast<TutorialEntityConversation*>(step)) {
            // Read once before the taps, as the step may not outlive the last of them.
            const size_t lines = talk->Conversations.size();
            for (size_t i = 0; i < lines; ++i) {
                game.StepSeconds(0.75);
                picture(*step, "_line" + std::to_string(i + 1));
                // A conversation may point at something while it talks; the finger is allowed only
                // when the step has a highlight of its own.
                CheckNoStrayFinger(*map, *step, talk->highlightClick.Get() != nullptr, walk);
                tutorialwalk::CheckWordsClearOfHud(game, step->gameObject()->Name(), walk);
                gametest::TapAt(game, ScreenSize(game) * 0.5f);
            }
        } else if (auto* tap = dynamic_cast<TutorialEntityClickWait*>(step)) {
            const int ident = static_cast<int>(tap->id);
            // The reference is tested before the click area is read, so a step that disappears
            // during the wait ends it. The second test then reports that case, together with a
            // target that never appeared, as stuck.
            if (!game.StepUntil([&ref, tap] { return ref.Get() == nullptr || tap->HasClickArea(); }, 60 * 12) ||
                ref.Get() == nullptr) {
                walk.stuck = "target " + std::to_string(ident) + " never showed";
                break;
            }
            // The hole shrinks onto the target first.
            game.StepSeconds(0.5);
            // Checked again, because the half second just played may have ended the step.
            if (ref.Get() == nullptr) {
                walk.stuck = "target " + std::to_string(ident) + " went";
                break;
            }
            // Recorded in the order played; PlayAndCheck compares the list with the scenario's
            // expected taps, so a skipped, added or swapped target fails.
            walk.taps.push_back("tap " + std::to_string(ident));
            picture(*step, "_target" + std::to_string(ident));
            // The picture and the checks look at the screen as the player sees it, so they come
            // before the taps that change it.
            CheckReach(game, "target " + std::to_string(ident), tap->ClickAble, walk);
            tutorialwalk::CheckTextClear(game, *tap, walk);
            tutorialwalk::CheckWordsClearOfHud(game, step->gameObject()->Name(), walk);
            tutorialwalk::CheckNamesItsButton(*tap, walk);
            TapTheHole(game, ref, tap->ClickAble, walk);
        } else if (auto* building = dynamic_cast<TutorialEntityFacilityClickWait*>(step)) {
            walk.taps.push_back("facility " + std::to_string(building->target));
            game.StepSeconds(0.5);
            // A step that ended by itself during the wait stays in the list but is neither
            // pictured nor tapped.
            if (ref.Get() != nullptr) {
                picture(*step, "_facility" + std::to_string(building->target));
                CheckReach(game, "facility " + std::to_string(building->target), building->ClickAble, walk);
                TapTheHole(game, ref, building->ClickAble, walk);
            }
        } else {
            // Steps of other kinds have no hole to point at, so the finger must be hidden.
            CheckNoStrayFinger(*map, *step, false, walk);
            picture(*step, "");
            tutorialwalk::CheckWordsClearOfHud(game, step->gameObject()->Name(), walk);
            // An empty act means the step passes with time alone, and the loop's idle frames
            // provide it. An act is called once per step, so it has to do its whole job in that
            // call.
            if (act) {
                act(game, *step);
            }
        }
    }
    // What the last step said stays up a while over the screen the scenario leaves the player on.
    if (walk.stuck.empty()) {
        game.StepSeconds(0.5);
        char order[8];
        std::snprintf(order, sizeof order, "%02d_", ++shown);
        pictures.Take(order + std::string("end"));
        tutorialwalk::CheckWordsClearOfHud(game, "after the last step", walk);
    }
    return walk;
}

// One row of the table: how to prepare the world, what starts the scenario, how to get through it
// and what must hold afterwards. An empty function means there is nothing to do at that point.
struct Scenario {
    const char* name;
    int key;
    // The player's world before the scenario; every other scenario is already seen.
    std::function<void(UserDataSystem&, eng::DateTime)> world;
    // What asks for the scenario, as the game's own trigger does.
    std::function<void(gametest::GameHarness&)> start;
    // Called for the steps that PlayThrough does not tap itself.
    Act act;
    // The expected targets in order, written as PlayThrough records them: "tap" with the target's
    // number or "facility" with the building's index. It is empty for a scenario that highlights
    // nothing.
    std::vector<std::string> taps;
    // What the player has once it ends.
    std::function<void(gametest::GameHarness&)> after;
    // Keys left unseen besides the scenario's own, for one that leads straight into another.
    std::vector<int> alsoUnseen = {};
    // The harness's usual start time, replaced where a scenario needs a certain moment, as the
    // season does.
    eng::DateTime startUtc = gametest::HarnessOptions{}.startUtc;
};

// Adds the facility if the save has none, marks it open and returns it for further changes. The
// rank is set to 1 whatever it was, while the level is only raised: 0 becomes 1 and 3 stays 3.
FacilityData& Open(UserDataSystem& data, int idx) {
    FacilityData& f = data.CurMode->StageData.Facilitydata.GetOrAdd(idx);
    f.Idx = idx;
    f.Isopen.SetValue(true);
    f.Rank = 1;
    f.Level = std::max(f.Level, 1);
    return f;
}

void SetChapter(UserDataSystem& data, int chapter) {
    data.CurMode->StageData.Missiondata.Chapter.SetValue(chapter);
}

// Gives null both for a screen that does not exist and for one that is closed, so a single
// comparison tells whether the player has it open.
template <class T>
T* OpenScreen(gametest::GameHarness& game) {
    T* screen = game.Root().UISystem().GetUI<T>();
    return screen != nullptr && screen->IsOpen() ? screen : nullptr;
}

// The scenario waits while the player meets the recruit: each manager's intro tapped, its card continued, and the
// summary closed.
void WatchTheRecruit(gametest::GameHarness& game, TutorialEntity& step) {
    // Only a step that waits for the page to go: the player does not hurry past words said meanwhile.
    const auto* wait = dynamic_cast<TutorialEntityWaitUIBase*>(&step);
    // Other steps, and steps that wait for the page to appear, are left alone; acting there would
    // close the page too early.
    if (wait == nullptr || wait->showWait || wait->uiBaseType != TutorialEntityWaitUIBase::UIBaseType::PageGachaInfo) {
        return;
    }
    game.StepSeconds(0.6);
    PageGachaInfo* page = OpenScreen<PageGachaInfo>(game);
    if (page == nullptr) {
        return;
    }
    using View = PageGachaInfo::E_VIEW_STATE;
    // Ends at the summary, or after 40 rounds of half a second if the page never gets there, so a
    // hanging page cannot hang the test. States other than the intro and the detail card are given
    // time without a tap.
    for (int guard = 0; guard < 40 && page->ViewState() != View::SUMMARY; ++guard) {
        if (page->ViewState() == View::INTRO) {
            game.Tap(page->btn_Intro_Tap->gameObject());
        } else if (page->ViewState() == View::DETAIL) {
            game.Tap(page->btn_Continue->gameObject());
        }
        game.StepSeconds(0.5);
    }
    // If the page stays open after this, its step goes on waiting and the walk reports it as
    // stuck.
    game.Tap(page->btn_Complete->gameObject());
}

// A build step waits for the building's timer: the player comes back when it has run out.
Act WaitOutBuilds(double seconds) {
    // The seconds are captured by value, since the returned function is stored in the table and
    // runs long after this call.
    return [seconds](gametest::GameHarness& game, TutorialEntity& step) {
        const bool altar = dynamic_cast<TutorialEntityFunc_Altar*>(&step) != nullptr;
        auto* func = dynamic_cast<TutorialEntityFunc*>(&step);
        if (altar || (func != nullptr && func->Func == TutorialEntityFunc::FuncType::WaitFacilityBuildComplete)) {
            // The whole wait goes into one StepFrame call, as playing half an hour or more of game
            // time frame by frame would be slow.
            game.StepFrame(seconds);
        }
    };
}

// The player taps the Creature Den's door, the camera brought over it first.
void EnterTheBoard(gametest::GameHarness& game) {
    eng::Camera* camera = ProjectUtility::GetIngameBase()->MainCamera();
    const eng::Vector3 door = ProjectUtility::GetIngameStage()->GetFacility(kCreatures)->transform()->Position();
    const eng::Vector3 at{door.x, door.y + 1.4f, 0.f};
    // Keeps the camera's own depth; the two frames after it let the new view take effect before
    // the tap is worked out from it.
    camera->transform()->SetPosition({at.x, at.y, camera->transform()->Position().z});
    game.Step(2);
    // A failed ASSERT leaves this function but not the test that called it; PlayAndCheck then
    // waits for a tutorial that was never asked for and fails as well.
    ASSERT_TRUE(game.TapWorld(at));
}

// The merge board's guides: the player does what the finger shows, through the real input. A tap follows the
// finger on the reward box or the spawner until the step ends; a drag takes the feed where the finger slides.
Act FollowTheBoardsFinger() {
    return [](gametest::GameHarness& game, TutorialEntity& step) {
        auto* func = dynamic_cast<TutorialEntityFunc*>(&step);
        MergeManager* board = game.Root().MergeSystem().GetMergeManager();
        HudMerge* hud = OpenScreen<HudMerge>(game);
        // Without the open board and a step of this class there is no finger to follow, so the
        // step is left to pass by itself.
        if (func == nullptr || board == nullptr || hud == nullptr) {
            return;
        }
        using Func = TutorialEntityFunc::FuncType;
        // Tells, between tries, whether the step is still there after the game has run on.
        const eng::Ref<TutorialEntity> ref(&step);
        game.StepSeconds(0.5);
        // Up to six tries, each finding its items afresh, because a tap or a merge changes what
        // lies on the board. The loop stops as soon as the step is gone or complete.
        for (int tries = 0; tries < 6 && ref.Get() != nullptr && !ref->Complete(); ++tries) {
            switch (func->Func) {
            case Func::MergeRewardClick:
                EXPECT_TRUE(hud->IsTutorialGuideShown());
                ASSERT_TRUE(game.Tap(hud->btm_Reward->gameObject()));
                break;
            case Func::MergeSpawnerItemCreate:
                EXPECT_TRUE(hud->IsTutorialGuideShown());
                // The spawner lives in the board's world, so its position is turned into a screen
                // point for the tap.
                gametest::TapAt(game, gametest::ScreenPointOf(game, board->GetSpawnerItemPos()));
                break;
            case Func::MergeFeedMerge:
                if (hud->IsTutorialGuideShown()) {
                    // No twins yet: the finger is on the nest, whose next creature is the missing twin.
                    MergeItem* nest = board->GetTutorialSpawnerItem();
                    ASSERT_NE(nest, nullptr);
                    gametest::TapAt(game, gametest::ScreenPointOf(game, nest->transform()->Position()));
                    // Leaves the switch but not the loop: after half a second the next try looks
                    // again, and may find that the new creature has completed the pair.
                    break;
                }
                // With a pair on the board, a merge is a drag like the feeding below and shares
                // its code.
                [[fallthrough]];
            case Func::MergeFeedItemDrag: {
                EXPECT_TRUE(hud->IsTutorialGuideDragShown());
                MergeItem* feed = board->GetFeedItem(nullptr);
                // Stays null for a plain feed, and that is how the drag's target is chosen further
                // down.
                MergeItem* equal = nullptr;
                if (func->Func == Func::MergeFeedMerge) {
                    ASSERT_TRUE(board->FindAutoFeedMergePair(feed, equal));
                }
                ASSERT_NE(feed, nullptr);
                // A merge ends on the matching creature; a feed ends 0.3 above the feed target's
                // position.
                const eng::Vector3 to = equal != nullptr ? equal->transform()->Position()
                                                         : board->GetFeedTargetPos() + eng::Vector3{0.f, 0.3f, 0.f};
                gametest::DragWorld(game, feed->transform()->Position(), to);
                break;
            }
            default:
                // Any other Func needs no help beyond the half second already played.
                return;
            }
            // Gives the board time to answer the tap or drag before the step is checked again.
            game.StepSeconds(0.5);
        }
    };
}

// Each row lists its name, key, world, start, act, expected taps and final check, then the
// optional unseen keys and start time. The rows are independent, since each is played in a freshly
// written world.
std::vector<Scenario> Scenarios() {
    return {
        {"the Altar: charged, unlocked, built, completed and its first initiation",
         TutorialSystem::Tutorial_Altar,
         [](UserDataSystem& data, eng::DateTime) {
             SetChapter(data, 3);
             Open(data, kCreatures);
             // The Altar unlocks once the merge board's first spawner has sold out.
             data.SetRecordValue(ConfigEnums::RecordKeys::Tutorial_MergeSpawner_SoldOut, 1);
             // Overwrites the sample world's balance, so the scenario starts from 40 however much
             // that world held.
             data.CurMode->StageData.CurrencySlot(CID::Cohesion).SetValue(eng::BigInteger(40));
         },
         [](gametest::GameHarness& game) {
             game.Root().TutorialSystem().StartTutorial(TutorialSystem::Tutorial_Altar);
         },
         WaitOutBuilds(1801),
         {"tap 5", "tap 6", "tap 8", "tap 7"},
         [](gametest::GameHarness& game) { EXPECT_TRUE(game.Root().FacilitySystem().IsOpenFacility(kAltar)); }},
        {"the managers: a key, the HUD button and the recruit page",
         TutorialSystem::Tutorial_Manager,
         {},
         [](gametest::GameHarness& game) {
             // Goes through the content opening instead of starting the tutorial directly, so the
             // link between the two is tested as well.
             game.Root().ContentsOpenSystem().SetContentsOpen(ConfigEnums::E_CONTENTS_OPEN::MANAGER);
         },
         WatchTheRecruit,
         {"tap 9", "tap 10"},
         [](gametest::GameHarness& game) {
             // The closing words came once the player had met the recruit and closed its page.
             EXPECT_EQ(OpenScreen<PageGachaInfo>(game), nullptr);
             // The tutorial's key went on the first recruit.
             EXPECT_EQ(game.Data().CurMode->StageData.GetCurrency(CID::Key), eng::BigInteger(0));
             // The recruit must have left a manager with the player, and not just used up the key.
             EXPECT_FALSE(game.Root().ManagerSystem().IsEmptyManager());
         }},
        {"the manager key on the merge board, once the managers are open",
         TutorialSystem::Tutorial_ManagerKey,
         [](UserDataSystem& data, eng::DateTime) {
             SetChapter(data, 7);
             // A default end time replaces whatever the sample save held, so no build timer is
             // left on the den when its door is tapped.
             Open(data, kCreatures).Buildendtime = eng::DateTime();
         },
         // The player taps the Creature Den: its board's HUD asks for the tutorial.
         EnterTheBoard,
         {},
         {},
         [](gametest::GameHarness& game) { EXPECT_TRUE(game.Root().MergeSystem().IsMergeMode.Value()); }},
        {"the merge board's first steps: the reward box, the spawner, a feed to the den and a merge",
         TutorialSystem::Tutorial_Merge,
         [](UserDataSystem& data, eng::DateTime) {
             SetChapter(data, 3);
             Open(data, kCreatures).Buildendtime = eng::DateTime();
             // The den's completed build leaves the first spawner in the reward box.
             data.CurMode->StageData.Mergedata.Rewardidxs = {1};
         },
         EnterTheBoard,
         FollowTheBoardsFinger(),
         {},
         [](gametest::GameHarness& game) {
             EXPECT_TRUE(game.Root().MergeSystem().IsMergeMode.Value());
             // The experience is above zero only if the dragged feed reached the den; getting
             // through the steps would not show that by itself.
             EXPECT_GT(game.Data().CurMode->StageData.Mergedata.Exp.Value(), 0) << "the den was fed";
         }},
        {"the merge item shop: its HUD button once the board's third mission is behind the player",
         TutorialSystem::Tutorial_MergeItemShop,
         [](UserDataSystem& data, eng::DateTime) {
             SetChapter(data, 7);
             Open(data, kCreatures).Buildendtime = eng::DateTime();
             data.CurMode->StageData.Mergedata.Level.SetValue(3);
             // Standing at mission 4 puts the third mission behind the player, which is what opens
             // the item shop.
             data.CurMode->StageData.Mergedata.Mergemissiondata.Missionidx.SetValue(4);
         },
         // Entering the board by the Creature Den: its HUD finds the item shop open and asks for the tutorial.
         EnterTheBoard,
         {},
         {"tap 20"},
         [](gametest::GameHarness& game) { EXPECT_NE(OpenScreen<PopupMergeItemShop>(game), nullptr); }},
        {"the first battle: the Dungeon, its entry, a manager and the start",
         TutorialSystem::Tutorial_Battle,
         [](UserDataSystem& data, eng::DateTime) {
             SetChapter(data, 6);
             Open(data, kDungeonGate);
             // The Dungeon is already open here, so the scenario begins at its door; the next row
             // leaves it closed because building it is the point.
             Open(data, kDungeon);
         },
         [](gametest::GameHarness& game) {
             game.Root().TutorialSystem().StartTutorial(TutorialSystem::Tutorial_Battle);
         },
         {},
         {"facility 9", "tap 16", "tap 17", "tap 18"},
         [](gametest::GameHarness& game) {
             EXPECT_TRUE(game.Root().BattleSystem().IsBattleScene);
             EXPECT_EQ(OpenScreen<PopupPackage>(game), nullptr) << "no offer over the tutorial";
             const std::vector<int> deck = game.Root().BattleSystem().GetManagerDeck();
             // One deck entry above zero is enough to show that a manager was put in.
             EXPECT_TRUE(std::any_of(deck.begin(), deck.end(), [](int m) { return m > 0; }));
         }},
        {"the Dungeon: charged, unlocked, built and completed, then the first battle",
         TutorialSystem::Tutorial_DungeonBuild,
         [](UserDataSystem& data, eng::DateTime) {
             SetChapter(data, 6);
             Open(data, kDungeonGate);
         },
         [](gametest::GameHarness& game) {
             game.Root().TutorialSystem().StartTutorial(TutorialSystem::Tutorial_DungeonBuild);
         },
         WaitOutBuilds(7201),
         {"tap 30", "tap 31", "tap 32"},
         [](gametest::GameHarness& game) {
             EXPECT_TRUE(game.Root().FacilitySystem().IsOpenFacility(kDungeon));
             TutorialSystem& tutorials = game.Root().TutorialSystem();
             // The battle tutorial starts by itself after this one. That works because its key is
             // in the row's unseen list; otherwise the save would already count it as seen.
             EXPECT_TRUE(game.StepUntil([&tutorials] { return tutorials.IsActive(TutorialSystem::Tutorial_Battle); }));
         },
         {TutorialSystem::Tutorial_Battle}},
        {"the seasonal event: its HUD button opens the entry",
         TutorialSystem::Tutorial_SeasonalOpen,
         [](UserDataSystem&, eng::DateTime now) { ASSERT_TRUE(SeasonSampleSave::Fill(*GameRoot::Instance(), now)); },
         [](gametest::GameHarness& game) {
             game.Root().TutorialSystem().StartTutorial(TutorialSystem::Tutorial_SeasonalOpen);
         },
         {},
         {"tap 21"},
         [](gametest::GameHarness& game) { EXPECT_NE(OpenScreen<PopupSeasonalEntry>(game), nullptr); },
         {},
         eng::DateTime(2026, 6, 3, 10, 0, 0)},
        {"the sniper mode: its HUD button and the entry's Enter",
         TutorialSystem::Tutorial_SniperOpen,
         {},
         [](gametest::GameHarness& game) {
             game.Root().TutorialSystem().StartTutorial(TutorialSystem::Tutorial_SniperOpen);
         },
         {},
         {"tap 23", "tap 24"},
         [](gametest::GameHarness& game) {
             // The sniper page opens some time after the last tap has ended the tutorial, so it is
             // waited for instead of checked at once.
             EXPECT_TRUE(game.StepUntil([&game] { return OpenScreen<PageSniperMain>(game) != nullptr; }, 600));
         }},
    };
}

// Keeps the events of one scenario in their recorded order: from (5, 1), (5, 2), (8, 1) the key 5
// gives 1, 2. Chained scenarios share one list, so the filter is needed.
std::vector<int64_t> SequencesOf(gametest::GameHarness& game, int key) {
    std::vector<int64_t> out;
    for (const auto& [idx, sequence] : gametest::TutorialSteps(game)) {
        if (idx == key) {
            out.push_back(sequence);
        }
    }
    return out;
}

int TimesSeen(gametest::GameHarness& game, int key) {
    const std::vector<std::string>& seen = game.Data().Tutorial;
    // Returns the count instead of a yes or no, so that a key saved twice can be told from one
    // saved once.
    return static_cast<int>(std::count(seen.begin(), seen.end(), std::to_string(key)));
}

// Boots a player whose world is the sample one changed by `world`, with every scenario seen but `unseen`,
// on the idle world with the start-up popups closed.
// The pictures, when on, draw its frames in their language; they must outlive the player.
std::unique_ptr<gametest::GameHarness> BootPlayer(const std::filesystem::path& folder, eng::DateTime startUtc,
                                                  const std::vector<int>& unseen,
                                                  const std::function<void(UserDataSystem&, eng::DateTime)>& world,
                                                  gametest::TutorialPictures& pictures) {
    // An empty language leaves both the save's setting and the harness's locale as they are.
    const std::string& language = pictures.Language();
    const bool written = gametest::WriteWorldSave(
        folder, startUtc, [&world, &unseen, &language](UserDataSystem& data, eng::DateTime now) {
            // The order matters: the sample is filled in first, the scenario's changes go on top,
            // and the seen list is written last so that neither of them can decide what counts as
            // seen.
            WorldSampleSave::Fill(data, now);
            if (world) {
                world(data, now);
            }
            if (!language.empty()) {
                data.Language = static_cast<int>(ConfigEnums::LanguageFromName(language));
            }
            data.Tutorial.clear();
            // Keys 1 to 14 are marked as seen except those asked for: with 5 and 8 unseen, 12 keys
            // are written. A seen scenario does not start, so it cannot get in the way of the one
            // under test.
            for (int k = 1; k <= 14; ++k) {
                if (std::find(unseen.begin(), unseen.end(), k) == unseen.end()) {
                    data.Tutorial.push_back(std::to_string(k));
                }
            }
        });
    // An EXPECT, because the ASSERT macros need a function that returns void. The failed write is
    // tested again below and ends in null.
    EXPECT_TRUE(written);
    gametest::HarnessOptions options;
    options.dataFolder = folder;
    options.startUtc = startUtc;
    options.playTutorials = true;
    if (!language.empty()) {
        options.locale = language;
    }
    // Held by pointer, so the harness keeps its address when it is handed to the caller and the
    // pictures stay attached to the same object.
    auto game = std::make_unique<gametest::GameHarness>(options);
    pictures.Attach(*game);
    // A failed write or boot skips the rest. The wait also asks for ReadyInGame, which is later
    // than the loading screen's end, as start-up popups can still follow it.
    if (!written || !game->Boot() || !game->StepUntil([&game] {
            const ::Loading* loading = game->Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf() && game->Root().InGameSystem().ReadyInGame();
        })) {
        ADD_FAILURE() << "the player's world did not come up";
        return nullptr;
    }
    // Popups left open would lie over the buttons that scenarios highlight; the second after it
    // lets them go.
    game->Root().UISystem().ClosePopupAll();
    game->StepSeconds(1);
    return game;
}

// Plays the running scenario `key` through and checks what every scenario owes its player: no step held,
// the expected targets tapped, misses ignored, one event per step in order, the key saved once.
void PlayAndCheck(gametest::GameHarness& game, int key, const Act& act, const std::vector<std::string>& taps,
                  gametest::TutorialPictures& pictures) {
    TutorialSystem& tutorials = game.Root().TutorialSystem();
    // Asserted, because the next line reads the running map, which exists only while a tutorial
    // plays.
    ASSERT_TRUE(game.StepUntil([&tutorials, key] { return tutorials.IsActive(key); }, 600));
    // Taken at the start, since the map may be gone once the scenario has ended.
    const int steps = gametest::RunningMap(game)->scenarioSize;
    // Checked before the first step is played and again at the end: the key is saved on starting,
    // and finishing must not add a second entry.
    EXPECT_EQ(TimesSeen(game, key), 1) << "saved as it starts";
    pictures.SetPrefix("tutorial" + std::to_string(key) + "_");
    const Walk walk = PlayThrough(game, key, act, pictures);
    // Comparing with empty values instead of asking whether they are empty makes a failure print
    // what was found, such as the step that held the walk.
    EXPECT_EQ(walk.stuck, "");
    EXPECT_EQ(walk.taps, taps);
    EXPECT_TRUE(walk.missesIgnored);
    EXPECT_EQ(walk.unreachable, std::vector<std::string>{});
    EXPECT_EQ(walk.covering, std::vector<std::string>{});
    EXPECT_EQ(walk.misnamed, std::vector<std::string>{});
    EXPECT_EQ(walk.strayFingers, std::vector<std::string>{});
    // Asks about this key alone, since the next scenario of a chain may already be running.
    EXPECT_FALSE(tutorials.IsActive(key));
    std::vector<int64_t> expected(static_cast<size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        // Places count from 1, so a scenario of four steps expects 1, 2, 3, 4; a step left out,
        // repeated or out of order breaks the match.
        expected[static_cast<size_t>(i)] = i + 1;
    }
    EXPECT_EQ(SequencesOf(game, key), expected);
    EXPECT_EQ(TimesSeen(game, key), 1);
}

// Each scenario in English and in the languages with the longest words.
class TutorialScenariosInLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(TutorialScenariosInLanguage, EachScenarioPlaysToItsEndThroughTapsInItsHoles) {
    // Lives outside the loop, as the pictures have to outlive each player they are attached to.
    gametest::TutorialPictures pictures(GetParam());
    for (const Scenario& c : Scenarios()) {
        // Adds the scenario's name to any failure below, which would otherwise show only shared
        // helper lines.
        SCOPED_TRACE(c.name);
        // A new folder for each scenario keeps one player's save from the next. It is declared
        // before the player, so the game is gone before the folder is.
        eng::TempDir folder;
        std::vector<int> unseen = c.alsoUnseen;
        unseen.push_back(c.key);
        std::unique_ptr<gametest::GameHarness> player =
            BootPlayer(folder.Path(), c.startUtc, unseen, c.world, pictures);
        // Without a player this ends the run for the language, leaving its later scenarios
        // unplayed.
        ASSERT_NE(player, nullptr);
        gametest::GameHarness& game = *player;
        c.start(game);
        PlayAndCheck(game, c.key, c.act, c.taps, pictures);
        if (c.after) {
            c.after(game);
        }
    }
}

// The language names the test instance, so a failure can be traced to one language and run again
// alone.
INSTANTIATE_TEST_SUITE_P(Languages, TutorialScenariosInLanguage, ::testing::Values("en", "ru", "vi"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

// Starts with no scenario unseen, so no tutorial takes the tap. It opens the Sawmill's panel as a
// player would, then asks the tutorial system for its target.
TEST(TutorialScenariosTest, AFacilitysPanelOffersItsManagerSlotAsATarget) {
    eng::TempDir folder;
    gametest::TutorialPictures pictures;
    std::unique_ptr<gametest::GameHarness> player = BootPlayer(
        folder.Path(), gametest::HarnessOptions{}.startUtc, {},
        [](UserDataSystem& data, eng::DateTime) {
            // The managers are open from chapter 7.
            SetChapter(data, 7);
        },
        pictures);
    ASSERT_NE(player, nullptr);
    gametest::GameHarness& game = *player;
    constexpr int kSawmill = 3;
    const eng::Vector3 door = ProjectUtility::GetIngameStage()->GetFacility(kSawmill)->transform()->Position();
    const eng::Vector3 at{door.x, door.y + 1.4f, 0.f};
    eng::Camera* camera = ProjectUtility::GetIngameBase()->MainCamera();
    camera->transform()->SetPosition({at.x, at.y, camera->transform()->Position().z});
    game.Step(2);
    ASSERT_TRUE(game.TapWorld(at));
    game.StepSeconds(1);
    UpgradeUI* panel = ProjectUtility::GetIngameStage()->FacilityUpgradeUI();
    ASSERT_NE(panel, nullptr);
    // The lookup is worth asking about only while the button is on show, so this is asserted
    // before it.
    ASSERT_TRUE(panel->btn_Manager->gameObject()->activeInHierarchy());
    eng::GameObject* target = game.Root().TutorialSystem().FindTarget(TutorialIdent::EquipManagerBtn, -1, -1);
    // Compares the objects themselves: the target must be this very button, not another one of the
    // same kind.
    EXPECT_EQ(target, panel->btn_Manager->gameObject());
}

TEST(TutorialScenariosTest, TheSeasonLeadsFromItsHudButtonIntoTheStageAndToItsFirstStepReward) {
    eng::TempDir folder;
    // The season's sample data depends on the clock, so the game starts at a moment inside the
    // season.
    const eng::DateTime inSeason(2026, 6, 3, 10, 0, 0);
    gametest::TutorialPictures pictures;
    std::unique_ptr<gametest::GameHarness> player = BootPlayer(
        folder.Path(), inSeason,
        {TutorialSystem::Tutorial_SeasonalOpen, TutorialSystem::Tutorial_SeasonalEnter,
         TutorialSystem::Tutorial_SeasonalStepReward},
        [](UserDataSystem&, eng::DateTime now) { ASSERT_TRUE(SeasonSampleSave::Fill(*GameRoot::Instance(), now)); },
        pictures);
    ASSERT_NE(player, nullptr);
    gametest::GameHarness& game = *player;
    TutorialSystem& tutorials = game.Root().TutorialSystem();

    tutorials.StartTutorial(TutorialSystem::Tutorial_SeasonalOpen);
    // No act is needed; the one tap on the HUD button is what leaves the entry popup open for the
    // next check.
    PlayAndCheck(game, TutorialSystem::Tutorial_SeasonalOpen, {}, {"tap 21"}, pictures);
    PopupSeasonalEntry* entry = OpenScreen<PopupSeasonalEntry>(game);
    ASSERT_NE(entry, nullptr);

    // On the stage the introduction waits for the greeting popups to go.
    ASSERT_TRUE(game.Tap(entry->btn_Entry->gameObject()));
    // The stage loads over many frames, so both the mode and its HUD are waited for, up to 900
    // frames.
    ASSERT_TRUE(game.StepUntil(
        [&game] {
            InGameSeasonal* mode = game.Root().InGameSystem().GetInGame<InGameSeasonal>();
            return mode != nullptr && OpenScreen<HudSeasonal>(game) != nullptr;
        },
        900));
    // Greeting popups can come one after another, so they are closed again every half second for
    // at most eight rounds. The loop stops once the introduction runs, so its own screens are not
    // closed.
    for (int i = 0; i < 8 && !tutorials.IsActive(TutorialSystem::Tutorial_SeasonalEnter); ++i) {
        game.Root().UISystem().ClosePopupAll();
        game.StepSeconds(0.5);
    }
    PlayAndCheck(game, TutorialSystem::Tutorial_SeasonalEnter, {}, {}, pictures);
    // No step reward can be taken yet, so its tutorial must not follow the introduction.
    EXPECT_FALSE(tutorials.IsActive(TutorialSystem::Tutorial_SeasonalStepReward));

    // The first step reward that can be taken brings its tutorial, which opens the rewards.
    SeasonalSystem& seasons = game.Root().SeasonalSystem();
    // Each round adds the present score plus 1000, so from 0 it goes to 1000, 3000, 7000; a far
    // step is reached within a few rounds, and 40 is the limit.
    for (int i = 0; i < 40 && !seasons.HasReceivableStep(); ++i) {
        seasons.AddMilestoneScore(seasons.GetMilestoneScore() + eng::BigInteger(1000));
    }
    ASSERT_TRUE(seasons.HasReceivableStep());
    PlayAndCheck(game, TutorialSystem::Tutorial_SeasonalStepReward, {}, {"tap 22"}, pictures);
    EXPECT_NE(OpenScreen<PopupSeasonalReward>(game), nullptr);
    game.Root().UISystem().ClosePopupAll();
    game.StepSeconds(2);
    // Adds score once more, the same kind of change that brought the tutorial before, to show that
    // its seen key now holds it back.
    seasons.AddMilestoneScore(eng::BigInteger(1000));
    game.StepSeconds(2);
    EXPECT_FALSE(tutorials.IsTuto) << "a finished tutorial never returns";
}

// The sniper mode's first battle follows its opening: the lobby points at Enter and the scope, and the first
// win that pays for a rifle level walks the player from the result to the weapon tab's level-up. The player
// holds 30 upgrade points (the first level costs 40); the first stage pays 13.
TEST(TutorialScenariosTest, TheSniperModesFirstWinLeadsToItsRifleUpgrade) {
    eng::TempDir folder;
    gametest::TutorialPictures pictures;
    std::unique_ptr<gametest::GameHarness> player = BootPlayer(
        folder.Path(), gametest::HarnessOptions{}.startUtc,
        {TutorialSystem::Tutorial_SniperPlay, TutorialSystem::Tutorial_SniperUpgrade},
        [](UserDataSystem& data, eng::DateTime) {
            SetChapter(data, 2);
            // With 13 from the first stage the player has 43, enough for the level that costs 40;
            // 30 alone is not, so the upgrade tutorial has to wait for the win.
            data.CurMode->StageData.CurrencySlot(CID::Sniper_Upgrade).SetValue(eng::BigInteger(30));
        },
        pictures);
    ASSERT_NE(player, nullptr);
    gametest::GameHarness& game = *player;

    // Entering the lobby is what starts the first tutorial here; there is no direct call.
    ASSERT_TRUE(gametest::EnterSniperLobby(game));
    PlayAndCheck(game, TutorialSystem::Tutorial_SniperPlay, {}, {"tap 25"}, pictures);
    InGameSniper* mode = gametest::SniperMode(game);
    ASSERT_NE(mode, nullptr);
    // The battle state can come before its HUD is open, so both are waited for before the stage is
    // played.
    ASSERT_TRUE(game.StepUntil([mode] { return mode->State() == InGameSniper::E_SNIPER_STATE::BATTLE; }));
    ASSERT_TRUE(game.StepUntil([&game] { return OpenScreen<HudSniper>(game) != nullptr; }));
    game.Step(10);
    ASSERT_TRUE(gametest::ClearSniperStage(game));
    // Separates a lost fight from a broken tutorial: without a win the upgrade scenario would not
    // come.
    ASSERT_GT(game.Root().SniperSystem().PlayerHP, 0) << "the gunmen won this time";

    SniperSystem& sniper = game.Root().SniperSystem();
    // The rifle and its level are read before the tutorial, so the check after it compares the
    // same weapon and sees a rise of exactly one.
    const int rifle = sniper.GetEquipWeaponIdx();
    const int level = sniper.GetWeaponLevel(rifle);
    PlayAndCheck(game, TutorialSystem::Tutorial_SniperUpgrade, {}, {"tap 26", "tap 27", "tap 28"}, pictures);
    EXPECT_EQ(sniper.GetWeaponLevel(rifle), level + 1);
    EXPECT_NE(OpenScreen<PageSniperMain>(game), nullptr);
}

} // namespace
