/*
 * Plays the initiation of a camp follower at the Altar, which pays out Meat, and at the Gate,
 * which makes a believer, and checks what is taken, given, counted and reported. A test writes the
 * saved state first, then loads the scene, because the figures are built from that state, and only
 * then starts the ceremony. From there it polls: CountingDown() finds the follower whose timer
 * runs, and IsFollowerChanging stays true until the ceremony is over and its results can be read.
 * A refused start must change none of this.
 */
#include "SceneTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/render/SortingGroup.h"
#include "game/framework/TableRowsWorld.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/stage/Facility_Altar.h"
#include "game/world/stage/Facility_BaseLink.h"
#include "game/world/stage/Facility_Gate.h"
#include "game/world/stage/InitiationCast.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace {

using CID = ConfigEnums::CurrencyID;

class InitiationTest : public worldtest::SceneFixture {
protected:
    // The casts assume that the loaded scene holds a facility of the matching type under the id,
    // because the result is dereferenced at once; call these only after LoadScene().
    Facility_Altar& Altar() { return *dynamic_cast<Facility_Altar*>(&Facility(kAltar)); }
    Facility_Gate& Gate() { return *dynamic_cast<Facility_Gate*>(&Facility(kGate)); }
    // The Gate at a level (its cap: 3 at level 1, 4 at level 2) with believers waiting there, the Chapel praying
    // with one, the Altar open and 100 Cohesion.
    void Stage(int gateLevel, int gateBelievers, bool chapel) {
        // Before the Chapel is staffed, the believers at the Gate are the whole population, so the
        // Gate's own count and the stage's total get the same number.
        Open(kGate, 1, gateLevel, gateBelievers);
        Stage().Believercount.SetValue(gateBelievers);
        if (chapel) {
            Staff(kChapel, 1, 1);
        }
        // The 100 Cohesion given next is exactly the price of one initiation: a start leaves 0,
        // and 99 is refused.
        Open(kAltar, 1, 1, 0);
        Give(CID::Cohesion, 100);
    }
    using worldtest::SceneFixture::Stage;
    // Gives text and int64 values alike as a string, so a 4 compares as "4". A missing key or a
    // value of another type comes back as "?", which makes the caller's comparison fail.
    std::string Param(const gametest::SentEvent& e, const std::string& key) {
        for (const VsParameter& p : e.parameters) {
            if (p.key == key) {
                if (const auto* s = std::get_if<std::string>(&p.value)) {
                    return *s;
                }
                if (const auto* i = std::get_if<int64_t>(&p.value)) {
                    return std::to_string(*i);
                }
            }
        }
        return "?";
    }
};

TEST_F(InitiationTest, TheAltarTakesCohesionAndAFollowerAndGivesItsMeatAfterTheScriptedWaits) {
    Stage(1, 1, true);
    // Past chapter 1 the lord's lines no longer follow the Cohesion the scene takes.
    Stage().Missiondata.Chapter.SetValue(2);
    ASSERT_TRUE(LoadScene());
    const eng::BigInteger meat = Facilities().GetFacilityGainValue(kAltar);
    ASSERT_GT(meat, 0);
    Lord()->ShowSpeechBubble("str_tutorial_1_10");
    const eng::Vector3 drumRest = Altar().vec_DrumPos;

    ASSERT_TRUE(Altar().StartInitiation());
    EXPECT_EQ(Held(CID::Cohesion), 0);
    EXPECT_TRUE(Characters().IsFollowerChanging);
    EXPECT_EQ(LordSays(), "") << "the lord keeps quiet through the scene";
    EXPECT_FALSE(Altar().StartInitiation()) << "one scene at a time";

    ASSERT_TRUE(Until([this] { return CountingDown() != nullptr; }, 20));
    InGameFollower* victim = CountingDown();
    EXPECT_FLOAT_EQ(victim->InitiationCooltime, static_cast<float>(CampRules().follower_to_meat_time));
    // The judgement begins when the lord has walked up to the victim.
    ASSERT_TRUE(
        Until([this] { return Lord()->charAnim->GetCurrentAnimatorStateInfo(0).IsName("Judgement_Boss"); }, 20));
    EXPECT_TRUE(victim->gameObject()->activeSelf());
    EXPECT_EQ(Held(CID::Meat), 0);
    // 7/12 + 0.4 + 0.85 + 7/12 + 0.5 + 0.5 + 0.3 s.
    Seconds(3.6);
    // The listed waits add up to about 3.717 s. At 3.6 s the victim is already gone but nothing is
    // paid; 0.2 s later, at 3.8 s, the sum has passed, the Meat is there and the lock is released.
    EXPECT_FALSE(victim->gameObject()->activeSelf());
    EXPECT_EQ(Held(CID::Meat), 0);
    EXPECT_TRUE(Characters().IsFollowerChanging);
    Seconds(0.2);
    EXPECT_EQ(Held(CID::Meat), meat);
    EXPECT_EQ(CampRules().GetFollowerCount(), 4);
    EXPECT_FALSE(Characters().IsFollowerChanging);
    EXPECT_EQ(LordSays(), ProjectUtility::GetLocal("str_tutorial_1_10")) << "the bubble is back as it was";
    // The drum is at rest again, seen, sorted as before.
    EXPECT_TRUE(Altar().parent_Drum->gameObject()->activeSelf());
    EXPECT_EQ(Altar().parent_Drum->LocalPosition(), drumRest);
    EXPECT_EQ(Altar().sortingGroup_Drum->sortingOrder, 0);
    const auto events = analytics.EventsNamed("m_hostage_use");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Param(events[0], "use_type"), "can");
    EXPECT_EQ(Param(events[0], "remain_hostage"), "4");
    EXPECT_EQ(Param(events[0], "hostage_capacity"), "0");
}

