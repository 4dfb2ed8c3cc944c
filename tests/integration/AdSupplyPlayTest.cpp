#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/ads/screens/ButtonAdsTicket.h"
#include "game/ads/screens/HUD_Btn_AdSupply.h"
#include "game/ads/screens/PopupAdSupply.h"
#include "game/ads/screens/PopupTimeSkip.h"
#include "game/data/FacilityData.h"
#include "game/data/MissionData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/samples/WorldSampleSave.h"
#include "game/shop/screens/PageAdsPackage.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/BuildUI.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/UpgradeUI.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using CID = ConfigEnums::CurrencyID;
constexpr int kSawmill = 3;
// Its first build lasts three hours.
constexpr int kGunsmith = 11;
constexpr int kGunsmithBuild = 3 * 3600;

// A player at chapter 6 in the sample world: the Sawmill at rank 2 with no guns for its next level, the
// Gunsmith's build just started; ads come from the harness's scripted network, which fills and pays.
class AdSupplyPlayTest : public ::testing::Test {
protected:
    void Play() {
        gametest::HarnessOptions options;
        ASSERT_TRUE(
            gametest::WriteWorldSave(folder.Path(), options.startUtc, [](UserDataSystem& data, eng::DateTime now) {
                WorldSampleSave::Fill(data, now);
                StageData& stage = data.CurMode->StageData;
                stage.Missiondata.Chapter.SetValue(6);
                stage.Facilitydata.GetOrAdd(kSawmill).Rank = 2;
                FacilityData& gunsmith = stage.Facilitydata.GetOrAdd(kGunsmith);
                gunsmith.Idx = kGunsmith;
                gunsmith.Isopen.SetValue(false);
                gunsmith.Buildendtime = now.AddSeconds(kGunsmithBuild);
            }));
        options.dataFolder = folder.Path();
        game = std::make_unique<gametest::GameHarness>(options);
        ASSERT_TRUE(game->Boot());
        ASSERT_TRUE(game->StepUntil([this] {
            const ::Loading* loading = game->Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf() && game->Root().UISystem().GetUI<HUDTotal>() != nullptr &&
                   Adx().IsRewardedAd();
        }));
        ASSERT_TRUE(DismissPopups());
    }
    // The contents the chapter opened greet the player first; the back key takes each away.
    bool DismissPopups() {
        for (int i = 0; i < 20 && game->Root().UISystem().GetOpenPopupCount() > 0; ++i) {
            game->PressBack();
            game->StepSeconds(0.5);
        }
        return game->Root().UISystem().GetOpenPopupCount() == 0;
    }
    VsAdxProp& Adx() { return game->Root().PluginSystem().ADProp; }
    InGameBaseStage& Stage() { return *ProjectUtility::GetIngameStage(); }
    HUD_Btn_AdSupply& Offer() { return *game->Root().UISystem().GetUI<HUDTotal>()->Hud_Btn_AdSupply(); }
    template <class T>
    T* Open() {
        T* screen = game->Root().UISystem().GetUI<T>();
        return screen != nullptr && screen->IsOpen() && !screen->IsHiding() ? screen : nullptr;
    }
    eng::BigInteger Guns() { return game->Data().CurMode->StageData.GetCurrency(CID::Gun); }
    void LookAt(int idx) {
        eng::Camera* camera = ProjectUtility::GetIngameBase()->MainCamera();
        const eng::Vector3 at = Door(idx);
        camera->transform()->SetPosition({at.x, at.y, camera->transform()->Position().z});
        game->Step(2);
    }
    eng::Vector3 Door(int idx) {
        const eng::Vector3 door = Stage().GetFacility(idx)->transform()->Position();
        return {door.x, door.y + 1.4f, 0.f};
    }

    eng::TempDir folder;
    std::unique_ptr<gametest::GameHarness> game;
};

