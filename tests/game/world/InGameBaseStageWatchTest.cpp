/*
 * Checks the link between the rule systems, which announce through observable requests, and the
 * running stage, which answers them. Each test prepares facilities, loads the world and then
 * either calls a rule or sends a request itself. LeaveWorld removes the stage while the rule
 * systems stay, so the same signals can be checked with and without a listener. Several tests look
 * at the result straight after the call, with no frame between, because the rules rely on the
 * scene having answered by then.
 */
#include "StageTestSupport.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/root/ProjectUtility.h"
#include "game/world/rules/FollowerCampSystem.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/rules/TaskMissionSystem.h"
#include "game/world/stage/FacilityUI.h"
#include "game/world/stage/Ingame_GuideClick.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kGate = 1;
constexpr int kSawmill = 3;
constexpr int kAltar = 5;

// The rules only announce what the world's scene should redraw or answer; these check that the running stage
// hears them while it lives and that nothing is left listening once it is gone.
class StageWatchTest : public worldtest::StageFixture {
protected:
    // The name only labels a failure. The function asks for observers at the moment it is called,
    // so one signal can be checked at different times.
    struct Signal {
        std::string name;
        std::function<bool()> heard;
    };
    std::vector<Signal> Signals() {
        // The lambdas capture these references, which bind to the systems themselves and not to
        // the local names. They stay valid after this method returns, as long as the systems live.
        FacilitySystem& f = Facilities();
        MissionSystem& m = root->MissionSystem();
        FollowerCampSystem& c = root->FollowerCampSystem();
        TaskMissionSystem& t = root->TaskMissionSystem();
        ManagerSystem& g = root->ManagerSystem();
        return {
            {"reddots", [&f] { return f.FacilityReddotsRedrawRequested.HasObservers(); }},
            {"arrows", [&f] { return f.FacilityArrowsRedrawRequested.HasObservers(); }},
            {"initiation panels", [&f] { return f.InitiationUIShowRequested.HasObservers(); }},
            {"facility object open", [&f] { return f.FacilityObjectOpenRequested.HasObservers(); }},
            {"level redraw", [&f] { return f.FacilityLevelRedrawRequested.HasObservers(); }},
            {"chapter bubble", [&m] { return m.ChapterBubbleRedrawRequested.HasObservers(); }},
            {"chapter done", [&m] { return m.ChapterDone.HasObservers(); }},
            {"producer facility", [&m] { return m.ProducerFacilityAsked.HasObservers(); }},
            {"camp time", [&c] { return c.CampTimeRedrawRequested.HasObservers(); }},
            {"camp followers", [&c] { return c.CampFollowersRefreshRequested.HasObservers(); }},
            {"task guide", [&t] { return t.TaskGuideRequested.HasObservers(); }},
            {"upgrade panel hide", [&t] { return t.UpgradePanelHideRequested.HasObservers(); }},
            {"upgrade panel show", [&t] { return t.UpgradePanelShowRequested.HasObservers(); }},
            {"manager equip", [&g] { return g.ManagerEquipShowRequested.HasObservers(); }},
            {"manager info", [&g] { return g.FacilityManagerInfoRedrawRequested.HasObservers(); }},
        };
    }
    // The condition is tested before each frame and once more at the end. A limit of 5 seconds
    // allows at most 300 frames.
    bool Until(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0) && !done(); ++i) {
            Frames(1);
        }
        return done();
    }
    // The fixture's world pointer is cleared because the object behind it is going away. The two
    // frames give the destruction and the end of its subscriptions time to happen.
    void LeaveWorld() {
        eng::Object::Destroy(world->gameObject());
        world = nullptr;
        Frames(2);
    }
};

TEST_F(StageWatchTest, TheWorldHearsEveryRuleSignalWhileItLivesAndNoneOnceItIsGone) {
    Open(kGate, 1, 1, 0);
    ASSERT_TRUE(LoadWorld());
    for (const Signal& signal : Signals()) {
        EXPECT_TRUE(signal.heard()) << signal.name;
    }
    LeaveWorld();
    // If a stage were still registered, the loop below would be testing the wrong state, so the
    // test stops here.
    ASSERT_EQ(ProjectUtility::GetIngameStage(), nullptr);
    for (const Signal& signal : Signals()) {
        EXPECT_FALSE(signal.heard()) << signal.name;
    }
}

TEST_F(StageWatchTest, WithoutTheWorldTheRulesStillDoTheirOwnPartAndTouchNoScene) {
    Open(kGate, 1, 1, 0);
    ASSERT_TRUE(LoadWorld());
    LeaveWorld();
    // Each of these reached into the stage; now nobody answers and they go on without it.
    Facilities().RedrawAllFacilityUIReddot();
    Facilities().RedrawAllFacilityUIArrow();
    Facilities().SetActiveInitiationUI(true);
    Facilities().SetActiveInitiationUI(false);
    root->FollowerCampSystem().RefreshUI();
    root->MissionSystem().NavigateMission(1);
    root->ManagerSystem().RedrawMatchingFacilityManagerInfo(1);
    root->ManagerSystem().EquipManager(kSawmill, 0);
    // No facility object exists at this point, so only the record can change.
    Facilities().SetOpenFacility(kSawmill);
    EXPECT_TRUE(Facilities().IsOpenFacility(kSawmill)) << "the record opens without its object";
    // A few frames run so that work left over by the calls above also happens without a stage.
    Frames(3);
}

