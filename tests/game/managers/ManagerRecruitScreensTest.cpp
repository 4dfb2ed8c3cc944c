#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/managers/screens/Item_LegendManager.h"
#include "game/managers/screens/Item_Manager.h"
#include "game/managers/screens/PageGachaInfo.h"
#include "game/managers/screens/PageManager.h"
#include "game/managers/screens/PopupLegendManagerExchange.h"
#include "game/managers/screens/PopupLegendManagerPackage.h"
#include "game/managers/screens/PopupManagerBoxInfo.h"
#include "game/managers/screens/PopupManagerInfo.h"
#include "game/managers/screens/PopupManagerRecruitInfo.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/shop/screens/PopupGuideCurrency.h"

#include "game/managers/ManagerScreenSupport.h"
#include "game/managers/ManagerTestSupport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using managertest::ManagerFixture;
using managertest::ManagerScreenFixture;
using View = PageGachaInfo::E_VIEW_STATE;

class ManagerRecruitScreensTest : public ManagerScreenFixture {
protected:
    // Presents a grant as a shop purchase would, and waits for the result page.
    PageGachaInfo* Present(std::vector<int> managers, std::vector<int> cards, std::function<void()> onClose = {}) {
        std::vector<int> types(managers.size(), 4);
        auto effect = Managers().GetManagerGetEffect(&types, &managers, &cards);
        for (size_t i = 0; i < managers.size(); ++i) {
            Data().SetReward(ConfigEnums::RewardType::Manager, managers[i], eng::BigInteger(cards[i]), true);
        }
        Managers().ShowManagerGetEffect(std::move(effect), std::move(onClose));
        game.StepUntil([this] { return Opened<PageGachaInfo>() != nullptr; }, 120);
        game.StepSeconds(0.3);
        return Opened<PageGachaInfo>();
    }
    // Steps the flow on: the intro tap or continue, by the view.
    void Next(PageGachaInfo& page) {
        if (page.ViewState() == View::INTRO) {
            ASSERT_TRUE(Tap(page.btn_Intro_Tap));
        } else {
            ASSERT_TRUE(Tap(page.btn_Continue));
        }
        game.StepSeconds(0.3);
    }
    float MusicVolume() { return SoundPlayer::Instance()->GetBGMVolume(); }
};

