/*
 * Plays the follower refill popup in a booted game, through taps on its buttons, and checks the
 * camp, the gems and the ad requests afterwards. A refill can be free, paid by watching an ad or
 * paid with gems, and the popup shows the free button alone while that one is unused. Tests of the
 * paid ways therefore call SetRechargeUsed first, then Empty and Show. Ad results are scripted
 * through ads.answers before the tap, and the requests made are read back from rewardedAsked.
 */
#include "game/world/screens/PopupFollowerRecharge.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/ads/screens/ButtonAdsTicket.h"
#include "game/data/FollowerCampData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/screens/ItemBannerPackage_Gem.h"
#include "game/world/rules/FollowerCampSystem.h"
#include "sdk/PlatformServices.h"
#include "support/game/GameHarness.h"
#include "support/game/InitiationSample.h"
#include "support/game/WorldUiFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using RecordKeys = ConfigEnums::RecordKeys;

// The sample stage booted with one follower left, and an ad network whose answers the test scripts.
class PopupFollowerRechargeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sample save has to be in the folder before the harness is built on it, and both take
        // the same start time from Options.
        ASSERT_TRUE(gametest::WriteInitiationSample(folder.Path(), Options().startUtc));
        game = std::make_unique<gametest::GameHarness>(Options());
        ASSERT_TRUE(game->Boot());
        // Booting alone is not enough: the tests need the stage to exist and the loading screen to
        // be hidden.
        ASSERT_TRUE(game->StepUntil([this] {
            const ::Loading* loading = game->Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf();
        }));
    }
    gametest::HarnessOptions Options() const {
        gametest::HarnessOptions o;
        // Options is const, so the address of ads is too; the cast is valid because the member
        // itself is not const.
        o.adNetwork = const_cast<gametest::ScriptedAdNetwork*>(&ads);
        o.dataFolder = folder.Path();
        return o;
    }
    FollowerCampSystem& Camp() { return game->Root().FollowerCampSystem(); }
    PopupFollowerRecharge* Popup() { return game->Root().UISystem().GetUI<PopupFollowerRecharge>(); }
    // GetUI may have no popup to give, so the pointer is tested before it is asked.
    bool IsOpen() { return Popup() != nullptr && Popup()->IsOpen(); }
    // Opens the popup and waits until it has finished showing.
    bool Show() {
        game->Root().UISystem().OpenUI<PopupFollowerRecharge>();
        const bool shown = game->StepUntil([this] { return IsOpen(); });
        // The popup already counts as open while it is still appearing; the extra time lets that
        // finish before a test taps.
        game->StepSeconds(0.6);
        return shown;
    }
    void Close() {
        game->Root().UISystem().CloseUI<PopupFollowerRecharge>();
        game->StepSeconds(0.6);
    }
    // The camp runs empty without the day's offer (it was made already).
    void Empty() {
        // The record has to be set first, because reaching zero followers is what triggers the
        // offer.
        game->Data().SetRecordValue(RecordKeys::Daily_FollowerRechargePopup, 1);
        Camp().AddFollowerCount(-Camp().GetFollowerCount());
    }
    int Gems() { return game->Data().Cash.Value(); }
    bool Shown(const eng::Ref<eng::Button>& button) { return button->gameObject()->activeInHierarchy(); }

    eng::TempDir folder;
    std::unique_ptr<gametest::GameHarness> game;
    gametest::ScriptedAdNetwork ads;
};

TEST_F(PopupFollowerRechargeTest, TheCampRunningEmptyOffersTheRefillOnceADay) {
    ASSERT_FALSE(IsOpen());
    // The sample has one follower, so this reaches zero. Empty is not used here because it would
    // mark the day's offer as made.
    Camp().AddFollowerCount(-1);
    ASSERT_TRUE(game->StepUntil([this] { return IsOpen(); }));
    game->StepSeconds(0.6);
    Close();
    // One follower in and out again makes the camp run empty a second time on the same day.
    Camp().AddFollowerCount(1);
    Camp().AddFollowerCount(-1);
    game->StepSeconds(1);
    EXPECT_FALSE(IsOpen()) << "once a day";
}

TEST_F(PopupFollowerRechargeTest, TheFirstRefillIsFreeAndOnlyTheFirst) {
    Empty();
    ASSERT_TRUE(Show());
    EXPECT_TRUE(Popup()->IsFree());
    EXPECT_TRUE(Shown(Popup()->btn_Free));
    EXPECT_FALSE(Shown(Popup()->btn_Ads));
    EXPECT_FALSE(Shown(Popup()->btn_Gem));
    EXPECT_EQ(Popup()->text_FollowerCount->text(), "+5");
    ASSERT_TRUE(game->Tap(Popup()->btn_Free->gameObject()));
    // The refill is done within the tap; only the closing of the popup needs time to pass.
    EXPECT_EQ(Camp().GetFollowerCount(), Camp().GetFollowerMaxCount());
    EXPECT_FALSE(Camp().IsFreeRechargeAvailable());
    game->StepSeconds(0.6);
    EXPECT_FALSE(IsOpen());

    Empty();
    ASSERT_TRUE(Show());
    EXPECT_FALSE(Popup()->IsFree());
    EXPECT_FALSE(Shown(Popup()->btn_Free));
    EXPECT_TRUE(Shown(Popup()->btn_Ads));
    EXPECT_TRUE(Shown(Popup()->btn_Gem));
}

