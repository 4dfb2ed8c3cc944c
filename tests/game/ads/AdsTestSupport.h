#pragma once

#include "engine/core/GameObject.h"
#include "game/ads/rules/AdLoadScheduler.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/data/ShopData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/ui_common/PopupToastmessage.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace adstest {

using gametest::FakeAdNetwork;

// The real game on the harness's scripted ad network, booted into the idle world. Tests script the network
// (Ads()) before Boot and read the answers their requests heard.
class AdsGame {
public:
    explicit AdsGame(gametest::HarnessOptions options = {}) : game(std::move(options)) {}

    gametest::GameHarness game;
    std::vector<bool> answers;

    FakeAdNetwork& Ads() { return game.Ads(); }
    VsAdxProp& Adx() { return game.Root().PluginSystem().ADProp; }

    // Up to the idle world with the load queue in place (and, when the network fills, an ad loaded).
    bool Boot() {
        if (!game.Boot()) {
            return false;
        }
        return game.StepUntil([this] {
            const ::Loading* loading = game.Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf() && Adx().Scheduler() != nullptr &&
                   (Ads().load != FakeAdNetwork::Load::Succeed || Adx().IsRewardedAd());
        });
    }
    void Ask(VsAdxProp::AdRewardType type = VsAdxProp::AdRewardType::Boost_Speed) {
        Adx().ShowRewardAD(type, [this](bool ok) { answers.push_back(ok); });
    }
    bool LoadingShown() {
        const ::Loading* loading = game.Root().Loading();
        return loading != nullptr && loading->gameObject()->activeSelf();
    }
    bool ToastShown() {
        auto* toast = game.Root().UISystem().GetUI<PopupToastmessage>();
        return toast != nullptr && toast->IsOpen();
    }
    // A subscription window around now.
    void GiveSubscription(int packageIdx) {
        SubscribePackageData& data = game.Data().Shopdata.Subscribepackage[packageIdx];
        data.Idx = packageIdx;
        data.Starttime = TimeSystem::GetCurTime().AddSeconds(-60);
        data.Endtime = TimeSystem::GetCurTime().AddSeconds(7 * 24 * 3600);
        // The shop reads its windows from the save when it checks them, as its tick does.
        game.Root().ShopSystem().CheckSubscribePackageActive();
    }
    void GiveTickets(int count) {
        game.Data()
            .CurMode->StageData.CurrencySlot(ConfigEnums::CurrencyID::Ads_Ticket)
            .SetValue(eng::BigInteger(count));
    }
    eng::BigInteger Tickets() {
        return game.Data().CurMode->StageData.GetCurrency(ConfigEnums::CurrencyID::Ads_Ticket);
    }
};

} // namespace adstest