// A new LEGEND second of three: intro, detail, the reveal (no skip, its comment and signature sound), its detail
// with "Legend" and the recruit sound, intro, detail, summary. The music is lowered meanwhile.
TEST_F(ManagerRecruitScreensTest, TheResultFlowWithANewLegendSecondOfThree) {
    const float normal = SoundPlayer::Instance()->BGM_VOLUME;
    bool closed = false;
    PageGachaInfo* page = Present({1, 5, 2}, {1, 1, 3}, [&] { closed = true; });
    ASSERT_NE(page, nullptr);
    game.StepSeconds(0.6);
    EXPECT_NEAR(MusicVolume(), PageGachaInfo::kMusicVolume, 1e-3);
    EXPECT_EQ(page->ViewState(), View::INTRO);
    EXPECT_EQ(page->CurrentManagerIdx(), 1);
    // One skip on screen: the intro's own.
    EXPECT_TRUE(Shown(page->btn_Intro_Skip));
    EXPECT_FALSE(Shown(page->btn_Skip));
    Next(*page);
    EXPECT_EQ(page->ViewState(), View::DETAIL);
    EXPECT_TRUE(ShownObject(page->obj_NewTag));
    EXPECT_EQ(TextOf(page->text_Grade), "RARE");

    const int recruitSounds = Played("manager_recruit");
    Next(*page);
    EXPECT_EQ(page->ViewState(), View::LEGEND_FIRST);
    EXPECT_EQ(page->CurrentManagerIdx(), 5);
    EXPECT_FALSE(Shown(page->btn_Skip));
    EXPECT_EQ(TextOf(page->text_Comment), ProjectUtility::GetLocal("str_manager_comment_5"));
    const Manager_Skill_InfoData* signature = Managers().GetManagerSignatureSkillInfo(5);
    ASSERT_NE(signature, nullptr);
    EXPECT_EQ(Played(signature->_sound_signiture), 1);
    // The reveal ends once its clip has played through.
    ASSERT_TRUE(game.StepUntil([&] { return page->ViewState() == View::DETAIL; }, 300));
    game.Step(2);
    EXPECT_TRUE(page->anim->GetCurrentAnimatorStateInfo(0).IsName("Legend"));
    EXPECT_EQ(Played("manager_recruit"), recruitSounds + 1);
    EXPECT_TRUE(Shown(page->btn_Skip));

    Next(*page);
    EXPECT_EQ(page->ViewState(), View::INTRO);
    EXPECT_EQ(page->CurrentManagerIdx(), 2);
    Next(*page);
    Next(*page);
    ASSERT_EQ(page->ViewState(), View::SUMMARY);
    const std::vector<Item_Manager*> cards = page->ShownResultItems();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[2]->ManagerIdx(), 2);
    EXPECT_EQ(TextOf(cards[2]->text_RewardCount), "x3");
    EXPECT_TRUE(ShownObject(cards[2]->obj_New));
    EXPECT_FALSE(ShownObject(cards[2]->obj_Hire));
    EXPECT_TRUE(cards[2]->IsTouchBlock);
    // A summary card opens nothing.
    ASSERT_TRUE(Tap(cards[2]->btn_Info));
    game.StepSeconds(0.5);
    EXPECT_EQ(Opened<PopupManagerInfo>(), nullptr);

    ASSERT_TRUE(Tap(page->btn_Complete));
    ASSERT_TRUE(Closed<PageGachaInfo>());
    EXPECT_TRUE(closed);
    game.StepSeconds(0.7);
    EXPECT_NEAR(MusicVolume(), normal, 1e-3);
}

// An owned legend gets the plain intro and "IntroLegend", without the recruit sound; a mystic plays "IntroRare".
TEST_F(ManagerRecruitScreensTest, OwnedLegendsAndMysticsGetThePlainIntro) {
    Own(6, 2);
    PageGachaInfo* page = Present({6, 16}, {2, 1});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ViewState(), View::INTRO);
    const int recruitSounds = Played("manager_recruit");
    Next(*page);
    game.Step(2);
    EXPECT_TRUE(page->anim->GetCurrentAnimatorStateInfo(0).IsName("IntroLegend"));
    EXPECT_EQ(Played("manager_recruit"), recruitSounds);
    EXPECT_FALSE(ShownObject(page->obj_NewTag));
    Next(*page);
    Next(*page);
    game.Step(2);
    EXPECT_TRUE(page->anim->GetCurrentAnimatorStateInfo(0).IsName("IntroRare"));
    EXPECT_TRUE(ShownObject(page->obj_NewTag));
}

// Skip from the first of five intros shows all five; skip again closes.
TEST_F(ManagerRecruitScreensTest, ASkipFromTheFirstIntro) {
    PageGachaInfo* page = Present({1, 2, 3, 4, 7}, {1, 1, 1, 1, 2});
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Tap(page->btn_Intro_Skip));
    EXPECT_EQ(page->ViewState(), View::SUMMARY);
    EXPECT_EQ(page->ShownResultItems().size(), 5u);
    game.StepSeconds(0.3);
    ASSERT_TRUE(Tap(page->btn_Skip));
    EXPECT_TRUE(Closed<PageGachaInfo>());
}