// believers is how many wait at the Gate, audience how many of them should pause their work to
// attend: the smaller of that number and the Altar's three places.
struct AudienceCase {
    const char* label;
    int believers;
    size_t audience;
};

void PrintTo(const AudienceCase& c, std::ostream* os) {
    *os << c.label;
}

class AudienceTest : public InitiationTest, public ::testing::WithParamInterface<AudienceCase> {};

// The Altar has three places for believers; the Gate at level 3 takes five.
TEST_P(AudienceTest, TheAudienceIsBoundByTheGateAndTheFacilityAndFollowersShareTheLastPlace) {
    const AudienceCase& c = GetParam();
    Stage(3, c.believers, false);
    ASSERT_TRUE(LoadScene());
    // The paused figures are counted shortly after the start, so every believer's figure must
    // exist first; a partial crowd could give a smaller audience.
    ASSERT_TRUE(Until([this, &c] { return static_cast<int>(world->Believers().size()) == c.believers; }, 5));
    ASSERT_TRUE(Altar().StartInitiation());
    Frames(2);
    size_t paused = 0;
    for (const auto& b : world->Believers()) {
        paused += b.Get() != nullptr && b->isPauseWork ? 1 : 0;
    }
    EXPECT_EQ(paused, c.audience);
    // Five followers, three places: the fourth and fifth stand on the third.
    ASSERT_TRUE(Until([this] { return CountingDown() != nullptr; }, 20));
    Seconds(0.5);
    const eng::Vector3 last = Altar().GetFollowerTrans(2)->Position();
    // An index past the end is clamped to the last place and a negative one to the first: with
    // three places, 7 gives 2 and -1 gives 0. In the same way the indices 3 and 4 end up on place
    // 2.
    EXPECT_EQ(Altar().GetFollowerTrans(7), Altar().GetFollowerTrans(2));
    EXPECT_EQ(Altar().GetFollowerTrans(-1), Altar().GetFollowerTrans(0));
    int onLast = 0;
    for (InGameFollower* f : Camp().GetActiveFollowers()) {
        const eng::Vector3 at = f->transform()->Position();
        // Only x and y are compared, within 0.01, so a difference in depth does not matter.
        onLast += std::abs(at.x - last.x) < 0.01f && std::abs(at.y - last.y) < 0.01f ? 1 : 0;
    }
    EXPECT_EQ(onLast, 3);
}

// One case exceeds the three places and the other stays below them: min(5, 3) = 3 and min(2, 3) =
// 2.
INSTANTIATE_TEST_SUITE_P(Altar, AudienceTest,
                         ::testing::Values(AudienceCase{"FiveBelieversFillTheThreePlaces", 5, 3},
                                           AudienceCase{"OnlyTheTwoBelieversWalk", 2, 2}),
                         [](const ::testing::TestParamInfo<AudienceCase>& param) { return param.param.label; });

// The Gate starts with no believer, which makes this the first initiation: its countdown is a
// fixed 3 s, where the next one takes follower_to_vesk_time.
TEST_F(InitiationTest, TheFirstGateInitiationCountsDownThreeSecondsSeatsAndCountsItsBelieverAndRefillsTheCamp) {
    Stage(1, 0, false);
    ASSERT_TRUE(LoadScene());
    ASSERT_TRUE(Gate().StartInitiation());
    ASSERT_TRUE(Until([this] { return CountingDown() != nullptr; }, 20));
    EXPECT_FLOAT_EQ(CountingDown()->InitiationCooltime, 3.f);
    ASSERT_TRUE(Until([this] { return !Characters().IsFollowerChanging; }, 10));
    EXPECT_EQ(Characters().GetBelieverCount(), 1);
    EXPECT_EQ(Facilities().GetFacilityData(kGate)->Believercount.Value(), 1) << "counted at the Gate";
    ASSERT_EQ(BelieversAt(kGate).size(), 1u) << "seated in a Gate slot";
    EXPECT_TRUE(BelieversAt(kGate)[0]->gameObject()->activeSelf());
    // One believer and no merge board yet: the camp is refilled at once.
    EXPECT_EQ(CampRules().GetFollowerCount(), CampRules().GetFollowerMaxCount());
    const auto events = analytics.EventsNamed("m_hostage_use");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Param(events[0], "use_type"), "soldato");
    EXPECT_EQ(Param(events[0], "remain_hostage"), "5") << "counted after the refill";

    // The next one counts down the design's time.
    Give(CID::Cohesion, 100);
    // The refill has just changed the camp, so the second start waits until it has settled. The
    // first start used up the Cohesion, hence the new 100.
    ASSERT_TRUE(Until([this] { return CampSettled(); }, 20));
    ASSERT_TRUE(Gate().StartInitiation());
    ASSERT_TRUE(Until([this] { return CountingDown() != nullptr; }, 20));
    EXPECT_FLOAT_EQ(CountingDown()->InitiationCooltime, static_cast<float>(CampRules().follower_to_vesk_time));
}

