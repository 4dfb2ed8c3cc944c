#include "engine/core/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/ads/screens/ButtonAdsDim.h"
#include "game/ads/screens/HUDBtnAds.h"
#include "game/ads/screens/PopupAdsBuff.h"
#include "game/data/MissionData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/samples/WorldSampleSave.h"
#include "game/world/screens/HUDTotal.h"
#include "sdk/LocalAdNetwork.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Buff = ConfigEnums::E_ADSBUFF_TYPE;

// A player at chapter 3 (the goods buff is open) on the desktop's own ad network, made quick: it starts at
// once and fills every load. Its placeholder ad runs its full length, as the player sees it.
class AdsPlayTest : public ::testing::Test {
protected:
    void Play(bool offline) {
        sdk::LocalAdNetwork::Settings settings;
        settings.startDelaySeconds = 0.1;
        settings.loadLatencySeconds = 0.2;
        settings.fillRate = 1.0;
        settings.offline = offline;
        network = std::make_unique<sdk::LocalAdNetwork>(settings);
        gametest::HarnessOptions options = gametest::HarnessOptions::WithAds(network.get());
        ASSERT_TRUE(
            gametest::WriteWorldSave(folder.Path(), options.startUtc, [](UserDataSystem& data, eng::DateTime now) {
                WorldSampleSave::Fill(data, now);
                data.CurMode->StageData.Missiondata.Chapter.SetValue(3);
            }));
        options.dataFolder = folder.Path();
        game = std::make_unique<gametest::GameHarness>(options);
        ASSERT_TRUE(game->Boot());
        ASSERT_TRUE(game->StepUntil([this] {
            const ::Loading* loading = game->Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf() && Adx().Scheduler() != nullptr;
        }));
    }
    VsAdxProp& Adx() { return game->Root().PluginSystem().ADProp; }
    AdsSystem& Ads() { return game->Root().AdsSystem(); }
    HUDBtnAds* GoodsButton() {
        for (const auto& button : game->Root().UISystem().GetUI<HUDTotal>()->list_BtnAds) {
            if (button.Get() != nullptr && button->buffType == static_cast<int>(Buff::GOODS)) {
                return button.Get();
            }
        }
        return nullptr;
    }
    PopupAdsBuff* Popup() {
        PopupAdsBuff* popup = game->Root().UISystem().GetUI<PopupAdsBuff>();
        return popup != nullptr && popup->IsOpen() ? popup : nullptr;
    }
    bool OpenPopup() {
        HUDBtnAds* button = GoodsButton();
        return button != nullptr && game->Tap(button->gameObject()) &&
               game->StepUntil([this] { return Popup() != nullptr; });
    }
    eng::GameObject* Placeholder() { return gametest::GameHarness::FindObject("AdPlaceholder"); }

    eng::TempDir folder;
    // Outlives the harness: the game's ad units belong to it.
    std::unique_ptr<sdk::LocalAdNetwork> network;
    std::unique_ptr<gametest::GameHarness> game;
};

TEST_F(AdsPlayTest, AFreeRunThenAWatchedAdRunTheGoodsBuff) {
    Play(false);
    ASSERT_NE(GoodsButton(), nullptr);
    ASSERT_TRUE(GoodsButton()->gameObject()->activeInHierarchy()) << "open from chapter 3";
    ASSERT_TRUE(OpenPopup());
    ASSERT_TRUE(Popup()->btn_Free->gameObject()->activeSelf()) << "the first run is free";
    ASSERT_TRUE(game->Tap(Popup()->btn_Free->gameObject()));
    EXPECT_TRUE(Ads().IsBuffGoods.Value());
    game->StepSeconds(Ads().ad_basic_apply_time + 2);
    EXPECT_FALSE(Ads().IsBuffGoods.Value());
    ASSERT_TRUE(Popup()->btn_Ads->gameObject()->activeSelf()) << "afterwards for an ad";

    ASSERT_TRUE(game->StepUntil([this] { return Adx().IsRewardedAd(); }));
    ASSERT_TRUE(game->Tap(Popup()->btn_Ads->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Placeholder() != nullptr; }, 10));
    eng::GameObject* close = gametest::GameHarness::FindObject("AdPlaceholder/btn_Close");
    ASSERT_NE(close, nullptr);
    // The seconds left until it pays count down under "AD", then give way to the close.
    eng::GameObject* count = gametest::GameHarness::FindObject("AdPlaceholder/Frame/text_Count");
    ASSERT_NE(count, nullptr);
    const auto seconds = [count] { return count->GetComponent<eng::Text>()->text(); };
    const int length = static_cast<int>(network->GetSettings().rewardedSeconds);
    EXPECT_EQ(seconds(), std::to_string(length));
    game->StepSeconds(1.2);
    EXPECT_EQ(seconds(), std::to_string(length - 1));
    game->StepSeconds(network->GetSettings().rewardedSeconds - 1.0);
    EXPECT_EQ(seconds(), "");
    EXPECT_FALSE(Ads().IsBuffGoods.Value()) << "nothing before the ad is closed";
    ASSERT_TRUE(game->Tap(close));
    // The network answers from its own thread, as a real one does: give it the frames a busy machine may need.
    ASSERT_TRUE(game->StepUntil([this] { return Ads().IsBuffGoods.Value(); }));
    EXPECT_EQ(Placeholder(), nullptr);
    EXPECT_GT(Ads().GetBuffRemainTime(Buff::GOODS), Ads().ad_basic_apply_time - 5);
    game->Step(30);
    HUDBtnAds* button = GoodsButton();
    EXPECT_TRUE(button->slider->gameObject()->activeSelf()) << "the HUD shows the run's time";
    EXPECT_FALSE(button->text_Time->text().empty());
}

TEST_F(AdsPlayTest, OfflineTheAdButtonStaysCoveredAndATapDoesNothing) {
    Play(true);
    // Spend the free run first, so the popup offers the ad.
    Ads().StartBuffAds(Buff::GOODS);
    game->StepSeconds(Ads().ad_basic_apply_time + 2);
    ASSERT_TRUE(OpenPopup());
    eng::GameObject* ads = Popup()->btn_Ads->gameObject();
    ASSERT_TRUE(ads->activeInHierarchy());
    game->StepSeconds(2);
    ButtonAdsDim* dim = ads->GetComponentInChildren<ButtonAdsDim>(true);
    ASSERT_NE(dim, nullptr);
    EXPECT_TRUE(dim->gameObject()->activeSelf());
    // Checked in the frame of the tap: an ad asked for offline is refused a moment later, which would hide
    // a tap that went through to the button.
    game->Tap(ads);
    EXPECT_FALSE(Adx().IsRewardPending()) << "the cover takes the tap";
    game->StepSeconds(1);
    EXPECT_FALSE(Adx().IsRewardPending());
    EXPECT_FALSE(Ads().IsBuffGoods.Value());
}

} // namespace