TEST_F(AdSupplyPlayTest, AShortUpgradeBringsTheSupplyOfferAndAWatchedAdPaysIt) {
    Play();
    // The Sawmill's upgrade panel, as a tap on the building brings it up.
    Stage().ShowFacilityUpgradeUI(Stage().GetFacility(kSawmill));
    UpgradeUI* panel = Stage().FacilityUpgradeUI();
    ASSERT_TRUE(game->StepUntil([panel] { return panel->gameObject()->activeSelf(); }, 300));
    game->StepSeconds(1);
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    ASSERT_TRUE(panel->IsEqualFacility(kSawmill));
    // No guns for the next level: the offer slides in.
    ASSERT_TRUE(Offer().IsShowAdsupply());
    EXPECT_EQ(Offer().currencyId, CID::Gun);
    EXPECT_TRUE(Offer().gameObject()->activeInHierarchy());
    const eng::BigInteger amount = Offer().value;
    EXPECT_GT(amount, eng::BigInteger(0));

    // The unlock greeting of the contents the visit opened comes first.
    ASSERT_TRUE(DismissPopups());
    ASSERT_TRUE(game->Tap(Offer().gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupAdSupply>() != nullptr; }));
    PopupAdSupply* popup = Open<PopupAdSupply>();
    ASSERT_TRUE(game->Tap(popup->btn_Ads->gameObject()));
    ASSERT_TRUE(game->StepUntil([popup] { return popup->isMultiple; }));
    EXPECT_EQ(Guns(), amount);
    EXPECT_EQ(game->Ads().Rewarded().showsAsked, 1);
    ASSERT_TRUE(popup->btn_Claim->gameObject()->activeInHierarchy());
    ASSERT_TRUE(game->Tap(popup->btn_Claim->gameObject()));
    game->StepSeconds(1);
    EXPECT_EQ(Open<PopupAdSupply>(), nullptr);
    EXPECT_EQ(Guns(), amount) << "Claim only flies what the ad paid";
    // The guns cover the level now: nothing more to offer, and the offer rests.
    EXPECT_FALSE(Offer().IsShowAdsupply());
    EXPECT_TRUE(game->Root().AdsSystem().IsShowAdsupplyCoolTime());
    EXPECT_EQ(game->Analytics().EventsNamed("m_adsupply_reward").size(), 1u);
    EXPECT_FALSE(Offer().gameObject()->activeSelf());
}

TEST_F(AdSupplyPlayTest, TheTimeSkipTakesThreeAdsThenOnlyGems) {
    Play();
    LookAt(kGunsmith);
    ASSERT_TRUE(game->TapWorld(Door(kGunsmith)));
    game->Step(2);
    BuildUI* build = Stage().GetFacility(kGunsmith)->BuildUI();
    ASSERT_NE(build, nullptr);
    ASSERT_TRUE(build->btn_BuildSkip->gameObject()->activeInHierarchy());
    // The skip opens the time-skip popup (the facility panel's frame overlaps it at this camera, so its click is
    // sent straight; the build panel's own tap test is the HUD's).
    build->btn_BuildSkip->onClick.Invoke();
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupTimeSkip>() != nullptr; }));
    PopupTimeSkip* popup = Open<PopupTimeSkip>();
    ButtonAdsTicket* face = popup->btn_AdsSkip->GetComponent<ButtonAdsTicket>();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text_Value->text(), "3/3");
    const FacilityData& record = *game->Root().FacilitySystem().GetFacilityData(kGunsmith);
    // Every few ads the ad-free offer opens in front of the popup; the player closes it to go on.
    const auto CloseTheAdFreeOffer = [this] {
        if (PageAdsPackage* offer = Open<PageAdsPackage>()) {
            EXPECT_TRUE(game->Tap(offer->btn_Close->gameObject()));
            EXPECT_TRUE(game->StepUntil([this] { return Open<PageAdsPackage>() == nullptr; }));
            game->StepSeconds(0.5);
        }
    };
    for (int skip = 1; skip <= 3; ++skip) {
        ASSERT_TRUE(game->StepUntil([this] { return Adx().IsRewardedAd(); })) << skip;
        CloseTheAdFreeOffer();
        const int before = FacilitySystem::GetBuildRemainSeconds(&record);
        ASSERT_TRUE(game->Tap(popup->btn_AdsSkip->gameObject())) << skip;
        ASSERT_TRUE(game->StepUntil([&] { return FacilitySystem::GetBuildRemainSeconds(&record) < before - 60; }))
            << skip;
        game->StepSeconds(1.2);
    }
    EXPECT_EQ(face->text_Value->text(), "0/3");
    EXPECT_FALSE(popup->btn_AdsSkip->interactable());
    const int shows = game->Ads().Rewarded().showsAsked;
    CloseTheAdFreeOffer();
    game->Tap(popup->btn_AdsSkip->gameObject());
    game->StepSeconds(2);
    EXPECT_EQ(game->Ads().Rewarded().showsAsked, shows);
    EXPECT_GT(FacilitySystem::GetBuildRemainSeconds(&record), 0);
    EXPECT_NE(Open<PopupTimeSkip>(), nullptr);
}

} // namespace
