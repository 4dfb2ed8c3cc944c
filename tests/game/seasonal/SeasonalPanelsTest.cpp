/*
 * Builds the small panels of the seasonal stage from bare objects and checks what they show, and
 * what a press costs, as money, level and automation change. The tests wire the public fields by
 * hand and then call the panel as the stage would. Where Step() is used, it comes after the wiring
 * and before SetInfo or its counterpart. Presses go straight to the OnClick methods, so a panel
 * has to refuse a purchase itself even when its button is disabled.
 */
#include "SeasonalStageTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/root/ProjectUtility.h"
#include "game/seasonal/stage/SeasonalCharacterUI.h"
#include "game/seasonal/stage/SeasonalDeliveryUI.h"
#include "game/seasonal/stage/SeasonalStockUI.h"
#include "game/seasonal/stage/SeasonalUnlockUI.h"
#include "game/seasonal/stage/SeasonalUpgradeUI.h"
#include "game/ui_common/ButtonPressed.h"

#include <gtest/gtest.h>

namespace {

using seasonaltest::StageFixture;
using CID = ConfigEnums::CurrencyID;

eng::GameObject* Child(eng::GameObject* parent, const char* name) {
    return eng::GameObject::Create(name, parent->transform());
}

// An upgrade panel with the parts the rules show and hide; facility 1 costs 100 at levels 0 and 1, then
// 120 % more a level (100, 120, 144, ...), with level steps at 10 and 25.
class UpgradePanelTest : public StageFixture {
protected:
    // The child objects are assigned to the panel's fields before Step(), so they are in place for
    // whatever runs during that step. Facility 1 is opened before SetInfo binds the panel to it,
    // and the callback counts the upgrades reported back.
    void SetUp() override {
        StageFixture::SetUp();
        eng::GameObject* top = eng::GameObject::Create("SeasonalUpgradeUI");
        eng::GameObject* button = Child(top, "btn_Upgrade");
        button->AddComponent<eng::Button>();
        ButtonPressed* pressed = button->AddComponent<ButtonPressed>();
        eng::GameObject* maxed = Child(top, "obj_Max");
        eng::GameObject* arrow = Child(top, "obj_IncomeArrow");
        eng::GameObject* level = Child(top, "text_Level");
        panel = top->AddComponent<SeasonalUpgradeUI>();
        panel->btn_Upgrade = pressed;
        panel->obj_Max = maxed;
        panel->obj_IncomeArrow = arrow;
        panel->text_Level = level->AddComponent<eng::Text>();
        Step();
        OpenFacility(1);
        panel->SetInfo(1, [this] { ++upgraded; });
    }
    // Adds the difference to the current balance, so the result is exactly the amount asked for.
    // With 143 left over and 99 wanted, it adds -44.
    void SetMoney(int64_t amount) { Seasons().AddCurrency(CID::Seasonal_Money, eng::BigInteger(amount) - Money()); }
    int Level() { return Seasons().GetFacilityLevel(1); }

