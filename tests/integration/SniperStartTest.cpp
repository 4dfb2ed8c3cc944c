#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/SniperData.h"
#include "game/data/UserDataSystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/sniper/rules/SniperPassSystem.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/UpgradeUI.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gametest::GameHarness;
using gametest::HarnessOptions;
using CID = ConfigEnums::CurrencyID;
using Track = SniperPassSystem::E_PASS_TRACK;

int Tickets(GameHarness& game) {
    return game.Data().CurMode->StageData.GetCurrency(CID::Sniper_Enter).ToInt32();
}

void Give(GameHarness& game, CID id, int amount) {
    game.Data().CurMode->StageData.CurrencySlot(id).SetValue(amount);
}

// Every saved sniper field but the ticket charge, in one comparable text.
std::string Fields(const SniperData& r) {
    std::string out =
        "stage " + std::to_string(r.Stage) + " best " + std::to_string(r.Maxstage) + " equip " +
        std::to_string(r.Equipweaponidx) + " node " + std::to_string(r.Nodeupgradeidx.Value()) + " node gems " +
        std::to_string(r.Nodeupgradegemcount) + " ticket gems " + std::to_string(r.Ticketgemcount) + " ticket ads " +
        std::to_string(r.Ticketadscount) + " at " + r.Ticketadschargetime.ToString("yyyy-MM-dd HH:mm:ss") +
        " key ads " + std::to_string(r.Rewardadscount) + " at " +
        r.Rewardadschargetime.ToString("yyyy-MM-dd HH:mm:ss") + " key gems " + std::to_string(r.Rewardgemcount) + ";";
    for (const auto& [idx, w] : r.Weapondata) {
        out += " weapon " + std::to_string(idx) + " lv " + std::to_string(w.Level) + " parts " +
               std::to_string(w.Partscount) + (w.Isopen ? " open" : " closed");
    }
    for (const auto& [idx, p] : r.Passdata) {
        out += " step " + std::to_string(idx) + (p.Isfree ? " F" : "") + (p.Ispre ? " P" : "") + (p.Isvip ? " V" : "");
    }
    return out;
}

// A new player holds five tickets and the first rare weapon; two spent, the game closed, and 25 minutes later
// the charge has brought both back while everything else of the mode is as it was left.
TEST(SniperStartTest, SpentTicketsComeBackWhileTheGameIsClosed) {
    eng::TempDir folder;
    HarnessOptions first;
    first.dataFolder = folder.Path();
    std::string left;
    {
        GameHarness game(first);
        ASSERT_TRUE(game.Boot());
        SniperSystem& sniper = game.Root().SniperSystem();
        EXPECT_EQ(Tickets(game), 5);
        EXPECT_TRUE(sniper.IsWeaponOpen(1));
        EXPECT_EQ(sniper.GetEquipWeaponIdx(), 1);
        EXPECT_EQ(sniper.GetMaxStage(), 0);

        // Some play of the mode, through its rules: three stages won, a node, a level, parts, a pass reward,
        // refills bought and an ad refill used.
        for (int stage = 1; stage <= 3; ++stage) {
            sniper.StageClear(stage, 0);
            sniper.AddStage();
        }
        ASSERT_TRUE(sniper.UpgradeNode());
        ASSERT_TRUE(sniper.UpgradeWeapon(1));
        sniper.AddWeaponPart(101, 2);
        game.Root().SniperPassSystem().GetReward(1, Track::FREE);
        sniper.AddTicketGemCount();
        sniper.AddRewardGemCount();
        sniper.AddTicketAdsCount();
        ASSERT_TRUE(sniper.UseTicket());
        ASSERT_TRUE(sniper.UseTicket());
        EXPECT_EQ(Tickets(game), 3);
        EXPECT_EQ(sniper.TicketChargeRemainTime.Value(), 600);
        left = Fields(game.Data().Sniperdata);
        game.StepSeconds(2);
        ASSERT_TRUE(game.CloseWindow());
    }
    HarnessOptions later = first;
    later.startUtc = first.startUtc.AddSeconds(25 * 60);
    GameHarness game(later);
    ASSERT_TRUE(game.Boot());
    game.StepSeconds(2);
    EXPECT_EQ(Tickets(game), 5);
    EXPECT_TRUE(game.Root().SniperSystem().IsTicketFull());
    EXPECT_EQ(game.Data().Sniperdata.Ticketchargetime, eng::DateTime::MinValue());
    EXPECT_EQ(game.Root().SniperSystem().TicketChargeRemainTime.Value(), 0);
    EXPECT_EQ(Fields(game.Data().Sniperdata), left);
    EXPECT_EQ(game.Root().SniperSystem().GetStage(), 4);
    EXPECT_EQ(game.Root().SniperSystem().GetMaxStage(), 3);
}

