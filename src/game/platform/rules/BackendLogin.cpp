/*
 * Wraps the back end's login calls and boils their results down to a bool. Two of them have a
 * fallback: CustomLogin can sign up, and BackEndTokenLogin can refresh the token and try again.
 * The Async forms run the plain form first and pass its outcome to Answer, which hands the
 * callback to the back end's delivery queue.
 */
#include "game/platform/rules/BackendLogin.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/platform/rules/BackendReturnObjectExtention.h"
#include "sdk/PlatformServices.h"

namespace {

struct LoginHolder final : eng::EngineService {
    BackendLogin login;
};

sdk::BackEnd& Api() {
    return sdk::PlatformServices::BackEnd();
}

// The request has already run by the time this is entered; just the callback is put off. An empty
// action is allowed, and ErrorChecker passes one.
void Answer(std::function<void(bool)> action, bool ok) {
    Api().Deliver([action = std::move(action), ok] {
        if (action) {
            action(ok);
        }
    });
}

} // namespace

BackendLogin* BackendLogin::Instance() {
    LoginHolder* holder = eng::Engine::CurrentService<LoginHolder>();
    return holder != nullptr ? &holder->login : nullptr;
}

bool BackendLogin::CustomLogin(const std::string& id, const std::string& password, bool signUp) {
    const sdk::BackEndResult login = Api().CustomLogin(id, password);
    if (login.IsSuccess()) {
        return true;
    }
    if (login.statusCode == "401" && signUp) {
        return Api().CustomSignUp(id, password).IsSuccess();
    }
    return false;
}

void BackendLogin::AsyncCustomLogin(const std::string& id, const std::string& password, bool signUp,
                                    std::function<void(bool)> action) {
    Answer(std::move(action), CustomLogin(id, password, signUp));
}

void BackendLogin::UpdateNickname(const std::string& nickname) {
    const sdk::BackEndResult result = Api().UpdateNickname(nickname);
    if (!result.IsSuccess()) {
        BackendReturnObjectExtention::ErrorChecker(result);
    }
}

bool BackendLogin::PlatformLogin(const std::string& token, int federationType, bool isAutoLogin) {
    const sdk::BackEndResult result = Api().FederationLogin(token, federationType);
    // A failure opens the popup for an automatic login; otherwise the caller learns of it from the
    // result alone.
    if (!result.IsSuccess() && isAutoLogin) {
        BackendReturnObjectExtention::ErrorChecker(result);
    }
    return result.IsSuccess();
}

bool BackendLogin::IsLogin() const {
    return Api().HasAccessToken();
}

bool BackendLogin::IsAccessTokenAlive() {
    const sdk::BackEndResult result = Api().IsAccessTokenAlive();
    if (!result.IsSuccess()) {
        BackendReturnObjectExtention::ErrorChecker(result);
    }
    return result.IsSuccess();
}

bool BackendLogin::BackEndTokenLogin() {
    const sdk::BackEndResult result = Api().TokenLogin();
    if (result.IsSuccess()) {
        return true;
    }
    // One refresh and one more login, with no loop: a second failure is final.
    if (result.IsBadAccessTokenError() && RefreshTheBackendToken()) {
        return Api().TokenLogin().IsSuccess();
    }
    return false;
}

// Failures are not passed to ErrorChecker, which itself starts this refresh on a bad token and
// could otherwise keep calling back here.
bool BackendLogin::RefreshTheBackendToken() {
    return Api().RefreshToken().IsSuccess();
}

void BackendLogin::AsyncRefreshTheBackendToken(std::function<void(bool)> action) {
    Answer(std::move(action), RefreshTheBackendToken());
}

void BackendLogin::AsyncBackEndTokenLogin(std::function<void(bool)> action) {
    Answer(std::move(action), BackEndTokenLogin());
}
