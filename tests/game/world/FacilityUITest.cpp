/*
 * Drives the information panel that belongs to a facility and checks what it shows: the pulsing
 * value, the Gate's initiation bar, the believer count with its red dot, and the unlock notice. A
 * test first prepares the stage through the fixture, then calls Play, and from there reaches the
 * live panel through Panel. Game data is then changed, and the panel is either redrawn by hand
 * with RedrawInfo or given frames to react. The unlock test runs once for each order of its two
 * conditions.
 */
#include "game/world/stage/FacilityUI.h"
#include "PanelTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/FacilityData.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBaseStage.h"

#include <functional>
#include <ostream>
#include <string>

namespace {

using CID = ConfigEnums::CurrencyID;
constexpr int kGate = 1;
constexpr int kSawmill = 3;
constexpr int kQuarry = 6;

class FacilityUITest : public paneltest::PanelFixture {
protected:
    // Dereferences the facility's panel without a check, so the tests call it after a successful
    // Play.
    FacilityUI& Panel(int idx) { return *Facility(idx).FacilityUI(); }
    float BgScale(int idx) { return Panel(idx).obj_ValueInfoBG->transform()->LocalScale().x; }
    bool ToastShown() {
        // A null result means there is no toast to ask, and counts as not shown.
        const PopupToastmessage* toast = root->UISystem().GetUI<PopupToastmessage>();
        return toast != nullptr && toast->IsOpen();
    }
};

TEST_F(FacilityUITest, TheValuePulsesOnlyWhenItGrows) {
    Open(kGate, 1, 3, 1);
    Staff(kSawmill, 1, 1);
    Give(CID::Gun, 10);
    ASSERT_TRUE(Play());
    // The first value after creation grew from nothing.
    EXPECT_EQ(Panel(kSawmill).PrevValue(), 10);
    // Lets the pulse of the first value run out; a scale still above 1 would make the step to 6
    // look like a pulse.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(BgScale(kSawmill), 1.f);
    struct Step {
        int gun;
        bool pulses;
    };
    // Each step is compared with the value before it: 10 to 6 falls, 6 to 6 is equal, 6 to 9 grows
    // and pulses, 9 to 8 falls.
    for (const Step& step : {Step{6, false}, Step{6, false}, Step{9, true}, Step{8, false}}) {
        Give(CID::Gun, step.gun);
        Panel(kSawmill).RedrawInfo();
        // Read with no frame in between, so the background must already be enlarged when
        // RedrawInfo returns.
        EXPECT_EQ(BgScale(kSawmill) > 1.f, step.pulses) << step.gun;
        EXPECT_EQ(Panel(kSawmill).PrevValue(), step.gun);
        EXPECT_EQ(Panel(kSawmill).text_Value->text(), std::to_string(step.gun));
        Seconds(0.5);
        EXPECT_FLOAT_EQ(BgScale(kSawmill), 1.f) << "the pulse settles back";
    }
}

TEST_F(FacilityUITest, InitiationProceedsAtFullCohesionAndNotJustBelow) {
    Open(kGate, 1, 3, 1);
    Stage().Believercount.SetValue(1);
    Stage().Followercampdata.Followercount.SetValue(2);
    Give(CID::Cohesion, 99);
    ASSERT_TRUE(Play());
    FacilityUI& gate = Panel(kGate);
    ASSERT_TRUE(gate.IsInitiationInfoVisible());
    EXPECT_EQ(gate.text_InitiationValue->text(), "99%");
    EXPECT_FLOAT_EQ(gate.slider_Initiation->value(), 0.99f);
    EXPECT_FALSE(gate.obj_InitiationEff->activeSelf());
    gate.OnClick_Initiation();
    Frames(3);
    EXPECT_TRUE(ToastShown()) << "short of Cohesion";
    EXPECT_TRUE(gate.gameObject()->activeSelf());

    Give(CID::Cohesion, 100);
    gate.RedrawInfo();
    EXPECT_TRUE(gate.obj_InitiationEff->activeSelf());
    gate.OnClick_Initiation();
    // The initiation runs: the Gate's (and the Altar's) panels make way for it.
    EXPECT_FALSE(gate.gameObject()->activeSelf());
}

TEST_F(FacilityUITest, TheRedDotGoesAtCapacityEvenWithIdleBelievers) {
    Open(kGate, 1, 5, 3);
    Staff(kSawmill, 1, 2);
    Stage().Believercount.SetValue(5);
    ASSERT_TRUE(Play());
    // Three idle believers at the Gate, a free slot at the Sawmill.
    ASSERT_GT(Characters().GetBelieverCount() - Characters().GetBelieverWorkCount(), 0);
    // Five believers less two workers leaves three idle, with the Sawmill at 2 of 3. After the add
    // two are still idle, so the dot can go out only because the facility is full.
    EXPECT_TRUE(Panel(kSawmill).obj_BelieverReddot->activeSelf());
    Panel(kSawmill).OnClick_Believer_Add();
    Frames(2);
    ASSERT_EQ(Facility(kSawmill).GetBelieverCount(), 3);
    EXPECT_EQ(Panel(kSawmill).text_BelieverCount->text(), "3/3");
    EXPECT_FALSE(Panel(kSawmill).obj_BelieverReddot->activeSelf());
}

// The Quarry waits for the Sawmill and for chapter 2: whichever comes last brings its panel.
struct UnlockCase {
    // Also serves as the suffix of the generated test name, so it must be unique and hold just
    // letters, digits or underscores.
    std::string name;
    bool sawmillFirst;
};

// Shown by its name in test listings.
void PrintTo(const UnlockCase& c, std::ostream* os) {
    *os << c.name;
}

class FacilityUIUnlockTest : public FacilityUITest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(FacilityUIUnlockTest, APanelRedrawsWhenEitherConditionChanges) {
    Open(kGate, 1, 3, 3);
    Stage().Believercount.SetValue(3);
    ASSERT_TRUE(Play());
    FacilityUI& quarry = Panel(kQuarry);
    EXPECT_FALSE(quarry.gameObject()->activeSelf());
    // Two lambdas have different types; std::function gives them a common one, which the
    // conditional expressions below need.
    const std::function<void()> openSawmill = [this] { Facilities().GetFacilityData(kSawmill)->Isopen.SetValue(true); };
    const std::function<void()> nextChapter = [this] { Stage().Missiondata.Chapter.SetValue(2); };
    (GetParam().sawmillFirst ? openSawmill : nextChapter)();
    Frames(1);
    EXPECT_FALSE(quarry.gameObject()->activeSelf()) << "one condition is not enough";
    (GetParam().sawmillFirst ? nextChapter : openSawmill)();
    Frames(1);
    ASSERT_TRUE(quarry.gameObject()->activeSelf());
    EXPECT_TRUE(quarry.IsUnlockInfoVisible());
    EXPECT_EQ(quarry.text_UnlockName->text(), ProjectUtility::GetLocal("str_facility_title_6"));
}

INSTANTIATE_TEST_SUITE_P(Orders, FacilityUIUnlockTest,
                         ::testing::Values(UnlockCase{"SawmillThenChapter", true},
                                           UnlockCase{"ChapterThenSawmill", false}),
                         [](const ::testing::TestParamInfo<UnlockCase>& param) { return param.param.name; });

} // namespace
