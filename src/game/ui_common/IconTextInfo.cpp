/*
 * Switches a widget between icon with value, icon alone and value alone. Each setter sets the
 * visibility of both parts, so the modes can follow one another in any order without a reset.
 */
#include "game/ui_common/IconTextInfo.h"

#include "game/framework/VsUtility.h"

void IconTextInfo::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Value", text_Value);
}

void IconTextInfo::SetInfo(eng::Sprite* sprite, const std::string& text) {
    if (eng::Image* icon = img_Icon.Get()) {
        icon->SetSprite(sprite);
        icon->SetEnabled(true);
    }
    if (eng::Text* value = text_Value.Get()) {
        value->SetText(text);
    }
    // Needed after SetIconOnly, which deactivates the value.
    VsUtility::SetActiveCheck(text_Value.Get(), true);
}

void IconTextInfo::SetIconOnly(eng::Sprite* sprite) {
    if (eng::Image* icon = img_Icon.Get()) {
        icon->SetEnabled(true);
        icon->SetSprite(sprite);
    }
    VsUtility::SetActiveCheck(text_Value.Get(), false);
}

void IconTextInfo::SetValueOnly(const std::string& text) {
    if (eng::Image* icon = img_Icon.Get()) {
        // Only the image is disabled; its sprite stays assigned.
        icon->SetEnabled(false);
    }
    if (eng::Text* value = text_Value.Get()) {
        value->SetText(text);
    }
    VsUtility::SetActiveCheck(text_Value.Get(), true);
}
