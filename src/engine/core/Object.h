#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class Object;

namespace detail {
// Every live Object owns one slot; destruction bumps the slot's generation so that any Ref
// still holding the old generation reads null. Main thread only.
struct HandleSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
HandleSlot* HandleSlots();
uint32_t AcquireHandle(Object* object);
void ReleaseHandle(uint32_t slot);
} // namespace detail

// Base of everything the engine owns and hands out through Ref<T>: game objects, components, assets.
class Object {
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object with the same name: a fresh handle and id, never an alias.
    Object(const Object& other);
    Object& operator=(const Object& other);
    virtual ~Object();

    const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }

    uint32_t HandleSlot() const { return slot_; }
    uint32_t HandleGeneration() const { return generation_; }

    // Schedules destruction at the end of the frame (game objects and components).
    static void Destroy(Object* object);
    // Destroys now. Meant for tools and tear-down; game code uses Destroy.
    static void DestroyImmediate(Object* object);

protected:
    // Subclasses that can be destroyed through Destroy() implement it (GameObject, Component).
    virtual void DestroyDeferred();
    virtual void DestroyNow();

private:
    std::string name_;
    int instanceId_;
    uint32_t slot_;
    uint32_t generation_;
};

} // namespace eng
