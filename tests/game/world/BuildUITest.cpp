/*
 * Drives a facility's build panel through a build: the price, the countdown with its bar and skip
 * offer, completion and rank-up. Each test sets money or a build end time, opens the panel with
 * Show_BuildUI and runs a frame, because the panel goes from running to finished in its frame
 * update. The end time in the facility's record is the state the panel, the rules and the tests
 * share; moving it replaces waiting.
 */
#include "game/world/stage/BuildUI.h"
#include "PanelTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/FacilityData.h"
#include "game/world/stage/Facility_Base.h"

#include <ostream>
#include <string>

namespace {

using CID = ConfigEnums::CurrencyID;
constexpr int kGate = 1;
constexpr int kSawmill = 3;
constexpr int kQuarry = 6;

// Chapter 2 with the Gate and a staffed Sawmill: the Quarry (300 s, 200 guns) can be built.
class BuildUITest : public paneltest::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        Stage().Missiondata.Chapter.SetValue(2);
        Open(kGate, 1, 3, 2);
        Staff(kSawmill, 1, 1);
        Stage().Believercount.SetValue(3);
    }
    BuildUI& Panel(int idx) { return *Facility(idx).BuildUI(); }
    FacilityData& Record(int idx) { return *Facilities().GetFacilityData(idx); }
    // Reads the button's own flag and not its parents', so a button can count as shown while its
    // panel is hidden.
    bool Shown(const eng::Ref<eng::Button>& button) { return button->gameObject()->activeSelf(); }
};

TEST_F(BuildUITest, ABuildWhoseEndHasPassedCompletesOnTheNextFrame) {
    ASSERT_TRUE(Play());
    Record(kQuarry).Buildendtime = In(-5);
    BuildUI& build = Panel(kQuarry);
    Facility(kQuarry).Show_BuildUI(true);
    // Opening only starts the timer: neither button is on until a frame has compared the end with
    // the clock.
    EXPECT_TRUE(build.IsBuildTimer);
    EXPECT_FALSE(Shown(build.btn_BuildSkip));
    EXPECT_FALSE(Shown(build.btn_BuildComplete));
    Frames(1);
    EXPECT_TRUE(Shown(build.btn_BuildComplete));
    EXPECT_EQ(build.text_Timer->text(), "00:00");
    EXPECT_FLOAT_EQ(build.slider_Timer->value(), 1.f);
    EXPECT_FALSE(build.IsBuildTimer);
    EXPECT_EQ(build.text_Complete->text(), ProjectUtility::GetLocal("str_finish_build"));
}

// The shown seconds and the skip offer for a time left.
struct CountdownCase {
    std::string name;
    // Seconds to the end when the panel opens; one frame of 1/60 s has gone by when the countdown
    // reads it.
    double left;
    int shownSeconds;
    bool skip;
};

// Shown by its name in test listings.
void PrintTo(const CountdownCase& c, std::ostream* os) {
    *os << c.name;
}

class BuildUICountdownTest : public BuildUITest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(BuildUICountdownTest, ShowsTheSecondsRoundedUpAndSkipsOnlyAboveAMinute) {
    const CountdownCase& c = GetParam();
    ASSERT_TRUE(Play());
    BuildUI& build = Panel(kQuarry);
    Record(kQuarry).Buildendtime = In(c.left);
    Facility(kQuarry).Show_BuildUI(true);
    // The frame runs the countdown (its own frame time is a sixtieth of a second).
    Frames(1);
    // For 60.5 the countdown sees about 60.483, shows 61 and offers the skip; with 60 left after
    // the frame it shows 60 and does not. The bar is the share of the 300 s already spent: with 61
    // s left, 239 / 300, or about 0.797.
    const double left = c.left - 1.0 / 60.0;
    EXPECT_EQ(build.text_Timer->text(), ProjectUtility::GetTimeStringFormattingShort(c.shownSeconds));
    EXPECT_EQ(build._lastRemainTime, c.shownSeconds);
    EXPECT_EQ(Shown(build.btn_BuildSkip), c.skip);
    EXPECT_NEAR(build.slider_Timer->value(), (300.0 - left) / 300.0, 1e-3);
}

