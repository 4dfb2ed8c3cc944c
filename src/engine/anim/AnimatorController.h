#pragma once

// Animator controllers are data: assets/anim/<Name>.json, loaded by the asset service or with
// AnimatorController::FromFile (named after the file's stem). Schema (keys not listed are ignored):
//
// {
//   "parameters": [                                   // optional; shared by every layer
//     { "name": "Open",     "type": "Trigger" },
//     { "name": "Selected", "type": "Bool",  "default": false },
//     { "name": "Grade",    "type": "Int",   "default": 0 },
//     { "name": "Blend",    "type": "Float", "default": 0.5 }
//   ],
//   "layers": [                                       // at least one layer with at least one state
//     {
//       "name": "Base Layer",                         // default "Layer <index>"
//       "weight": 1,                                  // 0..1; default 1
//       "defaultState": "Show",                       // default: the first state
//       "states": [
//         { "name": "Show",
//           "length": 0.25,                           // seconds of one cycle, > 0; default 1
//           "loop": false,                            // default false
//           "speed": 1,                               // >= 0; default 1
//           "events": [                               // normalised times 0..1; arguments optional
//             { "time": 1.0, "functionName": "OnShown",
//               "stringParameter": "text", "intParameter": 2, "floatParameter": 0.5 } ] }
//       ],
//       "transitions": [                              // tried in this order, "Any State" ones first
//         { "from": "Show",                           // a state of this layer, or "Any State"
//           "to": "Idle",
//           "hasExitTime": true,                      // default: true when "exitTime" is given
//           "exitTime": 1.0,                          // normalised; default 1
//           "duration": 0,                            // cross-fade seconds; default 0
//           "offset": 0,                              // normalised start time in "to"; default 0
//           "canTransitionToSelf": false,             // "Any State" only; default false
//           "conditions": [                           // all must hold
//             { "parameter": "Open" },                          // Trigger: set (mode "If")
//             { "parameter": "Selected", "mode": "IfNot" },     // Bool: "If" (true), "IfNot" (false),
//             { "parameter": "Selected", "mode": "Equals", "value": true },  // "Equals"/"NotEqual" a value
//             { "parameter": "Grade", "mode": "Greater", "value": 2 },       // Int: Equals, NotEqual, Greater, Less
//             { "parameter": "Blend", "mode": "Less", "value": 0.25 } ] }    // Float: Greater, Less
//       ]
//     }
//   ]
// }
//
// Semantics: a transition without exit time fires as soon as its conditions hold; one with exit time waits
// for the source to reach exitTime (each cycle for a looping source with exitTime < 1). A transition needs
// an exit time or a condition. Triggers stay set until a transition that tests them fires. Transitions are
// not interrupted except by Animator::Play.
//
// Bad data never throws: a broken item (unknown type, state or parameter, wrong value type, a condition that
// does not fit its parameter) is logged and left out, a bad number falls back to its default, and a
// document without a usable layer gives null.

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1; // index into AnimatorController::Parameters()
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    double threshold = 0; // number to compare with; 1 or 0 for a bool
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState; // state index in the layer, or kAnyState
    int to = 0;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    float offset = 0;
    bool canTransitionToSelf = false;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    AnimationClip clip; // clip.name is the state's name
    float speed = 1;
    std::vector<int> transitions; // indices into the layer's transitions, in order
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<int> anyStateTransitions;

    int FindState(std::string_view stateName) const;
};

// A shared, read-only state machine description. Animators keep their own time and parameters, so one
// controller serves any number of them. The asset service owns loaded controllers.
class AnimatorController : public Object {
public:
    explicit AnimatorController(std::string name = "AnimatorController") : Object(std::move(name)) {}

    // Null (after logging why) when the document has no usable layer.
    static std::unique_ptr<AnimatorController> Parse(const nlohmann::json& document, std::string name);
    // Reads and parses a file; the controller is named after the file's stem. Null when it can't.
    static std::unique_ptr<AnimatorController> FromFile(const std::string& path);

    const std::vector<AnimatorLayer>& Layers() const { return layers_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    int LayerCount() const { return static_cast<int>(layers_.size()); }
    // -1 when missing.
    int FindLayer(std::string_view layerName) const;
    int FindParameter(std::string_view parameterName) const;

private:
    std::vector<AnimatorLayer> layers_;
    std::vector<AnimatorParameter> parameters_;
};

} // namespace eng
