#pragma once

#include "sdk/Store.h"

#include <string>
#include <string_view>

namespace sdk {

// Checks a store order before anything is granted for it: the store's signature of the receipt, and that
// the receipt names the order's own transaction and the product that was asked for.
//   sdk::ReceiptVerifier verifier(sdk::ReceiptKey::Current());
//   if (verifier.Verify(order, "pellorin_gem_1").ok) { ... }
class ReceiptVerifier {
public:
    struct Verdict {
        bool ok = false;
        // Why not, for the log.
        std::string reason;
    };

    explicit ReceiptVerifier(std::string publicKeyPem);

    // expectedProduct empty: any product, as long as the receipt names the order's first cart product.
    Verdict Verify(const StoreOrder& order, std::string_view expectedProduct) const;

private:
    std::string publicKeyPem_;
};

} // namespace sdk
