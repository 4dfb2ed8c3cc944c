/*
 * Drives the seasonal stage's parts on small stages built in code, with time moved on by hand in
 * frames of a sixtieth of a second. The first tests ask the stage directly for facilities and end
 * points, using deliveries only as holders. The next let a real delivery carry stock from a
 * facility to its end point, where it becomes milestone score. The rest cover the production panel
 * that makes money and stock, the upgrade presentation that locks input, and the package
 * decorations. Facilities are mostly opened, and managers recorded, before the stage's Set, which
 * reads that progress.
 */
#include "SeasonalStageTestSupport.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/SeasonalData.h"
#include "game/framework/UISystem.h"
#include "game/seasonal/stage/SeasonalFacilityUI.h"
#include "game/seasonal/stage/SeasonalManager.h"
#include "game/seasonal/stage/SeasonalPackageDeco.h"
#include "game/seasonal/stage/SeasonalUpgradeDirection.h"

namespace {

using namespace seasonaltest;
using State = SeasonalDelivery::E_STATE;

// A bare delivery on an object of its own, outside the stage's list. The reservation tests need it
// only as the one who holds a place, and it never makes a trip.
SeasonalDelivery* Waiting(const std::string& name) {
    return eng::GameObject::Create(name)->AddComponent<SeasonalDelivery>();
}

// ---- reservations ----

using SeasonalStageReservationTest = StageFixture;

// Stocks start at 5, 5 and 0 for facilities 1, 2 and 3. Reservations pile up through the test and
// end only with an explicit release, so the order of the calls matters.
TEST_F(SeasonalStageReservationTest, TheLargestStockGoesFirstAndNoFacilityIsHeldTwice) {
    for (int idx = 1; idx <= 3; ++idx) {
        OpenFacility(idx);
    }
    MakeStage(3, 3, false, false)->Set();
    Seasons().AddFacilityStock(1, 5);
    Seasons().AddFacilityStock(2, 5);
    SeasonalDelivery* a = Waiting("A");
    SeasonalDelivery* b = Waiting("B");
    SeasonalDelivery* c = Waiting("C");

    SeasonalFacility* first = stage->ReserveFacility(c); // any delivery may serve any facility
    SeasonalFacility* second = stage->ReserveFacility(a);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->idx, 1) << "equal stocks: the first listed wins";
    EXPECT_EQ(second->idx, 2);
    EXPECT_EQ(stage->ReserveFacility(b), nullptr) << "facility 3 has no stock";

    // A stock of 1 is now enough to win, although facilities 1 and 2 were given 5 each, because a
    // held facility is passed over whatever its stock.
    Seasons().AddFacilityStock(3, 1);
    SeasonalFacility* third = stage->ReserveFacility(b);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->idx, 3) << "the others are held";

    // Facilities 2 and 3 are still held, so facility 1 is the only one that can be handed out once
    // it is released and has stock.
    stage->ReleaseFacility(1);
    Seasons().AddFacilityStock(1, 2);
    SeasonalFacility* again = stage->ReserveFacility(b);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->idx, 1);
}

// Both conditions are needed: facility 1 has by far the most stock but is closed, and facility 2
// is open but has none until one unit is added.
TEST_F(SeasonalStageReservationTest, ClosedOrEmptyFacilitiesAreNeverReserved) {
    OpenFacility(2);
    MakeStage(3, 1, false, false)->Set();
    Seasons().AddFacilityStock(1, 50); // closed
    SeasonalDelivery* d = Waiting("D");
    EXPECT_EQ(stage->ReserveFacility(d), nullptr) << "the only open facility has stock 0";
    Seasons().AddFacilityStock(2, 1);
    SeasonalFacility* got = stage->ReserveFacility(d);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->idx, 2);
    EXPECT_EQ(stage->ReserveFacility(d), nullptr) << "still held: a second ask gets nothing";
}

