#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

#include <cstddef>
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
        Client() = default;
        // A copy is a new client: it is not registered where the original is.
        Client(const Client&) noexcept {}
        Client& operator=(const Client&) noexcept { return *this; }
        virtual ~Client() = default;
        virtual void AdvanceFrame(float deltaTime, float unscaledDeltaTime) = 0;

    private:
        friend class AnimatorService;
        static constexpr size_t kNoSlot = static_cast<size_t>(-1);
        size_t slot_ = kNoSlot; // where this client sits in the service's list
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
    // The entry holding client, or null when it is not registered here.
    Entry* Find(const Client* client);
    // Drops the entries left or orphaned by a destroyed owner, keeping order, and renumbers the rest.
    void Compact();

    // Leaving only blanks an entry (so a pass over the list is never disturbed); blanks are swept out
    // once they are half the list, and after every pass.
    std::vector<Entry> entries_;
    size_t holes_ = 0;
    bool iterating_ = false;
};

} // namespace eng
