#include "engine/ui/Slider.h"
#include "game/data/MergeData.h"
#include "game/framework/Table.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/Tables.h"
#include "game/merge/screens/Item_MergeMission.h"
#include "game/merge/screens/Item_SpawnerShop.h"
#include "game/merge/screens/PopupMergeCurrencyTrade.h"
#include "game/merge/screens/PopupMergeMissionInfo.h"
#include "game/merge/screens/PopupSpawnerShop.h"
#include "integration/MergeScreensFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace mergetest;

constexpr int kEmeraldNest = 1;   // 100 emeralds, from quest step 0
constexpr int kRubyNest = 10;     // from quest step 1
constexpr int kLaterNest = 20;    // from quest step 2
constexpr int kEventMission = 10; // one random need, drawn into the save

class MergeShopPopupsTest : public MergeScreensTest {
protected:
    template <class T, class F>
    T* OpenPopup(F setUp) {
        game->Root().UISystem().OpenUI<T>(setUp);
        game->StepSeconds(1);
        return Open<T>();
    }
    Item_SpawnerShop* Row(PopupSpawnerShop& shop, int shopIdx) {
        for (const auto& row : shop.list_Items) {
            if (row.Get() != nullptr && row->ShopTableIdx() == shopIdx && Shown(row->gameObject())) {
                return row.Get();
            }
        }
        return nullptr;
    }
    eng::BigInteger Held(CID currency) { return game->Data().CurMode->StageData.GetCurrency(currency); }
};

// The popup form of the spawner shop lists every shop row by the quest step, sells one and closes, and puts
// the tutorial's finger on the row asked for.
TEST_F(MergeShopPopupsTest, TheSpawnerShopPopupListsSellsAndPoints) {
    struct Case {
        int shopIdx;
        bool buy, quest, lock;
    };
    PlayAndEnter({.mergeLevel = 2, .questStep = 1, .purse = {{CID::Emerald, 130}}});
    PopupSpawnerShop* shop = OpenPopup<PopupSpawnerShop>([](PopupSpawnerShop* p) { p->SetInfo(); });
    ASSERT_NE(shop, nullptr);
    int rows = 0;
    for (const Spawner_ShopData& row : Tables::Instance()->GetTable<Spawner_ShopData>()->mDataList) {
        rows += row._idx > 0 ? 1 : 0;
    }
    EXPECT_EQ(shop->ShownCount(), rows);
    for (const Case c : {Case{kEmeraldNest, true, false, false}, Case{kRubyNest, false, true, false},
                         Case{kLaterNest, false, false, true}}) {
        SCOPED_TRACE(c.shopIdx);
        Item_SpawnerShop* row = Row(*shop, c.shopIdx);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Shown(row->btn_Buy), c.buy);
        EXPECT_EQ(Shown(row->obj_Quest.Get()), c.quest);
        EXPECT_EQ(Shown(row->obj_Lock.Get()), c.lock);
    }

    // The finger: onto the asked row's buy button, nowhere for a row the shop lacks, away on request.
    shop->SetupTutorialGuide(true, 999);
    EXPECT_FALSE(shop->IsTutorialGuideShown());
    shop->SetupTutorialGuide(true, kEmeraldNest);
    ASSERT_TRUE(shop->IsTutorialGuideShown());
    EXPECT_EQ(shop->obj_TutorialGuide->transform()->Parent(), Row(*shop, kEmeraldNest)->btn_Buy->transform());
    shop->SetupTutorialGuide(false, kEmeraldNest);
    EXPECT_FALSE(shop->IsTutorialGuideShown());

    const std::size_t boxed = game->Data().CurMode->StageData.Mergedata.Rewardidxs.size();
    ASSERT_TRUE(game->Tap(Row(*shop, kEmeraldNest)->btn_Buy->gameObject()));
    game->StepSeconds(1);
    EXPECT_EQ(Held(CID::Emerald), eng::BigInteger(30));
    EXPECT_EQ(game->Data().CurMode->StageData.Mergedata.Rewardidxs.size(), boxed + 1);
    EXPECT_EQ(Open<PopupSpawnerShop>(), nullptr) << "a purchase closes the popup";

    // Opened again it reuses its rows.
    shop = OpenPopup<PopupSpawnerShop>([](PopupSpawnerShop* p) { p->SetInfo(); });
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->ShownCount(), rows);
    EXPECT_EQ(static_cast<int>(shop->list_Items.size()), rows);
}

// The popup form of the trade has no rows; it opens and closes by its button and the back key.
TEST_F(MergeShopPopupsTest, TheTradePopupOpensEmptyAndCloses) {
    PlayAndEnter({.mergeLevel = 2});
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "the back key" : "the close button");
        PopupMergeCurrencyTrade* trade =
            OpenPopup<PopupMergeCurrencyTrade>([](PopupMergeCurrencyTrade* p) { p->RedrawList(); });
        ASSERT_NE(trade, nullptr);
        EXPECT_TRUE(trade->list_Items.empty());
        ASSERT_NE(trade->text_RefreshTime.Get(), nullptr);
        if (backKey) {
            game->PressBack();
        } else {
            ASSERT_TRUE(game->Tap(trade->btn_Close->gameObject()));
        }
        game->StepSeconds(1);
        EXPECT_EQ(Open<PopupMergeCurrencyTrade>(), nullptr);
        EXPECT_TRUE(Rules().IsMergeMode.Value());
    }
}

// The event mission's panel opens the info on the event mission's own figures: its type, its need (0 here,
// an empty bar and never a division by it), never the normal mission's.
TEST_F(MergeShopPopupsTest, TheEventPanelOpensTheInfoOnTheEventMission) {
    Board board{.mergeLevel = 2, .missionIdx = 3};
    board.more = [](UserDataSystem& data, eng::DateTime now) {
        MergeMissionData& event = data.CurMode->StageData.Mergedata.Mergeeventmissiondata;
        event.Missionidx.SetValue(kEventMission);
        event.Missionvalue = {0, 0, 0};
        event.Needrandomitemidx = {kCreature, kCreature, 0};
        event.Needrandomitemcount = {0, 0, 0};
        event.Endtime = now.AddSeconds(3600);
    };
    PlayAndEnter(board);
    HudMerge* hud = Hud();
    ASSERT_TRUE(Shown(hud->item_Mission_Event));
    ASSERT_TRUE(game->Tap(hud->item_Mission_Event->btn_Mission->gameObject()));
    game->StepSeconds(1);
    PopupMergeMissionInfo* info = Open<PopupMergeMissionInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->MissionIdx(), kEventMission);
    EXPECT_EQ(info->MissionType(), static_cast<int>(ConfigEnums::E_MERGE_MISSION_TYPE::EVENT));
    EXPECT_EQ(TextOf(info->text_Value), "0/0");
    ASSERT_NE(info->slider_Value.Get(), nullptr);
    EXPECT_FALSE(std::isnan(info->slider_Value->value()));
    EXPECT_EQ(info->slider_Value->value(), 0.f);
    // The normal panel still opens the normal mission.
    game->PressBack();
    game->StepSeconds(1);
    ASSERT_TRUE(game->Tap(hud->item_Mission->btn_Mission->gameObject()));
    game->StepSeconds(1);
    info = Open<PopupMergeMissionInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->MissionIdx(), 3);
    EXPECT_EQ(info->MissionType(), static_cast<int>(ConfigEnums::E_MERGE_MISSION_TYPE::NORMAL));
    EXPECT_EQ(TextOf(info->text_Value), "0/" + std::to_string(Rules().GetMissionNeedItemCount(3, 1)));
}

} // namespace
