/*
 * Deactivates the panel chosen in the template on pointer down; an empty reference is simply
 * ignored.
 */
#include "game/ui_common/TooltipClose.h"

void TooltipClose::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("tooltipPanel", tooltipPanel);
}

void TooltipClose::OnPointerDown(eng::PointerEventData& /*eventData*/) {
    if (eng::GameObject* panel = tooltipPanel.Get()) {
        panel->SetActive(false);
    }
}