TEST_F(InitiationTest, WithoutAFreeGatePlaceTheNewBelieverIsStillCountedThereAndWaitsBesideIt) {
    Stage(1, 0, false);
    ASSERT_TRUE(LoadScene());
    // A Gate with no place left to seat anyone.
    Gate().baseLink->list_Pos_Work.clear();
    // With the places cleared the believer cannot be seated, yet the ceremony must still finish
    // and release IsFollowerChanging.
    ASSERT_TRUE(Gate().StartInitiation());
    ASSERT_TRUE(Until([this] { return !Characters().IsFollowerChanging; }, 30));
    EXPECT_EQ(Characters().GetBelieverCount(), 1);
    // The saved counts keep it: the Gate's record holds the unassigned believers a reload makes.
    EXPECT_EQ(Facilities().GetFacilityData(kGate)->Believercount.Value(), 1);
    ASSERT_EQ(world->Believers().size(), 1u);
    InGameBeliever* believer = world->Believers()[0].Get();
    EXPECT_TRUE(believer->gameObject()->activeSelf());
    EXPECT_EQ(believer->targetFacility.Get(), &Facility(kGate));
    EXPECT_TRUE(believer->IsReady()) << "free to be sent to work";
}

// Same start as the first Gate initiation except for the open den, which keeps the refill away:
// the camp ends one below its maximum instead of full.
TEST_F(InitiationTest, WithTheCreatureDenOpenTheGateLeavesTheCampShort) {
    Stage(1, 0, false);
    Open(kCreatures, 1, 1, 0);
    ASSERT_TRUE(LoadScene());
    ASSERT_TRUE(Gate().StartInitiation());
    ASSERT_TRUE(Until([this] { return !Characters().IsFollowerChanging; }, 30));
    EXPECT_EQ(CampRules().GetFollowerCount(), CampRules().GetFollowerMaxCount() - 1);
    EXPECT_EQ(Characters().GetBelieverCount(), 1);
}

// A start that must be refused. cohesion and campCount are also the values expected afterwards;
// hideFigures keeps the saved count but switches the figures off, so that data and scene differ.
struct RefusalCase {
    const char* label;
    int cohesion;
    int campCount;
    bool hideFigures;
    int gateBelievers;
    int facility;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.label;
}

class RefusalTest : public InitiationTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, ARefusedInitiationPaysNothingAndLeavesNoLock) {
    const RefusalCase& c = GetParam();
    Stage(1, c.gateBelievers, false);
    // Give sets the amount and does not add to it: after the 100 from Stage, 99 here leaves 99, as
    // the check at the end shows.
    Give(CID::Cohesion, c.cohesion);
    Stage().Followercampdata.Followercount.SetValue(c.campCount);
    ASSERT_TRUE(LoadScene());
    if (c.hideFigures) {
        for (InGameFollower* f : Camp().GetActiveFollowers()) {
            f->gameObject()->SetActive(false);
        }
    }
    EXPECT_FALSE(InitiationCast::CanStart(c.facility));
    const bool started = c.facility == kGate ? Gate().StartInitiation() : Altar().StartInitiation();
    EXPECT_FALSE(started);
    // A few frames pass so that a payment or lock made late would show up in the checks.
    Frames(5);
    EXPECT_EQ(Held(CID::Cohesion), c.cohesion);
    EXPECT_EQ(CampRules().GetFollowerCount(), c.campCount);
    EXPECT_FALSE(Characters().IsFollowerChanging);
    EXPECT_TRUE(analytics.EventsNamed("m_hostage_use").empty());
}

// Each case breaks one condition and meets the rest: 99 Cohesion where 100 is the price, no
// follower counted, two counted but none active, three believers at a level 1 Gate whose cap is 3.
INSTANTIATE_TEST_SUITE_P(
    Initiation, RefusalTest,
    ::testing::Values(RefusalCase{"AltarWith99Cohesion", 99, 5, false, 0, worldtest::SceneFixture::kAltar},
                      RefusalCase{"AltarWithAnEmptyCamp", 100, 0, false, 0, worldtest::SceneFixture::kAltar},
                      RefusalCase{"GateWithCountedFollowersButNoFigure", 100, 2, true, 0,
                                  worldtest::SceneFixture::kGate},
                      RefusalCase{"GateAtItsCap", 100, 5, false, 3, worldtest::SceneFixture::kGate}),
    [](const ::testing::TestParamInfo<RefusalCase>& param) { return param.param.label; });

} // namespace
