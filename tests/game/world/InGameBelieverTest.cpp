/*
 * Runs believers through their work cycle in a loaded world and checks what they take, wait for,
 * drop and earn. World opens the Gate, staffs the given facilities and loads the stage; Until then
 * steps frames until a believer reaches a step or a stock changes. A producer such as the Sawmill
 * is often opened with no workers, so that its currency changes only when the test gives some or a
 * consumer takes some. The last tests cover gauge shares, animation names and the return from an
 * initiation.
 */
#include "StageTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/framework/TableRowsWorld.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/world/stage/CooltimeUI.h"

namespace {

using CID = ConfigEnums::CurrencyID;
using Work = InGameCharacter::E_WORK_TYPE;
using State = InGameCharacter::E_CHARACTER_STATE;
constexpr int kGate = 1;
constexpr int kChapel = 2;
constexpr int kSawmill = 3;
constexpr int kCreatures = 4;
constexpr int kQuarry = 6;
constexpr int kLuckySlot = 10;

class InGameBelieverTest : public worldtest::StageFixture {
protected:
    // The world with the Gate open; the given facilities open and staffed.
    void World(std::initializer_list<std::pair<int, int>> staff) {
        // Facilities are prepared before the world loads. A count of 0 opens a facility without
        // workers. The assertion at the end returns only from this helper, not from the test that
        // called it.
        Open(kGate, 1, 6, 0);
        for (const auto& [idx, count] : staff) {
            Staff(idx, 1, count);
        }
        ASSERT_TRUE(LoadWorld());
    }
    // Frames until pred holds; false after seconds.
    bool Until(const std::function<bool()>& pred, double seconds) {
        // The condition is tested before each frame, so one that already holds costs no time and a
        // short-lived step is seen on the frame it appears.
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (pred()) {
                return true;
            }
            Frames(1);
        }
        return pred();
    }
    // The slot must already hold a believer, because the result is dereferenced without a check.
    InGameBeliever& At(int idx, int slot) { return *Facility(idx).GetWorkBeliever(slot); }
};

TEST_F(InGameBelieverTest, APickUpTakesExactlyTheConsumersValueTimesTheDelivery) {
    World({{kSawmill, 0}, {kQuarry, 1}});
    Give(CID::Gun, 12); // the Quarry's 4 a cycle, times 3
    InGameBeliever& believer = At(kQuarry, 0);
    // Walking to the work slot is the step after the pick-up, so the price must have been paid by
    // the time it is seen.
    ASSERT_TRUE(Until([&] { return believer.curWorkType == Work::MOVE_TO_WORKSLOT; }, 20));
    EXPECT_EQ(Held(CID::Gun), 0);
    EXPECT_TRUE(believer.sp_Currency->gameObject()->activeSelf());
    // The work and the drop credit the Quarry's product.
    ASSERT_TRUE(Until([&] { return Held(CID::Catnip) > 0; }, 30));
    // One cycle turns 12 Gun into 4 Catnip, so the input is three times the output.
    EXPECT_EQ(Held(CID::Catnip), 4);
}

TEST_F(InGameBelieverTest, OneUnitShortTheConsumerWaitsAtTheProducer) {
    World({{kSawmill, 0}, {kQuarry, 1}});
    Give(CID::Gun, 11);
    InGameBeliever& believer = At(kQuarry, 0);
    ASSERT_TRUE(Until([&] { return believer.curWorkType == Work::PICKUP_WAIT; }, 20));
    // The wait is long enough to show that the believer neither takes a part of the price nor
    // gives up.
    Seconds(10);
    EXPECT_EQ(believer.curWorkType, Work::PICKUP_WAIT);
    EXPECT_EQ(Held(CID::Gun), 11);
    // It waits at the Sawmill's currency spot of its own slot.
    EXPECT_EQ(believer.transform()->Position(), Facility(kSawmill).GetCurrencyPos(0));
    Give(CID::Gun, 12);
    // The stock ends at 0 and not at 11, because Give sets the amount to 12 and does not add to
    // the 11 already there.
    ASSERT_TRUE(Until([&] { return believer.curWorkType == Work::MOVE_TO_WORKSLOT; }, 1));
    EXPECT_EQ(Held(CID::Gun), 0);
}

