/*
 * Tests the timed supply offer on the HUD and the popup it opens, in a booted game. The request
 * cases check which conditions let SetAdsInfo show an offer, and the tests after them follow
 * offers through their time on screen, the cool-down and the series count. The popup tests call
 * its click handlers and compare the held currency, the gems, the daily ad count, the answer
 * callback and the reported events. Each fixture owns one SupplyGame, and Play has to succeed
 * before a test touches the offer or the rules.
 */
#include "AdSupplySupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/world/stage/UpgradeUI.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace {

using adstest::SupplyGame;
using CID = ConfigEnums::CurrencyID;

// Reads the button's own active flag and not that of its parents. An unbound reference counts as
// not shown.
bool Shown(const eng::Ref<eng::Button>& button) {
    return button.Get() != nullptr && button->gameObject()->activeSelf();
}

// An unbound text reads as empty, so a comparison with an expected label fails the test without
// dereferencing null.
std::string TextOf(const eng::Ref<eng::Text>& text) {
    return text.Get() != nullptr ? text->text() : std::string();
}

class AdSupplyTest : public ::testing::Test {
protected:
    // Opens the popup through the offer's button; answers land in taken.
    PopupAdSupply* OpenPopupFor(CID currency, int amount) {
        // Null comes back either when the request was refused or when the popup did not open while
        // StepUntil was waiting, so callers assert on the result before they use it.
        s.Offer().SetAdsInfo(SupplyGame::kSawmill, currency, eng::BigInteger(amount));
        if (!s.Offer().IsShowAdsupply()) {
            return nullptr;
        }
        s.Offer().OnClick();
        if (!s.Game().StepUntil([this] { return s.Popup() != nullptr; })) {
            return nullptr;
        }
        return s.Popup();
    }
    std::vector<std::string> SupplyEventTypes() {
        std::vector<std::string> out;
        // Gives one entry for each type parameter, in event order. Comparing the whole vector
        // therefore also checks how many rewards were reported. std::get throws if the value is
        // not a string.
        for (const auto& event : s.Game().Analytics().EventsNamed("m_adsupply_reward")) {
            for (const VsParameter& p : event.parameters) {
                if (p.key == "type") {
                    out.push_back(std::get<std::string>(p.value));
                }
            }
        }
        return out;
    }

    SupplyGame s;
};

// An offer request and whether it shows: only the first one, outside the cool-down, for a currency whose
// content and producing facility are open.
struct RequestCase {
    const char* name;
    // The world before the boot, then the game after it.
    std::function<void(UserDataSystem&)> world;
    // Either function may be empty; the test checks before it calls them.
    std::function<void(SupplyGame&)> before;
    CID currency;
    bool shows;
};

void Open(UserDataSystem& data, int idx) {
    FacilityData& facility = data.CurMode->StageData.Facilitydata.GetOrAdd(idx);
    facility.Idx = idx;
    facility.Isopen.SetValue(true);
    facility.Rank = 1;
    facility.Level = 1;
    // The default end time replaces any build still running in the sample, as with the Creatures.
    facility.Buildendtime = eng::DateTime();
}

void Close(UserDataSystem& data, int idx) {
    // Only the open flag changes; the rest of the record keeps its sample values.
    data.CurMode->StageData.Facilitydata.GetOrAdd(idx).Isopen.SetValue(false);
}

class AdSupplyRequestTest : public ::testing::TestWithParam<RequestCase> {
protected:
    SupplyGame s;
};

