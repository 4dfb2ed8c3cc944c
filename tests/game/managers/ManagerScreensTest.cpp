#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "game/framework/Config.h"
#include "game/framework/UISystem.h"
#include "game/managers/screens/Item_Manager.h"
#include "game/managers/screens/Item_ManagerList.h"
#include "game/managers/screens/Item_Skill.h"
#include "game/managers/screens/ManagerStar.h"
#include "game/managers/screens/PageManager.h"
#include "game/managers/screens/PopupManagerGradeUp.h"
#include "game/managers/screens/PopupManagerInfo.h"
#include "game/managers/screens/PopupManagerMatching.h"
#include "game/managers/screens/PopupManagerUpgrade.h"
#include "game/managers/screens/PopupSkillLevelUp.h"
#include "game/ui_common/PopupToastmessageCapo.h"
#include "game/world/screens/HUDTotal.h"

#include "game/managers/ManagerScreenSupport.h"
#include "game/managers/ManagerTestSupport.h"
#include "support/game/HudReads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

using managertest::ManagerScreenFixture;

class ManagerScreensTest : public ManagerScreenFixture {
protected:
    std::vector<int> Order(PageManager& page) {
        std::vector<int> order;
        for (Item_Manager* card : page.ShownItems()) {
            order.push_back(card->ManagerIdx());
        }
        return order;
    }
    Item_Manager* Card(PageManager& page, int idx) {
        for (Item_Manager* card : page.ShownItems()) {
            if (card->ManagerIdx() == idx) {
                return card;
            }
        }
        return nullptr;
    }
};

// Owned cards first, then grade from high to low and index; a new card keeps its mark for one showing.
TEST_F(ManagerScreensTest, ThePageOrderAndItsNewMarks) {
    Own(2, 1).Isnew = true;
    Own(5, 1);
    Own(1, 1);
    PageManager* page = Open<PageManager>();
    ASSERT_NE(page, nullptr);
    const std::vector<int> order = Order(*page);
    ASSERT_EQ(order.size(), 16u);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 4), (std::vector<int>{5, 1, 2, 16}));
    // Not owned: the mystic, then the legends, epics and rares by index.
    EXPECT_EQ(std::vector<int>(order.begin() + 4, order.end()),
              (std::vector<int>{6, 14, 15, 3, 4, 11, 12, 13, 7, 8, 9, 10}));
    Item_Manager* rosa = Card(*page, 2);
    ASSERT_NE(rosa, nullptr);
    EXPECT_TRUE(ManagerScreenFixture::ShownObject(rosa->obj_New));
    EXPECT_FALSE(Managers().IsNewManager(2));
    // A card not owned: grey, no level or stars.
    Item_Manager* locked = Card(*page, 6);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(ShownObject(locked->obj_Lock));
    EXPECT_FALSE(Shown(locked->text_Level));
    EXPECT_FALSE(Shown(locked->obj_Star));
    EXPECT_TRUE(locked->img_Icon->IsGrayscale());
    EXPECT_FALSE(Card(*page, 5)->img_Icon->IsGrayscale());

    page->Hide();
    ASSERT_TRUE(Closed<PageManager>());
    page = Open<PageManager>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(ShownObject(Card(*page, 2)->obj_New));
}

