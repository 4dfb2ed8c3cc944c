#pragma once

#include "engine/core/Engine.h"

#include <functional>
#include <string>
#include <string_view>

namespace eng {

// Tells the player about a failure only they can fix (a save that can't be written, one that can't be
// opened): one error line in the log always, and where a window is up, a blocking message box as well,
// which the window's platform layer puts in place.
class AlertService : public EngineService {
public:
    using Presenter = std::function<void(const std::string& title, const std::string& message)>;

    void Show(std::string_view title, std::string_view message);
    // An empty presenter leaves only the log line (headless).
    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

private:
    Presenter presenter_;
};

} // namespace eng
