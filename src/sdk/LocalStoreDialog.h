#pragma once

#include "sdk/LocalStore.h"

#include <functional>
#include <string>

namespace sdk {

// The local store's own purchase dialog: the product and its price with Pay, Decline and Cancel, on a canvas
// above everything the game shows (its loading cover included). The texts come from the game.
class LocalStoreDialog {
public:
    struct Texts {
        std::string title = "Confirm purchase";
        // {0} the product, {1} its price.
        std::string desc = "Buy {0} for {1}?";
        std::string pay = "Pay";
        std::string decline = "Decline";
        std::string cancel = "Cancel";
        // The product's name as the game shows it; the store's id when it answers nothing.
        std::function<std::string(const std::string& productId)> productTitle;
    };
    // The texts at the time of asking (the player may change the language).
    using TextSource = std::function<Texts()>;

    // A dialog for LocalStore::SetDialog.
    static LocalStore::Dialog Make(TextSource texts);

    static constexpr int kSortingOrder = 32000;
};

} // namespace sdk
