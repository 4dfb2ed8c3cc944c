#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Transform;
}

// Attachment points of a character model: the weapon hands, where the death effect shows, the muzzles.
class CharacterParts : public eng::Component {
public:
    eng::Ref<eng::Transform> tr_Hand_R_Item;
    eng::Ref<eng::Transform> tr_Hand_L_Item;
    eng::Ref<eng::Transform> tr_Body_Front;
    eng::Ref<eng::Transform> tr_GunFx_R;
    eng::Ref<eng::Transform> tr_GunFx_L;

    void Serialize(eng::Fields& f) override;
};
