#pragma once

#include "engine/core/Ref.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/world/stage/InGameMode.h"

#include <functional>
#include <string>

// The seasonal game mode, root component of the scene "SeasonalScene": loads the stage, opens the seasonal
// HUD, offers the offline income and takes the player back to the main game.
class InGameSeasonal : public InGameMode {
public:
    std::string stageAddress = "Stage_Seasonal_1";

    InGameSeasonalStage* Stage() const { return stage.Get(); }
    bool IsStageLoading() const { return isStageLoading; }

    void Load() override;
    void UnLoad(bool nextStage) override;
    void LoadStage(std::function<void()> onComplete);
    void UnLoadStage();
    void HideLoading();
    // On entry and on resume: the span away joins the pending offline span kept in the season record
    // (saved at once with the new last play time), and the offline popup offers it.
    void OpenOfflinePopup();
    // Back to the main game; refused while the stage is loading.
    void GoMain();
    // The season HUD's areas: the stage's panels keep out of them.
    const HudScreenAreas* HudAreas() const override;

    eng::Ref<InGameSeasonalStage> stage;

protected:
    void OnDestroy() override;

private:
    void OpenHud();
    static void Release(eng::GameObject* object);

    bool isStageLoading = false;
};