TEST_P(AdSupplyRequestTest, ShowsOnlyWhenNothingStandsInTheWay) {
    const RequestCase& c = GetParam();
    if (c.world) {
        // The capture copies the current function before the assignment replaces it, so base runs
        // the sample fill and not this lambda again. The case's change comes second, or the fill
        // could overwrite it.
        s.world = [base = s.world, change = c.world](UserDataSystem& data, eng::DateTime now) {
            base(data, now);
            change(data);
        };
    }
    ASSERT_TRUE(s.Play());
    if (c.before) {
        c.before(s);
    }
    // These values are taken after the before step. When that step has already put an offer on
    // screen, the refused request must leave that offer, its currency and its count as they were,
    // so comparing with plain false and 0 would be wrong.
    const bool before = s.Offer().IsShowAdsupply();
    const CID shownBefore = s.Offer().currencyId;
    const int count = s.Rules().AdsupplyCount;
    s.Offer().SetAdsInfo(SupplyGame::kSawmill, c.currency, eng::BigInteger(77));
    if (!c.shows) {
        EXPECT_EQ(s.Offer().IsShowAdsupply(), before);
        EXPECT_EQ(s.Offer().currencyId, shownBefore);
        EXPECT_EQ(s.Rules().AdsupplyCount, count);
        return;
    }
    EXPECT_TRUE(s.Offer().IsShowAdsupply());
    EXPECT_EQ(s.Offer().currencyId, c.currency);
    EXPECT_EQ(s.Offer().value, eng::BigInteger(77));
    EXPECT_EQ(s.Offer().targetFacilityIdx, SupplyGame::kSawmill);
    // No frame has run since the request, so the countdown still holds its full length.
    EXPECT_FLOAT_EQ(s.Offer().limitTime, static_cast<float>(s.Rules().currency_ad_apply_appearance_time));
    EXPECT_EQ(s.Rules().AdsupplyCount, count + 1);
    EXPECT_EQ(TextOf(s.Offer().text_Value), "77");
    // The slide needs frames; half a second brings the button to its resting place before its
    // position is compared.
    s.Game().StepSeconds(0.5);
    EXPECT_TRUE(s.Offer().gameObject()->activeInHierarchy());
    const auto* rect = dynamic_cast<const eng::RectTransform*>(s.Offer().transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, HUD_Btn_AdSupply::kShownX) << "slid in";
}

INSTANTIATE_TEST_SUITE_P(
    Ads, AdSupplyRequestTest,
    ::testing::Values(
        RequestCase{"Guns", nullptr, nullptr, CID::Gun, true},
        RequestCase{"CoolDown", nullptr, [](SupplyGame& s) { s.Rules().StartAdsupplyCoolTime(); }, CID::Gun, false},
        RequestCase{"AnotherOnScreen", nullptr,
                    [](SupplyGame& s) { s.Offer().SetAdsInfo(SupplyGame::kSawmill, CID::Catnip, eng::BigInteger(5)); },
                    CID::Gun, false},
        // The currency offer opens with the Quarry, the contract offer with facility 5.
        RequestCase{"CurrencyContentClosed", [](UserDataSystem& data) { Close(data, 6); }, nullptr, CID::Gun, false},
        RequestCase{"ContractContentClosed", [](UserDataSystem& data) { Open(data, SupplyGame::kCreatures); }, nullptr,
                    CID::Contract, false},
        // Contracts come from the Creatures, still being built in the sample.
        RequestCase{"ContractFacilityClosed", [](UserDataSystem& data) { Open(data, 5); }, nullptr, CID::Contract,
                    false},
        RequestCase{"Contracts",
                    [](UserDataSystem& data) {
                        // Both facilities are needed. The two refusing contract cases above open
                        // just one of them each, so together the three show that neither is enough
                        // alone.
                        Open(data, 5);
                        Open(data, SupplyGame::kCreatures);
                    },
                    nullptr, CID::Contract, true},
        // Meat comes from a facility not built yet; nothing makes gems.
        RequestCase{"ProducerClosed", nullptr, nullptr, CID::Meat, false},
        RequestCase{"NoProducer", nullptr, nullptr, CID::Cash, false},
        RequestCase{"NoCurrency", nullptr, nullptr, CID::None, false}),
    [](const ::testing::TestParamInfo<RequestCase>& c) { return std::string(c.param.name); });

