/*
 * Opens the options popup on a tap, through the listener that Awake attaches.
 */
#include "game/world/screens/HudOption.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/platform/screens/PopupOption.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/world/stage/PanelHelpers.h"

void HudOption::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("btn", btn);
}

void HudOption::Awake() {
    // A button set in the template wins; the fallback must be stored before Listen, which is
    // handed `btn`.
    if (btn.Get() == nullptr) {
        btn = GetComponent<eng::Button>();
    }
    panel::Listen(btn, this, &HudOption::OnClick);
}

void HudOption::OnClick() {
    GameRoot& root = Root();
    root.UISystem().OpenUI<PopupOption>();
}
