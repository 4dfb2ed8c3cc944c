/*
 * Checks that a granted currency travels to the counter on the page in front, for claims on the
 * pass page and for currency boxes on the reward box page. The fixture enters the lobby first, so
 * the lobby's own counter exists as a possible wrong target. A test finds the right counter among
 * the children of the open page, makes the claim by a tap, lets the effect run and compares its
 * position with that counter's icon. Labels are read while they are still on screen, icons after
 * they are back in the pool.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/TableRowsSniper.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/sniper/rules/SniperPassSystem.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/screens/ItemSniperPass.h"
#include "game/sniper/screens/Item_SniperRewardBox.h"
#include "game/sniper/screens/PageSniperMain.h"
#include "game/sniper/screens/PageSniperPass.h"
#include "game/sniper/screens/PageSniperReward.h"
#include "game/sniper/screens/PageSniperRewardGet.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/RecycleScrollRect.h"
#include "game/ui_common/TextEffectUI_Currency.h"
#include "game/world/screens/HudGoods.h"
#include "support/game/SniperPlayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using CID = ConfigEnums::CurrencyID;
using Track = SniperPassSystem::E_PASS_TRACK;

// Compares x and y and leaves z out. The limit is strict: a gap of 0.4 on one axis passes, and a
// gap of 0.5 does not.
bool Near(eng::Vector3 a, eng::Vector3 b) {
    return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f;
}

// The sniper lobby of a player at chapter 2.
class SniperRewardFlightTest : public gametest::SniperPlayFixture {
protected:
    void SetUp() override {
        Start();
        EnterLobby();
    }
    EffectSystem& Effects() { return game->Root().EffectSystem(); }
    // The page's own counter of the currency.
    static HudGoods* CounterOn(const eng::GameObject& page, CID currency) {
        // The search stays below the given page, which is what separates its counter from the
        // lobby's counter of the same currency. Null means that the page has none.
        for (HudGoods* goods : page.GetComponentsInChildren<HudGoods>()) {
            if (goods->currencyID == currency) {
                return goods;
            }
        }
        return nullptr;
    }
    ItemSniperPass* PassRow(PageSniperPass& page, int step) {
        for (const auto& slot : page.scroll->GetSlotList()) {
            auto* row = slot.Get() != nullptr ? slot->GetComponent<ItemSniperPass>() : nullptr;
            // The list reuses its slots, so a switched-off slot may still carry an earlier step;
            // an active slot is required. A step outside the visible rows may not be found, so
            // callers scroll to it first.
            if (row != nullptr && slot->activeSelf() && row->Idx() == step) {
                return row;
            }
        }
        return nullptr;
    }
    // The "+amount" labels now on screen and where they are.
    std::vector<std::pair<std::string, eng::Vector3>> RisingLabels() {
        // The effects in use are of several kinds, and the cast keeps the currency labels. Text
        // and position are copied out, so the result stays valid after the effects move on or end.
        std::vector<std::pair<std::string, eng::Vector3>> out;
        for (const auto& effect : Effects().InUse()) {
            auto* label = dynamic_cast<TextEffectUI_Currency*>(effect.Get());
            if (label != nullptr && label->gameObject()->activeInHierarchy() && label->text.Get() != nullptr) {
                out.emplace_back(label->text->text(), label->transform()->Position());
            }
        }
        return out;
    }
};

// Each track's claim of a cleared step: its currency rises from the cell to the pass page's own counter of it
// (not to the lobby's, which the page covers), and the VIP rifle is presented on its page.
TEST_F(SniperRewardFlightTest, APassClaimRisesToThePagesCounterAndARifleIsPresented) {
    SniperPassSystem& pass = game->Root().SniperPassSystem();
    // The purchases of both paid tracks are recorded before the page opens, since the loop below
    // claims from them as well as from the free track.
    for (const Track track : {Track::PREMIUM, Track::VIP}) {
        const Shop_InfoData* product = pass.GetTrackShopInfo(track);
        ASSERT_NE(product, nullptr);
        game->Data().AddInappBuy(product->_product_id, 1);
    }
    // The step is looked up by the rifle it holds, so the test follows the table if the rifle
    // moves to another step.
    const int step = pass.GetWeaponRewardIdx(SniperSystem::WeaponIapIdx);
    ASSERT_GT(step, 0) << "the pass holds the VIP rifle";
    const Sniper_PassData* row = pass.GetPassInfo(step);
    // The player is put one stage past the step's own, so the step counts as cleared: a step at
    // stage 10 needs the player at 11.
    Sniper().SetStage(row->_stage + 1);
    ASSERT_TRUE(game->Tap(Open<PageSniperMain>()->btn_Pass->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Open<PageSniperPass>() != nullptr; }, 60));
    game->Step(30);
    PageSniperPass* page = Open<PageSniperPass>();
    // Scrolls the step into view, and the steps after it let the list fill its slots before
    // PassRow searches them.
    page->SetFocusIdx(step);
    game->Step(5);

    struct Case {
        Track track;
        bool rifle;
    };
    for (const Case& c : {Case{Track::FREE, false}, Case{Track::PREMIUM, false}, Case{Track::VIP, true}}) {
        SCOPED_TRACE(static_cast<int>(c.track));
        // The row is looked up again for each track, because the list may have refilled its slots
        // after the last claim.
        ItemSniperPass* item = PassRow(*page, step);
        ASSERT_NE(item, nullptr);
        const eng::Ref<eng::Button>& button = c.track == Track::FREE      ? item->btn_Reward_Normal
                                              : c.track == Track::PREMIUM ? item->btn_Reward_Premium
                                                                          : item->btn_Reward_VIP_1;
        ASSERT_TRUE(pass.IsRewardable(step, c.track));
        ASSERT_TRUE(game->Tap(button->gameObject()));
        // By now the labels have to be at the counter and still be active. Reading them much later
        // would find none, as RisingLabels skips the inactive ones.
        game->StepSeconds(1.2);
        EXPECT_TRUE(pass.IsRewarded(step, c.track));
        const auto labels = RisingLabels();
        for (const SniperPassSystem::PassRewardInfo& reward : SniperPassSystem::GetStepRewards(*row, c.track)) {
            // The rifle is a reward too but sends no currency label; it is checked through its
            // page below.
            if (reward.type != static_cast<int>(ConfigEnums::RewardType::Currency)) {
                continue;
            }
            const auto currency = static_cast<CID>(reward.index);
            HudGoods* counter = CounterOn(*page->gameObject(), currency);
            ASSERT_NE(counter, nullptr) << reward.index;
            const std::string text =
                "+" + ProjectUtility::MoneyEffectText(currency, eng::BigInteger(reward.value), false);
            // Text and place must match on the same label, since a step can send up several labels
            // at once.
            const bool landed = std::any_of(labels.begin(), labels.end(), [&](const auto& label) {
                return label.first == text && Near(label.second, counter->GetIconPos());
            });
            EXPECT_TRUE(landed) << text << " at the page's counter of " << reward.index;
        }
        PageSniperRewardGet* presented = Open<PageSniperRewardGet>();
        EXPECT_EQ(presented != nullptr, c.rifle);
        if (presented != nullptr) {
            EXPECT_EQ(presented->WeaponIdx(), SniperSystem::WeaponIapIdx);
            EXPECT_TRUE(Sniper().IsWeaponOpen(SniperSystem::WeaponIapIdx));
            // The rifle's page is closed and given time to go, so that it is not left standing
            // over the pass page.
            presented->Hide();
            game->Step(30);
        }
    }
}

// A currency box flies at most five of its icons, from the box to the box page's own counter of it; the
// lobby's counter under the page is not the target.
TEST_F(SniperRewardFlightTest, ABoxesCurrencyFliesToTheBoxPagesCounter) {
    struct Case {
        int stage;
        int row;
        CID currency;
        int icons;
    };
    // Row 6 pays 0.5 x 2 gems a stage, row 2 five upgrade chips a stage.
    const Case cases[] = {
        {1, 6, CID::Cash, 1},
        {12, 6, CID::Cash, 5},
        {12, 2, CID::Sniper_Upgrade, 5},
    };
    game->Root().UISystem().OpenUI<PageSniperReward>([](PageSniperReward* page) { page->SetInfo(1); });
    ASSERT_TRUE(game->StepUntil([this] { return Open<PageSniperReward>() != nullptr; }, 60));
    game->Step(30);
    PageSniperReward* page = Open<PageSniperReward>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " row " + std::to_string(c.row));
        // The same page serves every case: SetInfo deals the boxes anew for the stage, and the
        // wait lets them be ready for a tap.
        page->SetInfo(c.stage);
        game->StepSeconds(1.0);
        Item_SniperRewardBox* box = nullptr;
        for (const auto& b : page->list_RewardBoxes) {
            if (b->Info != nullptr && b->Info->_idx == c.row) {
                box = b.Get();
            }
        }
        ASSERT_NE(box, nullptr);
        HudGoods* counter = CounterOn(*page->gameObject(), c.currency);
        ASSERT_NE(counter, nullptr);
        // Both counts are taken before the tap, because the checks below measure what this one
        // flight adds.
        const size_t pooled = Effects().FreeImages().size();
        const size_t flying = Effects().FlyingImages().size();
        ASSERT_TRUE(game->Tap(box->gameObject()));
        // No step runs between the tap and this check, so the icons are counted before any of them
        // can land.
        EXPECT_EQ(Effects().FlyingImages().size(), flying + static_cast<size_t>(c.icons));
        game->StepSeconds(2.0);
        EXPECT_TRUE(Effects().FlyingImages().empty());
        // The icons just back in the pool are this flight's, at the end of their way.
        const auto& free = Effects().FreeImages();
        // A flight takes icons from the pool first and makes new ones for the shortfall. With 1
        // pooled and 5 needed, 4 are made and the pool ends at 5; with 5 pooled it stays at 5.
        ASSERT_EQ(free.size(), std::max(pooled, static_cast<size_t>(c.icons)));
        // Landed icons are put at the back of the pool, so the last c.icons entries belong to this
        // flight. In a pool of 5 with 5 icons, i runs from 0 to 4.
        for (size_t i = free.size() - static_cast<size_t>(c.icons); i < free.size(); ++i) {
            ASSERT_NE(free[i].Get(), nullptr);
            EXPECT_TRUE(Near(free[i]->transform()->Position(), counter->GetIconPos())) << i;
        }
        // The page writes gems as a plain number and other currencies in the short money format,
        // so the expected text is built in the same two ways.
        const std::string held = c.currency == CID::Cash
                                     ? std::to_string(game->Data().Cash.Value())
                                     : VsUtility::CalculateMoneyToStringKMBT(Stage().GetCurrency(c.currency), true);
        EXPECT_EQ(counter->text_Value->text(), held);
    }
}

} // namespace
