/*
 * Tests the battle popup on its own: the manager list and deck, the speed and skip offers, the
 * signature banner, the skill icons and a signature skill's effect on the enemies. Levels and
 * decks are written straight into the player's data, mostly before the popup opens, since that is
 * when it draws them; a later change to levels needs a redraw. Several tests follow the global
 * time scale, which an offer sets to 0 and which has to return to normal however the screens go
 * away. Battles started here run on the manager that the battle system owns.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/screens/Icon_Skill.h"
#include "game/battle/screens/Item_Manager_Battle.h"
#include "game/battle/screens/Item_SignatureCutIn.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/battle/stage/BattleManager.h"
#include "game/battle/stage/SignatureSkillFx.h"
#include "game/data/FacilityData.h"
#include "game/data/ManagerData.h"
#include "game/data/ShopData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/InAppPurchaseLocation.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/PopupSubscribePackage.h"
#include "game/world/stage/InGameBaseStage.h"
#include "support/game/BattleSetup.h"
#include "support/game/FakeStore.h"
#include "support/game/GameHarness.h"

#include "engine/base/Random.h"
#include "engine/base/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using gametest::GameHarness;

// The in-battle popup's list of owned managers, in the battle area of a player with the Dungeon built.
class BattlePopupTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gametest::BootWithTheDungeonBuilt(game)); }

    // Level 0 means not owned, so the same helper also takes managers away. It changes the data
    // alone; a list already on screen needs RedrawManagerList.
    void Own(const std::vector<int>& managers, int level) {
        for (int m : managers) {
            game.Root().ManagerSystem().GetManagerData(m)->Level = level;
        }
    }
    // Marks the battle area as entered before opening the popup, as the tests expect to be inside
    // it. A failed wait is recorded without stopping, and the popup returned may then be null,
    // which callers check.
    PopupBattle* Open() {
        game.Root().BattleSystem().SetBattleScene(true);
        game.Root().UISystem().OpenUI<PopupBattle>();
        EXPECT_TRUE(game.StepUntil(
            [this] {
                auto* p = game.Root().UISystem().GetUI<PopupBattle>();
                return p != nullptr && p->IsOpen();
            },
            180));
        game.StepSeconds(0.5);
        return game.Root().UISystem().GetUI<PopupBattle>();
    }
    // The managers of the shown cells, top to bottom of the list.
    static std::vector<int> Shown(const PopupBattle& popup) {
        std::vector<int> shown;
        for (const auto& cell : popup.list_ManagerList) {
            // Spare cells stay in the list but are inactive, so the list's size and the number of
            // managers shown can differ.
            if (cell.Get() != nullptr && cell->gameObject()->activeSelf()) {
                shown.push_back(cell->managerIdx);
            }
        }
        return shown;
    }

    GameHarness game;
};

TEST_F(BattlePopupTest, TwelveOwnedThenThree) {
    // At level 1 legends (5, 6) hit hardest, then epics (3, 4, 11, 12), then rares; equal ones keep the
    // owned order.
    Own({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 1);
    PopupBattle* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(*popup), (std::vector<int>{5, 6, 3, 4, 11, 12, 1, 2, 7, 8, 9, 10}));
    // Cells are cloned when the managers outnumber the template's five: 12 - 5 = 7 new ones.
    EXPECT_EQ(popup->list_ManagerList.size(), 12u) << "seven cells cloned after the template's five";

    // Leaves managers 1, 2 and 3 owned. Manager 3 is an epic and comes first; 1 and 2 are equal
    // and keep their order.
    Own({4, 5, 6, 7, 8, 9, 10, 11, 12}, 0);
    popup->RedrawManagerList();
    EXPECT_EQ(Shown(*popup), (std::vector<int>{3, 1, 2}));
    // Shrinking the list hides the surplus cells and keeps them for reuse, so the size stays at
    // 12.
    EXPECT_EQ(popup->list_ManagerList.size(), 12u);
}

// A package bought while the battle screen is open puts its manager in the screen's list at once.
TEST_F(BattlePopupTest, APackagesManagerJoinsTheOpenList) {
    Own({1}, 1);
    PopupBattle* popup = Open();
    ASSERT_NE(popup, nullptr);
    const std::vector<int> before = Shown(*popup);
    // Manager 14 must be missing at first, or finding it afterwards would say nothing about the
    // purchase.
    ASSERT_EQ(std::count(before.begin(), before.end(), 14), 0);
    // The fake store's answer has to be chosen before the purchase is requested.
    game.Store().answer = gametest::FakeStore::Answer::Pay;
    game.Root().ShopSystem().InappPurchase(
        "pellorin_117_battle_manager", 117, InAppPurchaseLocation::battle, [] {}, [] {});
    // The purchase completes over several frames, so the test waits until the player's data
    // records it.
    ASSERT_TRUE(game.StepUntil([this] { return game.Data().IsInappBuy("pellorin_117_battle_manager"); }, 300));
    game.Step(2);
    // The same popup object must still be there; a reopened one would show the new manager in any
    // case.
    ASSERT_EQ(game.Root().UISystem().GetUI<PopupBattle>(), popup);
    const std::vector<int> after = Shown(*popup);
    EXPECT_EQ(std::count(after.begin(), after.end(), 14), 1) << "without reopening the screen";
}

TEST_F(BattlePopupTest, TapsPutManagersInTheDeckAndTakeThemOut) {
    Own({1, 2, 3}, 1);
    // Set before Open, because the popup reads the selection when it draws its cells.
    game.Data().CurMode->StageData.Battledata.Battledeck = {1, 2, 0, 0, 0};
    PopupBattle* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Shown(*popup), (std::vector<int>{3, 1, 2}));
    Item_Manager_Battle& three = *popup->list_ManagerList[0];
    Item_Manager_Battle& one = *popup->list_ManagerList[1];
    EXPECT_FALSE(three.IsSelected());
    EXPECT_TRUE(one.IsSelected());

    ASSERT_TRUE(game.Tap(three.gameObject()));
    // The tapped manager takes the first empty slot: {1, 2, 0, 0, 0} becomes {1, 2, 3, 0, 0}.
    EXPECT_EQ(game.Data().CurMode->StageData.Battledata.Battledeck, (std::vector<int>{1, 2, 3, 0, 0}));
    EXPECT_TRUE(three.IsSelected());
    // The fighters on the stage follow the deck at once, one for each filled slot.
    EXPECT_EQ(game.Root().BattleSystem().GetBattleManager()->list_ManagerChar.size(), 3u);

    ASSERT_TRUE(game.Tap(one.gameObject()));
    // Taking a manager out leaves a 0 in its slot; the others keep their places.
    EXPECT_EQ(game.Data().CurMode->StageData.Battledata.Battledeck, (std::vector<int>{0, 2, 3, 0, 0}));
    EXPECT_FALSE(one.IsSelected());
    EXPECT_EQ(game.Root().BattleSystem().GetBattleManager()->list_ManagerChar.size(), 2u);
}

TEST_F(BattlePopupTest, SpeedNeedsTheBattlePassAndAnOfferThatCannotOpenUnfreezes) {
    Own({1}, 1);
    // A deck with one manager, so a fighter is in place while the speed is changed.
    game.Data().CurMode->StageData.Battledata.Battledeck = {1, 0, 0, 0, 0};
    PopupBattle* popup = Open();
    ASSERT_NE(popup, nullptr);
    BattleSystem& battles = game.Root().BattleSystem();
    ASSERT_EQ(battles.GetBattleSpeed(), 1);

    // Without the pass the button only explains itself.
    popup->OnClickBattleSpeed();
    EXPECT_TRUE(popup->obj_Tooltip_BattleSpeed->activeSelf());
    // The tap must leave both the chosen speed and the real time scale alone when there is no
    // pass.
    EXPECT_EQ(battles.GetBattleSpeed(), 1);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.f);
    // The skip tip's offer pauses the battle while it shows; closing it gives the speed back.
    popup->OnClickBattleSkip();
    ASSERT_TRUE(popup->obj_Tooltip_BattleSkip->activeSelf());
    ASSERT_TRUE(game.Tap(popup->btn_Tooltip_BattleSkip->gameObject()));
    ASSERT_TRUE(game.StepUntil([this] { return game.Root().UISystem().isOpenUI<PopupSubscribePackage>(); }));
    EXPECT_FALSE(popup->obj_Tooltip_BattleSkip->activeSelf());
    // Time stands still while the offer is open, so the battle cannot go on behind it.
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0.f);
    game.Root().UISystem().CloseUI<PopupSubscribePackage>();
    game.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.f);
    // Closing the offer without buying restores the speed that was set before it.
    EXPECT_EQ(battles.GetBattleSpeed(), 1);

    // Bought from the speed tip's offer: the battle goes fast as soon as the offer closes.
    popup->OnClickBattleSpeed();
    ASSERT_TRUE(game.Tap(popup->btn_Tooltip_BattleSpeed->gameObject()));
    ASSERT_TRUE(game.StepUntil([this] { return game.Root().UISystem().isOpenUI<PopupSubscribePackage>(); }));
    EXPECT_FALSE(popup->obj_Tooltip_BattleSpeed->activeSelf());
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0.f);
    {
        // Stands in for a purchase by writing the pass into the player's data. It runs from 60
        // seconds ago until seven days ahead, so the current time lies inside it.
        SubscribePackageData& bought =
            game.Data().Shopdata.Subscribepackage[static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_BATTLE)];
        bought.Idx = static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_BATTLE);
        bought.Starttime = TimeSystem::GetCurTime().AddSeconds(-60);
        bought.Endtime = TimeSystem::GetCurTime().AddSeconds(7 * 24 * 3600);
        // The shop has to look at the records again before the pass written above takes effect.
        game.Root().ShopSystem().CheckSubscribePackageActive();
    }
    game.Root().UISystem().CloseUI<PopupSubscribePackage>();
    game.StepSeconds(0.5);
    // Nobody tapped the speed button again: the popup remembers that the offer came from the speed
    // tip and switches to fast once the pass is found active.
    EXPECT_EQ(battles.GetBattleSpeed(), 2);
    // Speed 2 is a setting, not a factor: it plays at a time scale of 1.5, though the label reads
    // "x2".
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.5f);
    // Goes back to speed 1, so the next part starts from a known state.
    popup->OnClickBattleSpeed();
    ASSERT_EQ(battles.GetBattleSpeed(), 1);

    // With the pass: double speed plays at 1.5 and says so, and back.
    SubscribePackageData& pass =
        game.Data().Shopdata.Subscribepackage[static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_BATTLE)];
    // Writes the same pass again with a fresh period, so this part does not depend on the purchase
    // made above.
    pass.Idx = static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_BATTLE);
    pass.Starttime = TimeSystem::GetCurTime().AddSeconds(-60);
    pass.Endtime = TimeSystem::GetCurTime().AddSeconds(7 * 24 * 3600);
    game.Root().ShopSystem().CheckSubscribePackageActive();
    popup->OnClickBattleSpeed();
    EXPECT_EQ(battles.GetBattleSpeed(), 2);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.5f);
    EXPECT_EQ(popup->text_BattleSpeed->text(), "x2");
    EXPECT_TRUE(popup->obj_BattleSpeedEff->activeSelf());
    popup->OnClickBattleSpeed();
    EXPECT_EQ(battles.GetBattleSpeed(), 1);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.f);
    EXPECT_EQ(popup->text_BattleSpeed->text(), "x1");
    // Leaving the popup always leaves the game at normal speed.
    popup->OnClickBattleSpeed();
    ASSERT_FLOAT_EQ(eng::Time::TimeScale(), 1.5f);
    // The speed is still 2 at this point, so hiding the popup is what has to reset the time scale.
    popup->Hide();
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.f);
}

TEST_F(BattlePopupTest, ScreensUnloadedUnderAnOfferLeaveTheGameRunning) {
    Own({1}, 1);
    PopupBattle* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnClickBattleSkip();
    ASSERT_TRUE(game.Tap(popup->btn_Tooltip_BattleSkip->gameObject()));
    ASSERT_TRUE(game.StepUntil([this] { return game.Root().UISystem().isOpenUI<PopupSubscribePackage>(); }));
    // A fatal check that time is stopped; otherwise the unload below would have nothing to undo.
    ASSERT_FLOAT_EQ(eng::Time::TimeScale(), 0.f);

    // A mode change unloads every screen: the offer never closes, yet time must run again.
    game.Root().UISystem().UnLoadUIAll(false);
    // Gives the unloading a few frames to finish before looking for the popup and the time scale.
    game.Step(3);
    EXPECT_EQ(game.Root().UISystem().GetUI<PopupBattle>(), nullptr);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.f);
}

TEST_F(BattlePopupTest, TheSignatureBannerPlaysOnceAndItsEndNeverHangs) {
    Own({1}, 1);
    PopupBattle* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The popup uses one banner for both sides, so what an earlier call left in it must be
    // overwritten by the next.
    Item_SignatureCutIn& banner = *popup->item_SignatureCutIn;

    // A manager's banner: named, facing right.
    eng::SequenceHandle seq = popup->ShowSignatureCutIn(5, 101, false);
    ASSERT_TRUE(seq.IsActive());
    EXPECT_TRUE(banner.gameObject()->activeSelf());
    EXPECT_FALSE(banner.text_Name->text().empty());
    EXPECT_FALSE(banner.text_SkillName->text().empty());
    EXPECT_GT(banner.obj_Contents->transform()->LocalScale().x, 0.f);
    // Two steps surround the end of the banner: it still plays after 0.9 s and is over after 0.9 +
    // 0.3 = 1.2 s, past its length of 1.05 s.
    game.StepSeconds(0.9);
    EXPECT_TRUE(seq.IsActive());
    game.StepSeconds(0.3);
    EXPECT_FALSE(seq.IsActive()) << "1.05 s and done";
    EXPECT_FALSE(banner.gameObject()->activeSelf());

    // An enemy's: mirrored, no name, the enemy's portrait.
    seq = popup->ShowSignatureCutIn(201, 102, true);
    // The banner held a manager's name a moment ago, so the empty text shows that the name is
    // cleared for an enemy.
    EXPECT_TRUE(banner.text_Name->text().empty());
    // The contents are mirrored through a negative x scale, the opposite of the manager's case
    // above.
    EXPECT_LT(banner.obj_Contents->transform()->LocalScale().x, 0.f);
    EXPECT_NE(banner.img_Portrait->sprite(), nullptr);
    EXPECT_TRUE(banner.img_Portrait->gameObject()->activeSelf());
    // The banner goes mid-play (its screen closing): whoever waits on it is let go at once.
    game.StepSeconds(0.3);
    // Switches the object off directly, without going through the popup, as happens when its
    // screen closes. The sequence has to notice this within a frame.
    banner.gameObject()->SetActive(false);
    game.Step();
    EXPECT_FALSE(seq.IsActive());
    seq = popup->ShowSignatureCutIn(201, 102, true);
    // The regular way to stop the banner ends the sequence in the same call, with no frame stepped
    // in between.
    popup->HideSignatureCutIn();
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(BattlePopupTest, EachWholeBattleSkillHasOneIconAndItsTooltipOpensAndCloses) {
    Own({1}, 1);
    PopupBattle* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Collects the skills of the active icons in strip order; hidden icons stay in the vector for
    // reuse.
    auto shown = [](const std::vector<eng::Ref<Icon_Skill>>& strip) {
        std::vector<int> skills;
        for (const auto& icon : strip) {
            if (icon.Get() != nullptr && icon->gameObject()->activeSelf()) {
                skills.push_back(icon->GetSkillIdx());
            }
        }
        return skills;
    };
    // The strip starts with one hidden icon, which serves as the template for more.
    ASSERT_EQ(popup->list_PlayerSkills.size(), 1u);
    EXPECT_TRUE(shown(popup->list_PlayerSkills).empty()) << "hidden when the popup opens";

    popup->SetActiveSkills(true, 6, 1, true);
    popup->SetActiveSkills(true, 7, 2, true);
    popup->SetActiveSkills(true, 6, 3, true); // the same skill again: refreshed, not doubled
    popup->SetActiveSkills(false, 5, 1, true);
    EXPECT_EQ(shown(popup->list_PlayerSkills), (std::vector<int>{6, 7}));
    EXPECT_EQ(popup->list_PlayerSkills.size(), 2u) << "the second icon is a clone of the first";
    // The repeated call for skill 6 replaced its level 1 with 3 in the icon it already had.
    EXPECT_EQ(popup->list_PlayerSkills[0]->_skillLevel, 3);
    // The enemy's strip is separate: skill 5 went there and left the player's icons alone.
    EXPECT_EQ(shown(popup->list_EnemySkills), (std::vector<int>{5}));
    EXPECT_NE(popup->list_PlayerSkills[1]->img_Icon->sprite(), nullptr);

    // A tap opens the short tooltip with the skill's text; a second tap closes it.
    Icon_Skill& icon = *popup->list_PlayerSkills[1];
    game.Step(); // the strip lays its new icon out
    ASSERT_TRUE(game.Tap(icon.gameObject()));
    ASSERT_TRUE(icon.obj_Parent_Tooltip->activeSelf());
    EXPECT_TRUE(icon.obj_Tooltip_Short->activeSelf());
    EXPECT_FALSE(icon.obj_Tooltip_Long->activeSelf());
    // The text has to match the level given to SetActiveSkills, which was 2 for skill 7.
    EXPECT_EQ(icon.text_Tooltip_Short->text(), ProjectUtility::GetSkillDesc(7, 2, false));
    ASSERT_TRUE(game.Tap(icon.gameObject()));
    EXPECT_FALSE(icon.obj_Parent_Tooltip->activeSelf());

    icon.SetInfo(0, 1, true);
    EXPECT_EQ(icon.GetSkillIdx(), 7) << "no skill leaves the icon as it was";
    // A last argument of false takes the skill off the strip; the icon of skill 7 stays.
    popup->SetActiveSkills(true, 6, 1, false);
    EXPECT_EQ(shown(popup->list_PlayerSkills), (std::vector<int>{7}));
    // Clears both sides at once, so no icon carries over into another battle.
    popup->InitSkills();
    EXPECT_TRUE(shown(popup->list_PlayerSkills).empty());
    EXPECT_TRUE(shown(popup->list_EnemySkills).empty());
}

TEST_F(BattlePopupTest, ALegendsSignatureEffectPlaysAndItsImpactsDealTheDamage) {
    // Rose Storm (open from level 4) has a threshold of 100 %: it fires in the first turn, at every enemy.
    Own({14}, 4);
    // Manager 14 fights alone, so the effect and the damage to follow can be tied to that one
    // skill.
    game.Data().CurMode->StageData.Battledata.Battledeck = {14, 0, 0, 0, 0};
    PopupBattle* popup = Open();
    ASSERT_NE(popup, nullptr);
    BattleManager* engine = game.Root().BattleSystem().GetBattleManager();
    ASSERT_NE(engine, nullptr);
    // The battle's rolls come from a stream seeded at its start: seed it, so no enemy evades by chance.
    struct SeededRolls {
        // The destructor clears the global source even when a failed ASSERT leaves the test early,
        // so the generator is not left with a pointer to a dead object.
        eng::RandomSource source{4242};
        SeededRolls() { eng::Random::SetSource(&source); }
        ~SeededRolls() { eng::Random::SetSource(nullptr); }
    } seeded;
    ASSERT_TRUE(game.Tap(popup->btn_StartBattle->gameObject()));

    SignatureSkillFx* fx = nullptr;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            // The effect object appears during the battle, so it is searched for again on every
            // frame until one is found playing.
            fx = engine->gameObject()->GetComponentInChildren<SignatureSkillFx>(false);
            return fx != nullptr && fx->IsPlaying();
        },
        60 * 20))
        << "the effect loads and plays after the banner";
    EXPECT_EQ(fx->gameObject()->Name(), "Signature_103");
    // Two waits in this order matter: the pending damage is also empty before the first impact, so
    // waiting just for an empty list would succeed too early.
    ASSERT_TRUE(game.StepUntil([&] { return !engine->PendingSignatureDamage().empty(); }, 60 * 5))
        << "its first impact decides the damage, dealt in parts";
    ASSERT_TRUE(game.StepUntil([&] { return engine->PendingSignatureDamage().empty(); }, 60 * 5));
    EXPECT_FALSE(fx->Projectiles().empty());
    for (const auto& enemy : engine->list_EnemyChar) {
        // Passes over empty slots and fighters that were not set up, which have no meaningful hit
        // points.
        if (enemy.Get() != nullptr && enemy->IsInit) {
            EXPECT_LT(enemy->Hp, enemy->MaxHp) << "every enemy was hit";
        }
    }
    bool used = false;
    for (const auto& m : engine->list_ManagerChar) {
        // Searches all fighters and accepts one that has used skill 103, without relying on its
        // position in the list.
        used = used || (m.Get() != nullptr && m->IsUsedSignatureSkill(103));
    }
    EXPECT_TRUE(used);
}

TEST_F(BattlePopupTest, AnOfferThatNeverShowsGivesTheBattleItsSpeedBack) {
    Own({1}, 1);
    PopupBattle* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnClickBattleSpeed();
    popup->OnClickTooltipSpeed();
    // The freeze comes with the request, before the offer is on screen, which is why an offer that
    // does not appear could leave time stopped.
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0.f);
    // Every screen goes in the frame the offer was asked for (a scene change): nobody will ever show it,
    // and the battle screen that held the battle still went with them.
    game.Root().UISystem().UnLoadUIAll(true);
    // A second passes with no screen left to release the pause, so the release cannot depend on
    // the popup still being there.
    game.StepSeconds(1.0);
    EXPECT_FALSE(game.Root().UISystem().isOpenUI<PopupSubscribePackage>());
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.f) << "not frozen for ever";
    // The wait for the offer running out later changes nothing.
    game.StepSeconds(1.5);
    // Steps further to let any delayed handling of the lost offer run, and checks that it does not
    // change the time scale again.
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.f);
}

} // namespace
