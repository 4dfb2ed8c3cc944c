// What the main HUD hears from the rules: their changes it redraws, and their requests it answers.
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/rules/TaskMissionSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/screens/HudChapterMission.h"

void HUDTotal::ListenToRules() {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return;
    }
    rulesWatch_.Clear();
    HudSystem& huds = root->HudSystem();
    huds.SetMainHud(gameObject());
    rulesWatch_.Add(huds.ShowMainHud.Subscribe(
        eng::BindToLife(*this, [this](const MainHudShow& show) { ShowHud(show.isShow, show.isAni, show.onlyAni); })));
    rulesWatch_.Add(
        huds.CheckContentTutorial.Subscribe(eng::BindToLife(*this, [this](const ConfigEnums::E_CONTENTS_OPEN& content) {
            if (content == ConfigEnums::E_CONTENTS_OPEN::SEASONAL) {
                CheckSeasonalOpenTutorial();
            } else if (content == ConfigEnums::E_CONTENTS_OPEN::SNIPER) {
                CheckSniperOpenTutorial(false);
            }
        })));
    rulesWatch_.Add(huds.ShowChapterMissions.Subscribe(eng::BindToLife(*this, [this](const eng::Unit&) {
        if (HudChapterMission* missions = hud_ChapterMission.Get()) {
            missions->SetActilveMission(true);
        }
    })));
    rulesWatch_.Add(huds.RefreshChapterGuide.Subscribe(eng::BindToLife(*this, [this](const eng::Unit&) {
        if (HudChapterMission* missions = hud_ChapterMission.Get()) {
            missions->RefreshChapterMissionGuide();
        }
    })));
    rulesWatch_.Add(huds.PackageGroupsChanged.Subscribe(
        eng::BindToLife(*this, [this](const HudSystem::PackageChange&) { RefreshPackageGroup(); })));
    rulesWatch_.Add(root->MissionSystem().MissionsCleared.Subscribe(eng::BindToLife(*this, [this](const eng::Unit&) {
        if (HudChapterMission* strip = hud_ChapterMission.Get()) {
            strip->RedrawInfo();
        }
    })));
    rulesWatch_.Add(root->TaskMissionSystem().TaskMissionChanged.Subscribe(
        eng::BindToLife(*this, [this](const bool& isRedrawValue) { RedrawTaskMission(isRedrawValue); })));
    rulesWatch_.Add(root->AdsSystem().BuffStarted.Subscribe(
        eng::BindToLife(*this, [this](const AdsSystem::E_ADSBUFF_TYPE&) { RedrawBtnAds(); })));
}