TEST_F(PopupFollowerRechargeTest, AFailedAdChangesNothingAndAWatchedOneRefillsAndStartsItsCooldown) {
    // With the free refill spent, the popup shows the ad and gem buttons.
    Camp().SetRechargeUsed();
    Empty();
    ASSERT_TRUE(Show());
    ASSERT_TRUE(Popup()->btn_Ads->interactable());
    ads.answers = {false};
    ASSERT_TRUE(game->Tap(Popup()->btn_Ads->gameObject()));
    // The request is recorded even though the ad fails; the camp, the cooldown and the open popup
    // stay as they were.
    EXPECT_EQ(ads.rewardedAsked, std::vector<int>{static_cast<int>(VsAdxProp::AdRewardType::Followercamp_Skip)});
    EXPECT_EQ(Camp().GetFollowerCount(), 0);
    EXPECT_EQ(Camp().GetAdsRechargeRemainTime(), 0);
    EXPECT_TRUE(IsOpen());

    ads.answers = {true};
    ASSERT_TRUE(game->Tap(Popup()->btn_Ads->gameObject()));
    EXPECT_EQ(Camp().GetFollowerCount(), Camp().GetFollowerMaxCount());
    // The cooldown starts at its full length; one second of tolerance covers the clock moving on.
    EXPECT_NEAR(Camp().GetAdsRechargeRemainTime(), Camp().hostage_dia_recharge_day_recycle, 1);
    game->StepSeconds(0.6);
    EXPECT_FALSE(IsOpen());

    // While the cooldown runs the ad button waits and says how long.
    Empty();
    ASSERT_TRUE(Show());
    EXPECT_FALSE(Popup()->btn_Ads->interactable());
    EXPECT_FALSE(Popup()->buttonAdsTicket->text_Value->text().empty());
    // The number of requests is taken before the tap, so an ad asked for by the disabled button
    // would show as a difference.
    const size_t asked = ads.rewardedAsked.size();
    game->Tap(Popup()->btn_Ads->gameObject());
    EXPECT_EQ(ads.rewardedAsked.size(), asked);
    EXPECT_EQ(Camp().GetFollowerCount(), 0);
}

TEST_F(PopupFollowerRechargeTest, MissingGemsPayNothingAndShowTheGemPackThatCoversThem) {
    Camp().SetRechargeUsed();
    game->Data().Cash.SetValue(1);
    Empty();
    ASSERT_TRUE(Show());
    EXPECT_EQ(Popup()->text_GemPrice->text(), "4");
    ItemBannerPackage_Gem& banner = *Popup()->itemBannerPackage_Gem;
    EXPECT_TRUE(banner.gameObject()->activeSelf());
    // The price is 4 and 1 gem is held, so the banner offers the pack found for the missing 3.
    EXPECT_EQ(banner.ShopIdx(), ProjectUtility::FindGemShopIdx(3));
    ASSERT_TRUE(game->Tap(Popup()->btn_Gem->gameObject()));
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(Camp().GetFollowerCount(), 0);
    EXPECT_EQ(Camp().GetGemChargeCount(), 0);
    EXPECT_TRUE(IsOpen());
}

TEST_F(PopupFollowerRechargeTest, ADoubleTapOnGemsPaysOnceAndTheNextRefillCostsMore) {
    Camp().SetRechargeUsed();
    game->Data().Cash.SetValue(30);
    Empty();
    ASSERT_TRUE(Show());
    // 30 gems cover the price of 4, so no gem pack is offered.
    EXPECT_FALSE(Popup()->itemBannerPackage_Gem->gameObject()->activeSelf());
    ASSERT_TRUE(game->Tap(Popup()->btn_Gem->gameObject()));
    // The second tap lands while the popup hides.
    game->Tap(Popup()->btn_Gem->gameObject());
    // 30 - 4 = 26: a second payment would have left less, and the charge count would be 2.
    EXPECT_EQ(Gems(), 26);
    EXPECT_EQ(Camp().GetGemChargeCount(), 1);
    // The spending is logged once, at its place.
    const auto logged = game->Analytics().EventsNamed("m_use_gem");
    // The size is asserted because the checks below read the first event.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(std::find(logged[0].parameters.begin(), logged[0].parameters.end(), VsParameter("gem_place", 1013)),
              logged[0].parameters.end());
    EXPECT_NE(std::find(logged[0].parameters.begin(), logged[0].parameters.end(), VsParameter("usegem", 4)),
              logged[0].parameters.end());
    EXPECT_EQ(Camp().GetFollowerCount(), Camp().GetFollowerMaxCount());
    game->StepSeconds(0.6);
    EXPECT_FALSE(IsOpen());

    Empty();
    ASSERT_TRUE(Show());
    // One paid refill raises the price from 4 to 8.
    EXPECT_EQ(Popup()->text_GemPrice->text(), "8");
}

TEST_F(PopupFollowerRechargeTest, AFullCampTakesNoRefillAndPaysNothing) {
    Camp().SetRechargeUsed();
    game->Data().Cash.SetValue(30);
    // The camp is filled before the popup opens, so there is nothing left to refill.
    Camp().FullRechargeFollowerCount(false);
    ASSERT_TRUE(Show());
    // An ad would succeed if one were asked for, so the follower count could not reveal it; the
    // empty request list does.
    ads.answers = {true};
    ASSERT_TRUE(game->Tap(Popup()->btn_Gem->gameObject()));
    EXPECT_EQ(Gems(), 30);
    EXPECT_EQ(Camp().GetGemChargeCount(), 0);
    EXPECT_TRUE(ads.rewardedAsked.empty());
    game->StepSeconds(0.6);
    // The tap still closes the popup, although nothing was bought.
    EXPECT_FALSE(IsOpen());
}

} // namespace