// The end points stand at x 0.5, 1.5 and 2.5. Seen from x 2.4 they are 1.9, 0.9 and 0.1 away, so
// they are handed out in the order 2, 1, 0.
TEST_F(SeasonalStageReservationTest, EndPointsGoNearestFirstOncePerDelivery) {
    MakeStage(0, 3, false, false);
    struct Case {
        const char* label;
        eng::Vector3 from;
        int expected;
    };
    const Case cases[] = {
        {"nearest to x 2.4 is end 2", {2.4f, 0.5f, 0.f}, 2},
        {"end 2 held: ends 0 and 1, 1 is nearer", {2.4f, 0.5f, 0.f}, 1},
        {"only end 0 is left", {2.4f, 0.5f, 0.f}, 0},
        {"all held", {0.f, 0.f, 0.f}, -1},
    };
    // Each case asks with a new delivery and nothing is released in between, so every case builds
    // on the ones before and their order is fixed.
    std::vector<SeasonalDelivery*> holders;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        holders.push_back(Waiting(c.label));
        // Starts at a value the stage cannot give, so the last case shows that -1 is really
        // written when nothing is free.
        int endIdx = 99;
        eng::Transform* end = stage->ReserveEndPos(holders.back(), c.from, endIdx);
        EXPECT_EQ(endIdx, c.expected);
        EXPECT_EQ(end != nullptr, c.expected >= 0);
    }
    stage->ReleaseEndPos(1);
    int endIdx = -1;
    // The asker stands nearer to end 0, but that one is still held, so the freed end 1 is the
    // answer.
    stage->ReserveEndPos(holders.back(), {0.f, 0.f, 0.f}, endIdx);
    EXPECT_EQ(endIdx, 1) << "a released end point is free again";

    // Ties keep the lower index.
    stage->ReleaseEndPos(0);
    stage->ReleaseEndPos(1);
    // From x 1 both end 0 at 0.5 and end 1 at 1.5 are exactly half a unit away, and end 2 is still
    // held.
    stage->ReserveEndPos(holders.back(), {1.f, 0.5f, 0.f}, endIdx);
    EXPECT_EQ(endIdx, 0);
}

TEST_F(SeasonalStageReservationTest, TheGoalIsTheMeanOfTheEndPointsOrTheStageItself) {
    MakeStage(0, 0, false, false);
    stage->transform()->SetPosition({3.f, 4.f, 0.f});
    // Without end points there is nothing to average, so the stage's own position stands in.
    EXPECT_EQ(stage->GetGoalPos(), (eng::Vector3{3.f, 4.f, 0.f}));
    eng::GameObject* a = eng::GameObject::Create("A");
    eng::GameObject* b = eng::GameObject::Create("B");
    a->transform()->SetPosition({1.f, 1.f, 0.f});
    b->transform()->SetPosition({3.f, 5.f, 0.f});
    // The empty reference in the middle must be left out of the count as well as the sum: (1 + 3)
    // / 2 is 2 and (1 + 5) / 2 is 3, while dividing by three would pull the goal towards the
    // origin.
    stage->list_EndPos = {a->transform(), eng::Ref<eng::Transform>(), b->transform()};
    EXPECT_EQ(stage->GetGoalPos(), (eng::Vector3{2.f, 3.f, 0.f}));
}

// ---- deliveries on the stepped clock ----

class SeasonalDeliveryTest : public StageFixture {
public:
    // Runs frames until the delivery is back in WAIT after a trip (or the frame budget runs out), noting every
    // state it passes through and the largest gauge seen.
    std::vector<State> Trip(SeasonalDelivery* d, int budget = 2000) {
        // The list opens with the state at the time of the call, and later entries are added on a
        // change only. States are sampled once per frame, so one that begins and ends within a
        // single frame does not show up.
        std::vector<State> seen{d->State()};
        bool left = false;
        for (int i = 0; i < budget; ++i) {
            Step();
            maxGauge = std::max(maxGauge, d->GaugeRatio());
            if (d->State() != seen.back()) {
                seen.push_back(d->State());
                left = true;
            }
            // A delivery that is still waiting when Trip is called must not end the loop at once,
            // hence the check that it has changed state first. The default budget of 2000 frames
            // is about 33 seconds.
            if (left && d->State() == State::WAIT) {
                break;
            }
        }
        return seen;
    }
    SeasonalDelivery* OnlyDelivery() {
        // An ASSERT cannot be used in a function that returns a value, so a wrong count is
        // recorded here and the caller asserts on the pointer.
        EXPECT_EQ(stage->List_Deliveries().size(), 1u);
        return stage->List_Deliveries().empty() ? nullptr : stage->List_Deliveries().front().Get();
    }
    float maxGauge = 0.f;
};

