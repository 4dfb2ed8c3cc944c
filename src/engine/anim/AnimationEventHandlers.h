#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace eng {

class Component;

// The handlers that components register by function name on an Animator or Animation, and the delivery
// of events to them and to the IAnimationEventReceiver components of the sender's object. A copy starts
// empty: the handlers belong to the components of the original object.
class AnimationEventHandlers {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    AnimationEventHandlers() = default;
    AnimationEventHandlers(const AnimationEventHandlers&) {}
    AnimationEventHandlers& operator=(const AnimationEventHandlers&) = delete;

    // Returns an id for Remove. With an owner, the handler is dropped once the owner is destroyed.
    int Add(std::string functionName, Handler handler, Object* owner = nullptr);
    void Remove(int id);
    void Clear();

    // Delivers the event: registered handlers of its name in registration order, then receivers on the
    // sender's object. Logs once per name when nobody takes it. Returns false when the sender was
    // destroyed by a handler: the caller must then stop touching it (and this object, which it owns).
    bool Dispatch(const AnimationEvent& event, Component& sender, std::string_view senderKind);

private:
    struct Entry {
        int id = 0;
        std::string name;
        Handler handler;
        Ref<Object> owner;
        bool hasOwner = false;
    };
    void Compact();

    std::vector<Entry> entries_;
    std::unordered_set<std::string> warned_;
    int nextId_ = 1;
    int depth_ = 0;
    bool dirty_ = false;
};

} // namespace eng
