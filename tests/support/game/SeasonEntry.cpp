/*
 * Prepares a save for the season and walks the game into it by taps. FillSeasonReadyWorld shapes
 * the data, and EnterSeason then drives HUD, popup and loading in turn, with a step limit on each
 * wait.
 */
#include "support/game/SeasonEntry.h"

#include "engine/core/GameObject.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/Loading.h"
#include "game/samples/WorldSampleSave.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/PopupSeasonalEntry.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "support/game/GameHarness.h"

namespace gametest {

void FillSeasonReadyWorld(UserDataSystem& data, eng::DateTime now) {
    WorldSampleSave::Fill(data, now);
    // Set after Fill, so these values stand over whatever the sample wrote.
    data.CurMode->StageData.Missiondata.Chapter.SetValue(4);
    data.SetRecordValue(ConfigEnums::RecordKeys::ContentsUnlock_Notified, 1,
                        static_cast<int>(ConfigEnums::E_CONTENTS_OPEN::SEASONAL));
}

bool LoadingCoverDown(GameHarness& game) {
    const ::Loading* loading = game.Root().Loading();
    // A null Loading counts as not down, so a wait on this goes on until its limit.
    return loading != nullptr && !loading->gameObject()->activeSelf();
}

InGameSeasonalStage* EnterSeason(GameHarness& game) {
    UISystem& ui = game.Root().UISystem();
    auto entry = [&ui]() -> PopupSeasonalEntry* {
        PopupSeasonalEntry* popup = ui.GetUI<PopupSeasonalEntry>();
        return popup != nullptr && popup->IsOpen() ? popup : nullptr;
    };
    auto stage = [&game]() -> InGameSeasonalStage* {
        InGameSeasonal* mode = game.Root().InGameSystem().GetInGame<InGameSeasonal>();
        return mode != nullptr ? mode->Stage() : nullptr;
    };
    HUDTotal* main = ui.GetUI<HUDTotal>();
    // The order matters: each test guards the next, and the entry button is touched only once the
    // popup is open, within 120 steps.
    if (main == nullptr || main->btn_Seasonal.Get() == nullptr || !game.Tap(main->btn_Seasonal->gameObject()) ||
        !game.StepUntil([&] { return entry() != nullptr; }, 120) || !game.Tap(entry()->btn_Entry->gameObject())) {
        return nullptr;
    }
    const bool up = game.StepUntil(
        [&] {
            // Everything is looked up again on each step, since mode, stage and HUD may appear at
            // different times.
            const HudSeasonal* hud = ui.GetUI<HudSeasonal>();
            return stage() != nullptr && stage()->UpgradeUI() != nullptr && hud != nullptr && hud->IsOpen() &&
                   LoadingCoverDown(game);
        },
        600);
    return up ? stage() : nullptr;
}

} // namespace gametest