    SeasonalUpgradeUI* panel = nullptr;
    int upgraded = 0;
};

TEST_F(UpgradePanelTest, EachPressUpgradesWhileTheMoneyLastsThenTheButtonGivesUp) {
    struct Case {
        const char* label;
        int64_t money;
        int presses;
        int levelsGained;
        int64_t left;
        // State of the button after the last press, which depends on the price of the next level
        // and not on the one just paid.
        bool interactable;
    };
    // From level 1: 100, then 120, then 144.
    const Case cases[] = {
        {"one level's price, one press", 100, 1, 1, 0, false},
        {"three levels' price, held for five repeats", 364, 5, 3, 0, false},
        {"a coin short of the third", 363, 5, 2, 143, false},
        {"short of the first", 99, 3, 0, 99, false},
        {"plenty, two presses", 10'000, 2, 2, 10'000 - 220, true},
    };
    // In the second row 100 + 120 + 144 = 364 pays for three levels, and presses four and five
    // change nothing. One coin less stops after two levels with 363 - 220 = 143 left, one short of
    // 144.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Earlier rows raise the level, so it is put back to 1 to make the prices start at 100
        // again. This writes the data directly, hence the Redraw below before the first press.
        Season().Facilitydata.Find(1)->Level = 1;
        SetMoney(c.money);
        panel->Redraw();
        upgraded = 0;
        for (int i = 0; i < c.presses; ++i) {
            panel->OnClick_Upgrade();
        }
        EXPECT_EQ(Level(), 1 + c.levelsGained);
        EXPECT_EQ(Money(), c.left);
        EXPECT_EQ(upgraded, c.levelsGained) << "the facility redraws after each level";
        EXPECT_EQ(panel->btn_Upgrade->Interactable(), c.interactable);
        EXPECT_EQ(panel->text_Level->text(), ProjectUtility::GetLocalFormat("str_seasonal_level", 1 + c.levelsGained));
    }
}

TEST_F(UpgradePanelTest, ALevelStepPaysItsRewardOnce) {
    // Written straight into the data, so no step reward is paid on the way to 9 and the coin
    // difference below comes from the presses alone.
    Season().Facilitydata.Find(1)->Level = 9;
    SetMoney(1'000'000);
    const eng::BigInteger coins = Coin();
    panel->OnClick_Upgrade(); // 9 -> 10: the first step gives 5 seasonal coins
    EXPECT_EQ(Level(), 10);
    EXPECT_EQ(Coin() - coins, 5);
    panel->OnClick_Upgrade(); // 10 -> 11: no step
    EXPECT_EQ(Coin() - coins, 5);
}

TEST_F(UpgradePanelTest, AtTheTopLevelOnlyTheMaximumMarkShowsAndNothingIsPaid) {
    Season().Facilitydata.Find(1)->Level = 600;
    // A 1 followed by forty zeros does not fit in an int64_t, so the amount is parsed from text.
    Seasons().AddCurrency(CID::Seasonal_Money, eng::BigInteger::Parse("1" + std::string(40, '0')));
    const eng::BigInteger money = Money();
    panel->Redraw();
    EXPECT_FALSE(panel->btn_Upgrade->gameObject()->activeSelf());
    EXPECT_TRUE(panel->obj_Max->activeSelf());
    EXPECT_FALSE(panel->obj_IncomeArrow->activeSelf());
    // Called although the button is hidden: the press itself has to stop at the top level.
    panel->OnClick_Upgrade();
    EXPECT_EQ(Level(), 600);
    EXPECT_EQ(Money(), money);
}

