/*
 * Looks up a colour by key in Config and puts it on the Text of the same object, at Start or when
 * the key changes.
 */
#include "game/ui_common/TextColorSetting.h"

#include "engine/ui/Text.h"
#include "game/framework/Config.h"

void TextColorSetting::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("keyColor", keyColor);
}

void TextColorSetting::Start() {
    // Also picks up a key that SetColorKey stored before Start, when Config did not exist yet.
    if (!keyColor.empty() && Config::IsCreate()) {
        SetTextColor(Config::Instance()->GetTextColor(keyColor));
    }
}

void TextColorSetting::SetColorKey(const std::string& key) {
    keyColor = key;
    // Without Config only the key is stored; after Start has run, nothing here applies it later.
    if (Config::IsCreate()) {
        SetTextColor(Config::Instance()->GetTextColor(keyColor));
    }
}

void TextColorSetting::SetTextColor(eng::Color color) {
    if (eng::Text* text = GetComponent<eng::Text>()) {
        text->color = color;
    }
}
