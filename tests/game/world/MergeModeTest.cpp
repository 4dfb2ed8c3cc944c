/*
 * Boots a full game on a sample save and switches merge mode on and off, checking what changes on
 * the way in and on the way out: HUD, gauges, camera, tutorials and the ad-free offer. The fixture
 * replaces three systems of the root with fakes once the game is running and keeps raw pointers to
 * two of them, so a test can read the tutorials started or flip ad-free midway. Mode changes go
 * through one helper that also steps the game, which lets the expectations read a settled scene.
 * Whether the offer was already made lives in a save record, and the later tests follow that
 * record across several round trips.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/HudMerge.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/PageAdsPackage.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/CooltimeUI.h"
#include "game/world/stage/FacilityUI.h"
#include "game/world/stage/Facility_Creatures.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameCameraPadding.h"
#include "support/game/GameHarness.h"
#include "support/game/InitiationSample.h"
#include "support/game/WorldUiFakes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Content = ConfigEnums::E_CONTENTS_OPEN;
using RecordKeys = ConfigEnums::RecordKeys;
constexpr int kAltar = 5;
constexpr int kAdFree = Facility_Creatures::kAdFreePackage;

// The ad-free package's content is open; the shop offers it unless ad-free is already on.
class OpenPackages final : public ShopPackageSystem {
public:
    bool IsPackageContentsOpen(int packageIdx) const override { return packageIdx == kAdFree; }
};
class AdFreeShop final : public ShopSystem {
public:
    bool IsSubscribePackageShow(int packageIdx) const override { return packageIdx == kAdFree; }
    bool IsAdFreeActive() const override { return adFree; }
    // Read at each call, so a test can flip it through the fixture's shop pointer after the fake
    // has been handed to the root.
    bool adFree = false;
};

// The sample stage with its Creature Den open, booted, with the tutorials written down and the ad-free offer
// due.
class MergeModeTest : public ::testing::Test {
protected:
    // The order matters: the sample must be in the folder before the harness boots from it, and
    // the fakes can go in only once the game has a root.
    void SetUp() override {
        ASSERT_TRUE(gametest::WriteInitiationSample(folder.Path(), Options().startUtc));
        game = std::make_unique<gametest::GameHarness>(Options());
        ASSERT_TRUE(game->Boot());
        // Waits for both signs of a finished start. The stage can exist while the loading screen
        // still covers it, and a missing loading object counts as not ready.
        ASSERT_TRUE(game->StepUntil([this] {
            const ::Loading* loading = game->Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf();
        }));
        auto recording = std::make_unique<gametest::RecordingTutorialSystem>();
        // The raw pointer is taken before the move, because afterwards the local unique_ptr is
        // empty and the root owns the system.
        tutorials = recording.get();
        game->Root().ReplaceSystem<TutorialSystem>(std::move(recording));
        game->Root().ReplaceSystem<ShopPackageSystem>(std::make_unique<OpenPackages>());
        auto shopFake = std::make_unique<AdFreeShop>();
        shop = shopFake.get();
        game->Root().ReplaceSystem<ShopSystem>(std::move(shopFake));
        game->StepSeconds(1);
    }
    gametest::HarnessOptions Options() const {
        gametest::HarnessOptions o;
        o.dataFolder = folder.Path();
        return o;
    }
    Facility_Creatures& Den() { return *ProjectUtility::GetIngameStage()->GetFacility_Creatures(); }
    eng::Camera& Camera() { return *ProjectUtility::GetIngameBase()->MainCamera(); }
    PanAndZoom& Controller() { return *ProjectUtility::GetIngameBase()->IngameCamera(); }
    const InGameCameraPadding& Padding() { return *ProjectUtility::GetIngameStage()->CameraPadding; }
    // Passes trial on for leaving towards a trial battle, then runs three seconds so the swap of
    // screens and the camera move are over before anything is checked.
    void Merge(bool on, bool trial = false) {
        game->Root().MergeSystem().SetMergeMode(on, true, trial);
        game->StepSeconds(3);
    }
    // A screen that was never created counts as closed, so the negative checks hold whether it was
    // closed or never made.
    bool Open(UIBase* screen) { return screen != nullptr && screen->IsOpen(); }
    bool HudMergeOpen() { return Open(game->Root().UISystem().GetUI<HudMerge>()); }
    bool HudTotalOpen() { return Open(game->Root().UISystem().GetUI<HUDTotal>()); }
    bool OfferOpen() { return Open(game->Root().UISystem().GetUI<PageAdsPackage>()); }
    // The recording is not cleared between steps, so this answers whether the tutorial was started
    // at some point since SetUp installed the recorder.
    bool Started(int key) {
        return std::find(tutorials->started.begin(), tutorials->started.end(), key) != tutorials->started.end();
    }
    // The Altar not yet built but buildable: leaving the board starts its tutorial.
    void AltarTutorialDue() {
        game->Root().FacilitySystem().GetFacilityData(kAltar)->Isopen.SetValue(false);
        game->Data().SetRecordValue(RecordKeys::Tutorial_MergeSpawner_SoldOut, 1);
    }
    // The camera shares the den's x. The height offset and the zoom both come from the stage's
    // padding, which has separate values for the normal and the 5x board, so a wrong choice shows
    // up in y or in size.
    void ExpectCameraOnTheBoard(bool is5x) {
        const eng::Vector3 den = Den().transform()->Position();
        EXPECT_NEAR(Camera().transform()->Position().x, den.x, 1e-3);
        EXPECT_NEAR(Camera().transform()->Position().y, den.y + Padding().GetMergeCameraY(is5x), 1e-3);
        EXPECT_NEAR(Camera().orthographicSize, Padding().GetMergeCameraZoomSize(is5x), 1e-3);
    }

    // Declared before the harness and therefore destroyed after it: the game's data folder
    // outlasts the game that uses it.
    eng::TempDir folder;
    std::unique_ptr<gametest::GameHarness> game;
    // Not owned. This and the shop pointer below refer to systems held by the root, so they are
    // valid only while the game lives and the system is not replaced again.
    gametest::RecordingTutorialSystem* tutorials = nullptr;
    AdFreeShop* shop = nullptr;
};

TEST_F(MergeModeTest, EnteringSwapsTheHudHidesTheGaugesAndHoldsTheCameraOnTheBoard) {
    ASSERT_TRUE(HudTotalOpen());
    Merge(true);
    EXPECT_TRUE(HudMergeOpen());
    EXPECT_FALSE(HudTotalOpen());
    EXPECT_FALSE(game->Root().UISystem().GetFloatingHolder<CooltimeUI>()->activeSelf());
    EXPECT_FALSE(Den().FacilityUI()->gameObject()->activeSelf());
    ExpectCameraOnTheBoard(false);
    EXPECT_FALSE(Controller().enabled()) << "no pan or zoom away from the board";
    EXPECT_TRUE(Started(2)) << "the board's first tutorial";

    Merge(false);
    EXPECT_FALSE(HudMergeOpen());
    EXPECT_TRUE(HudTotalOpen());
    EXPECT_TRUE(game->Root().UISystem().GetFloatingHolder<CooltimeUI>()->activeSelf());
    EXPECT_TRUE(Controller().enabled());
    // Back to the den from a little below, at the usual distance.
    EXPECT_NEAR(Camera().orthographicSize, 10.f, 1e-3);
    EXPECT_NEAR(Camera().transform()->Position().y, Den().transform()->Position().y - 1.5f, 1e-3);
}

TEST_F(MergeModeTest, TheFiveColumnBoardIsSeenWiderAndItsUnlockReAimsTheCameraAtOnce) {
    Merge(true);
    ExpectCameraOnTheBoard(false);
    // The 5x tiles come with merge level 5.
    game->Data().CurMode->StageData.Mergedata.Level.SetValue(5);
    // Makes sure the level condition is met first, so the content opened on the next line is the
    // only thing left that can change the framing.
    ASSERT_TRUE(Den().IsMergeTile5xVisible());
    game->Root().ContentsOpenSystem().SetContentsOpen(Content::PACKAGE_MERGE_TILE_5X);
    // One frame instead of the helper's three seconds: a camera that eased over to the new
    // position would not be there yet.
    game->Step(1);
    ExpectCameraOnTheBoard(true);
    // Leaves and enters again, since the wide framing has to be chosen on entry too and not just
    // when the unlock arrives.
    Merge(false);
    Merge(true);
    ExpectCameraOnTheBoard(true);
}

// Both follow-ups are made due here, the tutorial by the helper and the offer by the fakes, so
// their absence can be put down to the trial flag alone.
TEST_F(MergeModeTest, LeavingForATrialBattleStartsNoTutorialAndMakesNoOffer) {
    AltarTutorialDue();
    Merge(true);
    Merge(false, true);
    EXPECT_TRUE(HudTotalOpen());
    EXPECT_TRUE(Controller().enabled());
    EXPECT_FALSE(Started(3));
    EXPECT_FALSE(OfferOpen());
    // At most zero covers a record that was never written as well as one holding 0. The offer is
    // not used up and can still come on a later exit.
    EXPECT_LE(game->Data().GetRecordValue(RecordKeys::ShopPackage_Exposed, kAdFree), 0);
}

// The same setup as the trial case but with an ordinary exit. The tutorial wins although the shop
// fakes make the offer due as well.
TEST_F(MergeModeTest, LeavingWhenTheAltarCanBeBuiltStartsItsTutorialInsteadOfTheOffer) {
    AltarTutorialDue();
    Merge(true);
    Merge(false);
    EXPECT_TRUE(Started(3));
    EXPECT_FALSE(OfferOpen());
}

TEST_F(MergeModeTest, TheAdFreeOfferOpensOnceASave) {
    Merge(true);
    Merge(false);
    EXPECT_TRUE(OfferOpen());
    EXPECT_EQ(game->Root().UISystem().GetUI<PageAdsPackage>()->Location(), InAppPurchaseLocation::popup);
    EXPECT_EQ(game->Data().GetRecordValue(RecordKeys::ShopPackage_Exposed, kAdFree), 1);
    // Closed by hand so that an open page at the end of the test could come only from the second
    // round trip.
    game->Root().UISystem().CloseUI<PageAdsPackage>();
    game->StepSeconds(1);
    ASSERT_FALSE(OfferOpen());
    Merge(true);
    Merge(false);
    EXPECT_FALSE(OfferOpen());
}

// The exposed record becomes 1 although no page was shown. Turning ad-free off afterwards leaves
// that record as the one thing holding the offer back.
TEST_F(MergeModeTest, WithAdFreeOnTheOfferIsSpentWithoutOpening) {
    shop->adFree = true;
    Merge(true);
    Merge(false);
    EXPECT_FALSE(OfferOpen());
    EXPECT_EQ(game->Data().GetRecordValue(RecordKeys::ShopPackage_Exposed, kAdFree), 1);
    shop->adFree = false;
    Merge(true);
    Merge(false);
    EXPECT_FALSE(OfferOpen()) << "never again, even without ad-free";
}

} // namespace