TEST_F(AdSupplyTest, AnOfferRunsOutThenCoolsDownAndTheNextComesAfterIt) {
    ASSERT_TRUE(s.Play());
    s.Offer().SetAdsInfo(SupplyGame::kSawmill, CID::Gun, eng::BigInteger(10));
    const int shown = s.Rules().currency_ad_apply_appearance_time;
    // With one second left the offer is still up and the label reads 1. The next step ends half a
    // second past the limit, which leaves time for the slide out.
    s.Game().StepSeconds(shown - 1.0);
    EXPECT_TRUE(s.Offer().IsShowAdsupply());
    EXPECT_EQ(TextOf(s.Offer().text_Time), ProjectUtility::GetTimeStringFormattingShort(1));
    s.Game().StepSeconds(1.5);
    EXPECT_FALSE(s.Offer().IsShowAdsupply());
    EXPECT_FALSE(s.Offer().gameObject()->activeSelf()) << "slid out";
    EXPECT_TRUE(s.Rules().IsShowAdsupplyCoolTime());
    EXPECT_EQ(s.Rules().AdsupplyCount, 0) << "the series ends with the offer";

    s.Offer().SetAdsInfo(SupplyGame::kSawmill, CID::Gun, eng::BigInteger(10));
    EXPECT_FALSE(s.Offer().IsShowAdsupply()) << "cooling down";
    // About half a second has already passed since the offer ended, so the next request comes
    // roughly two seconds after the cool-down's length is over.
    s.Game().StepSeconds(s.Rules().currency_ad_apply_cooltime + 1.5);
    s.Offer().SetAdsInfo(SupplyGame::kSawmill, CID::Gun, eng::BigInteger(10));
    EXPECT_TRUE(s.Offer().IsShowAdsupply());
}

TEST_F(AdSupplyTest, AnOfferWithNoTimeOnScreenEndsAtOnce) {
    ASSERT_TRUE(s.Play());
    // With no time to show, the offer is already over when SetAdsInfo returns, before any frame
    // has run, and the cool-down has started. The second stepped below lets the button itself go
    // inactive.
    s.Rules().currency_ad_apply_appearance_time = 0;
    s.Offer().SetAdsInfo(SupplyGame::kSawmill, CID::Gun, eng::BigInteger(10));
    EXPECT_FALSE(s.Offer().IsShowAdsupply());
    EXPECT_TRUE(s.Rules().IsShowAdsupplyCoolTime());
    s.Game().StepSeconds(1);
    EXPECT_FALSE(s.Offer().gameObject()->activeSelf());
}

TEST_F(AdSupplyTest, ShowingTheMainHudStartsANewSeries) {
    ASSERT_TRUE(s.Play());
    s.Offer().SetAdsInfo(SupplyGame::kSawmill, CID::Gun, eng::BigInteger(10));
    // Called directly, so that the reset has a watched mark to clear without running an ad. The
    // reset must clear the mark, the offer and the series count together.
    s.Offer().OnAdSupplyAdWatched();
    s.Offer().ResetAdsupply();
    EXPECT_FALSE(s.Offer().IsShowAdsupply());
    EXPECT_FALSE(s.Offer().watchedAdThisExposure);
    EXPECT_EQ(s.Rules().AdsupplyCount, 0);
}

TEST_F(AdSupplyTest, TheSeriesEndsAtItsCountEvenWhenTheUpgradeScreenWouldOfferAgain) {
    ASSERT_TRUE(s.Play());
    // The loop below takes exactly three offers, so a different setting stops the test here and
    // not somewhere inside the loop.
    ASSERT_EQ(s.Rules().currency_ad_apply_count, 3);
    // Offers of nothing leave the player short, so the upgrade screen would offer again every time.
    s.Rules().currency_facility_ad_apply_chapter_b_value = 0;
    // The first offer comes from the upgrade screen itself; this test makes no request of its own.
    ProjectUtility::GetIngameStage()->ShowFacilityUpgradeUI(s.Facility(SupplyGame::kSawmill));
    ASSERT_TRUE(s.Game().StepUntil([this] { return s.Offer().IsShowAdsupply(); }));
    // Each round takes the offer on screen, and the upgrade screen then makes the next one, so the
    // count reads 1, 2 and 3 at the top of the rounds. After the third claim the count has reached
    // currency_ad_apply_count, no fourth offer appears and the cool-down runs, although the player
    // is still short.
    for (int taken = 1; taken <= 3; ++taken) {
        ASSERT_TRUE(s.Offer().IsShowAdsupply()) << taken;
        EXPECT_EQ(s.Rules().AdsupplyCount, taken);
        s.Offer().OnClick();
        ASSERT_TRUE(s.Game().StepUntil([this] { return s.Popup() != nullptr; })) << taken;
        // The gem tap buys the amount but leaves the popup open for a doubling, so Claim is needed
        // to finish. Each round reports one event, not one for each tap.
        s.Popup()->OnClick_Gem();
        s.Popup()->OnClick_Claim();
        s.Game().Step(2);
    }
    EXPECT_FALSE(s.Offer().IsShowAdsupply()) << "the third ends the series";
    EXPECT_TRUE(s.Rules().IsShowAdsupplyCoolTime());
    EXPECT_EQ(SupplyEventTypes(), (std::vector<std::string>{"gem", "gem", "gem"}));
}

