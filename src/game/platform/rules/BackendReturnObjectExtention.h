#pragma once

#include "sdk/SignIn.h"

#include <string>

// Turns a failed back-end answer into the player's error popup.
class BackendReturnObjectExtention {
public:
    struct ErrorText {
        bool show = false;
        // The localised text's key; for the undefined error "str_backend_nondefined".
        std::string key;
        // Set for the undefined error: the status and the server's message follow the text.
        bool undefined = false;
        // The back-end token is refreshed in the background.
        bool refreshToken = false;
    };
    // What the popup says for an answer (a status under 300, or one the table does not name, shows none).
    static ErrorText Classify(const sdk::BackEndResult& result);
    // Opens the popup Classify describes.
    static void ErrorChecker(const sdk::BackEndResult& result);
};
