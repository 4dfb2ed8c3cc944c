/*
 * Writes a tab's name and colour into the eng::Text of the same object. Set stores both values
 * before Apply draws them, and Start draws the stored ones.
 */
#include "game/platform/screens/CrossPromotionTabText.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void CrossPromotionTabText::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("tab", tab);
    f.Field("isNormal", isNormal);
    f.Field("toggleWhiteColor", toggleWhiteColor);
    f.Field("toggleHoverColor", toggleHoverColor);
}

void CrossPromotionTabText::Set(int tabValue, bool normal) {
    tab = tabValue;
    isNormal = normal;
    Apply();
}

void CrossPromotionTabText::Apply() {
    eng::Text* text = GetComponent<eng::Text>();
    if (text == nullptr) {
        return;
    }
    text->color = isNormal ? toggleWhiteColor : toggleHoverColor;
    text->SetVerticesDirty();
    static constexpr const char* kNames[] = {"Tycoon", "Casual", "Quillon"};
    // A value outside 0 to 2, such as CPTab::Max (3), leaves the text as it is; only the colour
    // changes.
    if (tab >= 0 && tab < 3) {
        text->SetText(kNames[tab]);
    }
}
