/*
 * Builds a booted game for the ad supply tests. Play writes a save through the replaceable world
 * function, hands its folder to the harness, boots an AdsGame on it and closes the popups that
 * greet the player. The accessors reach into that running game, so they work only after Play has
 * created it, and world has an effect only before.
 */
#pragma once

#include "AdsTestSupport.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/ads/screens/HUD_Btn_AdSupply.h"
#include "game/ads/screens/PopupAdSupply.h"
#include "game/data/FacilityData.h"
#include "game/data/MissionData.h"
#include "game/framework/UISystem.h"
#include "game/samples/WorldSampleSave.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBaseStage.h"
#include "support/game/WorldSample.h"

#include <functional>
#include <memory>

namespace adstest {

// The mid-game sample world at chapter 6 (both supply offers open), its Sawmill at rank 2 with no guns and
// plenty of gems, on the harness's scripted ad network. Tests change the world before Play.
class SupplyGame {
public:
    static constexpr int kSawmill = 3;
    static constexpr int kCreatures = 4;
    using CID = ConfigEnums::CurrencyID;

    // A test that needs another start wraps this function and calls the old one first, so its
    // changes land on top of the sample.
    std::function<void(UserDataSystem&, eng::DateTime)> world = [](UserDataSystem& data, eng::DateTime now) {
        WorldSampleSave::Fill(data, now);
        data.Cash.SetValue(500);
        StageData& stage = data.CurMode->StageData;
        stage.Missiondata.Chapter.SetValue(6);
        stage.Facilitydata.GetOrAdd(kSawmill).Rank = 2;
    };

    bool Play() {
        gametest::HarnessOptions options;
        if (!gametest::WriteWorldSave(folder.Path(), options.startUtc, world)) {
            return false;
        }
        options.dataFolder = folder.Path();
        ads = std::make_unique<AdsGame>(options);
        return ads->Boot() && ads->game.Root().UISystem().GetUI<HUDTotal>() != nullptr && DismissPopups();
    }
    // The contents the chapter opened greet the player first; the back key takes each away.
    bool DismissPopups() {
        // Each press gets half a second to take effect; 20 tries bound the loop to 10 seconds of
        // game time.
        for (int i = 0; i < 20 && Game().Root().UISystem().GetOpenPopupCount() > 0; ++i) {
            Game().PressBack();
            Game().StepSeconds(0.5);
        }
        return Game().Root().UISystem().GetOpenPopupCount() == 0;
    }

    gametest::GameHarness& Game() { return ads->game; }
    AdsSystem& Rules() { return Game().Root().AdsSystem(); }
    HUD_Btn_AdSupply& Offer() { return *Game().Root().UISystem().GetUI<HUDTotal>()->Hud_Btn_AdSupply(); }
    PopupAdSupply* Popup() {
        PopupAdSupply* popup = Game().Root().UISystem().GetUI<PopupAdSupply>();
        // A popup on its way out counts as gone, even while GetUI still returns its object.
        return popup != nullptr && popup->IsOpen() && !popup->IsHiding() ? popup : nullptr;
    }
    eng::BigInteger Held(CID currency) { return Game().Data().CurMode->StageData.GetCurrency(currency); }
    FacilityData& Record(int idx) { return Game().Data().CurMode->StageData.Facilitydata.GetOrAdd(idx); }
    Facility_Base* Facility(int idx) { return ProjectUtility::GetIngameStage()->GetFacility(idx); }

    // Declared before ads, so the game is destroyed first and the folder outlives it.
    eng::TempDir folder;
    std::unique_ptr<AdsGame> ads;
};

} // namespace adstest