// A producer's drop goes to the first currency spot from its own slot where no consumer waits for its input.
struct DropCase {
    // Waiters fill the Quarry's slots from 0, and each stands at the currency spot with its slot's
    // number.
    int waiters; // Quarry believers waiting for the Sawmill's guns
    int spot;    // where the Sawmill's believer drops
};
class InGameBelieverDropTest : public InGameBelieverTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(InGameBelieverDropTest, ADropAvoidsTheSpotsWhereConsumersWait) {
    const DropCase c = GetParam();
    World({{kSawmill, 1}, {kQuarry, c.waiters}});
    // The last case expects a drop at spot 2, so the facility needs at least three spots.
    ASSERT_GT(Facility(kSawmill).GetCurrencyPosCount(), 2);
    for (int i = 0; i < c.waiters; ++i) {
        InGameBeliever& waiter = At(kQuarry, i);
        ASSERT_TRUE(Until([&] { return waiter.curWorkType == Work::PICKUP_WAIT; }, 20));
    }
    InGameBeliever& producer = At(kSawmill, 0);
    ASSERT_TRUE(Until([&] { return producer.curWorkType == Work::DROP; }, 30));
    EXPECT_EQ(producer.transform()->Position(), Facility(kSawmill).GetCurrencyPos(c.spot));
}
// With no waiter the drop goes to spot 0. One waiter holds spot 0, which leaves spot 1, and two
// hold 0 and 1, which leaves spot 2.
INSTANTIATE_TEST_SUITE_P(Waiters, InGameBelieverDropTest,
                         ::testing::Values(DropCase{0, 0}, DropCase{1, 1}, DropCase{2, 2}));

TEST_F(InGameBelieverTest, TwoWaitersOnOneStockTakeItOneAfterTheOther) {
    World({{kSawmill, 0}, {kQuarry, 2}});
    InGameBeliever& first = At(kQuarry, 0);
    InGameBeliever& second = At(kQuarry, 1);
    // Both must be waiting before any stock arrives, or the first could be served before the
    // second competes for it.
    ASSERT_TRUE(
        Until([&] { return first.curWorkType == Work::PICKUP_WAIT && second.curWorkType == Work::PICKUP_WAIT; }, 20));
    Give(CID::Gun, 12);
    Seconds(1);
    // The stock covered one: exactly one was paid, the other waits on.
    EXPECT_EQ(Held(CID::Gun), 0);
    // Comparing the two results with "not equal" is true only when exactly one of them still
    // waits. Which of the two is paid first is left open.
    EXPECT_NE(first.curWorkType == Work::PICKUP_WAIT, second.curWorkType == Work::PICKUP_WAIT);
    Give(CID::Gun, 12);
    Seconds(1);
    EXPECT_NE(first.curWorkType, Work::PICKUP_WAIT);
    EXPECT_NE(second.curWorkType, Work::PICKUP_WAIT);
}

TEST_F(InGameBelieverTest, TheGoodsBuffDoublesAProductionCreditAndLightsTheGauge) {
    World({{kSawmill, 1}});
    InGameBeliever& believer = At(kSawmill, 0);
    ASSERT_TRUE(Until([&] { return Held(CID::Gun) > 0; }, 20));
    EXPECT_EQ(Held(CID::Gun), 10);
    root->AdsSystem().IsBuffGoods.SetValue(true);
    // Waiting until the work is half a second old makes sure the gauge is up and has had frames to
    // take on the buff.
    ASSERT_TRUE(Until([&] { return believer.curWorkType == Work::WORK && believer.workTimer > 0.5f; }, 20));
    ASSERT_NE(believer.ui_Cooltime(), nullptr);
    EXPECT_TRUE(believer.ui_Cooltime()->obj_BuffGlow->activeSelf());
    ASSERT_TRUE(Until([&] { return Held(CID::Gun) > 10; }, 20));
    // The plain credit is 10 and the doubled one 20, so the stock goes from 10 to 30.
    EXPECT_EQ(Held(CID::Gun), 30);
    // The double-currency package does the same.
    root->AdsSystem().IsBuffGoods.SetValue(false);
    root->ShopSystem().IsPackageCurrency2x.SetValue(true);
    // The buff was switched off first, so this second 20, from 30 to 50, comes from the package
    // alone.
    ASSERT_TRUE(Until([&] { return Held(CID::Gun) > 30; }, 20));
    EXPECT_EQ(Held(CID::Gun), 50);
}

