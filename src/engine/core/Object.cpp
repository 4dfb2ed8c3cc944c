#include "engine/core/Object.h"

#include "engine/base/Log.h"

#include <tuple>
#include <utility>
#include <vector>

namespace eng {
namespace detail {
namespace {

struct HandleTable {
    std::vector<HandleSlot> slots;
    std::vector<uint32_t> freeSlots;
};

// Built before any code runs (there is nothing to construct), so making, destroying and reading handles
// asks no first-use question; the first slot taken sets the table up.
constinit HandleTable table;

HandleTable& Table() {
    return table;
}

} // namespace

HandleSlot* HandleSlots() {
    return Table().slots.data();
}

namespace {

// A slot for the object and the generation it holds: one walk to the table per object made.
std::pair<uint32_t, uint32_t> TakeSlot(Object* object) {
    auto& t = Table();
    if (!t.freeSlots.empty()) {
        const uint32_t slot = t.freeSlots.back();
        t.freeSlots.pop_back();
        t.slots[slot].object = object;
        return {slot, t.slots[slot].generation};
    }
    if (t.slots.empty()) {
        // Slot 0 is never handed out, so a default Ref can't alias a live object.
        t.slots.reserve(4096);
        t.slots.push_back({});
    }
    t.slots.push_back({object, 1});
    return {static_cast<uint32_t>(t.slots.size() - 1), 1};
}

} // namespace

uint32_t AcquireHandle(Object* object) {
    return TakeSlot(object).first;
}

void ReleaseHandle(uint32_t slot) {
    auto& t = Table();
    t.slots[slot].object = nullptr;
    ++t.slots[slot].generation;
    t.freeSlots.push_back(slot);
}

} // namespace detail

namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++) {
    std::tie(slot_, generation_) = detail::TakeSlot(this);
}

Object::Object(std::string name) : name_(std::move(name)), instanceId_(nextInstanceId++) {
    std::tie(slot_, generation_) = detail::TakeSlot(this);
}

Object::Object(const Object& other) : Object(other.name_) {}

Object& Object::operator=(const Object& other) {
    name_ = other.name_;
    return *this;
}

Object::~Object() {
    detail::ReleaseHandle(slot_);
}

void Object::Destroy(Object* object) {
    if (object != nullptr) {
        object->DestroyDeferred();
    }
}

void Object::DestroyImmediate(Object* object) {
    if (object != nullptr) {
        object->DestroyNow();
    }
}

void Object::DestroyDeferred() {
    Log::Warning("Destroy: '" + name_ + "' can't be destroyed this way");
}
void Object::DestroyNow() {
    Log::Warning("DestroyImmediate: '" + name_ + "' can't be destroyed this way");
}

} // namespace eng