// ---- the idle world's facility panel ----

bool PlayWorld(GameHarness& game) {
    if (!game.Boot()) {
        return false;
    }
    return game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf();
    });
}

eng::Vector3 Building(int idx) {
    const Facility_Base* facility = ProjectUtility::GetIngameStage()->GetFacility(idx);
    const eng::Vector3 door = facility->transform()->Position();
    return {door.x, door.y + 1.4f, 0.f};
}

// Taps a facility with the camera over it; the panel shows after the camera's glide.
void TapFacility(GameHarness& game, int idx) {
    eng::Camera* camera = ProjectUtility::GetIngameBase()->MainCamera();
    const eng::Vector3 at = Building(idx);
    camera->transform()->SetPosition({at.x, at.y, camera->transform()->Position().z});
    game.Step(2);
    ASSERT_TRUE(game.TapWorld(at));
    game.StepSeconds(2.5);
}

bool Shown(const eng::Ref<eng::Button>& button) {
    return button && button->gameObject()->activeInHierarchy();
}

// The sample world's player buys sniper nodes: the Sawmill's panel then shows the production bonus, and once a
// cost node is bought the discount too; a facility the bonuses skip shows neither.
TEST(SniperStartTest, BoughtFacilityNodesShowOnTheFacilityPanel) {
    constexpr int kChapel = 2;
    constexpr int kSawmill = 3;
    eng::TempDir folder;
    HarnessOptions options;
    options.dataFolder = folder.Path();
    ASSERT_TRUE(gametest::WriteWorldSample(folder.Path(), options.startUtc));
    GameHarness game(options);
    ASSERT_TRUE(PlayWorld(game));
    SniperSystem& sniper = game.Root().SniperSystem();
    UpgradeUI* panel = ProjectUtility::GetIngameStage()->FacilityUpgradeUI();
    ASSERT_NE(panel, nullptr);

    TapFacility(game, kSawmill);
    ASSERT_TRUE(panel->IsEqualFacility(ProjectUtility::GetIngameStage()->GetFacility(kSawmill)));
    EXPECT_FALSE(Shown(panel->btn_SniperPassive_Facility));
    EXPECT_FALSE(Shown(panel->btn_SniperPassive_Facility_Cost));
    TapFacility(game, kSawmill);
    ASSERT_FALSE(panel->gameObject()->activeSelf());

    // The first nodes: power, then the facility production.
    Give(game, CID::Sniper_Point, 1000);
    ASSERT_TRUE(sniper.UpgradeNode());
    ASSERT_TRUE(sniper.UpgradeNode());
    ASSERT_GT(sniper.GetNodeStat(SniperSystem::E_NODE_STAT::FACILITY), 0.f);
    TapFacility(game, kSawmill);
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    ASSERT_TRUE(Shown(panel->btn_SniperPassive_Facility));
    EXPECT_EQ(panel->text_SniperPassive_Facility_Value->text(), "+1.5%");
    EXPECT_FALSE(Shown(panel->btn_SniperPassive_Facility_Cost));
    TapFacility(game, kSawmill);

    // Three more: hit points, dodge, the upgrade discount.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(sniper.UpgradeNode());
    }
    TapFacility(game, kSawmill);
    ASSERT_TRUE(Shown(panel->btn_SniperPassive_Facility_Cost));
    EXPECT_EQ(panel->text_SniperPassive_Facility_Cost_Value->text(), "+1.5%");
    EXPECT_TRUE(Shown(panel->btn_SniperPassive_Facility));
    TapFacility(game, kSawmill);

    // The Chapel takes neither bonus.
    TapFacility(game, kChapel);
    ASSERT_TRUE(panel->IsEqualFacility(ProjectUtility::GetIngameStage()->GetFacility(kChapel)));
    EXPECT_FALSE(Shown(panel->btn_SniperPassive_Facility));
    EXPECT_FALSE(Shown(panel->btn_SniperPassive_Facility_Cost));
}

} // namespace
