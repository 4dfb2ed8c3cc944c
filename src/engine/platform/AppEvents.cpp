/*
 * Stores the new focus before publishing it, so subscribers reading HasFocus agree.
 */
#include "engine/platform/AppEvents.h"

namespace eng {

void AppEvents::NotifyFocus(bool focused) {
    if (focused == focused_) {
        return;
    }
    focused_ = focused;
    FocusChanged.OnNext(focused);
}

} // namespace eng
