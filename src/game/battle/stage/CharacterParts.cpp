/*
 * Serializes the five attachment points under their own names, after the base component has
 * handled its own fields.
 */
#include "game/battle/stage/CharacterParts.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"

void CharacterParts::Serialize(eng::Fields& f) {
    eng::Component::Serialize(f);
    f.Field("tr_Hand_R_Item", tr_Hand_R_Item);
    f.Field("tr_Hand_L_Item", tr_Hand_L_Item);
    f.Field("tr_Body_Front", tr_Body_Front);
    f.Field("tr_GunFx_R", tr_GunFx_R);
    f.Field("tr_GunFx_L", tr_GunFx_L);
}
