/*
 * Runs the seasonal mode from entry to exit. Load starts a play session and an asynchronous stage
 * load; if this mode is still the running one when the instance arrives, the stage is set up and
 * OpenHud follows, which lifts the loading cover and offers the offline income. UnLoad ends the
 * session, moves the last play time and releases the stage. The callbacks hold an eng::Ref to the
 * mode instead of a raw pointer, because the mode may be gone by the time they run.
 */
#include "game/seasonal/stage/InGameSeasonal.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/data/SeasonalData.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/PopupSeasonalOffline.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/world/rules/InGameSystem.h"

#include <algorithm>

namespace {

eng::AssetService* Assets() {
    return eng::Engine::CurrentService<eng::AssetService>();
}

} // namespace

// Gives the instance back to the asset service first and destroys it directly only when there is
// no service or ReleaseInstance returns false. Null is accepted, so a failed load can be passed
// straight in.
void InGameSeasonal::Release(eng::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    eng::AssetService* assets = Assets();
    if (assets == nullptr || !assets->ReleaseInstance(object)) {
        eng::Object::Destroy(object);
    }
}

void InGameSeasonal::Load() {
    InGameMode::Load();
    if (PanAndZoom* camera = IngameCamera()) {
        camera->enableZoom = false; // the stage is shown at one zoom
    }
    GameRoot& root = Root();
    root.SeasonalSystem().ClearFacilityStock();
    root.SeasonalSystem().StartPlaySession();
    eng::Ref<InGameSeasonal> self(this);
    LoadStage([self] {
        if (InGameSeasonal* mode = self.Get()) {
            mode->OpenHud();
        }
    });
}

// Null without a root or a seasonal HUD, so callers must check. The areas belong to the HUD and
// must not be kept beyond it.
const HudScreenAreas* InGameSeasonal::HudAreas() const {
    GameRoot* root = GameRoot::Instance();
    const HudSeasonal* hud = root != nullptr ? root->UISystem().GetUI<HudSeasonal>() : nullptr;
    return hud != nullptr ? &hud->ScreenAreas() : nullptr;
}

void InGameSeasonal::LoadStage(std::function<void()> onComplete) {
    eng::AssetService* assets = Assets();
    if (assets == nullptr) {
        return;
    }
    isStageLoading = true;
    eng::Ref<InGameSeasonal> self(this);
    assets->InstantiateAsync(stageAddress, nullptr, [self, onComplete = std::move(onComplete)](eng::GameObject* made) {
        InGameSeasonal* mode = self.Get();
        // Cleared whatever the load brought, because GoMain refuses to leave for as long as the
        // flag is set.
        if (mode != nullptr) {
            mode->isStageLoading = false;
        }
        // A load may finish after its asker and the root are gone at shutdown.
        GameRoot* root = GameRoot::Instance();
        const bool running = mode != nullptr && root != nullptr && root->InGameSystem().CurInGame.Get() == mode;
        if (!running) {
            Release(made); // the player left while it loaded
            return;
        }
        if (made == nullptr) {
            eng::Log::Error("[InGameSeasonal] the seasonal stage did not load; the HUD opens on an empty stage");
        } else if (InGameSeasonalStage* loaded = made->GetComponent<InGameSeasonalStage>()) {
            mode->stage = loaded;
            loaded->Set();
        }
        if (onComplete) {
            onComplete();
        }
    });
}

void InGameSeasonal::OpenHud() {
    GameRoot& root = Root();
    eng::AssetService* assets = Assets();
    const std::string hudPath = UISystem::GetUIPath<HudSeasonal>();
    if (assets == nullptr || assets->Catalogue().FindAddress(hudPath) == nullptr) {
        // Without the HUD the cover must still come down, or the player is stuck behind it.
        eng::Log::Warning("[InGameSeasonal] no seasonal HUD template '" + hudPath + "'");
        HideLoading();
        OpenOfflinePopup();
        return;
    }
    eng::Ref<InGameSeasonal> self(this);
    root.UISystem().OpenUI<HudSeasonal>([self](HudSeasonal* hud) {
        InGameSeasonal* mode = self.Get();
        GameRoot& r = Root();
        if (mode == nullptr) {
            return;
        }
        // The HUD is initialised while the cover still hides it; the popup, the trial return and
        // the tutorial check come after the cover is down.
        hud->InitHud();
        mode->HideLoading();
        mode->OpenOfflinePopup();
        r.BattleSystem().OpenSeasonalTrialReturnUI(hud);
        hud->CheckEnterTutorial();
    });
}

void InGameSeasonal::HideLoading() {
    HideLoadingCover();
}

void InGameSeasonal::OpenOfflinePopup() {
    GameRoot& root = Root();
    SeasonalSystem& seasons = root.SeasonalSystem();
    // The span is read before SetLastPlayTime below moves the last play time.
    const bool isReward = seasons.IsOfflineReward();
    const int span = isReward ? seasons.GetOfflineTime() : 0;
    int pending = 0;
    if (seasons.HasCurSeason()) {
        // The span is kept until the popup grants it, in the same save that moves the last play time, so a
        // quit or a kill with the popup open loses nothing.
        SeasonalSeasonData& season = seasons.GetCurSeason();
        // std::clamp needs its lower bound to be no greater than its upper one, so a negative
        // limit is raised to 0.
        const int cap = std::max(seasons.seasonal_offline_reward_max_time, 0);
        // Summed in 64 bits so that two large int values cannot overflow before the clamp. With
        // 3000 pending, a span of 1500 and a cap of 4000, the sum is 4500 and 4000 is stored.
        const int64_t total = static_cast<int64_t>(season.Offlinependingtime) + span;
        season.Offlinependingtime = static_cast<int>(std::clamp<int64_t>(total, 0, cap));
        pending = season.Offlinependingtime;
    }
    seasons.SetLastPlayTime();
    if (pending <= 0 || !seasons.IsCurSeasonActive()) {
        return;
    }
    if (PopupSeasonalOffline* open = root.UISystem().GetUI<PopupSeasonalOffline>(); open != nullptr && open->IsOpen()) {
        // A popup that is already open got the earlier pending time when it was opened, so it is
        // handed only the new span, not the total.
        open->AddTime(span);
        return;
    }
    root.UISystem().OpenUI<PopupSeasonalOffline>([pending](PopupSeasonalOffline* popup) { popup->SetInfo(pending); });
}

void InGameSeasonal::UnLoad(bool nextStage) {
    InGameMode::UnLoad(nextStage);
    GameRoot& root = Root();
    root.SeasonalSystem().EndPlaySession();
    root.SeasonalSystem().SetLastPlayTime();
    UnLoadStage();
}

// Clearing the reference makes a second call harmless: OnDestroy comes through here again after
// UnLoad has already released the stage.
void InGameSeasonal::UnLoadStage() {
    if (InGameSeasonalStage* loaded = stage.Get()) {
        Release(loaded->gameObject());
    }
    stage = nullptr;
}

void InGameSeasonal::GoMain() {
    if (isStageLoading) {
        return;
    }
    Root().ChangeGameType(GameType::Main, false, {}, false);
}

void InGameSeasonal::OnDestroy() {
    UnLoadStage();
}
