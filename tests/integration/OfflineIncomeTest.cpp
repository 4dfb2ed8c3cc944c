#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/ui/Text.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/screens/PageShop.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/screens/Item_OfflineCurrency.h"
#include "game/world/screens/PopupOfflineRewards.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using CID = ConfigEnums::CurrencyID;
using gametest::GameHarness;
using gametest::HarnessOptions;

const std::string kRewards = "GameRoot/MainCanvas/MainUI/PopupOfflineRewards/Panel/";
constexpr int kGate = 1;
constexpr int kSawmill = 3;
constexpr int kQuarry = 6;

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

FacilityData& Record(GameHarness& game, int idx) {
    return *game.Root().FacilitySystem().GetFacilityData(idx);
}

// A world of two earners: the Gate open, one believer at the Sawmill and two at the Quarry, and gems for a
// boost.
void BuildTwoEarners(GameHarness& game) {
    for (int idx : {kGate, kSawmill, kQuarry}) {
        FacilityData& data = Record(game, idx);
        data.Isopen.SetValue(true);
        data.Rank = 1;
        data.Level = 1;
    }
    Record(game, kSawmill).Believercount.SetValue(1);
    Record(game, kQuarry).Believercount.SetValue(2);
    game.Data().CurMode->StageData.Believercount.SetValue(3);
    game.Data().Cash.SetValue(100);
}

PopupOfflineRewards* Rewards(GameHarness& game) {
    PopupOfflineRewards* popup = game.Root().UISystem().GetUI<PopupOfflineRewards>();
    return popup != nullptr && popup->IsOpen() ? popup : nullptr;
}

std::string Param(const gametest::SentEvent& e, const std::string& key) {
    for (const VsParameter& p : e.parameters) {
        if (p.key == key) {
            return std::holds_alternative<std::string>(p.value) ? std::get<std::string>(p.value)
                                                                : std::to_string(std::get<int64_t>(p.value));
        }
    }
    return "?";
}

// Plays a world of two earners, closes the window and comes back two hours later: the offline popup lists the
// two incomes; the gem boost doubles them, and the claim pays exactly that (the world keeps working meanwhile,
// so each currency's changes are watched one by one); a third boot finds the amounts as they were left.
TEST(OfflineIncomeTest, TwoHoursAwayPayTheListedIncomeTimesTheGemBoost) {
    eng::TempDir folder;
    HarnessOptions first;
    first.dataFolder = folder.Path();
    {
        GameHarness game(first);
        ASSERT_TRUE(PlayWorld(game));
        BuildTwoEarners(game);
        game.StepSeconds(2);
        game.CloseWindow();
    }

    std::map<int, eng::BigInteger> claimed;
    std::map<CID, eng::BigInteger> left;
    {
        HarnessOptions later = first;
        later.startUtc = first.startUtc.AddSeconds(2 * 3600);
        GameHarness game(later);
        ASSERT_TRUE(PlayWorld(game));
        ASSERT_TRUE(game.StepUntil([&] { return Rewards(game) != nullptr; })) << "the start-up queue shows it";
        game.StepSeconds(0.6);
        PopupOfflineRewards* popup = Rewards(game);
        // From the first session's close (a few seconds after its start) to the second's start-up.
        EXPECT_NEAR(popup->DiffTime(), 7200, 30);
        const int seconds = popup->DiffTime();
        FacilitySystem& facilities = game.Root().FacilitySystem();
        const std::vector<Item_OfflineCurrency*> rows = popup->ShownRows();
        ASSERT_EQ(rows.size(), 2u);
        std::map<CID, eng::BigInteger> income;
        for (Item_OfflineCurrency* row : rows) {
            const int idx = row->FacilityIdx();
            const eng::BigInteger amount = facilities.GetValuePerSec(idx, seconds, true);
            ASSERT_GT(amount, 0) << idx;
            income[ProjectUtility::GetFacilityCurrencyID(idx)] = amount;
            EXPECT_EQ(row->text_Value->text(), Item_OfflineCurrency::AmountText(idx, amount));
            EXPECT_EQ(row->text_ValueNext->text(), Item_OfflineCurrency::AmountText(idx, amount * eng::BigInteger(2)));
        }
        ASSERT_EQ(income.size(), 2u);

        ASSERT_TRUE(game.Tap(kRewards + "btn_Gem"));
        EXPECT_EQ(game.Data().Cash.Value(), 70);
        EXPECT_EQ(popup->Multiple(), 2);

        // Each change of the two currencies while the claim is tapped.
        eng::CompositeDisposable watch;
        std::map<CID, std::vector<eng::BigInteger>> rises;
        for (const auto& [currency, amount] : income) {
            auto last = std::make_shared<eng::BigInteger>(game.Data().CurMode->StageData.GetCurrency(currency));
            game.Data().CurMode->StageData.SubscribeCurrency(
                currency,
                [&rises, currency, last](const eng::BigInteger& now) {
                    rises[currency].push_back(now - *last);
                    *last = now;
                },
                watch, true);
        }
        ASSERT_TRUE(game.Tap(kRewards + "btn_Close"));
        watch.Dispose();
        for (const auto& [currency, amount] : income) {
            const std::vector<eng::BigInteger>& seen = rises[currency];
            EXPECT_EQ(std::count(seen.begin(), seen.end(), amount * eng::BigInteger(2)), 1)
                << "currency " << static_cast<int>(currency) << " rose by twice its listed income once";
        }
        const auto claims = game.Analytics().EventsNamed("m_offline_reward");
        ASSERT_EQ(claims.size(), 1u);
        EXPECT_EQ(Param(claims[0], "type"), "gem");
        EXPECT_EQ(Param(claims[0], "chain_type"), "");
        EXPECT_EQ(Param(claims[0], "multiply"), "2");
        EXPECT_EQ(Param(claims[0], "time"), std::to_string(seconds));
        ASSERT_TRUE(game.StepUntil([&] { return Rewards(game) == nullptr; }, 120));

        // The world stands still so the amounts read are the amounts saved.
        eng::Time::SetTimeScale(0.f);
        for (const auto& [currency, amount] : income) {
            left[currency] = game.Data().CurMode->StageData.GetCurrency(currency);
        }
        left[CID::Cash] = eng::BigInteger(game.Data().Cash.Value());
        game.CloseWindow();
    }

    HarnessOptions third = first;
    third.startUtc = first.startUtc.AddSeconds(2 * 3600 + 60);
    GameHarness game(third);
    ASSERT_TRUE(game.OpenFirstScene());
    // Read as soon as the save is in: before the world's believers have worked a cycle.
    ASSERT_TRUE(game.StepUntil([] { return GameRoot::LoadComplete(); }));
    for (const auto& [currency, amount] : left) {
        const eng::BigInteger now = currency == CID::Cash ? eng::BigInteger(game.Data().Cash.Value())
                                                          : game.Data().CurMode->StageData.GetCurrency(currency);
        EXPECT_EQ(now, amount) << "currency " << static_cast<int>(currency);
    }
    ASSERT_TRUE(game.StepUntilPlaying());
    game.StepSeconds(2);
    EXPECT_EQ(Rewards(game), nullptr) << "a minute away is below the minimum";
}