// A card whose promotion is ready and paid shows the arrow and no red dot, even with a level-up affordable.
TEST_F(ManagerScreensTest, APromotionReadyCardShowsTheArrowInsteadOfTheRedDot) {
    Own(1, 3, 0, 2);
    Own(2, 1);
    Give(CID::LuckyCoin, 1000);
    PageManager* page = Open<PageManager>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(ShownObject(Card(*page, 1)->obj_LevelUpArrow));
    EXPECT_FALSE(ShownObject(Card(*page, 1)->obj_Reddot));
    EXPECT_FALSE(ShownObject(Card(*page, 2)->obj_LevelUpArrow));
    EXPECT_TRUE(ShownObject(Card(*page, 2)->obj_Reddot));
    // Stars: one earned of the five slots of a RARE manager.
    ManagerStar* stars = Card(*page, 2)->obj_Star.Get();
    ASSERT_NE(stars, nullptr);
    ASSERT_EQ(stars->transform()->ChildCount(), 6);
    EXPECT_FALSE(stars->transform()->GetChild(0)->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(stars->transform()->GetChild(1)->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(stars->transform()->GetChild(4)->gameObject()->activeSelf());
    EXPECT_FALSE(stars->transform()->GetChild(5)->gameObject()->activeSelf());
}

TEST_F(ManagerScreensTest, AnUnownedLegendsDetailAgainstARares) {
    PopupManagerInfo* info = Open<PopupManagerInfo>([](PopupManagerInfo* p) { p->SetInfo(14, true); });
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(Shown(info->btn_SkillTry));
    EXPECT_TRUE(info->img_CharacterIcon->IsGrayscale());
    EXPECT_EQ(SpriteName(info->img_CharacterGradeBG), "Manager_CardPopup_Blank");
    EXPECT_FALSE(Shown(info->text_Level));
    for (const auto& hidden : {info->btn_LevelUp, info->btn_Promote, info->btn_Hire}) {
        EXPECT_FALSE(Shown(hidden));
    }
    EXPECT_FALSE(ShownObject(info->obj_BtnMax));
    // The bonus at level 1 without promotions, and no previews.
    EXPECT_EQ(TextOf(info->list_StatRows[0].text_Value),
              "+" + std::to_string(Managers().GetCurrencyMultipleValue(14, 1, 0)) + "%");
    EXPECT_FALSE(Shown(info->list_StatRows[0].text_NextValue));
    // Without the Dungeon a trial is explained.
    ASSERT_TRUE(Tap(info->btn_SkillTry));
    EXPECT_EQ(Toast(), ProjectUtility::GetLocal("str_manager_skill_try_toast"));

    info->SetInfo(7);
    EXPECT_FALSE(Shown(info->btn_SkillTry));
    EXPECT_TRUE(info->img_CharacterIcon->IsGrayscale());
    // An index without a row hides the popup.
    info->SetInfo(999);
    EXPECT_TRUE(Closed<PopupManagerInfo>());
}

// Short of LuckyCoin: the gem top-up once the Dungeon stands, a toast before.
TEST_F(ManagerScreensTest, AShortLevelUpLeadsToTheTopUpOrTheToast) {
    Own(1, 1);
    Give(CID::LuckyCoin, 5);
    PopupManagerInfo* info = Open<PopupManagerInfo>([](PopupManagerInfo* p) { p->SetInfo(1, true); });
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(Shown(info->btn_LevelUp));
    EXPECT_EQ(TextOf(info->text_Price), "20");
    EXPECT_EQ(info->text_Price->color, Config::Instance()->GetTextColor("TextColor_Btn_Lack"));
    ASSERT_TRUE(Tap(info->btn_LevelUp));
    EXPECT_EQ(Toast(), ProjectUtility::GetLocal("str_manager_upgrade_toast_desc"));
    EXPECT_EQ(Managers().GetLevel(1), 1);

    Build(kDungeon);
    UI().ClosePopupAll();
    info = Open<PopupManagerInfo>([](PopupManagerInfo* p) { p->SetInfo(1, true); });
    ASSERT_TRUE(Tap(info->btn_LevelUp));
    game.StepUntil([this] { return Opened<PopupManagerUpgrade>() != nullptr; }, 120);
    PopupManagerUpgrade* topUp = Opened<PopupManagerUpgrade>();
    ASSERT_NE(topUp, nullptr);
    EXPECT_FALSE(topUp->IsPromote());
    EXPECT_EQ(topUp->LackCoin(), 15);
    EXPECT_FALSE(ShownObject(topUp->obj_Cost_1));
    EXPECT_EQ(TextOf(topUp->text_Price), "1");
    Data().Cash.SetValue(10);
    ASSERT_TRUE(Tap(topUp->btn_Upgrade));
    EXPECT_TRUE(Closed<PopupManagerUpgrade>());
    EXPECT_EQ(Data().Cash.Value(), 9);
    EXPECT_EQ(Held(CID::LuckyCoin), 20);
    // The detail redrew when the top-up closed: the price is covered now, and the level-up goes through.
    game.StepSeconds(0.3);
    EXPECT_EQ(info->text_Price->color, Config::Instance()->GetTextColor("TextColor_White"));
    ASSERT_TRUE(Tap(info->btn_LevelUp));
    EXPECT_EQ(Managers().GetLevel(1), 2);
    EXPECT_EQ(Held(CID::LuckyCoin), 0);
}

// The button is hidden for a manager not owned, but the action decides on its own.
TEST_F(ManagerScreensTest, ALevelUpIsNeverSoldToAManagerNotOwned) {
    UseTable("Manager_Upgrade", "_grade,_level,_levelup_need_cigarette_value,_currency_mutiple_value\n"
                                "1,0,10,0\n1,1,20,10\n1,2,30,15\n");
    Give(CID::LuckyCoin, 100);
    PopupManagerInfo* info = Open<PopupManagerInfo>([](PopupManagerInfo* p) { p->SetInfo(1, true); });
    ASSERT_NE(info, nullptr);
    info->OnClick_LevelUp();
    EXPECT_EQ(Managers().GetLevel(1), 0);
    EXPECT_EQ(Held(CID::LuckyCoin), 100);
}

// A level-up that crosses two skills' steps tells of both, one after the other, in slot order.
TEST_F(ManagerScreensTest, TwoSkillNoticesInSlotOrder) {
    UseTable("Manager_Info", "_idx,_name,_grade,_facility_matching,_promote_hurdle_level,_max_promote,_skill,"
                             "_skill_1_level_step,_skill_2_level_step,_skill_3_level_step\n"
                             "1,str_manager_name_1,1,3,10,2,4|7|2,1|2|3,2|4,5\n");
    Own(1, 1);
    Give(CID::LuckyCoin, 100);
    PopupManagerInfo* info = Open<PopupManagerInfo>([](PopupManagerInfo* p) { p->SetInfo(1, true); });
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(Tap(info->btn_LevelUp));
    EXPECT_EQ(Managers().GetLevel(1), 2);
    EXPECT_EQ(Played("manager_upgrade"), 1);
    std::vector<std::pair<int, std::string>> seen;
    for (int notice = 0; notice < 2; ++notice) {
        ASSERT_TRUE(game.StepUntil([this] { return Opened<PopupSkillLevelUp>() != nullptr; }, 120));
        game.StepSeconds(0.4);
        PopupSkillLevelUp* popup = Opened<PopupSkillLevelUp>();
        seen.emplace_back(popup->SkillIdx(), TextOf(popup->text_SkillLevel_Af));
        popup->Hide();
        ASSERT_TRUE(Closed<PopupSkillLevelUp>());
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{4, "Lv.2"}, {7, "Lv.1"}}));
    game.StepSeconds(0.5);
    EXPECT_EQ(Opened<PopupSkillLevelUp>(), nullptr);
    // The skill items show the new levels.
    EXPECT_EQ(info->list_Skills[0]->SkillLevel(), 2);
    EXPECT_EQ(info->list_Skills[1]->SkillLevel(), 1);
}