TEST_F(SeasonalDeliveryTest, ATripFetchesTheStockToTheCollector) {
    struct Case {
        const char* label;
        float catTime;
        bool grid;
        bool gauge;
    };
    const Case cases[] = {
        {"on the grid, half a second at each end", 0.5f, true, true},
        {"no work time: done in the frame, no gauge", 0.f, true, false},
        {"a negative work time counts as none", -1.f, true, false},
        {"no grid: walks straight", 0.5f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        OpenFacility(1);
        Seasons().delivery_cat_speed = 20.f;
        Seasons().delivery_cat_time = c.catTime;
        MakeStage(1, 1, true, c.grid)->Set();
        SeasonalDelivery* d = OnlyDelivery();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->State(), State::WAIT);
        EXPECT_EQ(d->EndIdx(), 0);
        EXPECT_EQ(d->transform()->Position(), EndPos(0)) << "an open facility's delivery starts on its end point";
        // The score carries over from case to case, so each trip is measured by the difference it
        // makes.
        const eng::BigInteger before = Seasons().GetMilestoneScore();
        Seasons().AddFacilityStock(1, 40);
        // The largest gauge is kept in the fixture, so without this reset a case with work time
        // would spoil the following one that expects no gauge.
        maxGauge = 0.f;
        Step();
        EXPECT_EQ(d->State(), State::TO_START);
        EXPECT_EQ(d->IsStraight(), !c.grid);
        const std::vector<State> seen = Trip(d);
        const std::vector<State> expected{State::TO_START, State::PICKUP, State::TO_END, State::PUT, State::WAIT};
        // Without work time the pick-up and the drop can finish inside one frame and be missed by
        // the sampling, so those cases check only the final state and that no gauge was seen.
        if (c.gauge) {
            EXPECT_EQ(seen, expected);
            EXPECT_GT(maxGauge, 0.f);
            EXPECT_LE(maxGauge, 1.f);
        } else {
            EXPECT_EQ(maxGauge, 0.f);
            EXPECT_EQ(seen.back(), State::WAIT);
        }
        EXPECT_EQ(Seasons().GetMilestoneScore() - before, 40);
        EXPECT_EQ(Seasons().GetFacilityStock(1), 0);
        EXPECT_EQ(d->CarryStock(), 0);
        EXPECT_LT(eng::Vector3::Distance(d->transform()->Position(), EndPos(0)), 1e-3f) << "back on its own end point";
        // The next case builds its own stage, so this one and its delivery must be gone at once,
        // not at the end of a frame.
        eng::Object::DestroyImmediate(stage->gameObject());
        Seasons().ClearFacilityStock();
    }
}

TEST_F(SeasonalDeliveryTest, AnEmptyLoadGoesStraightBackToWaiting) {
    OpenFacility(1);
    Seasons().delivery_cat_speed = 20.f;
    // A fifth of a second is 12 frames, long enough for the pick-up to be seen in the list of
    // states even though it finds nothing.
    Seasons().delivery_cat_time = 0.2f;
    MakeStage(1, 1, true, true)->Set();
    SeasonalDelivery* d = OnlyDelivery();
    ASSERT_NE(d, nullptr);
    Seasons().AddFacilityStock(1, 7);
    Step();
    ASSERT_EQ(d->State(), State::TO_START);
    Seasons().ClearFacilityStock(); // the stock is gone before the pick-up
    const eng::BigInteger before = Seasons().GetMilestoneScore();
    const std::vector<State> seen = Trip(d);
    // The delivery still walks back after an empty pick-up, but PUT is skipped since there is
    // nothing to hand over. Its carried object stays hidden.
    EXPECT_EQ(seen, (std::vector<State>{State::TO_START, State::PICKUP, State::TO_END, State::WAIT}));
    EXPECT_EQ(Seasons().GetMilestoneScore(), before);
    ASSERT_NE(d->obj_Carry.Get(), nullptr);
    EXPECT_FALSE(d->obj_Carry->activeSelf());
}

