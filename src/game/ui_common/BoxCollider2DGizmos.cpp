/*
 * Looks up the collider on its object at Awake, then destroys itself, not the object, at Start.
 */
#include "game/ui_common/BoxCollider2DGizmos.h"

void BoxCollider2DGizmos::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("gizmoColor", gizmoColor);
    f.Field("gizmoSize", gizmoSize);
    f.Field("isActive", isActive);
}

void BoxCollider2DGizmos::Awake() {
    coll = GetComponent<eng::BoxCollider2D>();
}

void BoxCollider2DGizmos::Start() {
    eng::Object::Destroy(this);
}
