/*
 * Logs the alert first, then hands owned string copies to the presenter if one is set.
 */
#include "engine/platform/AlertService.h"

#include "engine/base/Log.h"

namespace eng {

void AlertService::Show(std::string_view title, std::string_view message) {
    Log::Error(std::string(title) + ": " + std::string(message));
    if (presenter_) {
        presenter_(std::string(title), std::string(message));
    }
}

} // namespace eng
