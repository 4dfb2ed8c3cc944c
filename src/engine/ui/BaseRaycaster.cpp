#include "engine/ui/BaseRaycaster.h"

#include "engine/ui/UIService.h"

#include <algorithm>

namespace eng {
namespace {

// The current engine's enabled raycasters; handles of destroyed ones read null and are dropped. Null when
// the engine has no UI bookkeeping yet (and so no raycaster).
std::vector<Ref<BaseRaycaster>>* Registry(bool create) {
    UIService* ui = create ? UIService::Current() : UIService::Find();
    if (ui == nullptr) {
        return nullptr;
    }
    auto& all = ui->Raycasters();
    std::erase_if(all, [](const Ref<BaseRaycaster>& r) { return r == nullptr; });
    return &all;
}

} // namespace

std::vector<BaseRaycaster*> BaseRaycaster::All() {
    std::vector<BaseRaycaster*> out;
    if (auto* all = Registry(false)) {
        out.reserve(all->size());
        for (const auto& r : *all) {
            out.push_back(r.Get());
        }
    }
    return out;
}

void BaseRaycaster::OnEnable() {
    UIService* ui = UIService::Current();
    auto* all = Registry(true);
    if (ui == nullptr || all == nullptr) {
        return;
    }
    enableSequence_ = ui->NextRaycasterSequence();
    if (std::find(all->begin(), all->end(), Ref<BaseRaycaster>(this)) == all->end()) {
        all->emplace_back(this);
    }
}

void BaseRaycaster::OnDisable() {
    if (auto* all = Registry(false)) {
        std::erase_if(*all, [this](const Ref<BaseRaycaster>& r) { return r.Get() == this; });
    }
}

} // namespace eng
