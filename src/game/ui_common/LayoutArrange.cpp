/*
 * Each time the object is enabled, sets the row's left and right padding to zero if the icon's own
 * object is inactive; top and bottom padding are kept.
 */
#include "game/ui_common/LayoutArrange.h"

#include "engine/core/GameObject.h"

void LayoutArrange::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("layout", layout);
    f.Field("icon", icon);
}

void LayoutArrange::OnEnable() {
    eng::HorizontalLayoutGroup* row = layout.Get();
    eng::Image* image = icon.Get();
    if (row == nullptr || image == nullptr || image->gameObject()->activeSelf()) {
        return;
    }
    eng::RectOffset padding = row->padding();
    padding.left = 0;
    padding.right = 0;
    row->SetPadding(padding);
}
