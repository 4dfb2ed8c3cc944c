/*
 * Checks how time spent away from the seasonal mode becomes money. Away moves the test clock,
 * Offer has a mode object add the time since Lastplaytime to the season's Offlinependingtime, and
 * the popup pays that span on a claim. The pending span lives in the season data, so it outlasts
 * the mode object that recorded it. The popup's own state decides whether the current offer can
 * still be paid.
 */
#include "SeasonalTestSupport.h"

#include "engine/core/GameObject.h"
#include "game/data/UserDataSystem.h"
#include "game/seasonal/screens/PopupSeasonalOffline.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/world/rules/InGameSystem.h"

namespace {

using namespace seasonaltest;
using eng::TimeSpan;

// Facility 1 automated at level 2 (10 money a second); the offline share is the shipped 80 %.
class SeasonalOfflinePopupTest : public SeasonalFixture {
public:
    void SetUp() override {
        SeasonalFixture::SetUp();
        Enter();
        Seasons().OpenFacility(1);
        Season().Facilitydata.Find(1)->Level = 2;
        Seasons().SetFacilityAuto(1);
        // Starts the gap at kNow, so the seconds passed to Away are the whole time away.
        Season().Lastplaytime = kNow;
        popup = eng::GameObject::Create("PopupSeasonalOffline")->AddComponent<PopupSeasonalOffline>();
    }
    // Moves add up: Away(3600) and then Away(5000) leave the clock 8600 seconds past kNow.
    void Away(int64_t seconds) {
        now = now + TimeSpan::FromSeconds(static_cast<double>(seconds));
        At(now);
    }
    // The mode's offer on entry or resume, without a stage.
    void Offer() {
        eng::GameObject* go = eng::GameObject::Create("SeasonalScene");
        // Made inactive before the component joins it, and OpenOfflinePopup is then called
        // directly, so the offer is tested by itself.
        go->SetActive(false);
        InGameSeasonal* mode = go->AddComponent<InGameSeasonal>();
        mode->OpenOfflinePopup();
        eng::Object::DestroyImmediate(go);
    }

    eng::DateTime now = kNow;
    PopupSeasonalOffline* popup = nullptr;
};

TEST_F(SeasonalOfflinePopupTest, TheSpanIsKeptInTheSeasonUntilTheGrant) {
    Away(3600);
    Offer();
    EXPECT_EQ(Season().Offlinependingtime, 3600) << "kept with the new last play time";
    EXPECT_EQ(Season().Lastplaytime, now);

    // Quit with the popup open, come back later: nothing is lost and the whole span is capped.
    Away(5000);
    Offer();
    EXPECT_EQ(Season().Offlinependingtime, 7200) << "3600 + 5000 capped at the maximum";

    const eng::BigInteger money = Money();
    popup->SetInfo(Season().Offlinependingtime);
    popup->OnClick_Reward();
    EXPECT_EQ(Money() - money, Seasons().GetOfflineReward(7200));
    EXPECT_GT(Money(), money);
    EXPECT_EQ(Season().Offlinependingtime, 0) << "cleared with the grant";

    // The clock has not moved since the previous offer, so there are zero seconds to add.
    Offer();
    EXPECT_EQ(Season().Offlinependingtime, 0) << "no time away, nothing pending";
}

// The steps share one popup and depend on their order: the second claims again without SetInfo, so
// it meets the state the first claim left. In the last, 7000 + 900 = 7900 is cut to 7200.
TEST_F(SeasonalOfflinePopupTest, EachOfferGrantsOnceAndAReusedPopupGrantsAgain) {
    struct Step {
        const char* label;
        int setInfo;  // -1: no new offer
        int addTime;  // added before claiming
        int expected; // paid seconds of income, 0 = nothing
    };
    const Step steps[] = {
        {"a first offer", 600, 0, 600},
        {"a second claim of the same offer pays nothing", -1, 0, 0},
        {"the reused popup's new offer pays", 300, 0, 300},
        {"a span added before the claim joins it", 1000, 500, 1500},
        {"added past the maximum stops there", 7000, 900, 7200},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.label);
        if (s.setInfo >= 0) {
            popup->SetInfo(s.setInfo);
        }
        if (s.addTime > 0) {
            popup->AddTime(s.addTime);
        }
        const eng::BigInteger money = Money();
        popup->OnClick_Reward();
        EXPECT_EQ(Money() - money, Seasons().GetOfflineReward(s.expected));
        EXPECT_TRUE(popup->IsRewardComplete());
    }
}

TEST_F(SeasonalOfflinePopupTest, GemsMultiplyByFiveAndAreNeverTakenForNothing) {
    Data().Cash.SetValue(100);
    popup->SetInfo(600);
    const eng::BigInteger money = Money();
    // Read before the click, so the cash check compares against the price quoted for this offer.
    const int price = Seasons().GetOfflineGemPrice(600);
    popup->OnClick_Gem();
    EXPECT_EQ(Money() - money, Seasons().GetOfflineReward(600) * 5);
    EXPECT_EQ(Data().Cash.Value(), 100 - price);
    const std::vector<gametest::SentEvent> logged = analytics.EventsNamed("m_offline_reward");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(Param(logged[0], "type"), "gem");
    EXPECT_EQ(Param(logged[0], "multiply"), "5");
    EXPECT_EQ(Param(logged[0], "time"), "600");

    // Facilities earning under one a second: an amount of 0 is not worth gems.
    Season().Facilitydata.Find(1)->Isauto = false;
    popup->SetInfo(600);
    ASSERT_EQ(popup->RewardAmount(1), 0);
    popup->OnClick_Gem();
    EXPECT_EQ(Data().Cash.Value(), 100 - price) << "no gems taken";
    EXPECT_FALSE(popup->IsRewardComplete());

    // Too few gems: nothing granted, the offer stays.
    Seasons().SetFacilityAuto(1);
    Data().Cash.SetValue(0);
    popup->SetInfo(600);
    const eng::BigInteger before = Money();
    popup->OnClick_Gem();
    EXPECT_EQ(Money(), before);
    EXPECT_FALSE(popup->IsRewardComplete());
}

} // namespace
