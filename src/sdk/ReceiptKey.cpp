/*
 * Picks the public key for checking receipts: one set on the running engine's service wins, else
 * the key from the settings asset, which is kept after the first good read.
 */
#include "sdk/ReceiptKey.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

namespace sdk {

std::string ReceiptKey::Current() {
    eng::Engine* engine = eng::Engine::Current();
    if (engine == nullptr) {
        eng::Log::Error("[ReceiptKey] no engine; no receipt will check");
        return {};
    }
    ReceiptKey& key = engine->Service<ReceiptKey>();
    if (!key.set_.empty()) {
        return key.set_;
    }
    // Only a successful read fills shipped_, so a failed one is tried and logged again at the next
    // call. An empty error there means the settings loaded but held no key string.
    if (key.shipped_.empty()) {
        nlohmann::json doc;
        std::string error;
        if (!engine->Service<eng::AssetService>().TryLoadSettings(kSettingsName, doc, error) || !doc.is_object() ||
            !doc.contains("receiptPublicKey") || !doc["receiptPublicKey"].is_string()) {
            eng::Log::Error("[ReceiptKey] no store key shipped (" + (error.empty() ? "no receiptPublicKey" : error) +
                            "); no receipt will check");
            return {};
        }
        key.shipped_ = doc["receiptPublicKey"].get<std::string>();
    }
    return key.shipped_;
}

} // namespace sdk
