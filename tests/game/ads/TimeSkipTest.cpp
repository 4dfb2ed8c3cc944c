/*
 * Opens the build-skip popup inside a whole running game and checks what an ad skip, a gem skip
 * and the progress slider do to a running build. The fixture wraps the world builder so that a
 * test decides how much build time is left, then opens the popup on a facility's record and calls
 * its click handlers directly. Results are read from the record and from the popup's texts, so
 * frames have to be stepped between a click and its check. The parameterized part opens the popup
 * on hand-made records that lack a table row and expects it to be gone.
 */
#include "AdSupplySupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/screens/ButtonAdsTicket.h"
#include "game/ads/screens/PopupTimeSkip.h"
#include "game/world/rules/FacilitySystem.h"

#include <functional>
#include <string>

namespace {

using adstest::SupplyGame;

constexpr double kHour = 3600.0;
// The Gunsmith's first build lasts three hours: long enough for every ad skip with time to spare.
constexpr int kGunsmith = 11;
constexpr int kGunsmithBuild = 10800;

// The sample world with the Gunsmith's first build at hours left.
class TimeSkipTest : public ::testing::Test {
protected:
    // Extends the sample world. The old builder is copied into the capture before the assignment
    // replaces it, so the new one runs the old one first and doesn't call itself. The end time is
    // relative to the start: 0.5 hours puts it 1800 seconds after now.
    bool Play(double hoursLeft) {
        s.world = [base = s.world, hoursLeft](UserDataSystem& data, eng::DateTime now) {
            base(data, now);
            FacilityData& gunsmith = data.CurMode->StageData.Facilitydata.GetOrAdd(kGunsmith);
            gunsmith.Idx = kGunsmith;
            gunsmith.Isopen.SetValue(false);
            gunsmith.Buildendtime = now.AddSeconds(hoursLeft * kHour);
        };
        return s.Play();
    }
    // Opens the popup on the saved record of idx unless another is given. The pointers are
    // captured by value, so the callback holds no reference to this function's locals whenever it
    // runs. Returns null if the popup has closed itself within the three frames.
    PopupTimeSkip* Open(int idx, FacilityData* record = nullptr) {
        Facility_Base* facility = s.Facility(idx);
        FacilityData* data = record != nullptr ? record : &s.Record(idx);
        s.Game().Root().UISystem().OpenUI<PopupTimeSkip>(
            [facility, data](PopupTimeSkip* popup) { popup->SetInfo(facility, data); });
        s.Game().Step(3);
        return Popup();
    }
    PopupTimeSkip* Popup() {
        // GetUI may still hand back a popup that is closed or on its way out; both count as absent
        // here, so null means "not on screen".
        PopupTimeSkip* popup = s.Game().Root().UISystem().GetUI<PopupTimeSkip>();
        return popup != nullptr && popup->IsOpen() && !popup->IsHiding() ? popup : nullptr;
    }
    std::string AdsFace(PopupTimeSkip* popup) {
        ButtonAdsTicket* face = popup->btn_AdsSkip->GetComponent<ButtonAdsTicket>();
        // A missing face or text gives an empty string, so the comparison fails with a message and
        // doesn't dereference null.
        return face != nullptr && face->text_Value.Get() != nullptr ? face->text_Value->text() : std::string();
    }
    int Remaining() { return FacilitySystem::GetBuildRemainSeconds(&s.Record(kGunsmith)); }

    SupplyGame s;
};

TEST_F(TimeSkipTest, EachWatchedAdTakesItsStretchOffAndTheButtonIsDeadAfterTheLast) {
    ASSERT_TRUE(Play(3.0));
    AdsSystem& rules = s.Rules();
    // The loop and the "3/3" texts below are written for three skips, so another count in the
    // rules stops the test here.
    ASSERT_EQ(rules.rankup_ad_skip_count, 3);
    PopupTimeSkip* popup = Open(kGunsmith);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->needTime, kGunsmithBuild) << "the Gunsmith's build row";
    EXPECT_EQ(AdsFace(popup), "3/3");
    EXPECT_EQ(popup->text_AdsDesc->text(),
              ProjectUtility::GetLocalFormat("str_ad_time_skip", rules.rankup_ad_skip_value / 60));
    for (int skip = 1; skip <= 3; ++skip) {
        ASSERT_TRUE(s.Game().StepUntil([this] { return s.ads->Adx().IsRewardedAd(); })) << skip;
        // Read only after the wait for a loaded ad, because the build keeps running down during
        // that wait.
        const int before = Remaining();
        popup->OnClick_AdsSkip();
        // The build also shrinks by itself, so only a drop of more than 60 seconds counts as the
        // skip. The tolerance of 30 on the next line absorbs the seconds that pass meanwhile.
        ASSERT_TRUE(s.Game().StepUntil([&] { return Remaining() < before - 60; })) << skip;
        EXPECT_NEAR(before - Remaining(), rules.rankup_ad_skip_value, 30) << skip;
        s.Game().Step(2);
        EXPECT_EQ(AdsFace(popup), std::to_string(3 - skip) + "/3");
    }
    EXPECT_EQ(AdsFace(popup), "0/3");
    EXPECT_FALSE(popup->btn_AdsSkip->interactable());
    const int shows = s.ads->Ads().Rewarded().showsAsked;
    // The handler is called directly, past the disabled button, so it has to refuse the fourth
    // skip by itself.
    popup->OnClick_AdsSkip();
    s.Game().StepSeconds(2);
    EXPECT_EQ(s.ads->Ads().Rewarded().showsAsked, shows) << "no fourth ad";
    EXPECT_EQ(s.Record(kGunsmith).Buildskipadscount, 3);
    EXPECT_NE(Popup(), nullptr) << "half an hour still left";
}

