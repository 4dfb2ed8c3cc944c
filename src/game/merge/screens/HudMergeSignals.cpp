// What the merge board's HUD hears from the rules: the board's changes it redraws while it is open, the
// package offers, and where its package buttons end for the piggy bank's flight.
#include "engine/core/BindToLife.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/HUDMergeBottom.h"
#include "game/merge/screens/HudMerge.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/root/Root.h"

// Clearing rulesWatch_ first makes a repeated call replace the two subscriptions instead of
// doubling them, which would run every redraw and effect twice.
void HudMerge::ListenToRules() {
    GameRoot& root = Root();
    rulesWatch_.Clear();
    HudSystem& huds = root.HudSystem();
    // This hands over a callback, not a number, so the height is worked out when asked for and can
    // come back empty. It is not held in rulesWatch_, so clearing that leaves it in place.
    huds.SetMergePackageBottom(eng::BindToLife(*this, [this] { return GetPackageBottomWorldY(); }));
    rulesWatch_.Add(
        huds.PackageGroupsChanged.Subscribe(eng::BindToLife(*this, [this](const HudSystem::PackageChange& change) {
            // Changes marked mainOnly are skipped. There is no IsOpen test here, so the package
            // buttons are refreshed even while the HUD is closed.
            if (!change.mainOnly) {
                RefreshPackageGroup();
            }
        })));
    rulesWatch_.Add(root.MergeSystem().HudChanged.Subscribe(eng::BindToLife(*this, [this](const MergeHudEvent& event) {
        // Events that arrive while the HUD is closed are dropped, not queued, so nothing here
        // catches up on them later.
        if (!IsOpen()) {
            return;
        }
        switch (event.kind) {
        case MergeHudEvent::Kind::BestiaryBadge:
            if (HUDMergeBottom* bottom = HudMergeBottom()) {
                bottom->RedrawBestiaryReddot();
            }
            break;
        case MergeHudEvent::Kind::LevelUp:
            RefreshAllMergeTutorialGuides();
            break;
        case MergeHudEvent::Kind::Rewards:
            RedrawReward();
            RedrawItemReward();
            break;
        case MergeHudEvent::Kind::Mission:
            RedrawMissionInfo();
            break;
        case MergeHudEvent::Kind::MissionComplete:
            ShowMissionCompleteEff();
            ShowMissionGuideEff(false);
            break;
        case MergeHudEvent::Kind::MissionReward:
            StartMissionRewardEff(event.reward);
            break;
        }
    })));
}
