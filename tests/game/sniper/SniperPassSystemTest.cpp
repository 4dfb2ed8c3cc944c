/*
 * Checks the sniper pass through its public calls: which steps count as cleared, what a claim
 * pays, and what it leaves in the record, the analytics events and the badge. A test sets the best
 * stage with Best(), buys a paid track where it needs one, claims with GetReward() and then reads
 * the results back. Progress, purchases and claims share the fixture's state, so order matters
 * inside a test: a step must be cleared, and a paid track bought, before a claim on it pays.
 */
#include "game/sniper/rules/SniperPassSystem.h"
#include "SniperTestSupport.h"
#include "game/framework/TableRowsShop.h"
#include "game/root/GameNotificationSystem.h"

#include <string>
#include <vector>

namespace {

using snipertest::CID;
using Track = SniperPassSystem::E_PASS_TRACK;
using Info = SniperPassSystem::PassRewardInfo;
using Category = GameNotificationSystem::NotificationCategory;

class SniperPassSystemTest : public snipertest::SniperFixture {
public:
    void SetUp() override {
        SniperFixture::SetUp();
        // Badge() dereferences the entry it gets from the notification system, so it depends on
        // this call having run first.
        root->GameNotification().Create();
    }
    // Writes just the best stage into the record. The stage to play next stays as it is, and the
    // badge is not recounted.
    void Best(int stage) { Record().Maxstage = stage; }
    int Badge() { return root->GameNotification().GetData(Category::Sniper_Pass)->onCount.Value(); }
    // Gives -1 when the key is missing or holds another type, so an expected 0, as for pass_type,
    // also proves that the parameter was sent.
    int64_t Param(const gametest::SentEvent& e, const std::string& key) {
        for (const VsParameter& p : e.parameters) {
            if (p.key == key && std::holds_alternative<int64_t>(p.value)) {
                return std::get<int64_t>(p.value);
            }
        }
        return -1;
    }
    std::string Text(const gametest::SentEvent& e, const std::string& key) {
        for (const VsParameter& p : e.parameters) {
            if (p.key == key && std::holds_alternative<std::string>(p.value)) {
                return std::get<std::string>(p.value);
            }
        }
        return {};
    }
};

TEST_F(SniperPassSystemTest, StepsFollowTheBestStageCleared) {
    Best(7);
    EXPECT_TRUE(Pass().IsStageClear(1));
    EXPECT_TRUE(Pass().IsStageClear(2));
    EXPECT_FALSE(Pass().IsStageClear(3));
    EXPECT_EQ(Pass().GetCurPassIdx(), 2);
    struct Case {
        int step;
        float rate;
    };
    // With 7 as the best stage, step 3 is a quarter done, which fits a span from stage 6 to stage
    // 10: (7 - 6) / (10 - 6) = 0.25. Steps further on, and a number that is no step, give 0.
    for (const Case c : {Case{1, 1.f}, Case{2, 1.f}, Case{3, 0.25f}, Case{4, 0.f}, Case{99, 0.f}}) {
        SCOPED_TRACE(c.step);
        EXPECT_FLOAT_EQ(Pass().GetProgressRate(c.step), c.rate);
    }
    // The focus: the first FREE reward to claim, then the first step not cleared.
    EXPECT_EQ(Pass().GetFocusIdx(), 1);
    Pass().GetReward(1, Track::FREE);
    EXPECT_EQ(Pass().GetFocusIdx(), 2);
    Pass().GetReward(2, Track::FREE);
    EXPECT_EQ(Pass().GetFocusIdx(), 3);
    // All cleared and claimed: the last step.
    Best(15);
    for (int step = 3; step <= 6; ++step) {
        Pass().GetReward(step, Track::FREE);
    }
    EXPECT_EQ(Pass().GetFocusIdx(), 6);
    // Without steps: step 1, nothing to claim.
    UseTable("Sniper_Pass", "_idx,_stage\n");
    EXPECT_EQ(Pass().GetPassCount(), 0);
    EXPECT_EQ(Pass().GetFocusIdx(), 1);
    EXPECT_EQ(Pass().GetRewardableCount(), 0);
}

TEST_F(SniperPassSystemTest, BuyingPremiumAfterFiveClearedStepsAddsFiveToTheBadge) {
    Best(12);
    // Best() only writes the record, so the recount has to be asked for. The 5 is one FREE claim
    // for each of the five cleared steps; the bought track then adds one more per step.
    root->GameNotification().UpdateNotification(Category::Sniper_Pass);
    EXPECT_EQ(Badge(), 5);
    EXPECT_FALSE(Pass().IsRewardable(1, Track::PREMIUM));
    Buy(snipertest::kPremiumProduct);
    root->GameNotification().UpdateNotification(Category::Sniper_Pass);
    EXPECT_EQ(Badge(), 10);
    EXPECT_TRUE(Pass().IsRewardable(1, Track::PREMIUM));
    // A claim recounts the badge itself.
    Pass().GetReward(1, Track::PREMIUM);
    EXPECT_EQ(Badge(), 9);
}

TEST_F(SniperPassSystemTest, AStepAndTrackIsClaimedOnce) {
    Best(3);
    // Starts the gems at 0 so that the 50 below is what the claim paid. The repeated claim must
    // leave it at 50.
    Data().Cash.SetValue(0);
    Pass().GetReward(1, Track::FREE);
    EXPECT_EQ(Data().Cash.Value(), 50);
    EXPECT_TRUE(Pass().IsRewarded(1, Track::FREE));
    Pass().GetReward(1, Track::FREE);
    EXPECT_EQ(Data().Cash.Value(), 50);
    // Not cleared, and not bought: nothing.
    Pass().GetReward(2, Track::FREE);
    Pass().GetReward(1, Track::PREMIUM);
    EXPECT_EQ(Held(CID::Sniper_Point), 0);
    EXPECT_FALSE(Pass().IsRewarded(2, Track::FREE));
    // A refused claim must not leave an entry behind in the saved claims either.
    EXPECT_EQ(Record().Passdata.Find(2), nullptr);

    // Four claims were tried and one paid, so exactly one event may be there.
    const auto events = analytics.EventsNamed("m_sniper_pass_reward");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Param(events[0], "pass_lv"), 1);
    EXPECT_EQ(Param(events[0], "reward_lv"), 1);
    EXPECT_EQ(Text(events[0], "reward_type"), "free");
    EXPECT_EQ(Param(events[0], "pass_type"), 0);
    // Gems from the pass are reported as gained there.
    const auto gems = analytics.EventsNamed("m_get_gem");
    ASSERT_EQ(gems.size(), 1u);
    EXPECT_EQ(Param(gems[0], "gem_place"), 2014);
    EXPECT_EQ(Param(gems[0], "amt"), 50);
}

