#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Marks its object as the target of a tutorial step. The scenarios are not written yet, so the mark is only
// kept on the object.
class TutorialRegister : public eng::Component {
public:
    // The first registration wins.
    void AddData(int ident) {
        if (ident_ < 0) {
            ident_ = ident;
        }
    }
    int Ident() const { return ident_; }
    // What the step highlights: the object itself unless set to a part of it.
    eng::GameObject* Target() const { return target_.Get() != nullptr ? target_.Get() : gameObject(); }
    void SetTarget(eng::GameObject* target) { target_ = target; }

private:
    int ident_ = -1;
    eng::Ref<eng::GameObject> target_;
};
