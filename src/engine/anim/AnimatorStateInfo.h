#pragma once

#include <string>
#include <string_view>

namespace eng {

// A snapshot of one state of an animator layer: what GetCurrentAnimatorStateInfo answers and what state
// hooks receive. Empty (IsName false, length 0) when the layer has nothing playing.
struct AnimatorStateInfo {
    std::string name;
    std::string layerName;
    // Grows past 1 while the state keeps running: the integer part counts completed cycles of a looping
    // state; a non-looping state that stays at its end reads 1 or more.
    float normalizedTime = 0;
    float length = 0; // seconds of one cycle
    float speed = 1;  // the state's own speed
    bool loop = false;

    // Matches the state name, or "Layer.State".
    bool IsName(std::string_view stateName) const {
        if (name.empty()) {
            return false;
        }
        if (stateName == name) {
            return true;
        }
        return stateName.size() == layerName.size() + 1 + name.size() && stateName.starts_with(layerName) &&
               stateName[layerName.size()] == '.' && stateName.ends_with(name);
    }
    bool IsValid() const { return !name.empty(); }
};

} // namespace eng