TEST_F(SniperPassSystemTest, TheVipSummaryMergesEqualRewardsInOrderOfFirstAppearance) {
    // An entry reads as kind, index, amount. The order follows the steps: weapon 107 comes with
    // step 2, the 5 of currency 26 with step 3 and weapon 101 with step 5. Equal kind and index
    // add up, so the gems of several steps become one entry of 120.
    EXPECT_EQ(Pass().GetTrackRewardList(Track::VIP),
              (std::vector<Info>{{1, 1, 120}, {1, 27, 25}, {7, 107, 1}, {1, 26, 5}, {7, 101, 1}}));
    EXPECT_EQ(Pass().GetTrackRewardList(Track::PREMIUM), (std::vector<Info>{{1, 26, 600}}));
    // Step 5's empty FREE slot is left out.
    EXPECT_EQ(Pass().GetTrackRewardList(Track::FREE), (std::vector<Info>{{1, 1, 70}, {1, 26, 30}, {1, 27, 10}}));
    std::vector<Info> list;
    // Kind 0 is an empty slot and adds no entry. The next two calls share kind and index, and
    // 2147483647 + 10 stops at the int limit instead of wrapping.
    SniperPassSystem::AddTrackReward(list, 0, 1, 5);
    SniperPassSystem::AddTrackReward(list, 1, 1, 2147483647);
    SniperPassSystem::AddTrackReward(list, 1, 1, 10);
    EXPECT_EQ(list, (std::vector<Info>{{1, 1, 2147483647}}));
}