// The tooltip of a skill at the left edge moves right until its background starts 16 pixels in, and its tail
// still points at the icon.
TEST_F(ManagerScreensTest, TheTooltipIsShiftedInFromTheEdge) {
    Own(1, 1);
    PopupManagerInfo* info = Open<PopupManagerInfo>([](PopupManagerInfo* p) { p->SetInfo(1, true); });
    ASSERT_NE(info, nullptr);
    Item_Skill* skill = info->list_Skills[0].Get();
    ASSERT_TRUE(Tap(skill->btn_Skill));
    ASSERT_TRUE(ShownObject(skill->obj_Tooltip));
    auto* background = skill->img_Tooltip_BG->rectTransform();
    eng::Vector3 corners[4];
    background->GetWorldCorners(corners);
    float left = std::numeric_limits<float>::max();
    for (const eng::Vector3& c : corners) {
        left = std::min(left, eng::RectTransformUtility::WorldToScreenPoint(nullptr, c).x);
    }
    EXPECT_NEAR(left, Item_Skill::kScreenMargin, 1.0f);
    const eng::Vector3 icon = background->InverseTransformPoint(skill->transform()->Position());
    EXPECT_NEAR(skill->img_Tooltip_Tail->rectTransform()->anchoredPosition().x, icon.x, 0.5f);
    EXPECT_EQ(TextOf(skill->text_CurLevel), "Lv.1");
    EXPECT_EQ(TextOf(skill->text_UnlcokLevel), ProjectUtility::GetLocalFormat("str_capo_lv", 4));
    // A second tap closes it.
    ASSERT_TRUE(Tap(skill->btn_Skill));
    EXPECT_FALSE(ShownObject(skill->obj_Tooltip));
    // A locked skill (the second slot's first step is level 2) shows level 1 as current and level 2 with the
    // manager level its second step needs.
    Item_Skill* locked = info->list_Skills[1].Get();
    EXPECT_EQ(locked->SkillLevel(), 0);
    EXPECT_TRUE(ShownObject(locked->obj_Lock));
    ASSERT_TRUE(Tap(locked->btn_Skill));
    EXPECT_EQ(TextOf(locked->text_CurLevel), "Lv.1");
    EXPECT_EQ(TextOf(locked->text_NextLevel), "Lv.2");
    EXPECT_EQ(TextOf(locked->text_UnlcokLevel), ProjectUtility::GetLocalFormat("str_capo_lv", 6));
}