TEST_F(SeasonalDeliveryTest, AClosedFacilitysDeliveryShowsUpAsABoxWhenItOpens) {
    Seasons().delivery_cat_speed = 20.f;
    Seasons().delivery_cat_time = 0.f;
    // Facility 1 stands at x 8.5 and the end points at 0.5 and 1.5. End 1 is 7 away and end 0 is 8
    // away, which is why the delivery appears at end 1 later on.
    MakeStage(1, 2, true, true)->Set();
    SeasonalDelivery* d = OnlyDelivery();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->gameObject()->activeSelf()) << "hidden while its facility is closed";
    EXPECT_EQ(d->EndIdx(), -1);

    OpenFacility(1);
    // The stage was set up while the facility was closed, so after the opening the test asks for
    // the redraws that bring the delivery out.
    stage->RedrawFacilities();
    stage->RedrawDeliveries();
    EXPECT_TRUE(d->gameObject()->activeSelf());
    EXPECT_TRUE(d->IsBox());
    EXPECT_EQ(d->EndIdx(), 1) << "the end point nearest its facility";
    Seasons().AddFacilityStock(1, 3);
    Step(30);
    EXPECT_EQ(Seasons().GetFacilityStock(1), 3) << "a box does not work";

    d->OpenBox();
    EXPECT_EQ(d->State(), State::SHOW);
    // The box's opening has to be over within half a second. The 300 frames after it are five
    // seconds, enough for the delivery to fetch the three units.
    Step(30);
    EXPECT_NE(d->State(), State::SHOW);
    Step(300);
    EXPECT_EQ(Seasons().GetFacilityStock(1), 0);
}

// With a single end point, the other delivery can get a place only if the first one's destruction
// frees it. DestroyImmediate does its work before returning, so no frame is stepped in between.
TEST_F(SeasonalDeliveryTest, ADestroyedDeliveryGivesBackItsEndPoint) {
    OpenFacility(1);
    MakeStage(1, 1, true, true)->Set();
    SeasonalDelivery* d = OnlyDelivery();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->EndIdx(), 0);
    SeasonalDelivery* other = Waiting("Other");
    int endIdx = 5;
    EXPECT_EQ(stage->ReserveEndPos(other, {}, endIdx), nullptr);
    eng::Object::DestroyImmediate(d->gameObject());
    EXPECT_NE(stage->ReserveEndPos(other, {}, endIdx), nullptr);
    EXPECT_EQ(endIdx, 0);
}

// ---- the production cycle ----

