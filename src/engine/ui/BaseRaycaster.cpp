#include "engine/ui/BaseRaycaster.h"

#include <algorithm>

namespace eng {
namespace {

// Raycasters of whichever engine is running; handles of destroyed ones read null and are dropped.
std::vector<Ref<BaseRaycaster>>& Registry() {
    static std::vector<Ref<BaseRaycaster>> all;
    return all;
}

uint64_t gNextSequence = 1;

} // namespace

std::vector<BaseRaycaster*> BaseRaycaster::All() {
    auto& all = Registry();
    std::erase_if(all, [](const Ref<BaseRaycaster>& r) { return r == nullptr; });
    std::vector<BaseRaycaster*> out;
    out.reserve(all.size());
    for (const auto& r : all) {
        out.push_back(r.Get());
    }
    return out;
}

void BaseRaycaster::OnEnable() {
    enableSequence_ = gNextSequence++;
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), Ref<BaseRaycaster>(this)) == all.end()) {
        all.emplace_back(this);
    }
}

void BaseRaycaster::OnDisable() {
    auto& all = Registry();
    std::erase_if(all, [this](const Ref<BaseRaycaster>& r) { return r == nullptr || r.Get() == this; });
}

} // namespace eng
