#pragma once

#include "sdk/LocalSignIn.h"

#include <functional>
#include <string>

namespace sdk {

// The local accounts' own dialog: a name, a password (shown as dots), Sign in, Create account and Cancel, on a
// canvas above everything the game shows. The texts come from the game.
class LocalSignInDialog {
public:
    struct Texts {
        std::string title = "Sign in to your account";
        std::string name = "Name";
        std::string password = "Password";
        std::string signIn = "Sign in";
        std::string create = "Create account";
        std::string cancel = "Cancel";
    };
    using TextSource = std::function<Texts()>;

    // A dialog for LocalAccounts::SetDialog.
    static LocalAccounts::Dialog Make(TextSource texts);

    static constexpr int kSortingOrder = 32000;
};

} // namespace sdk
