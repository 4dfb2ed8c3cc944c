#pragma once

#include "engine/core/Component.h"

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

private:
    int ident_ = -1;
};