// Without its "LegendFirst" state nothing would end the reveal: the detail follows at once.
TEST_F(ManagerRecruitScreensTest, ARevealWithoutItsStateGoesToTheDetail) {
    UI().OpenUI<PageGachaInfo>();
    ASSERT_TRUE(game.StepUntil([this] { return Opened<PageGachaInfo>() != nullptr; }, 120));
    PageGachaInfo* page = Opened<PageGachaInfo>();
    auto controller = eng::AnimatorController::Parse(
        nlohmann::json::parse(R"({"layers": [{"name": "Base Layer", "defaultState": "Idle",
                                  "states": [{"name": "Idle", "length": 1}, {"name": "Legend", "length": 0.5}]}]})"),
        "NoReveal");
    ASSERT_NE(controller, nullptr);
    page->anim->SetController(controller.get());
    OrderedMap<int, int> results;
    results[5] = 1;
    Own(5, 1);
    page->StartGachaFlow(results, {5});
    page->ActiveSkipBtn(true);
    EXPECT_EQ(page->ViewState(), View::DETAIL);
    EXPECT_TRUE(Shown(page->btn_Skip));
    page->anim->SetController(nullptr);
}

// The player's very first box keeps both skip buttons hidden; later boxes show them. Each recruit pays a Key and
// reports the box level it was drawn at.
TEST_F(ManagerRecruitScreensTest, RecruitingFromThePage) {
    Give(CID::Key, 2);
    PageManager* page = Open<PageManager>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->text_ManagerGachaPrice), "2");
    ASSERT_TRUE(Tap(page->btn_ManagerGacha));
    EXPECT_EQ(Held(CID::Key), 1);
    game.StepSeconds(0.3);
    EXPECT_EQ(TextOf(page->text_ManagerGachaPrice), "1");
    ASSERT_TRUE(game.StepUntil([this] { return Opened<PageGachaInfo>() != nullptr; }, 120));
    PageGachaInfo* result = Opened<PageGachaInfo>();
    EXPECT_FALSE(Shown(result->btn_Skip));
    EXPECT_FALSE(Shown(result->btn_Intro_Skip));
    const auto recruits = game.Analytics().EventsNamed("m_manager_recruit");
    ASSERT_EQ(recruits.size(), 1u);
    EXPECT_EQ(ManagerFixture::Param(recruits[0], "box_lv"), "1");
    EXPECT_EQ(Managers().GetManagerBoxExp(), 1);
    EXPECT_EQ(Data().Managerboxdata.Totalopencount, 1);
    // The page's cards redrew at once: the new managers show their marks behind the result page.
    for (const auto& [idx, cards] : result->OrderedResults()) {
        EXPECT_GT(Managers().GetLevel(idx), 0) << idx;
    }
    int marked = 0;
    for (Item_Manager* card : page->ShownItems()) {
        marked += ShownObject(card->obj_New) ? 1 : 0;
    }
    EXPECT_EQ(marked, static_cast<int>(result->OrderedResults().size()));
    while (result->ViewState() != View::SUMMARY) {
        Next(*result);
    }
    ASSERT_TRUE(Tap(result->btn_Complete));
    ASSERT_TRUE(Closed<PageGachaInfo>());

    ASSERT_TRUE(Tap(page->btn_ManagerGacha));
    ASSERT_TRUE(game.StepUntil([this] { return Opened<PageGachaInfo>() != nullptr; }, 120));
    EXPECT_TRUE(Shown(Opened<PageGachaInfo>()->btn_Intro_Skip));
    EXPECT_FALSE(Shown(Opened<PageGachaInfo>()->btn_Skip)) << "one skip at a time";
    ASSERT_TRUE(Tap(Opened<PageGachaInfo>()->btn_Intro_Skip));
    ASSERT_TRUE(Tap(Opened<PageGachaInfo>()->btn_Skip));
    ASSERT_TRUE(Closed<PageGachaInfo>());

    // Without a Key: the guide to Keys opens, nothing is paid or opened.
    ASSERT_TRUE(Tap(page->btn_ManagerGacha));
    ASSERT_TRUE(game.StepUntil([this] { return Opened<PopupGuideCurrency>() != nullptr; }, 120));
    EXPECT_EQ(Opened<PopupGuideCurrency>()->_currencyID, CID::Key);
    EXPECT_EQ(Opened<PageGachaInfo>(), nullptr);
    EXPECT_EQ(game.Analytics().EventsNamed("m_manager_recruit").size(), 2u);
    EXPECT_EQ(Data().Managerboxdata.Totalopencount, 2);
}