TEST_F(TimeSkipTest, TheGemSkipFinishesTheBuildAndThePopupCloses) {
    ASSERT_TRUE(Play(0.5));
    PopupTimeSkip* popup = Open(kGunsmith);
    ASSERT_NE(popup, nullptr);
    // Taken from the same rule the game uses, so the test holds for whatever price the tables
    // give. It has to be read before the click, while the build is still running.
    const int price = FacilitySystem::GetBuildSkipGemPrice(&s.Record(kGunsmith));
    EXPECT_EQ(popup->text_GemPrice->text(), std::to_string(price));
    const int gems = s.Game().Data().Cash.Value();
    popup->OnClick_GemSkip();
    s.Game().Step(30);
    EXPECT_EQ(Remaining(), 0);
    EXPECT_EQ(s.Game().Data().Cash.Value(), gems - price);
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(TimeSkipTest, TheSliderShowsTheShareDoneAndABuildOfNoLengthReadsAsDone) {
    // The Sawmill's last rank has no rank-up time in the table; a running rank-up of it must not divide by 0.
    s.world = [base = s.world](UserDataSystem& data, eng::DateTime now) {
        base(data, now);
        FacilityData& sawmill = data.CurMode->StageData.Facilitydata.GetOrAdd(SupplyGame::kSawmill);
        sawmill.Rank = 3;
        sawmill.Buildendtime = now.AddSeconds(900);
        data.CurMode->StageData.Facilitydata.GetOrAdd(SupplyGame::kCreatures).Buildendtime = now.AddSeconds(150);
    };
    ASSERT_TRUE(s.Play());
    PopupTimeSkip* creatures = Open(SupplyGame::kCreatures);
    ASSERT_NE(creatures, nullptr);
    // With 150 of 600 seconds left the slider stands at 450 / 600 = 0.75. The tolerance of 0.01
    // allows for 6 seconds passing while the popup opens.
    EXPECT_NEAR(creatures->slider_RemainTime->value(), (600.f - 150.f) / 600.f, 0.01f);
    creatures->Hide();
    s.Game().Step(30);
    PopupTimeSkip* sawmill = Open(SupplyGame::kSawmill);
    ASSERT_NE(sawmill, nullptr);
    EXPECT_EQ(sawmill->needTime, 0);
    // A needed time of 0 reads as a full bar even though the record's end is still 900 seconds
    // away.
    EXPECT_FLOAT_EQ(sawmill->slider_RemainTime->value(), 1.f);
}

// A record the tables don't know: the popup has nothing to measure and closes.
struct MissingRowCase {
    const char* name;
    int idx;
    bool open;
    int rank;
};

class TimeSkipMissingRowTest : public ::testing::TestWithParam<MissingRowCase> {
protected:
    SupplyGame s;
};

TEST_P(TimeSkipMissingRowTest, Closes) {
    const MissingRowCase& c = GetParam();
    ASSERT_TRUE(s.Play());
    FacilityData record;
    record.Idx = c.idx;
    record.Isopen.SetValue(c.open);
    record.Rank = c.rank;
    // The end lies 600 seconds ahead, so the popup can't be closing merely because the build is
    // over.
    record.Buildendtime = TimeSystem::GetCurTime().AddSeconds(600);
    Facility_Base* facility = s.Facility(SupplyGame::kCreatures);
    // The popup gets the address of a local record, which must therefore stay in scope while the
    // frames below are stepped.
    s.Game().Root().UISystem().OpenUI<PopupTimeSkip>(
        [facility, &record](PopupTimeSkip* popup) { popup->SetInfo(facility, &record); });
    s.Game().Step(30);
    PopupTimeSkip* popup = s.Game().Root().UISystem().GetUI<PopupTimeSkip>();
    EXPECT_TRUE(popup == nullptr || !popup->IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Ads, TimeSkipMissingRowTest,
                         ::testing::Values(MissingRowCase{"NoInfoRow", 99, false, 0},
                                           MissingRowCase{"NoUpgradeRow", 4, true, 9}),
                         [](const ::testing::TestParamInfo<MissingRowCase>& c) { return std::string(c.param.name); });

} // namespace
