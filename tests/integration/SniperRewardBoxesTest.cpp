/*
 * Opens the reward box page for a given stage and spends its keys by tapping boxes, checking what
 * is granted, how the one refill works and when a rifle is completed. OpenBoxes hands the page its
 * stage and counts its closing, ClosedBox finds a box still to open, and SpendKeys taps such boxes
 * until the keys run out. The last test needs no running game: it passes rows to the page's
 * dealing function and counts what comes back.
 */
#include "SniperLobbyFixture.h"

namespace {

// The reward boxes of a won bonus stage, as the result popup opens them.
class SniperRewardBoxesTest : public SniperLobbyTabsTest {
protected:
    // The first callback gives the page its stage, and the second adds to closed when the page
    // goes away. The extra steps give the page time to settle before boxes are tapped.
    PageSniperReward* OpenBoxes(int stage) {
        game->Root().UISystem().OpenUI<PageSniperReward>([stage](PageSniperReward* page) { page->SetInfo(stage); },
                                                         [this] { ++closed; });
        EXPECT_TRUE(game->StepUntil([this] { return Open<PageSniperReward>(*game) != nullptr; }, 60));
        game->Step(30);
        return Open<PageSniperReward>(*game);
    }
    // A box without Info was dealt no reward and is passed over. Null means that no dealt box is
    // left closed.
    Item_SniperRewardBox* ClosedBox(PageSniperReward& page) {
        for (const auto& box : page.list_RewardBoxes) {
            if (box.Get() != nullptr && box->Info != nullptr && !box->IsOpened) {
                return box.Get();
            }
        }
        return nullptr;
    }
    // Opens boxes with every key left, waiting for each box's show.
    int SpendKeys(PageSniperReward& page) {
        int opened = 0;
        // The loop also ends when no closed box is left or a tap is not taken, so it cannot wait
        // forever on keys that nothing can use. The result counts the taps that were taken.
        while (page.keyCount > 0) {
            Item_SniperRewardBox* box = ClosedBox(page);
            if (box == nullptr || !game->Tap(box->gameObject())) {
                break;
            }
            ++opened;
            game->StepSeconds(1.5);
        }
        return opened;
    }
    int closed = 0;
};

// Follows one visit from the first key to Confirm; the steps build on each other, since the key
// count left by one is the start of the next.
TEST_F(SniperRewardBoxesTest, EachKeyOpensOneBoxAndTheVisitAllowsOneRefill) {
    Stage().CurrencySlot(CID::Ads_Ticket).SetValue(5);
    PageSniperReward* page = OpenBoxes(12);
    ASSERT_NE(page, nullptr);
    const int keys = Sniper().GetRewardKeyCount();
    ASSERT_GT(keys, 0);
    EXPECT_EQ(page->keyCount, keys);
    EXPECT_FALSE(Shown(page->btn_Confirm)) << "keys first";
    int dealt = 0;
    for (const auto& box : page->list_RewardBoxes) {
        dealt += box->Info != nullptr ? 1 : 0;
    }
    // The page deals as many boxes as it has both cells and rewards for, so the smaller of the two
    // counts is expected.
    EXPECT_EQ(dealt, std::min<int>(static_cast<int>(page->list_RewardBoxes.size()),
                                   static_cast<int>(Sniper().GetRewardList().size())));

    // A box's currency is granted when it opens; an open box takes no second key.
    Item_SniperRewardBox* first = nullptr;
    // A part box pays no currency, so the balance check needs a box whose row is not a part.
    for (const auto& box : page->list_RewardBoxes) {
        if (box->Info != nullptr && !SniperSystem::IsRewardPart(box->Info)) {
            first = box.Get();
            break;
        }
    }
    ASSERT_NE(first, nullptr);
    const auto currency = static_cast<CID>(first->Info->_currency_id);
    const eng::BigInteger before =
        currency == CID::Cash ? eng::BigInteger(game->Data().Cash.Value()) : Stage().GetCurrency(currency);
    ASSERT_TRUE(game->Tap(first->gameObject()));
    game->StepSeconds(1.5);
    const eng::BigInteger after =
        currency == CID::Cash ? eng::BigInteger(game->Data().Cash.Value()) : Stage().GetCurrency(currency);
    // The amount depends on the stage, so 12 must match the stage given to OpenBoxes.
    EXPECT_EQ(after - before, eng::BigInteger(SniperSystem::GetRewardValue(first->Info, 12)));
    EXPECT_EQ(page->keyCount, keys - 1);
    // The tap itself must land on the open box; what is refused is the spending of a key.
    ASSERT_TRUE(game->Tap(first->gameObject()));
    game->Step(5);
    EXPECT_EQ(page->keyCount, keys - 1);

    // One key went on the first box, so one fewer than the starting count is left to spend.
    EXPECT_EQ(SpendKeys(*page), keys - 1);
    EXPECT_TRUE(Shown(page->btn_Confirm));
    EXPECT_TRUE(Shown(page->btn_AdsKey));
    EXPECT_TRUE(Shown(page->btn_GemKey));

    // Two presses while the ad runs: one ad, one refill.
    const int adsBefore = Sniper().GetRewardAdsRemainCount();
    // The handler is called twice with no step in between, so the second press arrives before the
    // first ad can finish or the button can change.
    page->OnClick_AdsKey();
    page->OnClick_AdsKey();
    game->Step(30);
    EXPECT_FALSE(page->IsAdPending());
    EXPECT_TRUE(page->isCharged);
    EXPECT_EQ(page->keyCount, keys);
    EXPECT_EQ(Sniper().GetRewardAdsRemainCount(), adsBefore - 1);
    // Five tickets less one: the refill was paid for once.
    EXPECT_EQ(Stage().GetCurrency(CID::Ads_Ticket).ToInt32(), 4);

    SpendKeys(*page);
    EXPECT_TRUE(Shown(page->btn_Confirm));
    EXPECT_FALSE(Shown(page->btn_AdsKey)) << "one refill a visit";
    EXPECT_FALSE(Shown(page->btn_GemKey));
    const int gems = game->Data().Cash.Value();
    // The button is hidden by now, so the handler is called directly. It has to refuse by itself,
    // leaving the gems and the empty key count as they are.
    page->OnClick_GemKey();
    EXPECT_EQ(game->Data().Cash.Value(), gems);
    EXPECT_EQ(page->keyCount, 0);

    ASSERT_TRUE(game->Tap(page->btn_Confirm->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return closed == 1; }, 60));
}