TEST_F(InGameBelieverTest, AGaugeHiddenOverAWalkShowsOverItsBelieverAtOnce) {
    World({{kSawmill, 1}});
    InGameBeliever& believer = At(kSawmill, 0);
    // The first credit shows that a whole cycle is over, so the gauge has been used before it is
    // hidden.
    ASSERT_TRUE(Until([&] { return believer.ui_Cooltime() != nullptr && Held(CID::Gun) > 0; }, 20));
    CooltimeUI& gauge = *believer.ui_Cooltime();
    ASSERT_TRUE(Until([&] { return !gauge.gameObject()->activeSelf() && believer.curState == State::Move; }, 20))
        << "the gauge goes while its believer walks to the next job";
    ASSERT_TRUE(Until([&] { return gauge.gameObject()->activeSelf(); }, 20));
    for (int frame = 0; frame < 3; ++frame) {
        // The position is read as the frame left it and then worked out again. If the two agree,
        // the gauge did not show for a frame at its old place.
        const eng::Vector3 shown = gauge.transform()->Position();
        gauge.UpdatePos();
        EXPECT_NEAR(gauge.transform()->Position().x, shown.x, 1e-4f) << "frame " << frame;
        EXPECT_NEAR(gauge.transform()->Position().y, shown.y, 1e-4f) << "frame " << frame;
        Frames(1);
    }
}

TEST_F(InGameBelieverTest, EarlyPrayersAreShortAndPayMore) {
    World({{kChapel, 1}});
    // One believer and the Sawmill closed: a prayer of 2 s for 10 Cohesion.
    Seconds(1.9);
    EXPECT_EQ(Held(CID::Cohesion), 0);
    // This makes 2.2 s in all, past the end of the first prayer and well before a second could end
    // at 4 s, so exactly one credit is expected.
    Seconds(0.3);
    EXPECT_EQ(Held(CID::Cohesion), 10);
}

TEST_F(InGameBelieverTest, PrayersAfterTheSawmillTakeTheDesignTimeAndRunFasterWithTheSpeedUps) {
    // The Sawmill has no workers here. That it is open is enough to end the early rate, and a
    // prayer then pays 5 instead of 10.
    World({{kChapel, 1}, {kSawmill, 0}});
    InGameBeliever& believer = At(kChapel, 0);
    ASSERT_TRUE(Until([&] { return Held(CID::Cohesion) > 0; }, 6));
    EXPECT_EQ(Held(CID::Cohesion), 5);
    // Both speed-ups: a quarter of the 5 s.
    root->ShopSystem().IsPackageChapelSpeed2x.SetValue(true);
    root->AdsSystem().BuffGameSpeed = 2.f;
    // Catching a prayer at timer 0 gives it its full length from here: 5 s / (2 x 2) = 1.25 s,
    // which fits into the 1.4 s that follow.
    ASSERT_TRUE(Until([&] { return believer.CurState() == State::Work && believer.workTimer == 0.f; }, 10));
    Seconds(1.4);
    // At least 10, not exactly, because another prayer may have ended while the test waited for a
    // fresh one.
    EXPECT_GE(Held(CID::Cohesion), 10);
}

TEST_F(InGameBelieverTest, ASpinPaysOneCoinAndOneOfNoLengthPaysNothing) {
    World({{kLuckySlot, 1}});
    Seconds(29);
    EXPECT_EQ(Held(CID::LuckyCoin), 0);
    // The coin must fall between 29 s and 30.5 s after the world has loaded.
    Seconds(1.5);
    EXPECT_EQ(Held(CID::LuckyCoin), 1);
    // A damaged table gives the slot no spin time: nothing is paid, frame after frame.
    UseTable("Facility_Upgrade",
             "_idx,_rank,_level_count,_rankup_need_time,_upgrade_need_currency_1_idx,_upgrade_need_currency_1_value,"
             "_upgrade_need_currency_2_idx,_upgrade_need_currency_2_value,_gain_currency_value\n"
             "10,1,1,0,9,1,-1,0,0\n1,1,10,0,4,1,-1,0,3|4|5|6|7|8|9|10|11|12\n");
    // Five seconds are about 300 frames. If a spin of no length counted as finished, each of them
    // could pay a coin.
    Seconds(5);
    EXPECT_EQ(Held(CID::LuckyCoin), 1);
}

TEST_F(InGameBelieverTest, GateBelieversWaitAsleepAndCountAsReady) {
    // The Gate's own count and the stage's believer count are both set to 2 before loading, so
    // that the world starts with them.
    Open(kGate, 1, 6, 2);
    Stage().Believercount.SetValue(2);
    ASSERT_TRUE(LoadWorld());
    InGameBeliever& believer = At(kGate, 0);
    ASSERT_TRUE(Until([&] { return believer.CurState() == State::Wait; }, 5));
    EXPECT_TRUE(believer.IsReady());
    ASSERT_NE(believer.ui_Cooltime(), nullptr);
    // A waiting believer uses the same gauge object as a working one, with the sleep sign on and
    // the progress part off.
    EXPECT_TRUE(believer.ui_Cooltime()->objSleep->activeSelf());
    EXPECT_FALSE(believer.ui_Cooltime()->obj_Progress->activeSelf());
}

