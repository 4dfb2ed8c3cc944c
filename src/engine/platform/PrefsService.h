#pragma once

#include "engine/core/Engine.h"
#include "engine/platform/PrefsStore.h"

#include <memory>

namespace eng {

// The engine's preferences: "prefs.json" in the data folder, opened on first use and saved when the
// engine shuts down.
class PrefsService : public EngineService {
public:
    static constexpr const char* kFileName = "prefs.json";

    PrefsStore& Store();
    void OnShutdown() override;

private:
    std::unique_ptr<PrefsStore> store_;
};

} // namespace eng