// Part boxes build the next EPIC rifle; the sixth part opens it and presents it.
TEST_F(SniperRewardBoxesTest, TheSixthPartOpensTheRifleAndPresentsIt) {
    const int target = Sniper().GetPartTargetWeaponIdx();
    ASSERT_GT(target, 0);
    // The count is set one short of WeaponEpicNeedPart before the page opens, so that a single
    // part box completes the rifle.
    Sniper().GetWeaponData(target, true)->Partscount = SniperSystem::WeaponEpicNeedPart - 1;
    PageSniperReward* page = OpenBoxes(3);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->weaponIdx, target);
    Item_SniperRewardBox* part = nullptr;
    for (const auto& box : page->list_RewardBoxes) {
        if (box->Info != nullptr && SniperSystem::IsRewardPart(box->Info)) {
            part = box.Get();
            break;
        }
    }
    ASSERT_NE(part, nullptr) << "the table deals part boxes while an EPIC rifle takes parts";
    ASSERT_TRUE(game->Tap(part->gameObject()));
    // The rifle is open as soon as the tap returns, with no step in between. The page that
    // presents it comes later and is waited for.
    EXPECT_TRUE(Sniper().IsWeaponOpen(target));
    ASSERT_TRUE(game->StepUntil([this] { return Open<PageSniperRewardGet>(*game) != nullptr; }, 180));
    game->Step(10);
    EXPECT_EQ(Open<PageSniperRewardGet>(*game)->WeaponIdx(), target);
    EXPECT_EQ(Open<PageSniperRewardGet>(*game)->Stats().size(), 4u);
}

// With every EPIC rifle open no part boxes are dealt: row 3 takes their places.
TEST(SniperRewardDeal, PartRowsGiveWayToTheFallbackRowWhenNoRifleTakesParts) {
    // The rows are told apart by address, so each is a named local that outlives the dealt lists,
    // and the same part row can stand in two places.
    Sniper_RewardData coins;
    coins._idx = 1;
    coins._currency_id = 26;
    Sniper_RewardData parts;
    parts._idx = 4;
    parts._currency_id = -1;
    Sniper_RewardData fallback;
    fallback._idx = 3;
    fallback._currency_id = 26;
    const std::vector<const Sniper_RewardData*> rows{&coins, &parts, &parts};
    // While parts are wanted the deal holds one coin row and two part rows. When they are not,
    // both part places go to the fallback, giving one coin row and two fallback rows. The size
    // stays 3 either way.
    for (bool wanted : {true, false}) {
        const auto dealt = PageSniperReward::DealRows(rows, &fallback, wanted);
        ASSERT_EQ(dealt.size(), rows.size());
        EXPECT_EQ(std::count(dealt.begin(), dealt.end(), &parts), wanted ? 2 : 0);
        EXPECT_EQ(std::count(dealt.begin(), dealt.end(), &fallback), wanted ? 0 : 2);
        EXPECT_EQ(std::count(dealt.begin(), dealt.end(), &coins), 1);
    }
    // The fallback replaces rows and does not add any, so an empty list stays empty.
    EXPECT_TRUE(PageSniperReward::DealRows({}, &fallback, false).empty());
}

} // namespace