TEST_F(AdSupplyTest, AWatchedAdGrantsTheAmountThenClaimFinishesWithoutGrantingMore) {
    ASSERT_TRUE(s.Play());
    // The ad road needs a loaded rewarded ad before the button is tapped.
    ASSERT_TRUE(s.Game().StepUntil([this] { return s.ads->Adx().IsRewardedAd(); }));
    PopupAdSupply* popup = OpenPopupFor(CID::Gun, 40);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->btn_Ads));
    EXPECT_TRUE(Shown(popup->btn_Close));
    popup->OnClick_Ads();
    // isMultiple turns true when the popup has moved on to its doubling stage. The amount has been
    // granted by then, which is why the checks below can follow directly.
    ASSERT_TRUE(s.Game().StepUntil([popup] { return popup->isMultiple; }));
    EXPECT_EQ(s.Held(CID::Gun), eng::BigInteger(40));
    EXPECT_TRUE(s.Offer().watchedAdThisExposure);
    EXPECT_EQ(s.Game().Data().Shopdata.Adsupplyfacilityadcount, 0) << "the day's limit counts ad-free players only";
    EXPECT_FALSE(Shown(popup->btn_Close)) << "nothing to walk away from now";
    EXPECT_FALSE(Shown(popup->btn_Ads));
    EXPECT_TRUE(Shown(popup->btn_Claim));
    EXPECT_TRUE(popup->obj_Multiple->activeSelf());
    // The label shows the total after a doubling, 2 x 40 = 80, while the player holds just the 40
    // granted for the ad.
    EXPECT_EQ(TextOf(popup->text_Value), "80");
    EXPECT_EQ(TextOf(popup->text_GemPrice), std::to_string(s.Rules().currency_facility_ad_apply_2_gem_value));

    // Read after the ad, so a difference further down could come only from the claim.
    const int gems = s.Game().Data().Cash.Value();
    popup->OnClick_Claim();
    s.Game().Step(2);
    EXPECT_EQ(s.Held(CID::Gun), eng::BigInteger(40)) << "granted with the ad already";
    EXPECT_EQ(s.Game().Data().Cash.Value(), gems);
    EXPECT_EQ(s.Popup(), nullptr);
    EXPECT_FALSE(s.Offer().IsShowAdsupply()) << "no upgrade screen to offer again";
    EXPECT_EQ(SupplyEventTypes(), std::vector<std::string>{"ads"});
}

TEST_F(AdSupplyTest, AnAdFreePlayersAdTapPaysWithoutAnAdAndCountsTowardTheDaysLimit) {
    ASSERT_TRUE(s.Play());
    s.ads->GiveSubscription(static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_AD_FREE_7));
    // Set before the popup opens, so that isAdLimit is judged with one ad left. The tap then
    // raises the count from limit - 1 to the limit, where IsAdSupplyAdLimit turns true.
    s.Game().Data().Shopdata.Adsupplyfacilityadcount = s.Rules().currency_facility_ad_daily_limit - 1;
    PopupAdSupply* popup = OpenPopupFor(CID::Gun, 40);
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->isAdLimit) << "one left today";
    popup->OnClick_Ads();
    ASSERT_TRUE(s.Game().StepUntil([popup] { return popup->isMultiple; }));
    // The network was never asked for a show, yet the popup reaches the same doubling stage and
    // the same 40 guns as after a real ad.
    EXPECT_EQ(s.ads->Ads().Rewarded().showsAsked, 0);
    EXPECT_EQ(s.Held(CID::Gun), eng::BigInteger(40));
    EXPECT_EQ(s.Game().Data().Shopdata.Adsupplyfacilityadcount, s.Rules().currency_facility_ad_daily_limit);
    EXPECT_TRUE(s.Rules().IsAdSupplyAdLimit(CID::Gun)) << "the next offer is gems only";
}

