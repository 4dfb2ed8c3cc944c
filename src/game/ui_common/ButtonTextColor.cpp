/*
 * Keeps a label's colour and outline in step with a button. OnEnable starts a watch on the
 * button's interactable state, and a reported change runs ChangeButtonColor, which reads the state
 * afresh and picks the active or disabled key and outline. The watch is held in disposables and
 * ends on disable or destruction.
 */
#include "game/ui_common/ButtonTextColor.h"

#include "game/framework/Config.h"
#include "game/ui_common/EveryValueChanged.h"

ButtonTextColor::~ButtonTextColor() {
    disposables.Dispose();
}

void ButtonTextColor::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("btn_Target", btn_Target);
    f.Field("key_ActiveColor", key_ActiveColor);
    f.Field("key_DisableColor", key_DisableColor);
    f.Field("mat_ActiveOutline", mat_ActiveOutline);
    f.Field("mat_DisableOutline", mat_DisableOutline);
}

void ButtonTextColor::Awake() {
    text_Target = GetComponent<eng::Text>();
}

void ButtonTextColor::OnEnable() {
    // Ends an earlier watch first, so that enabling again does not leave two running.
    disposables.Dispose();
    if (btn_Target == nullptr) {
        return;
    }
    // The lambdas hold Refs, not raw pointers: a missing button reads as not interactable, and a
    // missing label makes the callback do nothing.
    eng::Ref<ButtonTextColor> self(this);
    eng::Ref<eng::Button> button = btn_Target;
    disposables = ObserveEveryValueChanged<bool>([button] { return button != nullptr && button->interactable(); },
                                                 [self](const bool&) {
                                                     if (ButtonTextColor* label = self.Get()) {
                                                         label->ChangeButtonColor();
                                                     }
                                                 });
}

void ButtonTextColor::OnDisable() {
    disposables.Dispose();
}

void ButtonTextColor::OnDestroy() {
    disposables.Dispose();
}

void ButtonTextColor::SetActiveColorKey(const std::string& key) {
    key_ActiveColor = key;
    ChangeButtonColor();
}

void ButtonTextColor::SetDisableColorKey(const std::string& key) {
    key_DisableColor = key;
    ChangeButtonColor();
}

void ButtonTextColor::ChangeButtonColor() {
    eng::Button* button = btn_Target.Get();
    eng::Text* text = text_Target.Get();
    if (button == nullptr || text == nullptr) {
        return;
    }
    const bool active = button->interactable();
    // Without a Config the text keeps its colour, but the outline below is still applied.
    if (const Config* config = Config::Instance()) {
        text->color = config->GetTextColor(active ? key_ActiveColor : key_DisableColor);
    }
    const eng::AssetRef<eng::Material>& outline = active ? mat_ActiveOutline : mat_DisableOutline;
    // An unset outline leaves the text's present material in place.
    if (outline) {
        text->material.asset = outline.asset;
        text->material.address = outline.address;
    }
}
