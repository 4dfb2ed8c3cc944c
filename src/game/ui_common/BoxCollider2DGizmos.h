#pragma once

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/BoxCollider2D.h"

// Shows a box collider's outline while templates are edited; the running game has no use for it, so it
// removes itself at its first update.
class BoxCollider2DGizmos : public eng::Behaviour {
public:
    eng::Color gizmoColor = eng::Color::White();
    int gizmoSize = 5;
    bool isActive = true;

    eng::BoxCollider2D* Collider() const { return coll.Get(); }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    eng::Ref<eng::BoxCollider2D> coll;
};
