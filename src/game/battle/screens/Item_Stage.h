#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Image;
} // namespace eng

// One marker of a chapter's stage track: reached, current (blinking) or ahead. The sniper mode's page uses it
// too.
class Item_Stage : public eng::Behaviour {
public:
    static constexpr float kBlinkSeconds = 0.75f;

    Item_Stage() = default;
    Item_Stage(const Item_Stage& other)
        : eng::Behaviour(other), obj_Boss(other.obj_Boss), img_BG(other.img_BG), img_Inner(other.img_Inner),
          img_Progress(other.img_Progress) {}

    eng::Ref<eng::GameObject> obj_Boss;
    eng::Ref<eng::Image> img_BG;
    eng::Ref<eng::Image> img_Inner;
    eng::Ref<eng::Image> img_Progress;

    int id = -1;

    void SetId(int stageId, int curStage);

    void Serialize(eng::Fields& f) override;
};