TEST_F(UpgradePanelTest, TheUpgradeClosedOrUnsetDoesNothing) {
    SetMoney(10'000);
    // The panel stays bound to facility 1 while its data is gone, so the press must cope with a
    // facility that has no entry.
    Season().Facilitydata.clear(); // facility 1 closed again
    panel->OnClick_Upgrade();
    EXPECT_EQ(Money(), 10'000);
    EXPECT_EQ(upgraded, 0);
}

TEST(SeasonalUpgradeTimeText, FractionsShowTwoPlacesAtMostAndWholeSecondsTheShortForm) {
    struct Case {
        float seconds;
        std::string number; // empty: the short time form
    };
    // 1.1f has no exact binary form, so its case also shows that the tail beyond two places is
    // dropped. 90 and 2 are whole, so the cast to int below loses nothing.
    const Case cases[] = {{2.5f, "2.5"}, {0.25f, "0.25"}, {1.1f, "1.1"}, {90.f, ""}, {2.f, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const std::string shown = SeasonalUpgradeUI::TimeText(c.seconds);
        if (c.number.empty()) {
            EXPECT_EQ(shown, ProjectUtility::GetTimeStringFormattingShort(static_cast<int>(c.seconds)));
        } else {
            EXPECT_EQ(shown, c.number + ProjectUtility::GetLocal("str_time_second"));
        }
    }
}

TEST_F(StageFixture, TheUnlockPanelBuysOnlyWhatThePlayerCanPayAndOnlyOnce) {
    eng::GameObject* top = eng::GameObject::Create("SeasonalUnlockUI");
    eng::GameObject* button = Child(top, "btn_Unlock");
    auto* unlock = top->AddComponent<SeasonalUnlockUI>();
    unlock->btn_Unlock = button->AddComponent<eng::Button>();
    Step();
    int bought = 0;
    // SetInfo runs once, before the money changes. The loop then reads the button straight after
    // AddCurrency with no redraw in between, so the panel has to follow the balance by itself.
    unlock->SetInfo(2, [&bought] { ++bought; }); // facility 2 costs 1000
    struct Case {
        const char* label;
        int64_t money;
        bool interactable;
        int64_t left;
        bool open;
    };
    const Case cases[] = {
        {"a coin short", 999, false, 999, false},
        {"exactly the price", 1000, true, 0, true},
        {"already open: nothing more", 5000, true, 5000, true},
    };
    int expectedBought = 0;
    // The rows build on each other: the second opens facility 2 and the third finds it open. There
    // the button is still enabled, because it reflects the money, yet the press must take nothing
    // from the 5000.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Seasons().AddCurrency(CID::Seasonal_Money, eng::BigInteger(c.money) - Money());
        EXPECT_EQ(unlock->btn_Unlock->interactable(), c.interactable) << "the button follows the money";
        // Taken before the press, since afterwards a new purchase and an old one look the same.
        // The expected count therefore runs 0, 1, 1.
        const bool wasOpen = Seasons().IsOpenFacility(2);
        unlock->OnClick_Unlock();
        expectedBought += !wasOpen && c.open ? 1 : 0;
        EXPECT_EQ(Money(), c.left);
        EXPECT_EQ(Seasons().IsOpenFacility(2), c.open);
        EXPECT_EQ(bought, expectedBought);
    }
}

TEST_F(StageFixture, TheStockTheCatsGaugeAndLoadShowOnlyWhatThereIs) {
    eng::GameObject* stockTop = eng::GameObject::Create("SeasonalStockUI");
    eng::GameObject* shown = Child(stockTop, "obj_Stock");
    auto* stock = stockTop->AddComponent<SeasonalStockUI>();
    stock->obj_Stock = shown;
    stock->text_Stock = Child(shown, "text_Stock")->AddComponent<eng::Text>();
    struct StockCase {
        int64_t value;
        bool shown;
    };
    // Zero and negative stock both hide the object. The hidden case after 1500 also shows that a
    // visible stock is switched off again.
    for (const StockCase& c : {StockCase{0, false}, StockCase{1500, true}, StockCase{-3, false}}) {
        SCOPED_TRACE(c.value);
        stock->SetStock(eng::BigInteger(c.value));
        EXPECT_EQ(shown->activeSelf(), c.shown);
    }

    eng::GameObject* catTop = eng::GameObject::Create("SeasonalDeliveryUI");
    auto* cat = catTop->AddComponent<SeasonalDeliveryUI>();
    cat->obj_Progress = Child(catTop, "obj_Progress");
    cat->obj_Currency = Child(catTop, "obj_Currency");
    cat->img_Gauge = Child(catTop, "img_Gauge")->AddComponent<eng::Image>();
    struct GaugeCase {
        float ratio;
        float fill;
    };
    // The fill is held between 0 and 1: -1 gives an empty gauge and 7 a full one. A ratio below
    // zero still shows the gauge.
    for (const GaugeCase& c : {GaugeCase{-1.f, 0.f}, GaugeCase{0.4f, 0.4f}, GaugeCase{7.f, 1.f}}) {
        SCOPED_TRACE(c.ratio);
        // Hiding first means SetProgress has to switch the gauge on in this round, not inherit it
        // from the last one.
        cat->HideAll();
        cat->SetProgress(c.ratio);
        EXPECT_TRUE(cat->IsProgressShown());
        EXPECT_FALSE(cat->IsCurrencyShown());
        EXPECT_FLOAT_EQ(cat->img_Gauge->fillAmount(), c.fill);
    }
    cat->SetCurrency(eng::BigInteger(20));
    // The gauge is still up from the loop, so this checks that hiding it leaves the load visible.
    cat->HideProgress();
    EXPECT_TRUE(cat->IsCurrencyShown());
    EXPECT_FALSE(cat->IsProgressShown());
    cat->HideAll();
    EXPECT_FALSE(cat->IsCurrencyShown());
}

TEST_F(StageFixture, TheCharacterBubbleShowsTheOfferOrTheCoinsAndTurnsOnlyWhenAutomated) {
    eng::GameObject* top = eng::GameObject::Create("SeasonalCharacterUI");
    auto* bubble = top->AddComponent<SeasonalCharacterUI>();
    bubble->obj_AutoBubble = Child(top, "obj_AutoBubble");
    bubble->obj_AutoGlow = Child(top, "obj_AutoGlow");
    bubble->img_AutoArrow = Child(top, "img_AutoArrow")->AddComponent<eng::Image>();
    bubble->obj_Currency = Child(top, "obj_Currency");
    bubble->obj_CurrencyGlow = Child(top, "obj_CurrencyGlow");
    eng::GameObject* coin = Child(top, "btn_Currency");
    coin->AddComponent<eng::Image>();
    bubble->btn_Currency = coin->AddComponent<eng::Button>();
    bubble->text_Currency = Child(top, "text_Currency")->AddComponent<eng::Text>();
    Step();

    struct AutoCase {
        const char* label;
        bool isAuto;
        bool canAuto;
        bool glow;
    };
    const AutoCase autos[] = {
        {"neither", false, false, false}, {"affordable", false, true, true}, {"automated", true, false, true}};
    int clicks = 0;
    // The glow means automation is either affordable or already running, while the arrow turns for
    // the running case alone. The last row has canAuto false and still glows.
    for (const AutoCase& c : autos) {
        SCOPED_TRACE(c.label);
        bubble->SetAutoInfo(c.isAuto, c.canAuto, [&clicks] { ++clicks; });
        EXPECT_TRUE(bubble->obj_AutoBubble->activeSelf());
        EXPECT_FALSE(bubble->obj_Currency->activeSelf());
        EXPECT_EQ(bubble->obj_AutoGlow->activeSelf(), c.glow);
        EXPECT_EQ(bubble->IsArrowTurning(), c.isAuto);
    }
    // SetAutoInfo was called three times, yet one click must count once: a new action replaces the
    // earlier one and is not added to it.
    bubble->OnClick();
    EXPECT_EQ(clicks, 1);

    // The empty action is what disables the button. With 75 seconds to wait, the text shows the
    // time and not the amount of 30.
    bubble->SetCurrencyInfo(false, eng::BigInteger(30), 75, {});
    EXPECT_FALSE(bubble->obj_AutoBubble->activeSelf());
    EXPECT_FALSE(bubble->obj_CurrencyGlow->activeSelf());
    EXPECT_FALSE(bubble->btn_Currency->interactable()) << "no action: no button";
    EXPECT_EQ(bubble->text_Currency->text(), ProjectUtility::GetTimeStringFormattingShort(75));
    // With no time left, the text changes to the amount, and the action given here makes the
    // button usable.
    bubble->SetCurrencyInfo(true, eng::BigInteger(30), 0, [&clicks] { ++clicks; });
    EXPECT_TRUE(bubble->obj_CurrencyGlow->activeSelf());
    EXPECT_TRUE(bubble->btn_Currency->interactable());
    EXPECT_EQ(bubble->text_Currency->text(), "30");
}

} // namespace
