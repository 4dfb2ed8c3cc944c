#pragma once

#include "engine/core/Engine.h"

#include <string>

namespace sdk {

// The key the game checks store receipts with (PEM), for the running engine: the one set, else the one the game
// ships ("settings/StoreKey"). Never what a store says of itself, nor a file of the data folder, which anyone
// who can write that folder controls.
//   sdk::ReceiptVerifier verifier(sdk::ReceiptKey::Current());
class ReceiptKey final : public eng::EngineService {
public:
    // Empty (with one log line) without an engine or a shipped key: nothing checks then.
    static std::string Current();
    // A store that signs with a key of its own (a scripted one); empty puts the shipped key back.
    void Set(std::string publicPem) { set_ = std::move(publicPem); }

    static constexpr const char* kSettingsName = "StoreKey";

private:
    std::string set_;
    std::string shipped_;
};

} // namespace sdk