// A box level without its odds refuses the recruit before the Key is paid.
TEST_F(ManagerRecruitScreensTest, ARecruitWithoutItsBoxRowKeepsTheKey) {
    Give(CID::Key, 3);
    Data().Managerboxdata.Level = 42;
    PageManager* page = Open<PageManager>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Tap(page->btn_ManagerGacha));
    game.StepSeconds(0.5);
    EXPECT_EQ(Held(CID::Key), 3);
    EXPECT_EQ(Opened<PageGachaInfo>(), nullptr);
    EXPECT_TRUE(game.Analytics().EventsNamed("m_manager_recruit").empty());
    EXPECT_EQ(Data().Managerboxdata.Totalopencount, 0);
}

// The bars: experience over the level's count, full at the top level and for a count of 0.
TEST_F(ManagerRecruitScreensTest, TheBoxBars) {
    struct Case {
        const char* label;
        std::string rows;
        int level, exp;
        float fill;
        std::string text;
    };
    const std::string header = "_level,_levelup_count,_rare_percent,_epic_percent,_recruit_capo_value\n";
    const Case cases[] = {
        {"part way", "1,4,70,30,3\n2,8,60,40,3\n", 1, 1, 0.25f, "1/4"},
        {"top level", "1,4,70,30,3\n2,8,60,40,3\n", 2, 30, 1.f, ""},
        {"a count of 0", "1,0,70,30,3\n2,8,60,40,3\n", 1, 3, 1.f, "3/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        UseTable("Manager_Recruit_Info", header + c.rows);
        Data().Managerboxdata.Level = c.level;
        Data().Managerboxdata.Exp = c.exp;
        PageManager* page = Open<PageManager>();
        ASSERT_NE(page, nullptr);
        EXPECT_FLOAT_EQ(page->slider_ManagerGachaLevel->value(), c.fill);
        EXPECT_EQ(TextOf(page->text_ManagerGachaLevel), "Lv." + std::to_string(c.level));
        PopupManagerBoxInfo* box = Open<PopupManagerBoxInfo>();
        ASSERT_NE(box, nullptr);
        EXPECT_FLOAT_EQ(box->slider_Value->value(), c.fill);
        EXPECT_EQ(TextOf(box->text_Exp), c.text);
        UI().ClosePopupAll();
        page->Hide();
        ASSERT_TRUE(Closed<PageManager>());
    }
}

// Paging the odds: no left at level 1, no right at the last level, a grade of 0 % hidden; the progress stays.
TEST_F(ManagerRecruitScreensTest, TheOddsPopupPagesThroughTheLevels) {
    UseTable("Manager_Recruit_Info", "_level,_levelup_count,_rare_percent,_epic_percent,_recruit_capo_value\n"
                                     "1,4,100,0,3\n2,8,60,40,3\n3,9,45,55,4\n");
    Data().Managerboxdata.Exp = 1;
    PopupManagerRecruitInfo* odds = Open<PopupManagerRecruitInfo>();
    ASSERT_NE(odds, nullptr);
    EXPECT_EQ(odds->maxLevel, 3);
    EXPECT_FALSE(Shown(odds->btn_Left));
    EXPECT_TRUE(Shown(odds->btn_Right));
    EXPECT_TRUE(ShownObject(odds->list_GradeObjs[0]));
    EXPECT_FALSE(ShownObject(odds->list_GradeObjs[1]));
    EXPECT_EQ(TextOf(odds->list_GradeTexts[0]), "100%");
    EXPECT_EQ(TextOf(odds->text_Exp), "1/4");
    ASSERT_TRUE(Tap(odds->btn_Right));
    ASSERT_TRUE(Tap(odds->btn_Right));
    EXPECT_EQ(odds->viewLevel, 3);
    EXPECT_EQ(TextOf(odds->text_Level), "LV.3");
    EXPECT_FALSE(Shown(odds->btn_Right));
    EXPECT_EQ(TextOf(odds->list_GradeTexts[1]), "55%");
    EXPECT_EQ(TextOf(odds->text_Exp), "1/4");
    EXPECT_FLOAT_EQ(odds->slider_Exp->value(), 0.25f);
}

// With two legends left, crafting one selects the other; crafting the last closes the exchange, and the page's
// exchange button goes once every legend is owned.
TEST_F(ManagerRecruitScreensTest, TheExchangeCraftsLegendsUntilNoneIsLeft) {
    Own(5, 1);
    Own(6, 1);
    Give(CID::Legend_Manager_Piece, 130);
    PageManager* page = Open<PageManager>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Shown(page->btn_Exchange));
    ASSERT_TRUE(Tap(page->btn_Exchange));
    ASSERT_TRUE(game.StepUntil([this] { return Opened<PopupLegendManagerExchange>() != nullptr; }, 120));
    game.StepSeconds(0.4);
    PopupLegendManagerExchange* exchange = Opened<PopupLegendManagerExchange>();
    ASSERT_EQ(exchange->ShownItems().size(), 2u);
    EXPECT_EQ(exchange->SelectedIdx(), 14);
    EXPECT_EQ(TextOf(exchange->text_Count), "130 / 60");
    // Choosing the other redraws the frames.
    ASSERT_TRUE(Tap(exchange->ShownItems()[1]->btn_Select));
    EXPECT_EQ(exchange->SelectedIdx(), 15);
    EXPECT_TRUE(ShownObject(exchange->ShownItems()[1]->obj_Select));
    EXPECT_FALSE(ShownObject(exchange->ShownItems()[0]->obj_Select));
    ASSERT_TRUE(Tap(exchange->btn_Exchange));
    EXPECT_EQ(Managers().GetLevel(15), 1);
    EXPECT_EQ(exchange->SelectedIdx(), 14);
    EXPECT_EQ(exchange->ShownItems().size(), 1u);
    EXPECT_TRUE(exchange->btn_Exchange->interactable());
    // The result page shows the crafted legend; under it the exchange waits.
    ASSERT_TRUE(game.StepUntil([this] { return Opened<PageGachaInfo>() != nullptr; }, 120));
    Opened<PageGachaInfo>()->Hide();
    ASSERT_TRUE(Closed<PageGachaInfo>());
    ASSERT_TRUE(Tap(exchange->btn_Exchange));
    EXPECT_EQ(Managers().GetLevel(14), 1);
    EXPECT_TRUE(Closed<PopupLegendManagerExchange>());
    game.StepSeconds(0.3);
    EXPECT_FALSE(Shown(page->btn_Exchange));
    EXPECT_EQ(Held(CID::Legend_Manager_Piece), 10);
}

