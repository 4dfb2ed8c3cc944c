#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace eng {
class Sprite;
}

// A small icon-and-value widget.
class IconTextInfo : public eng::Behaviour {
public:
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Value;

    // Both shown.
    void SetInfo(eng::Sprite* sprite, const std::string& text);
    // The icon alone.
    void SetIconOnly(eng::Sprite* sprite);
    // The value alone; the icon's object stays active, its image off.
    void SetValueOnly(const std::string& text);

    void Serialize(eng::Fields& f) override;
};
