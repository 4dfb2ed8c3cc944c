#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class GameObject;
class Image;
} // namespace eng

// The parts of one world-map entry, set in its template: its icon, stage, button and cleared mark.
class WorldMapComponent : public eng::Component {
public:
    eng::Ref<eng::Image> Icon;
    int StageIdx = 0;
    eng::Ref<eng::Button> ImageBtn;
    eng::Ref<eng::GameObject> ClearObj;

    void Serialize(eng::Fields& f) override;
};
