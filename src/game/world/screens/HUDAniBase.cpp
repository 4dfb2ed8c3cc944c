/*
 * Switches the HUD's full-screen action and top part when a screen opens and puts them back when
 * it closes among other popups. Show keeps the states it found in originAniEnalbe and
 * originTopEnalbe, and Hide reads them to decide what to restore.
 */
#include "game/world/screens/HUDAniBase.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/tutorial/rules/TutorialSystem.h"

namespace {

constexpr int kTutorialFirst = 1;

bool FirstTutorialRuns(GameRoot& root) {
    return root.TutorialSystem().IsActive(kTutorialFirst);
}

} // namespace

void HUDAniBase::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("anitype", anitype);
    f.Field("toptype", toptype);
    f.Field("showUIAni", showUIAni);
}

void HUDAniBase::Show() {
    // Must be read before the base Show, which may activate the object. A repeated Show would
    // otherwise store this screen's own changes as the original states.
    const bool firstShow = !gameObject()->activeSelf();
    UIBase::Show();
    GameRoot& root = Root();
    if (!firstShow || FirstTutorialRuns(root)) {
        return;
    }
    UISystem& ui = root.UISystem();
    if (ui.GetOpenPopupCount() <= 0) {
        ui.ScreenAction(showUIAni, anitype);
        ui.ScreenTopOn(true, toptype);
        return;
    }
    originAniEnalbe = ui.IsScreenAction(anitype);
    // The top state is read for anitype and set for toptype.
    originTopEnalbe = ui.IsScreenTopOn(anitype);
    if (originAniEnalbe != showUIAni) {
        ui.ScreenAction(showUIAni, anitype);
    }
    if (!originTopEnalbe) {
        ui.ScreenTopOn(true, toptype);
    }
}

void HUDAniBase::Hide() {
    UIBase::Hide();
    GameRoot& root = Root();
    // The count is read after the base Hide; with no popup left open, nothing is put back.
    if (FirstTutorialRuns(root) || root.UISystem().GetOpenPopupCount() <= 0) {
        return;
    }
    UISystem& ui = root.UISystem();
    if (originAniEnalbe != showUIAni) {
        ui.ScreenAction(originAniEnalbe, anitype);
    }
    if (!originTopEnalbe) {
        ui.ScreenTopOn(false, toptype);
    }
}
