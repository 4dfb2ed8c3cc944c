#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {

class Behaviour;

// Advances every enabled Animator and Animation once per frame in FramePhase::Animators, after tweens and
// before LateUpdate, in the order they were enabled (a component enabled during the pass joins the next
// frame). Components register themselves from OnEnable and leave in OnDisable.
class AnimatorService final : public EngineService {
public:
    // What the service drives: picks the scaled or unscaled step by its update mode.
    class Client {
    public:
        virtual ~Client() = default;
        virtual void AdvanceFrame(float deltaTime, float unscaledDeltaTime) = 0;
    };

    void Add(Behaviour* owner, Client* client);
    void Remove(Client* client);
    size_t Count() const;

    // Animators have their phase to themselves.

    static constexpr int kFrameOrder = 700;

    void OnPhase(FramePhase phase) override;

private:
    struct Entry {
        Ref<Behaviour> owner;
        Client* client = nullptr;
    };
    std::vector<Entry> entries_;
    bool iterating_ = false;
    bool holes_ = false;
};

} // namespace eng
