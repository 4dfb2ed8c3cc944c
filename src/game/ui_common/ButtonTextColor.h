/*
 * Declares a label component whose target button, colour keys and outlines are serialized
 * settings, while its text and its watch on the button are obtained at run time.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/reactive/Disposable.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

// Colours a button's label by whether the button is interactable.
class ButtonTextColor : public eng::Behaviour {
public:
    ButtonTextColor() = default;
    // Copies the settings only; the copy finds its own text in Awake and starts its own watch in
    // OnEnable.
    ButtonTextColor(const ButtonTextColor& other)
        : eng::Behaviour(other), btn_Target(other.btn_Target), key_ActiveColor(other.key_ActiveColor),
          key_DisableColor(other.key_DisableColor), mat_ActiveOutline(other.mat_ActiveOutline),
          mat_DisableOutline(other.mat_DisableOutline) {}
    ~ButtonTextColor() override;

    eng::Ref<eng::Button> btn_Target;
    // Looked up through Config::GetTextColor, so these are keys and not colour values.
    std::string key_ActiveColor;
    std::string key_DisableColor;
    eng::AssetRef<eng::Material> mat_ActiveOutline;
    eng::AssetRef<eng::Material> mat_DisableOutline;

    void SetActiveColorKey(const std::string& key);
    void SetDisableColorKey(const std::string& key);
    // Does nothing until Awake has found the text.
    void ChangeButtonColor();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    eng::Ref<eng::Text> text_Target;
    eng::Disposable disposables;
};
