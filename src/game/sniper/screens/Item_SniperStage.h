#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Image;
class Text;
} // namespace eng

// A stage marker of the sniper ladder: the stage number, the current-stage frame and, on a bonus stage, the
// reward bubble.
class Item_SniperStage : public eng::Behaviour {
public:
    Item_SniperStage() = default;
    Item_SniperStage(const Item_SniperStage& other) = default;

    eng::Ref<eng::GameObject> obj_Current;
    eng::Ref<eng::Text> text_Stage;
    eng::Ref<eng::GameObject> obj_RewardBubble;
    eng::Ref<eng::Image> img_RewardIcon;

    void SetInfo(int stage, bool isCurrent);

    void Serialize(eng::Fields& f) override;
};