// The added 1/60 cancels the frame the test runs, so the countdown reads about 0.2, 61 and 60 s.
INSTANTIATE_TEST_SUITE_P(Times, BuildUICountdownTest,
                         ::testing::Values(CountdownCase{"AFifthOfASecondShowsOne", 0.2 + 1.0 / 60, 1, false},
                                           CountdownCase{"SixtyOneSecondsSkip", 61.0 + 1.0 / 60, 61, true},
                                           CountdownCase{"SixtySecondsDoNot", 60.0 + 1.0 / 60, 60, false},
                                           CountdownCase{"JustOverSixtyRoundsUp", 60.5, 61, true}),
                         [](const ::testing::TestParamInfo<CountdownCase>& param) { return param.param.name; });

TEST_F(BuildUITest, ABuildOfNoLengthShowsAFullBar) {
    ASSERT_TRUE(Play());
    BuildUI& build = Panel(kQuarry);
    Record(kQuarry).Buildendtime = In(30);
    Facility(kQuarry).Show_BuildUI(true);
    // Zeroed after opening, with 30 s still to run: the frame must give a full bar and not divide
    // by the length.
    build._needTime = 0.f;
    Frames(1);
    EXPECT_FLOAT_EQ(build.slider_Timer->value(), 1.f);
}

TEST_F(BuildUITest, ThePricedBuildPaysOnceAndADoubleCompleteOpensOnce) {
    Give(CID::Gun, 500);
    ASSERT_TRUE(Play());
    BuildUI& build = Panel(kQuarry);
    Facility(kQuarry).Show_BuildUI(true);
    ASSERT_TRUE(Shown(build.btn_BuildPrice));
    EXPECT_TRUE(build.btn_BuildPrice->interactable());
    build.OnClick_Build();
    // One payment takes 500 to 300; a second would leave 100.
    build.OnClick_Build();
    EXPECT_EQ(Held(CID::Gun), 300) << "the second press found a build running";
    Record(kQuarry).Buildendtime = In(-1);
    Frames(1);
    build.OnClick_BuildComplete();
    // The first press opened the Quarry; a repeat must neither raise the rank to 2 nor log another
    // event.
    build.OnClick_BuildComplete();
    EXPECT_TRUE(Facilities().IsOpenFacility(kQuarry));
    EXPECT_EQ(Record(kQuarry).Rank, 1);
    EXPECT_EQ(analytics.Named("m_build_6").size(), 1u);
    EXPECT_FALSE(build.gameObject()->activeSelf());
}

TEST_F(BuildUITest, ADoubleCompleteOfARankUpRaisesTheRankOnce) {
    ASSERT_TRUE(Play());
    FacilityData& sawmill = Record(kSawmill);
    // Level 10 makes the reset to 1 visible, and a rank of 3 would betray a second completion.
    sawmill.Level = 10;
    sawmill.Buildendtime = In(-1);
    BuildUI& build = Panel(kSawmill);
    Facility(kSawmill).Show_BuildUI(true);
    Frames(1);
    ASSERT_TRUE(Shown(build.btn_BuildComplete));
    EXPECT_EQ(build.text_Complete->text(), ProjectUtility::GetLocal("str_finish_rankup"));
    build.OnClick_BuildComplete();
    build.OnClick_BuildComplete();
    EXPECT_EQ(sawmill.Rank, 2);
    EXPECT_EQ(sawmill.Level, 1);
    ASSERT_EQ(piggy->fills.size(), 1u);
    EXPECT_EQ(piggy->fills[0].value, piggy->piggy_bank_gem_used_02);
}

TEST_F(BuildUITest, AShortPriceKeepsTheButtonOffAndColoursThePrice) {
    Give(CID::Gun, 150);
    ASSERT_TRUE(Play());
    BuildUI& build = Panel(kQuarry);
    Facility(kQuarry).Show_BuildUI(true);
    EXPECT_FALSE(build.btn_BuildPrice->interactable());
    EXPECT_TRUE(build._adSupplyEnabled);
    // Called directly, past the disabled button, so the handler itself has to refuse a price of
    // 200 with 150 held. A default end time means that no build began.
    build.OnClick_Build();
    EXPECT_EQ(Held(CID::Gun), 150);
    EXPECT_FALSE(Facilities().IsOpenFacility(kQuarry));
    EXPECT_EQ(Record(kQuarry).Buildendtime, eng::DateTime());
    // The guns arrive: the button comes on by itself.
    Give(CID::Gun, 200);
    Frames(1);
    EXPECT_TRUE(build.btn_BuildPrice->interactable());
}

} // namespace
