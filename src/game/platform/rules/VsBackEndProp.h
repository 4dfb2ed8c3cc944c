#pragma once

#include "sdk/SignIn.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

// The game's side of the back end: its start, account login and the mailbox badge. Nothing in the game makes
// one yet; it is ready for the mailbox screen.
class VsBackEndProp {
public:
    // The secure-store key of this device's custom-login secret for an id.
    static std::string SecretKey(const std::string& id) { return "BackendSecret_" + id; }

    VsBackEndProp();

    void Init();
    void InitResult(const sdk::BackEndResult& result);
    // Every frame: runs the back end's pending callbacks.
    void Update();
    bool CheckInit();
    // Logs in with this device's secret for the id (made at its first sign-up); answers once.
    void CustomLogin(const std::string& id, std::function<void(bool)> action);
    bool IsLogin();
    bool IsBackendTokenAlive();
    bool RefreshTheBackendToken();
    void BackendTokenLogin(std::function<void(bool)> action);
    bool PlatformLogin(std::function<void()> signOutAction);
    // Fetches the post list, then sets the mailbox badge and answers once with the outcome.
    void CheckPost(std::function<void(bool)> action);
    void ExceptionEvent(const std::exception&) {}

    bool doUpdate = false;
    bool isInit() const { return isInit_; }
    std::function<void()> initAction;

private:
    void OpenRelogin(const char* key, std::function<void()> signOutAction);

    bool isInit_ = false;
    bool initializing_ = false;
    // Callbacks check it, so one arriving after the prop is gone does nothing.
    std::shared_ptr<bool> alive_;
};
