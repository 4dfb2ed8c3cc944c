/*
 * Drives the seasonal mode's HUD as a player would, with taps and stepped frames, and compares
 * what the screens show with the balances and flags of the seasonal system behind them. A test
 * boots from a sample save, enters the mode through the seasonal button and then works with
 * missions, supply offers, packages, tabs or the season-end notice. Ads, store and analytics are
 * answered by the harness, so a test can hold an ad open or read back the events logged. SetUp
 * only writes the save; Boot must run before any other helper, and Enter before anything on the
 * seasonal HUD.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/data/SeasonalData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/root/TimeSystem.h"
#include "game/samples/SeasonSampleSave.h"
#include "game/samples/WorldSampleSave.h"
#include "game/seasonal/rules/SeasonalMissionSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/HUD_Btn_SeasonalCoinSupply.h"
#include "game/seasonal/screens/HUD_Btn_SeasonalSupply.h"
#include "game/seasonal/screens/HUD_ItemPackage_Seasonal.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/HudSeasonalBottom.h"
#include "game/seasonal/screens/PageSeasonalPackage.h"
#include "game/seasonal/screens/PageSeasonalTap.h"
#include "game/seasonal/screens/PopupCharacterAdsSupply.h"
#include "game/seasonal/screens/PopupSeasonalAdSupply.h"
#include "game/seasonal/screens/PopupSeasonalEntry.h"
#include "game/seasonal/screens/PopupSeasonalReward.h"
#include "game/seasonal/screens/SeasonalContents_Currency.h"
#include "game/seasonal/screens/SeasonalMission.h"
#include "game/seasonal/screens/SeasonalPackageGuide.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/seasonal/stage/SeasonalPackageDeco.h"
#include "game/seasonal/stage/SeasonalUpgradeDirection.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/PopupPurchaseFeedback.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/ui_common/PopupSimple.h"
#include "game/ui_common/TapButton.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "support/game/FakeStore.h"
#include "support/game/GameHarness.h"
#include "support/game/ShotSettings.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>

namespace {

using CID = ConfigEnums::CurrencyID;
using Tap = HudSeasonalBottom::E_SEASONAL_TAP;
using Show = gametest::FakeAdNetwork::Show;

// The mid-season sample (three stalls open, two automated) with gems in hand.
class SeasonalHudTest : public ::testing::Test {
protected:
    // Prepares the save and the options but does not boot, because tests may still change the
    // options or hand Boot a renderer.
    void SetUp() override {
        options.startUtc = eng::DateTime(2026, 6, 3, 10, 0, 0);
        ASSERT_TRUE(WriteSample(folder.Path()));
        options.dataFolder = folder.Path();
    }
    // Separate from SetUp so that a test can write further fresh copies of the sample. The gems
    // are added after the sample has been filled in, on top of whatever it sets.
    bool WriteSample(const std::filesystem::path& to) const {
        return gametest::WriteWorldSave(to, options.startUtc, [](UserDataSystem& data, eng::DateTime now) {
            ASSERT_TRUE(SeasonSampleSave::Fill(*GameRoot::Instance(), now));
            data.SetReward(CID::Cash, eng::BigInteger(5000), false);
        });
    }
    void Boot(eng::Renderer* renderer = nullptr) {
        // Assigning over a running game would build the new one before the old one is destroyed,
        // so a test that boots twice resets the pointer first.
        game = std::make_unique<gametest::GameHarness>(options);
        if (renderer != nullptr) {
            // The renderer goes in between construction and boot, so that start-up already draws
            // with it. It is a plain pointer: the caller owns it and has to keep it alive while
            // the game uses it.
            game->Engine().Service<eng::RenderService>().SetRenderer(renderer);
        }
        ASSERT_TRUE(game->Boot());
        ASSERT_TRUE(game->StepUntil([this] { return ProjectUtility::GetIngameStage() != nullptr && CoverDown(); }));
    }
    // Tells whether the loading cover is out of the way. A missing loading screen counts as still
    // covered, so waits go on.
    bool CoverDown() {
        const ::Loading* loading = game->Root().Loading();
        return loading != nullptr && !loading->gameObject()->activeSelf();
    }
    // Null outside the seasonal mode, which the notice test uses to see that the player is home
    // again.
    InGameSeasonal* Mode() { return game->Root().InGameSystem().GetInGame<InGameSeasonal>(); }
    // Counts a screen that is playing its hide as closed already. A test therefore never picks up
    // a popup that is on its way out, and a wait for closing may end before the screen has
    // vanished.
    template <class T>
    T* Open() {
        T* screen = game->Root().UISystem().GetUI<T>();
        return screen != nullptr && screen->IsOpen() && !screen->IsHiding() ? screen : nullptr;
    }
    // Gives null when the screen has not opened within the given number of frames, so callers
    // assert on the result before using it.
    template <class T>
    T* WaitOpen(int frames = 180) {
        return game->StepUntil([this] { return Open<T>() != nullptr; }, frames) ? Open<T>() : nullptr;
    }
    // Is true at once for a screen that was never open, so a test has to see the screen open first
    // for this to mean anything.
    template <class T>
    bool WaitClosed(int frames = 180) {
        return game->StepUntil([this] { return Open<T>() == nullptr; }, frames);
    }
    // These accessors go through the current game at each call. A reference kept from one of them
    // must not be used after the game has been reset for a reboot.
    SeasonalSystem& Seasons() { return game->Root().SeasonalSystem(); }
    SeasonalMissionSystem& Missions() { return game->Root().SeasonalMissionSystem(); }
    VsAdxProp& Adx() { return game->Root().PluginSystem().ADProp; }
    // Through the seasonal button and Enter, until the stage and its HUD are up and the greetings closed.
    HudSeasonal* Enter() {
        HUDTotal* hud = game->Root().UISystem().GetUI<HUDTotal>();
        if (hud == nullptr || hud->btn_Seasonal.Get() == nullptr || !game->Tap(hud->btn_Seasonal->gameObject())) {
            return nullptr;
        }
        PopupSeasonalEntry* entry = WaitOpen<PopupSeasonalEntry>();
        if (entry == nullptr || !game->Tap(entry->btn_Entry->gameObject()) ||
            !game->StepUntil(
                [this] {
                    // All four must hold in the same frame: the mode exists, its stage is built,
                    // the HUD is open and the loading cover is gone. Waiting for the HUD alone
                    // could let the next tap land on the cover.
                    return Mode() != nullptr && Mode()->Stage() != nullptr && Open<HudSeasonal>() && CoverDown();
                },
                900)) {
            return nullptr;
        }
        // The close request is followed by half a second of frames, so that closing greetings no
        // longer lie over the HUD when the caller taps it.
        game->Root().UISystem().ClosePopupAll();
        game->StepSeconds(0.5);
        return Open<HudSeasonal>();
    }
    // The mission row showing a mission, null when none does.
    SeasonalMission* RowOf(HudSeasonal& hud, int missionIdx) {
        // Rows that are switched off are skipped, so a hidden row that still carries this
        // mission's index does not count as showing it.
        for (const auto& row : hud.list_MissionItems) {
            if (row.Get() != nullptr && row->gameObject()->activeSelf() && row->MissionIdx() == missionIdx) {
                return row.Get();
            }
        }
        return nullptr;
    }
    // The money offer, as an out-of-reach upgrade brings it, slid in.
    HUD_Btn_SeasonalSupply* OfferMoney(HudSeasonal& hud) {
        // The HUD may refuse the offer, for instance during the cool-down or when the supply is
        // worth nothing. The result is null then.
        hud.TryShowMoneySupply();
        HUD_Btn_SeasonalSupply* offer = hud.btn_MoneySupply.Get();
        if (offer == nullptr || !offer->IsShow()) {
            return nullptr;
        }
        // Lets the button reach its resting place, so that a tap aimed at it does not chase a
        // moving target.
        game->StepSeconds(0.3);
        return offer;
    }
    // What a tap at the centre of a UI object would reach first.
    static eng::GameObject* TopHitAt(eng::GameObject* target) {
        // Three things are needed to turn the object into a screen point and cast at it: its
        // rectangle, a canvas above it and the current event system. Null is returned if one is
        // missing, and also when the cast hits nothing.
        auto* rect = dynamic_cast<eng::RectTransform*>(target->transform());
        eng::Canvas* canvas = target->GetComponentInParent<eng::Canvas>();
        eng::EventSystem* events = eng::EventSystem::current();
        if (rect == nullptr || canvas == nullptr || events == nullptr) {
            return nullptr;
        }
        // The render mode and the camera are taken from the root canvas, as the object may sit in
        // a nested one. An overlay canvas is laid out in screen space already, so it is measured
        // without a camera.
        eng::Canvas* root = canvas->rootCanvas();
        const eng::Camera* camera =
            root->EffectiveRenderMode() == eng::RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera.Get();
        const eng::Rect screen = eng::RectTransformUtility::ScreenRect(rect, camera);
        std::vector<eng::RaycastResult> hits;
        // Aims at the centre: a rectangle at x 100 with a width of 60 is hit at x 130. The hits
        // are taken as ordered front to back, so the first is the one a tap would reach.
        events->RaycastAll({screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f}, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.Get();
    }
    // Walks up from the hit object to the root. A picture or label inside a button therefore
    // counts as the button, while a null hit skips the loop and gives false.
    static bool IsSelfOrChild(const eng::GameObject* hit, const eng::GameObject* target) {
        for (const eng::Transform* t = hit != nullptr ? hit->transform() : nullptr; t != nullptr; t = t->Parent()) {
            if (t->gameObject() == target) {
                return true;
            }
        }
        return false;
    }
    // Reads a text parameter of an event. A missing key and a value of another type give different
    // marker strings, so a failed comparison prints which of the two happened.
    static std::string Text(const sdk::AnalyticsEvent& event, const std::string& key) {
        for (const auto& p : event.parameters) {
            if (p.key == key) {
                const std::string* value = std::get_if<std::string>(&p.value);
                return value != nullptr ? *value : "<not text>";
            }
        }
        return "<none>";
    }

    // Declared before the game so that it is destroyed after it: the folder holds the save the
    // running game works on.
    eng::TempDir folder;
    gametest::HarnessOptions options;
    std::unique_ptr<gametest::GameHarness> game;
};

// One run covers the claim, the ad and the reboot, so that the reboot has both a cleared mission
// and a paid supply to bring back.
TEST_F(SeasonalHudTest, APlayerClaimsAMissionAndTakesTheMoneySupplyThroughAnAdAndARebootKeepsBoth) {
    Boot();
    HudSeasonal* hud = Enter();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->obj_MissionList->activeSelf());
    ASSERT_FALSE(Missions().GetPlayMissionIdxs().empty());

    // The first mission in play asks for a stall the sample has opened: its row offers the claim.
    const int missionIdx = Missions().GetPlayMissionIdxs().front();
    SeasonalMission* row = RowOf(*hud, missionIdx);
    ASSERT_NE(row, nullptr);
    const Seasonal_Mission_DataData* info = Missions().GetMissionInfo(missionIdx);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(row->btn_Claim->gameObject()->activeSelf());
    EXPECT_FALSE(row->btn_Navigate->gameObject()->activeSelf());
    EXPECT_FALSE(row->text_Mission->text().empty());
    // A text that begins with the marker gives position 0. One without it gives npos, which
    // passes.
    EXPECT_NE(row->text_Mission->text().find("empty!!"), 0u) << row->text_Mission->text();
    // Taken before the claim, so that the difference afterwards must be exactly the reward the
    // mission table names.
    const eng::BigInteger coins = Seasons().GetCurrency(info->_mission_reward_index);
    ASSERT_TRUE(game->Tap(row->btn_Claim->gameObject()));
    EXPECT_TRUE(Missions().IsClearMission(missionIdx));
    EXPECT_EQ(Seasons().GetCurrency(info->_mission_reward_index), coins + info->_mission_reward_value);
    EXPECT_EQ(RowOf(*hud, missionIdx), nullptr) << "the next mission takes the row";

    // A row pointed at the cleared mission pays nothing more.
    row->SetInfo(missionIdx);
    // Calls the handler directly, since no row offers the cleared mission's claim to a tap any
    // more. The guard against paying twice thus has to lie behind the button, not in its being
    // hidden.
    row->OnClick_Claim();
    EXPECT_EQ(Seasons().GetCurrency(info->_mission_reward_index), coins + info->_mission_reward_value);
    // Undoes the row set by hand above, so the mission list shows the missions in play again.
    hud->RedrawMission();

    // The money offer slides in; its popup's ad pays the amount the offer showed.
    HUD_Btn_SeasonalSupply* offer = OfferMoney(*hud);
    ASSERT_NE(offer, nullptr);
    const eng::BigInteger amount = offer->value;
    ASSERT_GT(amount, eng::BigInteger(0));
    // An ad has to be loaded before the ad button is tapped, or there would be none to show.
    ASSERT_TRUE(game->StepUntil([this] { return Adx().IsRewardedAd(); }));
    ASSERT_TRUE(game->Tap(offer->gameObject()));
    PopupSeasonalAdSupply* popup = WaitOpen<PopupSeasonalAdSupply>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Value(), amount);
    EXPECT_FALSE(popup->btn_Claim->gameObject()->activeSelf()) << "no ad-free: the ad button only";
    // Read just before the ad is started, so the exact comparison below leaves room for the
    // supply's amount and nothing else.
    const eng::BigInteger money = Seasons().GetCurrency(CID::Seasonal_Money);
    ASSERT_TRUE(game->Tap(popup->btn_Ads->gameObject()));
    ASSERT_TRUE(WaitClosed<PopupSeasonalAdSupply>());
    EXPECT_EQ(Seasons().GetCurrency(CID::Seasonal_Money), money + amount);
    EXPECT_EQ(game->Ads().Rewarded().showsAsked, 1);
    EXPECT_EQ(Seasons().GetCurSeason().Moneysupplycount, 1);
    EXPECT_FALSE(offer->IsShow());
    EXPECT_FALSE(Seasons().IsMoneySupplyTime()) << "the cool-down runs";
    // The offer reports itself gone at once, but its object gets half a second to be switched off.
    game->StepSeconds(0.5);
    EXPECT_FALSE(offer->gameObject()->activeSelf());
    const auto logs = game->Analytics().Named("m_adsupply_reward");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(Text(logs[0], "category"), "seasonal_money");
    EXPECT_EQ(Text(logs[0], "type"), "ads");

    const eng::BigInteger kept = Seasons().GetCurrency(CID::Seasonal_Money);
    // The save has to be finished before the game is destroyed. Otherwise the next boot could read
    // a state from before the claim and the supply.
    game->Root().UserData().WaitForSave();
    game.reset();
    // The second start is five minutes after the first start time, well inside the same season.
    // The exact match of the money below also shows that the time away adds nothing to it.
    options.startUtc = eng::DateTime(2026, 6, 3, 10, 5, 0);
    Boot();
    EXPECT_TRUE(Missions().IsClearMission(missionIdx));
    EXPECT_EQ(Seasons().GetCurrency(CID::Seasonal_Money), kept);
    EXPECT_EQ(Seasons().GetCurSeason().Moneysupplycount, 1);
}

// Guards the player's reward: once an ad has started, the popup must stay until the ad has
// answered, or there would be nobody left to pay.
TEST_F(SeasonalHudTest, AMoneySupplyClosedWhileItsAdRunsWaitsForTheAdAndPays) {
    Boot();
    HudSeasonal* hud = Enter();
    ASSERT_NE(hud, nullptr);
    HUD_Btn_SeasonalSupply* offer = OfferMoney(*hud);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(game->StepUntil([this] { return Adx().IsRewardedAd(); }));
    // With this setting the ad network sends no callbacks of its own. The ad stays open until the
    // test emits them below, which leaves time to try the ways out in between.
    game->Ads().show = Show::Silent;
    ASSERT_TRUE(game->Tap(offer->gameObject()));
    PopupSeasonalAdSupply* popup = WaitOpen<PopupSeasonalAdSupply>();
    ASSERT_NE(popup, nullptr);
    const eng::BigInteger amount = popup->Value();
    const eng::BigInteger money = Seasons().GetCurrency(CID::Seasonal_Money);
    ASSERT_TRUE(game->Tap(popup->btn_Ads->gameObject()));
    ASSERT_TRUE(popup->IsAdPending());

    // Every way out is asked while the ad plays: the close button, the back key, closing all popups.
    popup->btn_Close->onClick.Invoke();
    game->PressBack();
    game->Root().UISystem().ClosePopupAll();
    game->StepSeconds(0.5);
    EXPECT_NE(Open<PopupSeasonalAdSupply>(), nullptr) << "the popup waits for the ad's answer";
    // The offer's countdown must stand still as well, or it could run out and start the cool-down
    // under the waiting popup.
    EXPECT_TRUE(offer->IsPaused());

    // The callbacks carry the id of this showing, so they are matched to the ad the popup is
    // waiting for. They come in the order of a watched ad: shown, rewarded, closed.
    const int show = game->Ads().Rewarded().lastShowId;
    game->Ads().Rewarded().EmitShown(show);
    game->Ads().Rewarded().EmitReward(show);
    game->Ads().Rewarded().EmitClosed(show);
    ASSERT_TRUE(WaitClosed<PopupSeasonalAdSupply>());
    EXPECT_EQ(Seasons().GetCurrency(CID::Seasonal_Money), money + amount) << "the watched ad paid";
    EXPECT_FALSE(offer->IsShow());
    // Being paused must end with the offer. A pause left behind would carry over to the next one.
    EXPECT_FALSE(offer->IsPaused());
    EXPECT_EQ(Seasons().GetCurSeason().Moneysupplycount, 1);
}

TEST_F(SeasonalHudTest, AClosedSupplyPopupResumesTheCountdownWithTheTimeItHadAndItsEndStartsTheCoolDown) {
    Boot();
    HudSeasonal* hud = Enter();
    ASSERT_NE(hud, nullptr);
    HUD_Btn_SeasonalSupply* offer = OfferMoney(*hud);
    ASSERT_NE(offer, nullptr);
    game->StepSeconds(5);
    ASSERT_TRUE(game->Tap(offer->gameObject()));
    const float kept = offer->IsPaused() ? 0.f : -1.f;
    EXPECT_EQ(kept, 0.f) << "the tap pauses the countdown";
    PopupSeasonalAdSupply* popup = WaitOpen<PopupSeasonalAdSupply>();
    ASSERT_NE(popup, nullptr);
    // While the popup is open the offer is off the HUD. It comes back after the close with the
    // time it had left.
    game->StepSeconds(10);
    EXPECT_FALSE(offer->IsShow());
    const eng::BigInteger money = Seasons().GetCurrency(CID::Seasonal_Money);
    ASSERT_TRUE(game->Tap(popup->btn_Close->gameObject()));
    ASSERT_TRUE(WaitClosed<PopupSeasonalAdSupply>());
    EXPECT_EQ(Seasons().GetCurrency(CID::Seasonal_Money), money) << "closed: nothing taken";
    ASSERT_TRUE(offer->IsShow());
    const float total = static_cast<float>(Seasons().seasonal_money_supply_time);
    // About 0.3 seconds of sliding in and 5 seconds of waiting have been used, so roughly the
    // total minus 5.3 should be left, which lies between the two bounds. Had the ten seconds with
    // the popup counted, it would be about the total minus 15.3 and fail here. The room on both
    // sides covers the frames spent on tapping, opening and closing.
    EXPECT_GT(offer->limitTime, total - 6.5f) << "the ten seconds with the popup open did not count";
    EXPECT_LT(offer->limitTime, total - 4.5f);
    EXPECT_EQ(Seasons().GetCurSeason().Moneysupplycount, 0);

    // Left alone, the offer runs out and the supply rests.
    game->StepSeconds(total);
    EXPECT_FALSE(offer->IsShow());
    // Running out starts the cool-down just as taking the supply does, but the count of supplies
    // taken stays at 0.
    EXPECT_FALSE(Seasons().IsMoneySupplyTime());
    EXPECT_EQ(Seasons().GetCurSeason().Moneysupplycount, 0);
}

TEST_F(SeasonalHudTest, AMoneySupplyWorthNothingIsNeverOffered) {
    Boot();
    HudSeasonal* hud = Enter();
    ASSERT_NE(hud, nullptr);
    // No stall earns anything: the supply's value, a multiple of the income, is 0.
    for (auto& [idx, facility] : Seasons().GetCurSeason().Facilitydata) {
        facility.Level = 0;
    }
    ASSERT_EQ(Seasons().GetMoneySupplyValue(), eng::BigInteger(0));
    // The supply must be ready by time here. Otherwise the cool-down could be what holds the offer
    // back, and the test would prove nothing about its value.
    ASSERT_TRUE(Seasons().IsMoneySupplyTime());
    hud->TryShowMoneySupply();
    // Waits longer than a second, so that an offer brought up late would be caught too.
    game->StepSeconds(1.2);
    EXPECT_FALSE(hud->btn_MoneySupply->IsShow());
    EXPECT_FALSE(hud->btn_MoneySupply->gameObject()->activeSelf());
}

TEST_F(SeasonalHudTest, TheCoinSupplyShowsWhileReadyAndItsAdPaysTheLevelsCoins) {
    Boot();
    HudSeasonal* hud = Enter();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(Seasons().IsCoinSupplyTime()) << "the sample's first stall is past its first level step";
    HUD_Btn_SeasonalCoinSupply* offer = hud->btn_CoinSupply.Get();
    ASSERT_NE(offer, nullptr);
    // The check that brings the offer up runs once a second, so the 90 frames leave some slack
    // beyond one round.
    ASSERT_TRUE(game->StepUntil([offer] { return offer->IsShow(); }, 90)) << "checked once a second";
    // This one number is followed all the way: it has to stand on the offer, then in the popup,
    // and finally be what the balance gains.
    const int value = Seasons().GetCoinSupplyValue();
    EXPECT_EQ(offer->text_Value->text(), std::to_string(value));
    ASSERT_TRUE(game->StepUntil([this] { return Adx().IsRewardedAd(); }));
    game->StepSeconds(0.3);
    ASSERT_TRUE(game->Tap(offer->gameObject()));
    PopupCharacterAdsSupply* popup = WaitOpen<PopupCharacterAdsSupply>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->text_Value->text(), std::to_string(value));
    const eng::BigInteger coins = Seasons().GetCurrency(CID::Seasonal_Coin);
    ASSERT_TRUE(game->Tap(popup->btn_Ads->gameObject()));
    ASSERT_TRUE(WaitClosed<PopupCharacterAdsSupply>());
    EXPECT_EQ(Seasons().GetCurrency(CID::Seasonal_Coin), coins + eng::BigInteger(value));
    EXPECT_FALSE(offer->IsShow());
    // Taking the coins must end the readiness as well, or the once-a-second check would bring the
    // offer straight back.
    EXPECT_FALSE(Seasons().IsCoinSupplyTime());
    const auto logs = game->Analytics().Named("m_adsupply_reward");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(Text(logs[0], "category"), "seasonal_coin");
}

TEST_F(SeasonalHudTest, TheCoinSupplyForGemsTakesThePriceOnceAndShortOfGemsLeadsToTheShopTab) {
    Boot();
    HudSeasonal* hud = Enter();
    ASSERT_NE(hud, nullptr);
    HUD_Btn_SeasonalCoinSupply* offer = hud->btn_CoinSupply.Get();
    ASSERT_TRUE(game->StepUntil([offer] { return offer->IsShow(); }, 90));
    game->StepSeconds(0.3);

    // Short of gems first: nothing is taken, the popup stays and the seasonal shop tab opens over it.
    const int gems = game->Data().Cash.Value();
    // With no gems at all the price cannot be met, whatever it is for this level. The old amount
    // is kept to be put back for the second half.
    game->Data().Cash.SetValue(0);
    ASSERT_TRUE(game->Tap(offer->gameObject()));
    PopupCharacterAdsSupply* popup = WaitOpen<PopupCharacterAdsSupply>();
    ASSERT_NE(popup, nullptr);
    const eng::BigInteger coins = Seasons().GetCurrency(CID::Seasonal_Coin);
    ASSERT_TRUE(game->Tap(popup->btn_Gem->gameObject()));
    EXPECT_EQ(Seasons().GetCurrency(CID::Seasonal_Coin), coins);
    // The refused purchase must leave the popup open, so that the player can return to it with
    // gems in hand.
    EXPECT_NE(Open<PopupCharacterAdsSupply>(), nullptr);
    PageSeasonalTap* shopTab = WaitOpen<PageSeasonalTap>();
    ASSERT_NE(shopTab, nullptr);
    EXPECT_EQ(shopTab->CurPage(), Tap::SHOP);
    SeasonalContents_Currency* shopList = shopTab->contents_Currency.Get();
    ASSERT_TRUE(shopList != nullptr && shopList->scroll_Shop.Get() != nullptr);
    // Remembered at once, because the list starts to move by itself. A smaller value means further
    // down, and the margin of 0.05 keeps mere jitter from passing as a glide.
    const float top = shopList->scroll_Shop->verticalNormalizedPosition();
    game->StepSeconds(1.5);
    EXPECT_LT(shopList->scroll_Shop->verticalNormalizedPosition(), top - 0.05f) << "the list glides down to the gems";
    // The shop page has to sort above the popup, which is still open, or the player would not see
    // the shop.
    EXPECT_GT(shopTab->SortingOrder(), popup->SortingOrder());

    // The player goes back to the stage's tab; the popup, which close-all spares, is in front again.
    ASSERT_TRUE(game->Tap(hud->GetHudSeasonalBottom()->list_TapButtons[0]->gameObject()));
    ASSERT_TRUE(WaitClosed<PageSeasonalTap>());
    // Compares pointers: it must be the same popup that stayed open throughout, not one opened
    // anew.
    ASSERT_EQ(Open<PopupCharacterAdsSupply>(), popup);
    game->Data().Cash.SetValue(gems);
    // Price and value are read before the purchase, since buying changes the state they are worked
    // out from.
    const int price = static_cast<int>(Seasons().GetCoinSupplyGemPrice().ToInt64());
    const int value = Seasons().GetCoinSupplyValue();
    ASSERT_TRUE(game->Tap(popup->btn_Gem->gameObject()));
    ASSERT_TRUE(WaitClosed<PopupCharacterAdsSupply>());
    EXPECT_EQ(Seasons().GetCurrency(CID::Seasonal_Coin), coins + eng::BigInteger(value));
    // With 5000 gems and a price of 50, say, 4950 must remain. Charging twice would leave 4900.
    EXPECT_EQ(game->Data().Cash.Value(), gems - price);
    const auto logs = game->Analytics().Named("m_adsupply_reward");
    // The log covers the whole session, so a single entry also shows that the refused attempt was
    // not reported as a reward.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(Text(logs[0], "type"), "gem");
}

TEST_F(SeasonalHudTest, TheSeasonEndNoticeWaitsForEachBlockerAndShowsWithinASecondAfter) {
    Boot();
    HudSeasonal* hud = Enter();
    ASSERT_NE(hud, nullptr);
    InGameSeasonalStage* stage = Mode()->Stage();
    ASSERT_NE(stage, nullptr);
    ShopSystem& shop = game->Root().ShopSystem();
    // Each blocker is put in place, held past the season's end, then taken away.
    struct Blocker {
        // The name goes into the trace of a failure. The two functions put the blocker in place
        // and take it away.
        const char* name;
        std::function<void()> on;
        std::function<void()> off;
    };
    // The functions capture locals by reference and so must not outlive this test. The upgrade
    // presentation stands last because it cannot simply be switched off: its second function steps
    // frames until it has played out, at most 600, and the notice may come as soon as it has.
    const std::vector<Blocker> blockers = {
        {"a popup", [&] { hud->OpenRewardPopup(); }, [&] { game->Root().UISystem().ClosePopupAll(); }},
        {"a tab page", [&] { hud->GetHudSeasonalBottom()->OpenTap(Tap::MANAGER); },
         [&] { hud->GetHudSeasonalBottom()->CloseTap(); }},
        {"a purchase", [&] { shop.state = ShopSystem::ShopState::Purchasing; },
         [&] { shop.state = ShopSystem::ShopState::None; }},
        {"an ad", [&] { Adx().ShowingAd = true; }, [&] { Adx().ShowingAd = false; }},
        {"a tutorial", [&] { game->Root().TutorialSystem().IsTuto = true; },
         [&] { game->Root().TutorialSystem().IsTuto = false; }},
        {"the upgrade presentation", [&] { stage->UpgradeDirection()->PlayFacility(1); },
         [&] { game->StepUntil([&] { return !stage->UpgradeDirection()->IsPlaying(); }, 60 * 10); }},
    };
    // Hold the first blocker before the season ends, so the notice never had its chance.
    struct CheatClockBack {
        // A destructor puts the clock back, because a failed ASSERT leaves the test early and
        // would skip a plain call at its end. The clock is static, so a moved one would reach into
        // later tests.
        ~CheatClockBack() { TimeSystem::SetClock(TimeSystem::GetRealTime()); }
    } clockBack;
    bool first = true;
    for (const Blocker& blocker : blockers) {
        SCOPED_TRACE(blocker.name);
        blocker.on();
        // Gives the blocker time to take effect before the season ends under it.
        game->StepSeconds(0.6);
        if (first) {
            // The developer panel's clock: the season's last minute has passed.
            const eng::DateTime end = Seasons().GetEndDate(Seasons().GetCurSeason().Seasonidx);
            // Moved once, under the first blocker. From then on the notice is due all the time,
            // and the blockers are what holds it back.
            TimeSystem::SetClock(end.AddMinutes(1));
            first = false;
        }
        // Longer than two seconds, so the notice, which is due within a second once free, has had
        // more than one chance to appear wrongly.
        game->StepSeconds(2.2);
        EXPECT_EQ(Open<PopupSimple>(), nullptr);
        EXPECT_FALSE(hud->IsSeasonEndNotified());
        blocker.off();
        // The address tells the last blocker from the others. For those no frame is stepped
        // between taking one away and putting the next in place, so the notice gets no gap to slip
        // through.
        if (&blocker != &blockers.back()) {
            // The next blocker takes over at once.
            continue;
        }
        ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSimple>() != nullptr; }, 90))
            << "shown within a second once nothing holds it";
    }
    PopupSimple* notice = Open<PopupSimple>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text_Desc->text(), ProjectUtility::GetLocal("str_seasonal_close"));
    ASSERT_TRUE(game->Tap(notice->btn_No->gameObject()));
    // Answering the notice leads out of the mode. The mode is gone first, and the cover has to
    // lift as well before the player is really home.
    ASSERT_TRUE(game->StepUntil([this] { return Mode() == nullptr && CoverDown(); }, 900)) << "home again";
}

TEST_F(SeasonalHudTest, TheTabsRedDotsFollowTheManagerAndEnforcementBadges) {
    Boot();
    HudSeasonal* hud = Enter();
    ASSERT_NE(hud, nullptr);
    HudSeasonalBottom* bar = hud->GetHudSeasonalBottom();
    ASSERT_NE(bar, nullptr);
    using Category = GameNotificationSystem::NotificationCategory;
    GameNotificationSystem& badges = game->Root().GameNotification();
    struct Case {
        Tap tab;
        Category category;
    };
    // Pairs each tab that has a badge with the category that drives it.
    for (const Case& c : {Case{Tap::MANAGER, Category::Seasonal_ManagerUpgrade},
                          Case{Tap::MODIFY, Category::Seasonal_FacilityEnforce}}) {
        SCOPED_TRACE(static_cast<int>(c.tab));
        // The tab's enum value serves as the index into the button list, so the order of the
        // buttons has to follow the enum.
        TapButton* tab = bar->list_TapButtons[static_cast<std::size_t>(c.tab)].Get();
        ASSERT_NE(tab, nullptr);
        // Switched on and then off again, so that a dot stuck in either state fails.
        badges.ChangeOnceNotification(c.category, true);
        EXPECT_TRUE(tab->obj_Reddot->activeSelf());
        badges.ChangeOnceNotification(c.category, false);
        EXPECT_FALSE(tab->obj_Reddot->activeSelf());
    }
    // The home and shop tabs follow no badge.
    badges.ChangeOnceNotification(Category::Seasonal_ManagerUpgrade, true);
    // The manager badge has just been raised, so a dot wired to the wrong tab would show here.
    EXPECT_FALSE(bar->list_TapButtons[static_cast<std::size_t>(Tap::MAIN)]->obj_Reddot->activeSelf());
    EXPECT_FALSE(bar->list_TapButtons[static_cast<std::size_t>(Tap::SHOP)]->obj_Reddot->activeSelf());
}

TEST_F(SeasonalHudTest, APackageButtonShowsTheOfferOnSaleAndTheGuideLiftsItUntilItIsTapped) {
    Boot();
    HudSeasonal* hud = Enter();
    ASSERT_NE(hud, nullptr);
    HUD_ItemPackage_Seasonal* doubleIncome = nullptr;
    for (const auto& button : hud->list_Packages) {
        // Asks whether the package belongs to the button's list, which holds even when nothing is
        // on sale. Which offer the button shows at the moment is a separate question, answered by
        // ShownShopIdx.
        if (button.Get() != nullptr && button->HasShopIdx(SeasonalSystem::SEASONAL_PACKAGE_DOUBLE)) {
            doubleIncome = button.Get();
        }
    }
    ASSERT_NE(doubleIncome, nullptr);
    // Checked only if the sample does not have the package on sale already, so the test holds in
    // both cases.
    if (!Seasons().IsPackageOnSale(SeasonalSystem::SEASONAL_PACKAGE_DOUBLE)) {
        EXPECT_FALSE(doubleIncome->gameObject()->activeSelf()) << "nothing on sale: no button";
    }

    // The package comes on sale with the guide: the button shows, lifted over the dim cover with the finger.
    Seasons().OpenGuidePackage(SeasonalSystem::SEASONAL_PACKAGE_DOUBLE, true);
    ASSERT_TRUE(doubleIncome->gameObject()->activeSelf());
    EXPECT_EQ(doubleIncome->ShownShopIdx(), SeasonalSystem::SEASONAL_PACKAGE_DOUBLE);
    SeasonalPackageGuide* guide = hud->packageGuide.Get();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->IsShow());
    EXPECT_TRUE(hud->IsPackageGuideShow());
    // Steps past a full second, so the button's display of the time left has been refreshed and
    // the guide has settled before they are checked.
    game->StepSeconds(1.1);
    EXPECT_EQ(doubleIncome->obj_RemainTime->activeSelf(),
              Seasons().GetPackageRemainTime(SeasonalSystem::SEASONAL_PACKAGE_DOUBLE) > 0)
        << "the time left shows only for an offer that ends";
    // Casts a real ray instead of reading the sorting orders, so the check covers what a finger
    // would actually reach.
    EXPECT_EQ(TopHitAt(hud->btn_Reward->gameObject()), guide->gameObject()) << "the cover takes every other tap";
    // The ray may strike a child of the button, such as its picture, so children count as the
    // button.
    EXPECT_TRUE(IsSelfOrChild(TopHitAt(doubleIncome->gameObject()), doubleIncome->gameObject()))
        << "the lifted button lies over the cover";

    // The tap on the lifted button reaches the package and ends the guide; the purchase is told it came from it.
    ASSERT_TRUE(game->Tap(doubleIncome->gameObject()));
    EXPECT_FALSE(guide->IsShow());
    game->StepSeconds(1);
    EXPECT_GT(game->Root().UISystem().GetOpenPopupAndPageCount(), 0) << "the package's page opened";
    // A snapshot of the events so far. Its size is compared further down to make sure that the
    // second tap logged an event of its own.
    const auto opens = game->Analytics().Named("m_purchase_popup_open");
    ASSERT_FALSE(opens.empty());
    EXPECT_EQ(Text(opens.back(), "place"), "tutorial");

    // Without the guide the same button reports the HUD.
    game->Root().UISystem().ClosePopupAll();
    game->StepSeconds(1);
    ASSERT_TRUE(game->Tap(doubleIncome->gameObject()));
    game->StepSeconds(1);
    const auto again = game->Analytics().Named("m_purchase_popup_open");
    // Without this the last event could still be the one from the guide, and the comparison below
    // would be reading old data.
    ASSERT_GT(again.size(), opens.size());
    EXPECT_EQ(Text(again.back(), "place"), "hud");
}

TEST_F(SeasonalHudTest, AHudPackageButtonBuysThroughTheLocalStoreAndItsDecorationOpens) {
    Boot();
    HudSeasonal* hud = Enter();
    ASSERT_NE(hud, nullptr);
    constexpr int kStart = SeasonalSystem::SEASONAL_PACKAGE_START;
    InGameSeasonalStage* stage = Mode()->Stage();
    SeasonalPackageDeco* deco = nullptr;
    for (const auto& candidate : stage->List_PackageDecos()) {
        if (candidate.Get() != nullptr && candidate->ShopIdx() == kStart) {
            deco = candidate.Get();
        }
    }
    ASSERT_NE(deco, nullptr);
    // The decoration must not be open yet, or its opening at the end of the test would prove
    // nothing.
    ASSERT_NE(deco->State(), SeasonalPackageDeco::E_STATE::OPEN);

    // The start package comes on sale: within a second its HUD button shows it.
    Seasons().ActivatePackage(kStart);
    HUD_ItemPackage_Seasonal* button = nullptr;
    // The lambda both waits and finds: it stores the button that shows the package and ends the
    // wait once that button is active along with its parents. The search runs anew each frame,
    // because a button changes the offer it shows.
    ASSERT_TRUE(game->StepUntil(
        [&] {
            for (const auto& candidate : hud->list_Packages) {
                if (candidate.Get() != nullptr && candidate->ShownShopIdx() == kStart) {
                    button = candidate.Get();
                }
            }
            return button != nullptr && button->gameObject()->activeInHierarchy();
        },
        70));
    ASSERT_TRUE(game->Tap(button->gameObject()));
    PageSeasonalPackage* page = WaitOpen<PageSeasonalPackage>();
    ASSERT_NE(page, nullptr);
    const eng::BigInteger coins = Seasons().GetCurrency(CID::Seasonal_Coin);
    // The fake store has to know its answer before the purchase button is tapped.
    game->Store().answer = gametest::FakeStore::Answer::Pay;
    ASSERT_TRUE(game->Tap(page->btn_Purchase->gameObject()));
    ASSERT_TRUE(WaitClosed<PageSeasonalPackage>(240)) << "the bought page goes";
    EXPECT_TRUE(Seasons().IsPackageBought(kStart));
    // The coins come from the package's own list, so a gain is asked for and not a fixed amount.
    EXPECT_GT(Seasons().GetCurrency(CID::Seasonal_Coin), coins) << "the package's rewards are counted";
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "nothing of its list is on sale any more";
    // The purchase's thanks, then the stage's decoration opens.
    PopupPurchaseFeedback* thanks = WaitOpen<PopupPurchaseFeedback>();
    ASSERT_NE(thanks, nullptr);
    // The decoration waits behind the thanks popup. It must still be locked here and may open
    // after the popup has been confirmed.
    EXPECT_EQ(deco->State(), SeasonalPackageDeco::E_STATE::LOCK);
    ASSERT_TRUE(game->Tap(thanks->btn_OK->gameObject()));
    ASSERT_TRUE(game->StepUntil([deco] { return deco->State() == SeasonalPackageDeco::E_STATE::OPEN; }, 240))
        << "the stage's decoration opens";
    const auto opens = game->Analytics().Named("m_purchase_popup_open");
    ASSERT_FALSE(opens.empty());
    EXPECT_EQ(Text(opens.back(), "place"), "hud");
}

TEST_F(SeasonalHudTest, TheMilestoneBarShowsTheStepItsScoreAndTheTimeLeft) {
    Boot();
    HudSeasonal* hud = Enter();
    ASSERT_NE(hud, nullptr);
    const Seasonal_StepData* step = Seasons().GetCurStepInfo();
    ASSERT_NE(step, nullptr);
    // The highest step is looked up within the current step's own group and category, since the
    // label counts the steps of that category.
    const int max = Seasons().GetCategoryMaxStep(step->_group, step->_category);
    EXPECT_EQ(hud->text_Step->text(),
              ProjectUtility::GetLocalFormat("str_seasonal_hud_milestone_step", step->_step, max));
    EXPECT_NE(hud->text_RemainTime->text().find("left"), std::string::npos) << hud->text_RemainTime->text();
    // Half of the step's target moves the bar to one half, in whole percent.
    const eng::BigInteger target = step->_step_target_value;
    const eng::BigInteger half = target / eng::BigInteger(2);
    // Adds the difference, so the score lands on the half whatever it was: from 30 with a half of
    // 50, it adds 20.
    Seasons().AddMilestoneScore(half - Seasons().GetMilestoneScore());
    // The score is read back, and the expected bar position is worked out from this value instead
    // of from the half asked for.
    const eng::BigInteger shown = Seasons().GetMilestoneScore();
    const Seasonal_StepData* now = Seasons().GetCurStepInfo();
    // Half the target must not finish the step. If the current step had changed, the bar would
    // measure against another target.
    ASSERT_EQ(now, step);
    // The division is done in whole numbers before the step to float. A score of 100 out of 200
    // gives 50 and so 0.5. With a target of 5 the half is 2, which gives 40 and so 0.4.
    EXPECT_FLOAT_EQ(hud->slider_Step->value(),
                    static_cast<float>((shown * eng::BigInteger(100) / target).ToInt64()) / 100.f);
    EXPECT_NE(hud->text_StepValue->text().find("/"), std::string::npos);
}

// Draws the seasonal HUD through the real renderer: missions, the package buttons and both offers, then the two
// supply popups, in English and in the languages whose words run longest (ru) and stack the most marks (vi). Set
// PELLORIN_SEASONAL_SCREENSHOTS to a folder to keep them for a person to look at (named by language).
TEST_F(SeasonalHudTest, ScreenshotsOfTheHudAndItsSupplyPopups) {
    eng::TempDir scratch;
    const char* kept = std::getenv("PELLORIN_SEASONAL_SCREENSHOTS");
    // An unset or empty variable sends the pictures to the scratch folder, which goes away with
    // the test.
    const std::filesystem::path out = kept != nullptr && *kept != '\0' ? std::filesystem::path(kept) : scratch.Path();
    for (const std::string language : {"en", "ru", "vi"}) {
        SCOPED_TRACE(language);
        // Each language plays the sample afresh.
        eng::TempDir own;
        ASSERT_TRUE(WriteSample(own.Path()));
        options.dataFolder = own.Path();
        // Declared outside the game and created before it, because the game holds it by plain
        // pointer. It must live until it is taken out again at the end of the round.
        auto renderer = std::make_unique<eng::SdlRenderer>(gametest::ShotRendererOptions());
        Boot(renderer.get());
        // The language is set after the boot but before entering the mode, so the seasonal screens
        // open in it.
        gametest::UseLanguage(*game, language.c_str());
        HudSeasonal* hud = Enter();
        ASSERT_NE(hud, nullptr);
        // Saves one picture. It uses EXPECT and not ASSERT, so one failed picture does not keep
        // the rest from being taken.
        auto shot = [&](const std::string& name) {
            const std::filesystem::path file = out / name;
            EXPECT_TRUE(renderer->SaveScreenshot(file.string())) << name;
            std::error_code ec;
            EXPECT_GT(std::filesystem::file_size(file, ec), 0u) << name;
        };
        // Puts a package on sale so that the picture has a package button in it. The 1.2 seconds
        // below give the HUD's once-a-second check time to show it.
        Seasons().ActivatePackage(SeasonalSystem::SEASONAL_PACKAGE_DOUBLE);
        ASSERT_NE(OfferMoney(*hud), nullptr);
        game->StepSeconds(1.2);
        shot(language + "_seasonal_hud.png");
        ASSERT_TRUE(game->Tap(hud->btn_MoneySupply->gameObject()));
        ASSERT_NE(WaitOpen<PopupSeasonalAdSupply>(), nullptr);
        game->StepSeconds(0.6);
        shot(language + "_seasonal_money_supply.png");
        ASSERT_TRUE(game->Tap(Open<PopupSeasonalAdSupply>()->btn_Close->gameObject()));
        ASSERT_TRUE(WaitClosed<PopupSeasonalAdSupply>());
        ASSERT_TRUE(game->StepUntil([hud] { return hud->btn_CoinSupply->IsShow(); }, 90));
        game->StepSeconds(0.3);
        ASSERT_TRUE(game->Tap(hud->btn_CoinSupply->gameObject()));
        ASSERT_NE(WaitOpen<PopupCharacterAdsSupply>(), nullptr);
        game->StepSeconds(0.6);
        shot(language + "_seasonal_coin_supply.png");
        game->Root().UISystem().ClosePopupAll();
        // Closing all popups spares this one, so it has to be closed through its own button before
        // the guide can be shown on a clear HUD.
        Open<PopupCharacterAdsSupply>()->btn_Close->onClick.Invoke();
        ASSERT_TRUE(WaitClosed<PopupCharacterAdsSupply>());
        hud->ShowPackageGuide(SeasonalSystem::SEASONAL_PACKAGE_DOUBLE);
        ASSERT_TRUE(hud->IsPackageGuideShow());
        game->StepSeconds(0.3);
        shot(language + "_seasonal_package_guide.png");
        // The renderer is taken out and the game destroyed before the round ends. The renderer and
        // the round's folder are locals and would otherwise vanish under a running game.
        game->Engine().Service<eng::RenderService>().SetRenderer(nullptr);
        game.reset();
    }
}

} // namespace
