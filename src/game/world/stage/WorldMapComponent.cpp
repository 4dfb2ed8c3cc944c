/*
 * Ties each member of a world-map entry to the field name under which its template holds it.
 */
#include "game/world/stage/WorldMapComponent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void WorldMapComponent::Serialize(eng::Fields& f) {
    eng::Component::Serialize(f);
    f.Field("Icon", Icon);
    f.Field("StageIdx", StageIdx);
    f.Field("ImageBtn", ImageBtn);
    f.Field("ClearObj", ClearObj);
}