TEST_F(SniperPassSystemTest, AVipClaimGrantsTheSlotsAllThreeListsHave) {
    // Stage 10 is enough for step 3, and the VIP track is bought before the claim, since an
    // unbought track pays nothing.
    Best(10);
    Buy(snipertest::kVipProduct);
    Pass().GetReward(3, Track::VIP);
    EXPECT_EQ(Held(CID::Sniper_Point), 5);
    EXPECT_EQ(Held(CID::Sniper_Upgrade), 5);
    const auto events = analytics.EventsNamed("m_sniper_pass_reward");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Text(events[0], "reward_type"), "vip");
    EXPECT_EQ(Param(events[0], "pass_type"), 2);
    EXPECT_EQ(Param(events[0], "pass_lv"), 3);
}

TEST_F(SniperPassSystemTest, TheVipWeaponOpensOnceAndSaysSo) {
    Best(6);
    Buy(snipertest::kVipProduct);
    Data().Cash.SetValue(0);
    Pass().GetReward(2, Track::VIP);
    EXPECT_TRUE(Sniper().IsWeaponOpen(107));
    // The same claim pays 50 gems beside the weapon, so one step can mix kinds of reward.
    EXPECT_EQ(Data().Cash.Value(), 50);
    EXPECT_EQ(analytics.EventsNamed("m_sniper_gun_unlock").size(), 1u);
    EXPECT_EQ(Pass().GetWeaponRewardIdx(107), 2);
    EXPECT_EQ(Pass().GetWeaponRewardIdx(101), 5);
    // 0 stands for a weapon that the pass does not give.
    EXPECT_EQ(Pass().GetWeaponRewardIdx(1), 0);

    // A weapon open already: granted again as nothing, no unlock told.
    Best(12);
    // Opening the weapon directly sends no unlock event, and neither does the claim after it, so
    // the count stays at the one from weapon 107. The claim is still recorded as taken.
    Sniper().OpenWeapon(101);
    Pass().GetReward(5, Track::VIP);
    EXPECT_TRUE(Pass().IsRewarded(5, Track::VIP));
    EXPECT_EQ(analytics.EventsNamed("m_sniper_gun_unlock").size(), 1u);
}

TEST_F(SniperPassSystemTest, ThePassTypeAddsTheBoughtTracks) {
    // The bought tracks add up as 1 for PREMIUM and 2 for VIP: nothing bought is 0, VIP alone 2,
    // both 3. FREE adds nothing and is open without a purchase.
    EXPECT_EQ(Pass().GetPassLogType(), 0);
    Buy(snipertest::kVipProduct);
    EXPECT_EQ(Pass().GetPassLogType(), 2);
    Buy(snipertest::kPremiumProduct);
    EXPECT_EQ(Pass().GetPassLogType(), 3);
    EXPECT_TRUE(Pass().IsTrackOpen(Track::FREE));
    EXPECT_EQ(SniperPassSystem::GetTrackShopIdx(Track::FREE), 0);
    EXPECT_EQ(SniperPassSystem::GetTrackShopIdx(Track::PREMIUM), 120);
    EXPECT_EQ(SniperPassSystem::GetTrackShopIdx(Track::VIP), 121);
    ASSERT_NE(Pass().GetTrackShopInfo(Track::VIP), nullptr);
    EXPECT_EQ(Pass().GetTrackShopInfo(Track::VIP)->_product_id, snipertest::kVipProduct);
    EXPECT_EQ(Pass().GetTrackShopInfo(Track::FREE), nullptr);
}

TEST_F(SniperPassSystemTest, ClaimsAreKeptForStepsThatExistOnly) {
    // The second argument asks for a missing entry to be created. Step 4 gets one that the record
    // then holds, while 99 is not in the pass table and yields null, so no stray entry reaches the
    // save.
    EXPECT_EQ(Pass().GetPassData(99, true), nullptr);
    Pass().SetRewarded(99, Track::FREE);
    EXPECT_EQ(Record().Passdata.Find(99), nullptr);
    ASSERT_NE(Pass().GetPassData(4, true), nullptr);
    EXPECT_EQ(Record().Passdata.Find(4)->Idx, 4);
}

} // namespace