TEST_F(StageWatchTest, TheStageNamesTheFacilityThatProducesAMissionsCurrency) {
    Open(kGate, 1, 1, 0);
    ASSERT_TRUE(LoadWorld());
    struct Case {
        int currency;
        bool produced;
    };
    // The currency is looked up from the Sawmill, so the case follows the tables instead of fixing
    // a number.
    const int sawmills = static_cast<int>(ProjectUtility::GetFacilityCurrencyID(kSawmill));
    const int none = 9999;
    for (const Case& c : {Case{sawmills, true}, Case{none, false}}) {
        std::optional<int> answer;
        // The request carries the currency and a callback that writes to a local variable, so the
        // stage must answer inside OnNext. An unknown currency must leave the callback uncalled,
        // which keeps answer empty.
        root->MissionSystem().ProducerFacilityAsked.OnNext({c.currency, [&answer](int idx) { answer = idx; }});
        Facility_Base* expected = WorldStage().FindFacilityByCurrencyIdx(c.currency);
        // This ties the case to the stage's own lookup first, so a wrong expectation is told apart
        // from a wrong answer.
        ASSERT_EQ(expected != nullptr, c.produced) << c.currency;
        ASSERT_EQ(answer.has_value(), c.produced) << c.currency;
        if (c.produced) {
            EXPECT_EQ(*answer, expected->idx);
        }
    }
}

TEST_F(StageWatchTest, TheInitiationPanelsOfTheGateAndTheAltarHideAndComeBackOnTheRulesWord) {
    Open(kGate, 1, 1, 0);
    Open(kAltar, 1, 1, 0);
    ASSERT_TRUE(LoadWorld());
    // The panels may appear some frames after the world has loaded, and the lines below
    // dereference them without a check.
    ASSERT_TRUE(Until(
        [this] { return Facility(kGate).FacilityUI() != nullptr && Facility(kAltar).FacilityUI() != nullptr; }, 5));
    Facilities().SetActiveInitiationUI(false);
    for (int idx : {kGate, kAltar}) {
        EXPECT_FALSE(Facility(idx).FacilityUI()->gameObject()->activeSelf()) << idx;
    }
    Facilities().SetActiveInitiationUI(true);
    for (int idx : {kGate, kAltar}) {
        EXPECT_TRUE(Facility(idx).FacilityUI()->gameObject()->activeSelf()) << idx;
    }
}

// The scene's part of an assignment happens inside the call, as the rules' later lines (the camera, the toast)
// expect: the manager stands at the facility and the upgrade panel is closed before the call returns.
TEST_F(StageWatchTest, AnAssignmentShowsAtItsFacilityAndClosesTheUpgradePanelWithinTheCall) {
    Open(kSawmill, 1, 1, 0);
    ASSERT_TRUE(LoadWorld());
    ASSERT_TRUE(Until([this] { return WorldStage().FacilityUpgradeUI() != nullptr; }, 5));
    // Manager 1 comes first, so the second round replaces an index that is already set.
    for (int managerIdx : {1, 0}) {
        // The assignment closes the panel, so each round has to open it again. Otherwise the
        // second round would pass without testing anything.
        WorldStage().ShowFacilityUpgradeUI(&Facility(kSawmill));
        ASSERT_TRUE(WorldStage().IsActiveFacilityUpgradeUI()) << managerIdx;
        root->ManagerSystem().EquipManager(kSawmill, managerIdx);
        // No frame runs between the assignment and these checks. An answer put off to the next
        // frame would fail here.
        EXPECT_EQ(Facility(kSawmill).EquipManagerIdx(), managerIdx);
        EXPECT_FALSE(WorldStage().IsActiveFacilityUpgradeUI()) << managerIdx;
    }
}

TEST_F(StageWatchTest, TheTaskGuidePointsAtAButtonOfAFacilityTheStageHas) {
    Open(kGate, 1, 1, 0);
    ASSERT_TRUE(LoadWorld());
    ASSERT_TRUE(Until(
        [this] { return WorldStage().GuideClickUI2() != nullptr && Facility(kGate).FacilityUI() != nullptr; }, 5));
    Ingame_GuideClick& pointer = *WorldStage().GuideClickUI2();
    // The pointer must start hidden, or the check after the request would prove nothing.
    ASSERT_FALSE(pointer.gameObject()->activeSelf());
    root->TaskMissionSystem().TaskGuideRequested.OnNext({kGate, TaskGuideRequest::Button::Initiation, 2.f});
    EXPECT_TRUE(pointer.gameObject()->activeSelf());
    // A facility the stage lacks: nothing is pointed at.
    pointer.gameObject()->SetActive(false);
    // The first request left the pointer showing, which is why it was hidden by hand: only then
    // can this check tell an ignored request from an old one.
    root->TaskMissionSystem().TaskGuideRequested.OnNext({4242, TaskGuideRequest::Button::Unlock, 2.f});
    EXPECT_FALSE(pointer.gameObject()->activeSelf());
}

} // namespace
