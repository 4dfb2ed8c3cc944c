/*
 * Boots a harness game, empties the meat slot and checks which screen requests come out. The
 * fixture puts in a tutorial that is never active, then subscribes to the request stream and
 * collects what it hears in a vector. The test reads that vector after each shortage, so booting,
 * replacement and subscription must come before the first one.
 */
#include "game/root/ScreenRequests.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/root/GameRoot.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <variant>
#include <vector>

namespace {

using gametest::GameHarness;

// A tutorial that never runs, so offers are not held back.
class NoTutorial final : public TutorialSystem {
public:
    bool IsActive(int /*compareKey*/) const override { return false; }
};

// Every request the rules raise, in order.
class ScreenRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot());
        game.Root().ReplaceSystem<TutorialSystem>(std::make_unique<NoTutorial>());
        heard = game.Root().ScreenRequests().Subscribe([this](const ScreenRequest& r) { requests.push_back(r); });
    }
    // The callback writes through this, so it is cut off before the fixture's members are
    // destroyed.
    void TearDown() override { heard.Dispose(); }

    void RunOutOfMeat() {
        FacilityData* meat = game.Root().FacilitySystem().GetFacilityData(5);
        ASSERT_NE(meat, nullptr);
        meat->Isopen.SetValue(true);
        game.Data().CurMode->StageData.CurrencySlot(ConfigEnums::CurrencyID::Meat).SetValue(0);
        game.Root().ShopPackageSystem().OnMeatConsumed();
    }

    GameHarness game;
    std::vector<ScreenRequest> requests;
    eng::Disposable heard;
};

TEST_F(ScreenRequestsTest, RunningOutOfMeatAsksOnceForTheStarterOffer) {
    RunOutOfMeat();
    // The first shortage may raise no request of another kind. The last check counts package
    // offers alone, so other requests raised while stepping do not disturb it.
    ASSERT_EQ(requests.size(), 1u);
    const auto* offer = std::get_if<PackageOfferRequest>(&requests[0]);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->packageIdx, 106);
    EXPECT_EQ(offer->location, InAppPurchaseLocation::popup);
    game.Step(30);
    // Offered already: running out again asks for nothing.
    RunOutOfMeat();
    game.Step(30);
    const auto offers = std::count_if(requests.begin(), requests.end(), [](const ScreenRequest& r) {
        return std::holds_alternative<PackageOfferRequest>(r);
    });
    EXPECT_EQ(offers, 1);
}

} // namespace