TEST_F(ManagerRecruitScreensTest, TooFewPiecesLeaveTheExchangeOff) {
    Give(CID::Legend_Manager_Piece, 3);
    PopupLegendManagerExchange* exchange = Open<PopupLegendManagerExchange>();
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->ShownItems().size(), 4u);
    EXPECT_EQ(TextOf(exchange->text_Count), "3 / 60");
    EXPECT_FALSE(exchange->btn_Exchange->interactable());
    // Between seasons the text names the theme of the season to come.
    const SeasonalSystem& seasons = game.Root().SeasonalSystem();
    ASSERT_EQ(seasons.GetActiveSeasonInfo(), nullptr);
    const Seasonal_DateData* next = seasons.GetNextSeasonInfo();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(
        TextOf(exchange->text_Desc),
        ProjectUtility::GetLocalFormat("str_piece_exchange_desc",
                                       ProjectUtility::GetLocal(seasons.GetThemeInfo(next->_theme_index)->_name)));
    ASSERT_TRUE(Tap(exchange->ShownItems()[0]->btn_ToolTip));
    ASSERT_TRUE(game.StepUntil([this] { return Opened<PopupManagerInfo>() != nullptr; }, 120));
    EXPECT_EQ(Opened<PopupManagerInfo>()->CurrentIdx(), 5);
    EXPECT_FALSE(Opened<PopupManagerInfo>()->IsFromManagerPage());
}