// A LEGEND short of pieces gets the toast even with the Dungeon; an EPIC short of cards gets the top-up with
// both lines; before the Dungeon every shortfall is told.
TEST_F(ManagerScreensTest, ThePromotionShortfallPaths) {
    Own(5, 5, 1, 0); // step 1 of this legend is paid in pieces
    Own(3, 3, 0, 0);
    Give(CID::Legend_Manager_Piece, 2);
    PopupManagerGradeUp* gradeUp = Open<PopupManagerGradeUp>([](PopupManagerGradeUp* p) { p->SetInfo(3); });
    ASSERT_NE(gradeUp, nullptr);
    ASSERT_TRUE(Tap(gradeUp->btn_GradeUp));
    EXPECT_EQ(Toast(), ProjectUtility::GetLocal("str_manager_upgrade_toast_desc"));

    Build(kDungeon);
    UI().ClosePopupAll();
    gradeUp = Open<PopupManagerGradeUp>([](PopupManagerGradeUp* p) { p->SetInfo(3); });
    // The lack colour on the held count, the need plain.
    EXPECT_NE(TextOf(gradeUp->text_Cost_1).find("<color=#"), std::string::npos);
    EXPECT_EQ(TextOf(gradeUp->text_StatValue_1), "3");
    EXPECT_EQ(TextOf(gradeUp->text_StatNext_1), "5");
    ASSERT_TRUE(Tap(gradeUp->btn_GradeUp));
    ASSERT_TRUE(game.StepUntil([this] { return Opened<PopupManagerUpgrade>() != nullptr; }, 120));
    PopupManagerUpgrade* topUp = Opened<PopupManagerUpgrade>();
    EXPECT_TRUE(topUp->IsPromote());
    EXPECT_TRUE(ShownObject(topUp->obj_Cost_1));
    EXPECT_TRUE(ShownObject(topUp->obj_Cost_2));
    EXPECT_EQ(TextOf(topUp->text_Cost_1), "2");
    // Without the gems the shop's shortage is told and nothing changes.
    ASSERT_TRUE(Tap(topUp->btn_Upgrade));
    EXPECT_EQ(Toast(), ProjectUtility::GetToastCostText(static_cast<int>(CID::Cash)));
    EXPECT_EQ(Managers().GetExp(3), 0);
    Data().Cash.SetValue(1000);
    ASSERT_TRUE(Tap(topUp->btn_Upgrade));
    EXPECT_TRUE(Closed<PopupManagerUpgrade>());
    EXPECT_EQ(Managers().GetExp(3), 2);
    // The promotion popup shows the costs covered; a second tap promotes.
    game.StepSeconds(0.3);
    EXPECT_EQ(TextOf(gradeUp->text_Cost_1), "2/2");
    ASSERT_TRUE(Tap(gradeUp->btn_GradeUp));
    EXPECT_EQ(Managers().GetPromote(3), 1);
    EXPECT_TRUE(Closed<PopupManagerGradeUp>());

    gradeUp = Open<PopupManagerGradeUp>([](PopupManagerGradeUp* p) { p->SetInfo(5); });
    ASSERT_NE(gradeUp, nullptr);
    ASSERT_TRUE(Tap(gradeUp->btn_GradeUp));
    EXPECT_EQ(Toast(), ProjectUtility::GetLocal("str_legend_manager_shortage_toast"));
    EXPECT_EQ(Opened<PopupManagerUpgrade>(), nullptr);
}