// The gem roads: what the player holds afterwards and what the report says.
struct GemCase {
    const char* name;
    // The player is subscribed and has used up the daily ad count, which takes the ad button away.
    bool adFreeOverLimit;
    // Taps: 1 the gem button, 2 the gem button twice (buy, then double), 3 the limited x1 button.
    int taps;
    // Gems spent, in single and double prices.
    int singles;
    int doubles;
    int gunsGranted; // times the amount
    // Expected in the event and not in the held guns. Like chain, it is compared only in cases
    // that finish.
    int multiply;
    // Says how the amount was first taken when a doubling follows: gem after a gem purchase, empty
    // when a single tap settles everything.
    const char* chain;
    // The popup finishes (else it waits for Claim or the doubling).
    bool finishes;
};

class AdSupplyGemTest : public ::testing::TestWithParam<GemCase> {
protected:
    SupplyGame s;
};

TEST_P(AdSupplyGemTest, GemsBuyTheAmountOnceOrTwice) {
    const GemCase& c = GetParam();
    ASSERT_TRUE(s.Play());
    AdsSystem& rules = s.Rules();
    if (c.adFreeOverLimit) {
        s.ads->GiveSubscription(static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_AD_FREE_7));
        // Has to be in place before the popup opens, since the set of buttons depends on it.
        s.Game().Data().Shopdata.Adsupplyfacilityadcount = rules.currency_facility_ad_daily_limit;
    }
    std::vector<bool> heard;
    // Opened through UISystem and not through the HUD offer, so that the test supplies the answer
    // callback itself and can see what it hears.
    s.Game().Root().UISystem().OpenUI<PopupAdSupply>([&heard](PopupAdSupply* popup) {
        popup->SetInfo(CID::Gun, eng::BigInteger(30), [&heard](bool taken) { heard.push_back(taken); });
    });
    ASSERT_TRUE(s.Game().StepUntil([this] { return s.Popup() != nullptr; }));
    PopupAdSupply* popup = s.Popup();
    // The main gem button has two meanings. Under the limit it asks the single price first and the
    // double price on a second tap. At the limit it sells the double amount at once, and the x1
    // button next to it sells the single amount.
    if (c.adFreeOverLimit) {
        EXPECT_FALSE(Shown(popup->btn_Ads)) << "gems only";
        EXPECT_TRUE(Shown(popup->btn_Gem_x1));
        EXPECT_TRUE(Shown(popup->btn_Close));
        EXPECT_EQ(TextOf(popup->text_Gem_x1_Price), std::to_string(rules.currency_facility_ad_apply_1_gem_value));
        EXPECT_EQ(TextOf(popup->text_GemPrice), std::to_string(rules.currency_facility_ad_apply_2_gem_value));
        EXPECT_EQ(TextOf(popup->text_GemTitle), ProjectUtility::GetLocal("str_dia_reward_gain_multiple"));
    } else {
        EXPECT_TRUE(Shown(popup->btn_Ads));
        EXPECT_FALSE(Shown(popup->btn_Gem_x1));
        EXPECT_EQ(TextOf(popup->text_GemTitle), ProjectUtility::GetLocal("str_get"));
        EXPECT_EQ(TextOf(popup->text_GemPrice), std::to_string(rules.currency_facility_ad_apply_1_gem_value));
    }
    const int gems = s.Game().Data().Cash.Value();
    // The x1 button has its own handler; the other cases tap the main gem button once or twice.
    if (c.taps == 3) {
        popup->OnClick_GemLimit(1);
    } else {
        for (int i = 0; i < c.taps; ++i) {
            popup->OnClick_Gem();
        }
    }
    s.Game().Step(2);
    const int single = rules.currency_facility_ad_apply_1_gem_value;
    const int twice = rules.currency_facility_ad_apply_2_gem_value;
    // BuyThenDouble pays the single price and then the double price, and ends with 2 x 30 = 60
    // guns. LimitedDouble reaches the same 60 for the double price alone.
    EXPECT_EQ(gems - s.Game().Data().Cash.Value(), c.singles * single + c.doubles * twice);
    EXPECT_EQ(s.Held(CID::Gun), eng::BigInteger(30 * c.gunsGranted));
    EXPECT_EQ(s.Game().Data().Shopdata.Adsupplyfacilityadcount,
              c.adFreeOverLimit ? rules.currency_facility_ad_daily_limit : 0)
        << "gems never count against the ad limit";
    EXPECT_FALSE(s.Game().Data().IsSavePending()) << "gem purchases are written at once";
    // A first purchase outside the limit ends here: gems and guns have changed hands, but no
    // answer has been given and the popup is still open.
    if (!c.finishes) {
        EXPECT_TRUE(heard.empty()) << "the popup waits for Claim or the doubling";
        EXPECT_NE(s.Popup(), nullptr);
        return;
    }
    // Comparing the whole vector proves that the answer came exactly once, even when two taps led
    // to it.
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(s.Popup(), nullptr);
    const auto events = s.Game().Analytics().EventsNamed("m_adsupply_reward");
    ASSERT_EQ(events.size(), 1u);
    // A missing key gives a marker text, so an absent chain_type is told apart from one that is
    // present and empty.
    auto param = [&events](const char* key) {
        for (const VsParameter& p : events[0].parameters) {
            if (p.key == key) {
                return p.GetValueString();
            }
        }
        return std::string("(none)");
    };
    EXPECT_EQ(param("type"), "gem");
    EXPECT_EQ(param("multiply"), std::to_string(c.multiply));
    EXPECT_EQ(param("chain_type"), c.chain);
    EXPECT_EQ(param("category"), "currency");
    // The event carries the base amount, so reward stays 30 even where multiply is 2 and the
    // player received 60.
    EXPECT_EQ(param("reward"), "30");
}