// The package names its manager and offers a trial of it; the desktop store sells nothing, so a purchase
// changes nothing.
TEST_F(ManagerRecruitScreensTest, TheLegendPackage) {
    PopupLegendManagerPackage* package =
        Open<PopupLegendManagerPackage>([](PopupLegendManagerPackage* p) { p->SetInfo(InAppPurchaseLocation::hud); });
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->ManagerIdx(), 14);
    EXPECT_EQ(TextOf(package->text_Name), ProjectUtility::GetLocal("str_manager_name_14"));
    EXPECT_TRUE(Shown(package->btn_Try));
    EXPECT_TRUE(ShownObject(package->obj_SaleTag));
    EXPECT_EQ(TextOf(package->text_SaleValue), "50%");
    // The shop's reward cells, each told its reward: gems, Keys, legend pieces.
    std::vector<std::pair<int, int>> shown;
    for (const eng::Ref<ItemArticle>& cell : package->list_Rewards) {
        if (Shown(cell)) {
            shown.emplace_back(cell->RewardType(), cell->RewardIdx());
            EXPECT_FALSE(TextOf(cell->text_Value).empty());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{1, 1}, {1, 16}, {1, 31}}));
    const auto opens = game.Analytics().EventsNamed("m_purchase_popup_open");
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(ManagerFixture::Param(opens[0], "place"), "hud");
    EXPECT_EQ(ManagerFixture::Param(opens[0], "idx"), "151");
    ASSERT_TRUE(Tap(package->btn_Purchase));
    game.StepSeconds(0.3);
    EXPECT_NE(Opened<PopupLegendManagerPackage>(), nullptr);
    EXPECT_EQ(Managers().GetLevel(14), 0);
    ASSERT_TRUE(Tap(package->btn_Try));
    EXPECT_EQ(Toast(), ProjectUtility::GetLocal("str_manager_skill_try_toast"));
}

// Browsing: owned managers by grade from high to low, then index, wrapping around the ends.
class ManagerBrowseTest : public ManagerFixture {};

TEST_F(ManagerBrowseTest, BrowsingGoesAroundTheEnds) {
    UseManagers("_idx,_grade,_facility_matching\n1,1,3\n2,1,3\n3,2,3\n4,3,3\n5,3,3\n6,1,3\n", "_grade,_level\n1,1\n");
    Own(1, 1);
    Own(2, 1);
    Own(3, 1);
    Own(5, 1);
    struct Case {
        int from, grade;
        bool next;
        int to;
    };
    const Case cases[] = {
        {5, 3, true, 3},  {3, 2, true, 1},  {1, 1, true, 2},  {2, 1, true, 5},  // forward and around
        {5, 3, false, 2}, {2, 1, false, 1}, {1, 1, false, 3}, {3, 2, false, 5}, // and back
        {6, 1, true, 5},  {4, 3, false, 2},                                     // from a manager not owned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.next ? " next" : " before"));
        EXPECT_EQ(PopupManagerInfo::BrowseTarget(c.from, c.grade, c.next), c.to);
    }
    Data().Managerdata.clear();
    EXPECT_EQ(PopupManagerInfo::BrowseTarget(1, 1, true), -1);
    Own(2, 1);
    EXPECT_EQ(PopupManagerInfo::BrowseTarget(2, 1, true), 2);
    EXPECT_EQ(PopupManagerInfo::BrowseTarget(2, 1, false), 2);
}

} // namespace
