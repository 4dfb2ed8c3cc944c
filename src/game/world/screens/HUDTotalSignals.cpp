// What the main HUD hears from the rules: their changes it redraws. Their requests reach it through the
// screen requests' answers.
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/root/Root.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/rules/TaskMissionSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/screens/HudChapterMission.h"

void HUDTotal::ListenToRules() {
    GameRoot& root = Root();
    // Drops the earlier subscriptions first, so a repeated call does not make each change redraw
    // twice.
    rulesWatch_.Clear();
    HudSystem& huds = root.HudSystem();
    huds.SetMainHud(gameObject());
    // The change's details are ignored: the whole package group is refreshed. BindToLife ties each
    // handler to this page, which the lambdas use through a bare this.
    rulesWatch_.Add(huds.PackageGroupsChanged.Subscribe(
        eng::BindToLife(*this, [this](const HudSystem::PackageChange&) { RefreshPackageGroup(); })));
    rulesWatch_.Add(root.MissionSystem().MissionsCleared.Subscribe(eng::BindToLife(*this, [this](const eng::Unit&) {
        if (HudChapterMission* strip = hud_ChapterMission.Get()) {
            strip->RedrawInfo();
        }
    })));
    // The flag goes straight through: true redraws only the progress, false refills the rows.
    rulesWatch_.Add(root.TaskMissionSystem().TaskMissionChanged.Subscribe(
        eng::BindToLife(*this, [this](const bool& isRedrawValue) { RedrawTaskMission(isRedrawValue); })));
    // Whichever buff started, the ad buttons are redrawn together.
    rulesWatch_.Add(root.AdsSystem().BuffStarted.Subscribe(
        eng::BindToLife(*this, [this](const AdsSystem::E_ADSBUFF_TYPE&) { RedrawBtnAds(); })));
}