INSTANTIATE_TEST_SUITE_P(Ads, AdSupplyGemTest,
                         ::testing::Values(GemCase{"Buy", false, 1, 1, 0, 1, 1, "", false},
                                           GemCase{"BuyThenDouble", false, 2, 1, 1, 2, 2, "gem", true},
                                           GemCase{"LimitedSingle", true, 3, 1, 0, 1, 1, "", true},
                                           GemCase{"LimitedDouble", true, 1, 0, 1, 2, 2, "", true}),
                         [](const ::testing::TestParamInfo<GemCase>& c) { return std::string(c.param.name); });

TEST_F(AdSupplyTest, WithoutEnoughGemsNothingIsTakenOrGranted) {
    s.world = [base = s.world](UserDataSystem& data, eng::DateTime now) {
        base(data, now);
        // Set after base, which puts 500 gems in the save; in the other order the purchase would
        // go through.
        data.Cash.SetValue(3);
    };
    ASSERT_TRUE(s.Play());
    PopupAdSupply* popup = OpenPopupFor(CID::Gun, 30);
    ASSERT_NE(popup, nullptr);
    popup->OnClick_Gem();
    s.Game().Step(2);
    EXPECT_EQ(s.Game().Data().Cash.Value(), 3);
    EXPECT_EQ(s.Held(CID::Gun), eng::BigInteger(0));
    // The popup must not move on to the doubling stage when the first purchase failed.
    EXPECT_FALSE(popup->isMultiple);
}

TEST_F(AdSupplyTest, ClosingWithoutTakingAnswersFalseOnceAndGrantsNothing) {
    ASSERT_TRUE(s.Play());
    std::vector<bool> heard;
    s.Game().Root().UISystem().OpenUI<PopupAdSupply>([&heard](PopupAdSupply* popup) {
        popup->SetInfo(CID::Gun, eng::BigInteger(30), [&heard](bool taken) { heard.push_back(taken); });
    });
    ASSERT_TRUE(s.Game().StepUntil([this] { return s.Popup() != nullptr; }));
    PopupAdSupply* popup = s.Popup();
    EXPECT_TRUE(popup->DontCloseInteraction) << "closing all popups leaves it";
    // Both general ways of closing are tried, and the popup must still be open two frames later.
    // Only its own button may end it, because the answer has to be given.
    s.Game().Root().UISystem().ClosePopupAll();
    s.Game().Root().UISystem().ClosePopupBackBtn();
    s.Game().Step(2);
    ASSERT_NE(s.Popup(), nullptr);
    s.Game().StepSeconds(1);
    // This goes through the harness's tap on the button object, not straight to a handler, so it
    // also checks that the button is wired and can be reached.
    ASSERT_TRUE(s.Game().Tap(popup->btn_Close->gameObject()));
    s.Game().Step(30);
    // One false and nothing else: the refused closings above gave no answer, and the real one gave
    // a single answer.
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(s.Popup(), nullptr);
    EXPECT_EQ(s.Held(CID::Gun), eng::BigInteger(0));
    EXPECT_TRUE(SupplyEventTypes().empty());
}

} // namespace
