#pragma once

#include "engine/core/Fields.h"

#include <string>

namespace eng {

// A named call that a clip makes at a normalised time (0 = start, 1 = end). The animator hands it to the
// handlers registered under functionName on its object, with whichever argument the data gave.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;

    void Serialize(Fields& f) {
        f.Field("time", time);
        f.Field("functionName", functionName);
        f.Field("stringParameter", stringParameter);
        f.Field("intParameter", intParameter);
        f.Field("floatParameter", floatParameter);
    }
};

} // namespace eng
