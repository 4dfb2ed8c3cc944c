/*
 * Builds the store on first request, so a run without preferences neither opens nor saves a file.
 */
#include "engine/platform/PrefsService.h"

#include "engine/platform/DataFolder.h"

namespace eng {

PrefsStore& PrefsService::Store() {
    if (!store_) {
        store_ = std::make_unique<PrefsStore>(DataFolder::Resolve(kFileName));
    }
    return *store_;
}

void PrefsService::OnShutdown() {
    if (store_) {
        store_->Save();
    }
}

} // namespace eng
