#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/Item_Manager_Battle.h"
#include "game/battle/Item_SignatureCutIn.h"
#include "game/battle/PopupBattle.h"
#include "game/data/FacilityData.h"
#include "game/data/ManagerData.h"
#include "game/data/ShopData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/managers/ManagerSystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/root/TimeSystem.h"
#include "game/shop/ShopSystem.h"
#include "game/world/InGameBaseStage.h"
#include "support/game/BattleSetup.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using gametest::GameHarness;

// The in-battle popup's list of owned managers, in the battle area of a player with the Dungeon built.
class BattlePopupTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gametest::BootWithTheDungeonBuilt(game)); }

    void Own(const std::vector<int>& managers, int level) {
        for (int m : managers) {
            game.Root().ManagerSystem().GetManagerData(m)->Level = level;
        }
    }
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
    EXPECT_EQ(popup->list_ManagerList.size(), 12u) << "seven cells cloned after the template's five";

    Own({4, 5, 6, 7, 8, 9, 10, 11, 12}, 0);
    popup->RedrawManagerList();
    EXPECT_EQ(Shown(*popup), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(popup->list_ManagerList.size(), 12u);
}

TEST_F(BattlePopupTest, TapsPutManagersInTheDeckAndTakeThemOut) {
    Own({1, 2, 3}, 1);
    game.Data().CurMode->StageData.Battledata.Battledeck = {1, 2, 0, 0, 0};
    PopupBattle* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Shown(*popup), (std::vector<int>{3, 1, 2}));
    Item_Manager_Battle& three = *popup->list_ManagerList[0];
    Item_Manager_Battle& one = *popup->list_ManagerList[1];
    EXPECT_FALSE(three.IsSelected());
    EXPECT_TRUE(one.IsSelected());

    ASSERT_TRUE(game.Tap(three.gameObject()));
    EXPECT_EQ(game.Data().CurMode->StageData.Battledata.Battledeck, (std::vector<int>{1, 2, 3, 0, 0}));
    EXPECT_TRUE(three.IsSelected());
    EXPECT_EQ(game.Root().BattleSystem().GetBattleManager()->list_ManagerChar.size(), 3u);

    ASSERT_TRUE(game.Tap(one.gameObject()));
    EXPECT_EQ(game.Data().CurMode->StageData.Battledata.Battledeck, (std::vector<int>{0, 2, 3, 0, 0}));
    EXPECT_FALSE(one.IsSelected());
    EXPECT_EQ(game.Root().BattleSystem().GetBattleManager()->list_ManagerChar.size(), 2u);
}

TEST_F(BattlePopupTest, SpeedNeedsTheBattlePassAndAnOfferThatCannotOpenUnfreezes) {
    Own({1}, 1);
    game.Data().CurMode->StageData.Battledata.Battledeck = {1, 0, 0, 0, 0};
    PopupBattle* popup = Open();
    ASSERT_NE(popup, nullptr);
    BattleSystem& battles = game.Root().BattleSystem();
    ASSERT_EQ(battles.GetBattleSpeed(), 1);

    // Without the pass the button only explains itself.
    popup->OnClickBattleSpeed();
    EXPECT_TRUE(popup->obj_Tooltip_BattleSpeed->activeSelf());
    EXPECT_EQ(battles.GetBattleSpeed(), 1);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.f);
    // Its offer pauses the battle; when the offer cannot come up the battle must not stay frozen.
    ASSERT_TRUE(game.Tap(popup->btn_Tooltip_BattleSpeed->gameObject()));
    game.StepSeconds(0.5);
    EXPECT_FALSE(popup->obj_Tooltip_BattleSpeed->activeSelf());
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.f);
    popup->OnClickBattleSkip();
    ASSERT_TRUE(popup->obj_Tooltip_BattleSkip->activeSelf());
    ASSERT_TRUE(game.Tap(popup->btn_Tooltip_BattleSkip->gameObject()));
    game.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.f);

    // With the pass: double speed plays at 1.5 and says so, and back.
    SubscribePackageData& pass =
        game.Data().Shopdata.Subscribepackage[static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_BATTLE)];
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
    popup->Hide();
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.f);
}

TEST_F(BattlePopupTest, TheSignatureBannerPlaysOnceAndItsEndNeverHangs) {
    Own({1}, 1);
    PopupBattle* popup = Open();
    ASSERT_NE(popup, nullptr);
    Item_SignatureCutIn& banner = *popup->item_SignatureCutIn;

    // A manager's banner: named, facing right.
    eng::SequenceHandle seq = popup->ShowSignatureCutIn(5, 101, false);
    ASSERT_TRUE(seq.IsActive());
    EXPECT_TRUE(banner.gameObject()->activeSelf());
    EXPECT_FALSE(banner.text_Name->text().empty());
    EXPECT_FALSE(banner.text_SkillName->text().empty());
    EXPECT_GT(banner.obj_Contents->transform()->LocalScale().x, 0.f);
    game.StepSeconds(0.9);
    EXPECT_TRUE(seq.IsActive());
    game.StepSeconds(0.3);
    EXPECT_FALSE(seq.IsActive()) << "1.05 s and done";
    EXPECT_FALSE(banner.gameObject()->activeSelf());

    // An enemy's: mirrored, no name, the enemy's portrait.
    seq = popup->ShowSignatureCutIn(201, 102, true);
    EXPECT_TRUE(banner.text_Name->text().empty());
    EXPECT_LT(banner.obj_Contents->transform()->LocalScale().x, 0.f);
    EXPECT_NE(banner.img_Portrait->sprite(), nullptr);
    EXPECT_TRUE(banner.img_Portrait->gameObject()->activeSelf());
    // The banner goes mid-play (its screen closing): whoever waits on it is let go at once.
    game.StepSeconds(0.3);
    banner.gameObject()->SetActive(false);
    game.Step();
    EXPECT_FALSE(seq.IsActive());
    seq = popup->ShowSignatureCutIn(201, 102, true);
    popup->HideSignatureCutIn();
    EXPECT_FALSE(seq.IsActive());
}

} // namespace
