/*
 * Builds an AnimatorController from a JSON document, keeping what is usable and logging the rest.
 * FromFile loads the text and hands it to Parse, which reads parameters first, then each layer's
 * states, default state and transitions. That order matters, because conditions and transitions
 * store indexes found by looking names up in lists that must already be complete. A faulty entry
 * is dropped or given a fallback with a warning; null is returned when the document as a whole
 * cannot be used. Reader holds the type and range checks and the wording of the log lines.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <exception>
#include <filesystem>

namespace eng {
namespace {

using json = nlohmann::json;

// Reserved name for the source of any-state transitions. It is matched exactly, including case.
constexpr std::string_view kAnyState = "Any State";

// Folds the letters A to Z and compares other bytes as they are, so the result does not depend on
// the locale. Comparing sizes first keeps b[i] in range.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Reads one document, logging each problem with where it was found.
class Reader {
public:
    // Keeps its own copy of the name, because Parse moves the original into the controller while
    // the reader is still in use.
    explicit Reader(std::string controller) : controller_(std::move(controller)) {}

    void Warn(const std::string& where, const std::string& message) const {
        Log::Warning("AnimatorController '" + controller_ + "': " + where + ": " + message);
    }
    void Fail(const std::string& message) const { Log::Error("AnimatorController '" + controller_ + "': " + message); }

    // An optional array member: missing gives null, anything but an array is reported and ignored.
    const json* Array(const json& obj, const char* key, const std::string& where) const {
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) {
            return nullptr;
        }
        if (!it->is_array()) {
            Warn(where, std::string("\"") + key + "\" must be an array; ignored");
            return nullptr;
        }
        // Points into the document, so the result is valid as long as the document is alive and
        // unchanged.
        return &*it;
    }

    bool Has(const json& obj, const char* key) const { return obj.find(key) != obj.end(); }

    // Missing and null give the fallback silently, a wrong type gives it with a warning. Callers
    // that need a value test for an empty result.
    std::string String(const json& obj, const char* key, const std::string& where, std::string fallback = {}) const {
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) {
            return fallback;
        }
        if (!it->is_string()) {
            Warn(where, std::string("\"") + key + "\" must be a string");
            return fallback;
        }
        return it->get<std::string>();
    }

    bool Bool(const json& obj, const char* key, const std::string& where, bool fallback) const {
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) {
            return fallback;
        }
        if (!it->is_boolean()) {
            Warn(where, std::string("\"") + key + "\" must be true or false; using " + (fallback ? "true" : "false"));
            return fallback;
        }
        return it->get<bool>();
    }

    // A finite number in [min, max]; out of range or of the wrong type gives the fallback.
    double Number(const json& obj, const char* key, const std::string& where, double fallback, double min,
                  double max) const {
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) {
            return fallback;
        }
        if (!it->is_number()) {
            Warn(where, std::string("\"") + key + "\" must be a number; using " + std::to_string(fallback));
            return fallback;
        }
        // Checked as double before the callers narrow to float or int. An out-of-range value is
        // replaced by the fallback, not clamped: a layer weight of 1.5 becomes 1 because that is
        // its fallback, and -0.5 becomes 1 as well.
        const double v = it->get<double>();
        if (!std::isfinite(v) || v < min || v > max) {
            Warn(where, std::string("\"") + key + "\" is out of range (" + std::to_string(v) + "); using " +
                            std::to_string(fallback));
            return fallback;
        }
        return v;
    }

    int Integer(const json& obj, const char* key, const std::string& where, int fallback) const {
        // The limits are those of a 32-bit int, so the cast below cannot overflow. 3.0 is accepted
        // as 3, while 2.5 gives the fallback.
        const double v = Number(obj, key, where, fallback, -2147483648.0, 2147483647.0);
        if (v != std::floor(v)) {
            Warn(where, std::string("\"") + key + "\" must be a whole number; using " + std::to_string(fallback));
            return fallback;
        }
        return static_cast<int>(v);
    }

private:
    std::string controller_;
};

// Skipped entries leave no gap, so a parameter's index is its place among the accepted ones, not
// in the document. Conditions and the animator's stored values use that index.
std::vector<AnimatorParameter> ReadParameters(const Reader& r, const json& doc) {
    std::vector<AnimatorParameter> out;
    const json* list = r.Array(doc, "parameters", "parameters");
    if (list == nullptr) {
        return out;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const json& item = (*list)[i];
        const std::string where = "parameter " + std::to_string(i);
        if (!item.is_object()) {
            r.Warn(where, "must be an object; skipped");
            continue;
        }
        AnimatorParameter p;
        p.name = r.String(item, "name", where);
        if (p.name.empty()) {
            r.Warn(where, "has no name; skipped");
            continue;
        }
        const std::string at = "parameter '" + p.name + "'";
        // The first declaration wins. FindParameter stops at the first match, so a second one of
        // the same name could not be reached anyway.
        if (std::any_of(out.begin(), out.end(), [&](const AnimatorParameter& q) { return q.name == p.name; })) {
            r.Warn(at, "is declared twice; the second is skipped");
            continue;
        }
        // A missing type reads as an empty string and ends in the unknown-type branch, so there is
        // no default type.
        const std::string type = r.String(item, "type", at);
        if (EqualsNoCase(type, "Trigger")) {
            p.type = AnimatorParameterType::Trigger;
        } else if (EqualsNoCase(type, "Bool")) {
            p.type = AnimatorParameterType::Bool;
            p.defaultBool = r.Bool(item, "default", at, false);
        } else if (EqualsNoCase(type, "Int")) {
            p.type = AnimatorParameterType::Int;
            p.defaultInt = r.Integer(item, "default", at, 0);
        } else if (EqualsNoCase(type, "Float")) {
            p.type = AnimatorParameterType::Float;
            // The limits lie just inside the range of float, so narrowing cannot overflow.
            p.defaultFloat = static_cast<float>(r.Number(item, "default", at, 0.0, -3.4e38, 3.4e38));
        } else {
            r.Warn(at, "has unknown type '" + type + "' (Trigger, Bool, Int or Float); skipped");
            continue;
        }
        out.push_back(std::move(p));
    }
    return out;
}

// Appends the usable events to the clip in document order. The caller must run Sanitize
// afterwards, since times are accepted here over nearly the whole float range.
void ReadEvents(const Reader& r, const json& item, const std::string& where, AnimationClip& clip) {
    const json* list = r.Array(item, "events", where);
    if (list == nullptr) {
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const json& ev = (*list)[i];
        const std::string at = where + " event " + std::to_string(i);
        if (!ev.is_object()) {
            r.Warn(at, "must be an object; skipped");
            continue;
        }
        AnimationEvent e;
        e.functionName = r.String(ev, "functionName", at);
        if (e.functionName.empty()) {
            r.Warn(at, "has no functionName; skipped");
            continue;
        }
        // Out-of-range times are clamped (and reported) by Sanitize.
        e.time = static_cast<float>(r.Number(ev, "time", at, 0.0, -3.4e38, 3.4e38));
        e.stringParameter = r.String(ev, "stringParameter", at);
        e.intParameter = r.Integer(ev, "intParameter", at, 0);
        e.floatParameter = static_cast<float>(r.Number(ev, "floatParameter", at, 0.0, -3.4e38, 3.4e38));
        clip.events.push_back(std::move(e));
    }
}

// Fills layer.states, whose positions are what transitions, the default state and the animator
// refer to. Nothing may be removed or reordered once transitions have been read.
void ReadStates(const Reader& r, const json& layerJson, const std::string& where, AnimatorLayer& layer) {
    const json* list = r.Array(layerJson, "states", where);
    if (list == nullptr) {
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const json& item = (*list)[i];
        const std::string at = where + " state " + std::to_string(i);
        if (!item.is_object()) {
            r.Warn(at, "must be an object; skipped");
            continue;
        }
        AnimatorState s;
        s.clip.name = r.String(item, "name", at);
        // A state with the reserved name could not be the source of a transition, as
        // ReadTransitions would take the name to mean any state.
        if (s.clip.name.empty() || s.clip.name == kAnyState) {
            r.Warn(at, "needs a name other than \"Any State\"; skipped");
            continue;
        }
        const std::string named = where + " state '" + s.clip.name + "'";
        if (layer.FindState(s.clip.name) >= 0) {
            r.Warn(named, "is declared twice; the second is skipped");
            continue;
        }
        // The lower limit keeps the length above zero, which Animator::Rate needs because it
        // divides by it.
        s.clip.length = static_cast<float>(r.Number(item, "length", named, 1.0, 1e-6, 1e9));
        s.clip.loop = r.Bool(item, "loop", named, false);
        // Zero is allowed and holds the state at its entry time; it can still be left through
        // transitions. Negative speeds fall back to 1, so time does not run backwards.
        s.speed = static_cast<float>(r.Number(item, "speed", named, 1.0, 0.0, 1e6));
        ReadEvents(r, item, named, s.clip);
        // Has to follow ReadEvents, as it also corrects the event times.
        s.clip.Sanitize("AnimatorController: " + named);
        layer.states.push_back(std::move(s));
    }
}

// Fills c and returns true, or logs and returns false so that the caller drops the whole
// transition. The parameter is stored as an index into params, which must be the controller's
// final list.
bool ReadCondition(const Reader& r, const json& item, const std::string& at,
                   const std::vector<AnimatorParameter>& params, AnimatorCondition& c) {
    if (!item.is_object()) {
        r.Warn(at, "condition must be an object; transition skipped");
        return false;
    }
    const std::string name = r.String(item, "parameter", at);
    auto it = std::find_if(params.begin(), params.end(), [&](const AnimatorParameter& p) { return p.name == name; });
    if (it == params.end()) {
        r.Warn(at, "condition names unknown parameter '" + name + "'; transition skipped");
        return false;
    }
    c.parameter = static_cast<int>(it - params.begin());
    // Without a mode the condition means If, which suits Bool and Trigger. An Int or Float
    // condition must therefore name its mode, or it fails the fit test below.
    const std::string mode = r.String(item, "mode", at, "If");
    static constexpr std::pair<std::string_view, AnimatorConditionMode> kModes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual},
    };
    // Needed besides the fit test: an unknown text leaves c.mode at its initial value, which might
    // happen to suit the parameter.
    bool known = false;
    for (const auto& [text, value] : kModes) {
        if (EqualsNoCase(mode, text)) {
            c.mode = value;
            known = true;
        }
    }
    using M = AnimatorConditionMode;
    bool fits = false;
    switch (it->type) {
    case AnimatorParameterType::Trigger:
        fits = c.mode == M::If;
        break;
    case AnimatorParameterType::Bool:
        fits = c.mode == M::If || c.mode == M::IfNot || c.mode == M::Equals || c.mode == M::NotEqual;
        break;
    case AnimatorParameterType::Int:
        fits = c.mode == M::Equals || c.mode == M::NotEqual || c.mode == M::Greater || c.mode == M::Less;
        break;
    case AnimatorParameterType::Float:
        // Equality is refused for floats because the threshold is a double: 0.1 stored in a float
        // and widened again differs from 0.1, so Equals would not hold.
        fits = c.mode == M::Greater || c.mode == M::Less;
        break;
    }
    if (!known || !fits) {
        r.Warn(at, "condition mode '" + mode + "' does not fit parameter '" + name + "'; transition skipped");
        return false;
    }
    // These two test the flag itself and use no threshold, so a "value" member is ignored.
    if (c.mode == M::If || c.mode == M::IfNot) {
        return true;
    }
    auto value = item.find("value");
    if (value != item.end() && it->type == AnimatorParameterType::Bool && value->is_boolean()) {
        c.threshold = value->get<bool>() ? 1.0 : 0.0;
        return true;
    }
    // The order of the tests matters: get<double> is reached when the member exists and is a
    // number, and would throw on a string.
    if (value == item.end() || !value->is_number() || !std::isfinite(value->get<double>())) {
        r.Warn(at, "condition on '" + name + "' needs a " +
                       (it->type == AnimatorParameterType::Bool ? "true/false" : "numeric") +
                       " \"value\"; transition skipped");
        return false;
    }
    c.threshold = value->get<double>();
    // A number is accepted for a Bool and reduced to 1 or 0. Left as 5, Equals could not hold,
    // since the animator presents the flag as 1 or 0.
    if (it->type == AnimatorParameterType::Bool) {
        c.threshold = c.threshold != 0.0 ? 1.0 : 0.0;
    }
    return true;
}

// Stores a layer's transitions in one list and files each index under its source state or under
// the any-state list. Document order is kept in both, and the animator settles ties by it.
void ReadTransitions(const Reader& r, const json& layerJson, const std::string& where,
                     const std::vector<AnimatorParameter>& params, AnimatorLayer& layer) {
    const json* list = r.Array(layerJson, "transitions", where);
    if (list == nullptr) {
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const json& item = (*list)[i];
        std::string at = where + " transition " + std::to_string(i);
        if (!item.is_object()) {
            r.Warn(at, "must be an object; skipped");
            continue;
        }
        const std::string from = r.String(item, "from", at);
        const std::string to = r.String(item, "to", at);
        at += " (" + from + " -> " + to + ")";
        AnimatorTransition t;
        t.from = from == kAnyState ? AnimatorTransition::kAnyState : layer.FindState(from);
        t.to = layer.FindState(to);
        // A missing "from" or "to" ends here as well: it reads as an empty name, and states
        // without a name are not accepted. The any-state marker is let through by comparing the
        // text, not the index.
        if ((from != kAnyState && t.from < 0) || t.to < 0) {
            r.Warn(at, "names a state this layer does not have; skipped");
            continue;
        }
        // Giving an exitTime is enough to switch it on; an explicit hasExitTime takes precedence.
        // With hasExitTime true and no exitTime, the value 1 means the end of the first run.
        t.hasExitTime = r.Bool(item, "hasExitTime", at, r.Has(item, "exitTime"));
        t.exitTime = static_cast<float>(r.Number(item, "exitTime", at, 1.0, 0.0, 1e6));
        t.duration = static_cast<float>(r.Number(item, "duration", at, 0.0, 0.0, 1e6));
        t.offset = static_cast<float>(r.Number(item, "offset", at, 0.0, 0.0, 1.0));
        t.canTransitionToSelf = r.Bool(item, "canTransitionToSelf", at, false);
        bool ok = true;
        if (const json* conditions = r.Array(item, "conditions", at)) {
            for (const json& cj : *conditions) {
                AnimatorCondition c;
                if (!ReadCondition(r, cj, at, params, c)) {
                    // One bad condition rejects the whole transition. Dropping the condition alone
                    // would let the transition start in cases it was meant to exclude.
                    ok = false;
                    break;
                }
                t.conditions.push_back(c);
            }
        }
        if (!ok) {
            continue;
        }
        // With nothing to wait for, such a transition would hold at once whenever its source state
        // played, and the state would be left on entry.
        if (t.conditions.empty() && !t.hasExitTime) {
            r.Warn(at, "has neither an exit time nor a condition; skipped");
            continue;
        }
        // Taken after the last check, so it is the place the transition gets in the push_back
        // below, whatever was skipped before.
        const int index = static_cast<int>(layer.transitions.size());
        if (t.from == AnimatorTransition::kAnyState) {
            layer.anyStateTransitions.push_back(index);
        } else {
            layer.states[t.from].transitions.push_back(index);
        }
        layer.transitions.push_back(std::move(t));
    }
}

} // namespace

// Exact, case-sensitive search that returns the first match, or -1. While a layer is being read it
// sees the states accepted so far, which is how duplicates are noticed.
int AnimatorLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].clip.name == stateName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Layer names are not required to differ; of two alike, the first is found and the other is
// reached by index.
int AnimatorController::FindLayer(std::string_view layerName) const {
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i].name == layerName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == parameterName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Returns the finished controller, or null after logging an error. A controller that is returned
// has at least one layer, and its layers each have at least one state.
std::unique_ptr<AnimatorController> AnimatorController::Parse(const nlohmann::json& document, std::string name) {
    const Reader r(name);
    try {
        if (!document.is_object()) {
            r.Fail("the document must be a JSON object");
            return nullptr;
        }
        auto controller = std::make_unique<AnimatorController>(std::move(name));
        controller->parameters_ = ReadParameters(r, document);
        const json* layers = r.Array(document, "layers", "layers");
        if (layers != nullptr) {
            for (size_t i = 0; i < layers->size(); ++i) {
                const json& item = (*layers)[i];
                AnimatorLayer layer;
                // Numbered by place in the document, while the runtime index counts accepted
                // layers. If entry 0 is not an object, the unnamed entry 1 is called "Layer 1" but
                // has index 0.
                layer.name = "Layer " + std::to_string(i);
                if (!item.is_object()) {
                    r.Warn(layer.name, "must be an object; skipped");
                    continue;
                }
                layer.name = r.String(item, "name", layer.name, layer.name);
                const std::string where = "layer '" + layer.name + "'";
                layer.weight = static_cast<float>(r.Number(item, "weight", where, 1.0, 0.0, 1.0));
                ReadStates(r, item, where, layer);
                // Skipped before the default state is chosen, because the fallback reads states[0]
                // and the animator needs a state to start in.
                if (layer.states.empty()) {
                    r.Warn(where, "has no usable state; skipped");
                    continue;
                }
                const std::string defaultState = r.String(item, "defaultState", where);
                // When the member is absent, the layer keeps the defaultState it was constructed
                // with and nothing is logged.
                if (!defaultState.empty()) {
                    layer.defaultState = layer.FindState(defaultState);
                    if (layer.defaultState < 0) {
                        r.Warn(where, "default state '" + defaultState + "' is not a state of the layer; using '" +
                                          layer.states[0].clip.name + "'");
                        layer.defaultState = 0;
                    }
                }
                // Runs last in the layer, as it looks names up among the finished states and
                // parameters.
                ReadTransitions(r, item, where, controller->parameters_, layer);
                controller->layers_.push_back(std::move(layer));
            }
        }
        if (controller->layers_.empty()) {
            r.Fail("no usable layer (\"layers\" needs at least one layer with a state)");
            return nullptr;
        }
        return controller;
    } catch (const std::exception& e) {
        r.Fail(std::string("unreadable: ") + e.what());
        return nullptr;
    }
}

std::unique_ptr<AnimatorController> AnimatorController::FromFile(const std::string& path) {
    // The controller is named after the file without folder or extension: "anims/hero.json"
    // becomes "hero".
    std::string name = std::filesystem::path(path).stem().string();
    json document;
    std::string error;
    JsonReadOptions options;
    options.allowComments = true;
    // A file that cannot be read is reported here, under the same name Parse would use; problems
    // with the content are logged by Parse.
    if (!JsonReader::ReadFile(path, "'" + path + "'", document, error, options)) {
        Log::Error("AnimatorController '" + name + "': " + error);
        return nullptr;
    }
    return Parse(document, std::move(name));
}

} // namespace eng