// The list never holds the facility's own manager nor one not owned; assigning redraws and closes.
TEST_F(ManagerScreensTest, TheMatchingListHoldsOnlyTheOtherOwnedManagers) {
    Own(1, 2);
    Own(11, 1);
    FacilityData& sawmill = *game.Root().FacilitySystem().GetFacilityData(3);
    sawmill.Manageridx.SetValue(1);
    PopupManagerMatching* matching = Open<PopupManagerMatching>([](PopupManagerMatching* p) { p->SetInfo(3); });
    ASSERT_NE(matching, nullptr);
    EXPECT_TRUE(ShownObject(matching->obj_InfoEquip));
    EXPECT_FALSE(ShownObject(matching->obj_InfoUnEquip));
    EXPECT_EQ(TextOf(matching->text_Level), "Lv.2");
    std::vector<Item_ManagerList*> cells = matching->ShownItems();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->ManagerIdx(), 11);
    ASSERT_TRUE(Tap(cells[0]->btn_Equip));
    EXPECT_EQ(sawmill.Manageridx.Value(), 11);
    EXPECT_TRUE(Closed<PopupManagerMatching>());

    matching = Open<PopupManagerMatching>([](PopupManagerMatching* p) { p->SetInfo(3); });
    cells = matching->ShownItems();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->ManagerIdx(), 1);
    ASSERT_TRUE(Tap(matching->btn_UnEquip));
    EXPECT_EQ(sawmill.Manageridx.Value(), 0);
    EXPECT_TRUE(Closed<PopupManagerMatching>());
    matching = Open<PopupManagerMatching>([](PopupManagerMatching* p) { p->SetInfo(6); });
    EXPECT_TRUE(ShownObject(matching->obj_InfoUnEquip));
    EXPECT_FALSE(ShownObject(matching->obj_InfoEquip));
    EXPECT_TRUE(ShownObject(matching->obj_NoManagerList));
    EXPECT_TRUE(matching->ShownItems().empty());
}

// A change of value shows the toast with the HUD hidden meanwhile; the same value shows none but still moves
// the camera and sounds; clearing shows the toast and plays no sound.
TEST_F(ManagerScreensTest, AnAssignmentsToastCameraAndSound) {
    Own(1, 1);
    HUDTotal* hud = game.Root().UISystem().GetUI<HUDTotal>();
    ASSERT_NE(hud, nullptr);
    Managers().EquipManager(3, 1);
    ASSERT_TRUE(game.StepUntil([this] { return Opened<PopupToastmessageCapo>() != nullptr; }, 120));
    EXPECT_FALSE(gametest::HudShown(*hud));
    ASSERT_TRUE(game.StepUntil([this] { return Played("manager_deploy") == 1; }, 300));
    ASSERT_TRUE(game.StepUntil([this] { return Opened<PopupToastmessageCapo>() == nullptr; }, 600));
    game.Step(2);
    EXPECT_TRUE(gametest::HudShown(*hud));

    Managers().EquipManager(3, 1);
    ASSERT_TRUE(game.StepUntil([this] { return Played("manager_deploy") == 2; }, 300));
    EXPECT_EQ(Opened<PopupToastmessageCapo>(), nullptr);
    EXPECT_TRUE(gametest::HudShown(*hud));

    Managers().EquipManager(3, 0);
    ASSERT_TRUE(game.StepUntil([this] { return Opened<PopupToastmessageCapo>() != nullptr; }, 120));
    game.StepSeconds(2);
    EXPECT_EQ(Played("manager_deploy"), 2);
}

} // namespace