TEST_F(StageFixture, TheProductionPanelPaysEachCycleAutomaticallyOrWaitsFullForTheClaim) {
    struct Case {
        const char* label;
        int facility;
        bool automatic;
        int frames;
        int64_t paidBeforeClaim;
        bool full;
    };
    // Facility 1: 20 money per 2-second cycle at level 2; facility 3 has no cycle time.
    const Case cases[] = {
        {"manual, just short of a cycle", 1, false, 110, 0, false},
        {"manual, a cycle done: full, nothing paid yet", 1, false, 125, 0, true},
        {"manual, a full panel waits however long", 1, false, 600, 0, true},
        {"automatic, one cycle", 1, true, 125, 20, false},
        {"automatic, two cycles", 1, true, 245, 40, false},
        {"no cycle time: nothing ever", 3, true, 600, 0, false},
    };
    // A cycle of 2 seconds is 120 frames. The cases stop a few frames to either side of a
    // multiple, at 110, 125 and 245, so rounding in the summed frame times cannot change the
    // result.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Records and stock are wiped so that a facility automated or filled by an earlier case
        // starts again as newly opened.
        Season().Facilitydata.clear();
        Seasons().ClearFacilityStock();
        OpenFacility(c.facility);
        Season().Facilitydata.Find(c.facility)->Level = 2;
        Season().Facilitydata.Find(c.facility)->Isauto = c.automatic;
        auto* panel = eng::GameObject::Create("Panel")->AddComponent<SeasonalFacilityUI>();
        panel->SetInfo(c.facility);
        const eng::BigInteger money = Money();
        Step(c.frames);
        EXPECT_EQ(Money() - money, c.paidBeforeClaim);
        // A paid cycle counts twice, once as money for the player and once as stock for a delivery
        // to fetch. There is no delivery here to take it, so after two automatic cycles both stand
        // at 40.
        EXPECT_EQ(Seasons().GetFacilityStock(c.facility), c.paidBeforeClaim) << "the same amount waits as stock";
        EXPECT_EQ(panel->IsFull(), c.full);
        panel->OnClick_Claim();
        // A full manual panel holds one cycle's income of 20 however long it has waited: after 600
        // frames, five cycles' time, the claim still pays 20.
        const int64_t claimed = c.full ? 20 : 0;
        EXPECT_EQ(Money() - money, c.paidBeforeClaim + claimed) << "only a full panel claims";
        EXPECT_FALSE(panel->IsFull());
        eng::Object::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(StageFixture, AFullPanelOfANewlyAutomatedFacilityPaysAtItsNextRedraw) {
    OpenFacility(1);
    auto* panel = eng::GameObject::Create("Panel")->AddComponent<SeasonalFacilityUI>();
    panel->SetInfo(1);
    Step(125);
    ASSERT_TRUE(panel->IsFull());
    const eng::BigInteger money = Money();
    // Showing the same facility again keeps the full charge, and only the automation set below
    // turns this redraw into a payment.
    panel->SetInfo(1);
    EXPECT_EQ(Money(), money) << "still manual";
    Season().Facilitydata.Find(1)->Isauto = true;
    panel->SetInfo(1);
    EXPECT_EQ(Money() - money, Seasons().GetFacilityIncome(1));
    EXPECT_FALSE(panel->IsFull());
    panel->SetInfo(2);
    EXPECT_EQ(panel->ChargeTime(), 0.f) << "another facility starts a new cycle";
}

// ---- the upgrade presentation ----

class SeasonalUpgradePresentationTest : public StageFixture {
public:
    // Managers are added to the stage's list before Set, and the direction is fetched after it.
    // The figures are children of the stage and go with it, while the lock screen is an object of
    // its own.
    void SetUp() override {
        StageFixture::SetUp();
        lock = eng::GameObject::Create("LockScreen");
        lock->SetActive(false);
        root->UISystem().LockScreen = lock;
        for (int idx : {101, 103, 104}) {
            Season().Managerdata[idx] = {idx, 2, 0, {}};
        }
        MakeStage(1, 1, false, false);
        for (int idx : {101, 103, 104}) {
            auto* manager = eng::GameObject::Create("Manager", stage->transform())->AddComponent<SeasonalManager>();
            manager->idx = idx;
            stage->list_Managers.emplace_back(manager);
        }
        stage->Set();
        direction = stage->UpgradeDirection();
    }
    SeasonalManager* Manager(int idx) {
        for (const auto& m : stage->List_Managers()) {
            // A destroyed manager leaves an empty reference in the list, so later searches must
            // step over it. This happens once the case for manager 101 has destroyed its figure.
            if (m.Get() != nullptr && m->idx == idx) {
                return m.Get();
            }
        }
        return nullptr;
    }
    eng::GameObject* lock = nullptr;
    SeasonalUpgradeDirection* direction = nullptr;
};

TEST_F(SeasonalUpgradePresentationTest, OnlyIncomeManagersPlayAndASecondAskIsIgnored) {
    ASSERT_NE(direction, nullptr);
    struct Case {
        const char* label;
        int manager;
        bool plays;
    };
    const Case cases[] = {
        {"a coin manager has no value to show", 104, false},
        {"no such manager on the stage", 999, false},
        {"a facility income manager", 101, true},
        {"an all-income manager", 103, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        direction->PlayManager(c.manager);
        EXPECT_EQ(direction->IsPlaying(), c.plays);
        EXPECT_EQ(lock->activeSelf(), c.plays) << "input is locked exactly while it plays";
        if (c.plays) {
            // Manager 103 is the second asker in the case before its own, so its figure must still
            // exist then. That is why its case, which destroys it, comes last.
            direction->PlayManager(103);
            EXPECT_TRUE(direction->IsPlaying()) << "ignored, not restarted";
            eng::Object::DestroyImmediate(Manager(c.manager)->gameObject()); // the target goes mid-way
            // Nobody ends the presentation by hand: it has to notice within three frames that its
            // target is gone, and unlock the input itself.
            Step(3);
            EXPECT_FALSE(direction->IsPlaying());
            EXPECT_FALSE(lock->activeSelf());
        }
    }
}

TEST_F(SeasonalUpgradePresentationTest, TheStageGoingMidWayGivesTheInputBack) {
    ASSERT_NE(direction, nullptr);
    direction->PlayFacility(1);
    ASSERT_TRUE(direction->IsPlaying());
    ASSERT_TRUE(lock->activeSelf());
    Step(40); // past the glide, into the effect's wait or the toast
    eng::Object::DestroyImmediate(stage->gameObject());
    // The lock screen is not part of the stage, so it outlives it and would block input for good
    // if the presentation did not release it on its way out.
    EXPECT_FALSE(lock->activeSelf());
}

// ---- package decorations ----

TEST_F(StageFixture, APackageDecorationTakesTapsOnlyWhileOfferedAndNeverWhenScaledToNothing) {
    eng::GameObject* go = eng::GameObject::Create("Deco");
    auto* deco = go->AddComponent<SeasonalPackageDeco>();
    deco->shopIdx = 126;
    eng::GameObject* lock = eng::GameObject::Create("Lock", go->transform());
    lock->AddComponent<eng::SpriteRenderer>();
    deco->obj_Lock = lock;
    auto* collider = go->AddComponent<eng::BoxCollider2D>();
    deco->col_Touch = collider;

    // The first redraw runs before any package record exists, which must leave the decoration
    // without a state and without touch.
    deco->Redraw();
    EXPECT_EQ(deco->State(), SeasonalPackageDeco::E_STATE::NONE) << "no package record";
    EXPECT_FALSE(collider->enabled());

    Season().Packagedata[126] = {126, 0, 0, 0, kNow, {}, {}};
    struct Case {
        const char* label;
        eng::Vector3 scale;
        bool enabled;
    };
    const Case cases[] = {
        {"normal scale", {1.f, 1.f, 1.f}, true},
        {"zero width", {0.f, 1.f, 1.f}, false},
        {"zero height", {2.f, 0.f, 1.f}, false},
        {"grown back", {2.f, 2.f, 1.f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The scale changes on the same decoration from case to case, so the last one also shows
        // that a collider switched off at zero scale comes back.
        go->transform()->SetLocalScale(c.scale);
        deco->Redraw();
        EXPECT_EQ(deco->State(), SeasonalPackageDeco::E_STATE::LOCK);
        EXPECT_EQ(collider->enabled(), c.enabled);
        // Fitting a touch area to a scaled object means dividing by the scale, and a zero there
        // would give an infinite or undefined size.
        EXPECT_TRUE(std::isfinite(collider->size.x) && std::isfinite(collider->size.y));
    }

    Season().Packagedata.Find(126)->Buycount = 1;
    // Waiting to open means bought but still shown as locked. PlayOpen ends that at once: the
    // state, the touch and the waiting flag all change without a frame being stepped.
    EXPECT_TRUE(deco->IsWaitOpen());
    deco->PlayOpen();
    EXPECT_EQ(deco->State(), SeasonalPackageDeco::E_STATE::OPEN);
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(deco->IsWaitOpen());
}

} // namespace
