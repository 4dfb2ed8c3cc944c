#pragma once

#include "sdk/SignIn.h"

#include <functional>
#include <string>

// Back-end account login: a custom id with its secret, a platform identity token, or the stored back-end token.
// The asynchronous forms answer once with the outcome, on the main thread (the back end's poll).
class BackendLogin {
public:
    // The running engine's login (made on first use); null without an engine.
    static BackendLogin* Instance();

    // Logs in; on "401", signs up with the same id and secret when signUp allows it (this device made the
    // secret just now), and gives that result.
    bool CustomLogin(const std::string& id, const std::string& password, bool signUp);
    void AsyncCustomLogin(const std::string& id, const std::string& password, bool signUp,
                          std::function<void(bool)> action);
    void UpdateNickname(const std::string& nickname);
    bool PlatformLogin(const std::string& token, int federationType, bool isAutoLogin);
    bool IsLogin() const;
    bool IsAccessTokenAlive();
    bool BackEndTokenLogin();
    bool RefreshTheBackendToken();
    void AsyncRefreshTheBackendToken(std::function<void(bool)> action);
    void AsyncBackEndTokenLogin(std::function<void(bool)> action);
};
