/*
 * Starts the back end on demand, passes logins on to BackendLogin and tells the screens whether
 * posts wait. Init asks the service to start; InitResult records the outcome and runs initAction,
 * the step that had to wait for it. Update polls the service while doUpdate is set, so it has to
 * run every frame. The login queries go through CheckInit, which starts the service as a side
 * effect, while BackendTokenLogin and CheckPost answer false when it is not up.
 */
#include "game/platform/rules/VsBackEndProp.h"

#include "engine/base/Log.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/BackendLogin.h"
#include "game/platform/rules/BackendPost.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/ScreenRequests.h"
#include "sdk/PlatformServices.h"
#include "sdk/SignInCrypto.h"

VsBackEndProp::VsBackEndProp() : alive_(std::make_shared<bool>(true)) {}

void VsBackEndProp::Init() {
    // Set before the early return, so that polling goes on even when a start is already under way.
    doUpdate = true;
    if (initializing_) {
        return;
    }
    initializing_ = true;
    sdk::PlatformServices::BackEnd().Initialize([this, alive = std::weak_ptr<bool>(alive_)](sdk::BackEndResult result) {
        if (alive.lock()) {
            InitResult(result);
        }
    });
}

void VsBackEndProp::InitResult(const sdk::BackEndResult& result) {
    // Cleared on failure too, so that the next Init can try the start again.
    initializing_ = false;
    // Moved out and cleared before it runs, so that the action can't run a second time.
    auto action = std::move(initAction);
    initAction = nullptr;
    if (!result.IsSuccess()) {
        eng::Log::Warning("[BackEnd] the back end did not start: " + result.statusCode);
        return;
    }
    isInit_ = true;
    if (action) {
        action();
    }
}

void VsBackEndProp::Update() {
    if (doUpdate) {
        sdk::PlatformServices::BackEnd().Poll();
    }
}

// Reports the state right after asking for the start. While the answer is still outstanding this
// is false, and a caller has to ask again later.
bool VsBackEndProp::CheckInit() {
    if (isInit_) {
        return true;
    }
    Init();
    return isInit_;
}

void VsBackEndProp::CustomLogin(const std::string& id, std::function<void(bool)> action) {
    if (!isInit_) {
        // The whole call is kept and made again by InitResult, where isInit_ is already true and
        // it passes this check.
        initAction = [this, id, action] { CustomLogin(id, action); };
        Init();
        return;
    }
    BackendLogin* login = BackendLogin::Instance();
    if (login == nullptr) {
        if (action) {
            action(false);
        }
        return;
    }
    sdk::SecureStore& secure = sdk::PlatformServices::Secure();
    // A missing secret and an empty one count the same: both lead to a sign-up.
    std::string secret = secure.Get(SecretKey(id)).value_or(std::string());
    // Only a device without a secret for the id may sign it up: nobody takes over someone else's id.
    const bool fresh = secret.empty();
    if (fresh) {
        secret = sdk::crypto::ToHex(sdk::crypto::RandomBytes(32));
        // 32 random bytes give 64 hex digits. The secret is stored before the sign-up goes out,
        // because an account made with a secret this device failed to keep could not be entered
        // again.
        if (secret.empty() || !secure.Set(SecretKey(id), secret)) {
            eng::Log::Warning("[BackEnd] no secret could be kept for the login; not signing up");
            if (action) {
                action(false);
            }
            return;
        }
    }
    login->AsyncCustomLogin(id, secret, fresh, [id, fresh, action](bool ok) {
        // A failed sign-up takes its new secret back, so the next try is a sign-up again. A secret
        // from an earlier sign-up stays after a failed login, as it still belongs to that account.
        if (!ok && fresh) {
            sdk::PlatformServices::Secure().Delete(SecretKey(id));
        }
        if (action) {
            action(ok);
        }
    });
}

bool VsBackEndProp::IsLogin() {
    if (!CheckInit()) {
        return false;
    }
    BackendLogin* login = BackendLogin::Instance();
    return login != nullptr && login->IsLogin();
}

bool VsBackEndProp::IsBackendTokenAlive() {
    if (!CheckInit()) {
        return false;
    }
    BackendLogin* login = BackendLogin::Instance();
    return login != nullptr && login->IsAccessTokenAlive();
}

bool VsBackEndProp::RefreshTheBackendToken() {
    if (!CheckInit()) {
        return false;
    }
    BackendLogin* login = BackendLogin::Instance();
    return login != nullptr && login->RefreshTheBackendToken();
}

void VsBackEndProp::BackendTokenLogin(std::function<void(bool)> action) {
    BackendLogin* login = BackendLogin::Instance();
    if (!isInit_ || login == nullptr) {
        if (action) {
            action(false);
        }
        return;
    }
    login->AsyncBackEndTokenLogin(std::move(action));
}

void VsBackEndProp::OpenRelogin(const char* key, std::function<void()> signOutAction) {
    // Static, called from server answers that may come before the root is up or after it is gone.
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return;
    }
    const std::string text = ProjectUtility::GetLocal(key);
    root->ScreenRequests().Raise(MessageRequest{"", text, signOutAction, "str_confirm", true});
}

bool VsBackEndProp::PlatformLogin(std::function<void()> signOutAction) {
    CheckInit();
    // Static, called from start-up and server answers that may come without a root.
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return false;
    }
    VsPlatformLoginProp& platform = root->PluginSystem().LoginProp;
    const std::string token = platform.GetToken();
    // Without a platform token there is nothing to log in with, so the player gets the relogin
    // message and the back end is not asked.
    if (token.empty()) {
        OpenRelogin("str_platform_relogin", std::move(signOutAction));
        return false;
    }
    const int federation = platform.LoginPlatform == VsPlatformLoginProp::LoginPlatformType::Apple ? 3 : 0;
    BackendLogin* login = BackendLogin::Instance();
    if (login != nullptr && login->PlatformLogin(token, federation, false)) {
        return true;
    }
    OpenRelogin("str_backend_login_failed", std::move(signOutAction));
    return false;
}

void VsBackEndProp::CheckPost(std::function<void(bool)> action) {
    BackendPost* mailbox = BackendPost::Instance();
    if (!isInit_ || mailbox == nullptr) {
        if (action) {
            action(false);
        }
        return;
    }
    mailbox->AsyncPostListGet(BackendPost::kAdminPost, [mailbox, action](bool ok) {
        // Callers may run before the root exists or after it is gone.
        if (GameRoot* root = GameRoot::Instance()) {
            // The badge needs both a good answer and a non-empty list: two posts fetched give
            // true, a failed fetch gives false whatever postList still holds.
            root->ScreenRequests().Raise(PostBadgeRequest{ok && !mailbox->postList.empty()});
        }
        if (action) {
            action(ok);
        }
    });
}
