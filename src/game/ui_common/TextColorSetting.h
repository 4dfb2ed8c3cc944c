#pragma once

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

#include <string>

// Colours its own text with a named text colour of the settings.
class TextColorSetting : public eng::Behaviour {
public:
    std::string keyColor;

    // Stores the key and, once the settings have loaded, applies it.
    void SetColorKey(const std::string& key);
    void SetTextColor(eng::Color color);

    void Serialize(eng::Fields& f) override;

protected:
    void Start() override;
};