TEST_F(InGameBelieverTest, GaugeShares) {
    World({});
    Facility_InfoData input;
    // A need index of -1 marks a facility without input. It decides whether the pick-up has a
    // share of the gauge.
    input._gain_currency_need_idx = 4;
    Facility_InfoData plain;
    plain._gain_currency_need_idx = -1;
    // Delivery 1.5 s, work 3 s.
    struct Case {
        Work step;
        float timer;
        const Facility_InfoData* row;
        float percent;
    };
    // With an input, pick-up fills the first quarter, work the next half and the drop the last
    // quarter: 1.5 s of work is 0.25 + 0.5 x 0.5 = 0.5. Without one, work and drop fill half each:
    // 0.75 s of drop is 0.5 + 0.5 x 0.5 = 0.75. Walking shows 0, and a timer past the end stays at
    // 1. A null row counts as having no input.
    const Case cases[] = {
        {Work::PICKUP, 0.75f, &input, 0.125f}, {Work::WORK, 1.5f, &input, 0.5f},
        {Work::DROP, 1.5f, &input, 1.f},       {Work::DROP, 9.f, &input, 1.f},
        {Work::WORK, 3.f, &plain, 0.5f},       {Work::DROP, 0.75f, &plain, 0.75f},
        {Work::PICKUP, 1.f, &plain, 0.f},      {Work::MOVE_TO_DROP, 1.f, &input, 0.f},
        {Work::WORK, 3.f, nullptr, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(InGameBeliever::GetWorkGaugePercent(c.step, c.timer, c.row), c.percent)
            << static_cast<int>(c.step) << " at " << c.timer;
    }
}

TEST_F(InGameBelieverTest, WorkAnimationsByFacilityAndFacing) {
    World({});
    InGameBeliever* believer = world->Believers().empty() ? nullptr : world->Believers().front().Get();
    eng::GameObject* object = eng::GameObject::Create("Probe");
    // A believer of the loaded world is used if there is one, else a bare component.
    InGameBeliever* probe = believer != nullptr ? believer : object->AddComponent<InGameBeliever>();
    struct Case {
        int idx;
        int slot;
        const char* name;
    };
    const Case cases[] = {
        {kChapel, 0, "Work_Gun_Back"}, {kSawmill, 1, "Work_MakeGun"}, {kQuarry, 2, "Work_Cultivation_Back"},
        {7, 0, "Work_Distillery"},     {kLuckySlot, 0, "Work_Slot"},  {20, 0, "Work_Fryingpan"},
        {kGate, 0, "Idle_Front"},      {kCreatures, 0, "Idle_Back"},  {12, 0, "Work_Gold"},
    };
    for (const Case& c : cases) {
        // Only the target and the slot are set, and no frame runs in the loop, so the name must
        // follow from these two fields alone.
        probe->targetFacility = &Facility(c.idx);
        probe->targetSlotID = c.slot;
        EXPECT_EQ(probe->GetWorkAniName(), c.name) << c.idx;
    }
    probe->targetFacility = nullptr;
    EXPECT_EQ(probe->GetWorkAniName(), "");
}

TEST_F(InGameBelieverTest, BackFromAnInitiationTheBelieverKeepsWhatItPaidFor) {
    World({{kSawmill, 0}, {kQuarry, 1}});
    Give(CID::Gun, 12);
    InGameBeliever& believer = At(kQuarry, 0);
    ASSERT_TRUE(Until([&] { return believer.curWorkType == Work::MOVE_TO_WORKSLOT; }, 20));
    ASSERT_EQ(Held(CID::Gun), 0);
    // More stock: a second pick-up would show.
    Give(CID::Gun, 12);
    // Work is paused before the believer is sent away, and the pause is lifted before it is sent
    // back, so the work cycle does not compete with the walk.
    believer.SetPauseWork(true);
    believer.StartMoveToInitiationPos(kGate, 0);
    // Idle alone is not enough: having no target node left shows that the walk has ended.
    ASSERT_TRUE(Until([&] { return believer.CurState() == State::Idle && !believer.CurTargetNode; }, 20));
    EXPECT_FALSE(believer.sp_Currency->gameObject()->activeSelf());
    believer.SetPauseWork(false);
    believer.ReStartMoveToWork();
    ASSERT_TRUE(Until([&] { return Held(CID::Catnip) > 0; }, 40));
    EXPECT_EQ(Held(CID::Catnip), 4);
    // The second 12 are untouched, so the Catnip came from the first payment. A repeated pick-up
    // would have left 0.
    EXPECT_EQ(Held(CID::Gun), 12);
}

} // namespace