// Short of gems for the boost, the player is sent to the gem shop: it opens in front of the offline popup,
// takes his taps until he closes it, and the popup is his again afterwards.
TEST(OfflineIncomeTest, AGemBoostWithoutTheGemsOpensTheGemShopInFrontOfThePopup) {
    eng::TempDir folder;
    HarnessOptions first;
    first.dataFolder = folder.Path();
    {
        GameHarness game(first);
        ASSERT_TRUE(PlayWorld(game));
        BuildTwoEarners(game);
        game.Data().Cash.SetValue(0);
        // The shop opens with the second chapter.
        game.Data().CurMode->StageData.Missiondata.Chapter.SetValue(2);
        game.StepSeconds(2);
        game.CloseWindow();
    }
    HarnessOptions later = first;
    later.startUtc = first.startUtc.AddSeconds(2 * 3600);
    GameHarness game(later);
    ASSERT_TRUE(PlayWorld(game));
    ASSERT_TRUE(game.StepUntil([&] { return Rewards(game) != nullptr; }));
    game.StepSeconds(0.6);
    PopupOfflineRewards* popup = Rewards(game);
    UISystem& ui = game.Root().UISystem();

    ASSERT_TRUE(game.Tap(kRewards + "btn_Gem"));
    ASSERT_TRUE(game.StepUntil([&ui] { return ui.isOpenUI<PageShop>(); }, 120));
    game.StepSeconds(1);
    EXPECT_EQ(popup->Multiple(), 1) << "nothing paid";
    EXPECT_GT(ui.GetUI<PageShop>()->SortingOrder(), popup->SortingOrder());
    ASSERT_TRUE(game.Tap("GameRoot/MainCanvas/MainUI/PageShop/Top/btn_Close")) << "the shop takes the taps";
    ASSERT_TRUE(game.StepUntil([&ui] { return !ui.isOpenUI<PageShop>(); }, 120));
    game.StepSeconds(1);
    EXPECT_TRUE(game.Tap(kRewards + "btn_Close")) << "the popup is in front again";
}

} // namespace
