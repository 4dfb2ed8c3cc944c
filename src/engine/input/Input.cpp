/*
 * Answers input queries by forwarding them to the current engine's InputSystem, which it looks up
 * afresh on each call, so nothing here goes stale when the engine changes. A missing engine or
 * service gives the query's neutral default. Only the multi-touch setter needs an engine to have
 * an effect; it logs an error without one.
 */
#include "engine/input/Input.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

#include <string>

namespace eng {
namespace {

// Reads never create the service: no service simply means no input yet.
const InputSystem* System() {
    Engine* e = Engine::Current();
    if (e == nullptr) {
        // Logged once per process, since polling code would otherwise repeat it every frame.
        static bool said = false;
        if (!said) {
            said = true;
            Log::Error("Input: read with no engine running; nothing is pressed");
        }
        return nullptr;
    }
    // Null until the service exists, which is why each caller checks the result.
    return e->FindService<InputSystem>();
}

} // namespace

bool Input::GetMouseButtonDown(int button) {
    const InputSystem* s = System();
    return s != nullptr && s->GetMouseButtonDown(button);
}

bool Input::GetMouseButton(int button) {
    const InputSystem* s = System();
    return s != nullptr && s->GetMouseButton(button);
}

bool Input::GetMouseButtonUp(int button) {
    const InputSystem* s = System();
    return s != nullptr && s->GetMouseButtonUp(button);
}

Vector3 Input::mousePosition() {
    const InputSystem* s = System();
    return s != nullptr ? Vector3(s->MousePosition()) : Vector3{};
}

Vector2 Input::mouseScrollDelta() {
    const InputSystem* s = System();
    return s != nullptr ? s->MouseScrollDelta() : Vector2{};
}

bool Input::mousePresent() {
    const InputSystem* s = System();
    return s != nullptr && s->MousePresent();
}

int Input::touchCount() {
    const InputSystem* s = System();
    return s != nullptr ? s->TouchCount() : 0;
}

// Returns a copy, so the touch stays valid after the frame's list is rebuilt.
Touch Input::GetTouch(int index) {
    const auto& all = touches();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Log::Warning("Input::GetTouch: index " + std::to_string(index) + " is outside the " +
                     std::to_string(all.size()) + " touches of this frame");
        return Touch{};
    }
    return all[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<Touch> none;
    const InputSystem* s = System();
    return s != nullptr ? s->Touches() : none;
}

bool Input::multiTouchEnabled() {
    const InputSystem* s = System();
    // Reads true when there is no service, unlike the other yes-or-no queries, which answer false.
    return s == nullptr || s->MultiTouchEnabled();
}

void Input::SetMultiTouchEnabled(bool enabled) {
    Engine* e = Engine::Current();
    if (e == nullptr) {
        Log::Error("Input::SetMultiTouchEnabled: no engine is running");
        return;
    }
    // Uses Service where the reads use FindService: a setting made before any input needs a
    // service to hold it.
    e->Service<InputSystem>().SetMultiTouchEnabled(enabled);
}

bool Input::touchSupported() {
    const InputSystem* s = System();
    return s != nullptr && s->TouchSupported();
}

bool Input::GetKeyDown(KeyCode key) {
    const InputSystem* s = System();
    return s != nullptr && s->GetKeyDown(key);
}

bool Input::GetKey(KeyCode key) {
    const InputSystem* s = System();
    return s != nullptr && s->GetKey(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputSystem* s = System();
    return s != nullptr && s->GetKeyUp(key);
}

bool Input::anyKey() {
    const InputSystem* s = System();
    return s != nullptr && s->AnyKey();
}

bool Input::anyKeyDown() {
    const InputSystem* s = System();
    return s != nullptr && s->AnyKeyDown();
}

const std::string& Input::inputString() {
    static const std::string none;
    const InputSystem* s = System();
    return s != nullptr ? s->InputString() : none;
}

} // namespace eng
