/*
 * Signs the player in with a provider, trades the provider's token for an auth user and keeps that
 * user in fUser. A provider's answer is posted to _actionQueue, Update runs it, SignInFirebase
 * passes the token on, and the auth answer returns through the same queue into
 * HandleSignInWithUser. Without further calls to Update a started sign-in does not finish. IsLogin
 * and LoginPlatform tell of the provider step, fUser of the auth step, so they can differ for a
 * while.
 */
#include "game/platform/rules/VsPlatformLoginProp.h"

#include "engine/base/Log.h"
#include "engine/platform/Prefs.h"
#include "game/platform/rules/PlatformSettings.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/GameRoot.h"
#include "sdk/PlatformServices.h"
#include "sdk/SignInCrypto.h"

#include <utility>

namespace {

// None has no case of its own and shares google.com with Google; the calls here pass Google or
// Facebook.
const char* ProviderId(VsPlatformLoginProp::LoginPlatformType type) {
    switch (type) {
    case VsPlatformLoginProp::LoginPlatformType::Apple:
        return "apple.com";
    case VsPlatformLoginProp::LoginPlatformType::Facebook:
        return "facebook.com";
    default:
        return "google.com";
    }
}

} // namespace

void VsPlatformLoginProp::ActionQueue::Push(std::function<void()> action) {
    std::lock_guard lock(mutex);
    actions.push_back(std::move(action));
    // Set while the lock is still held, because Update clears the flag under the same lock.
    // Outside it, the flag could say "empty" while an action waits, or the reverse.
    any.store(true, std::memory_order_release);
}

VsPlatformLoginProp::VsPlatformLoginProp() : _actionQueue(std::make_shared<ActionQueue>()) {}

std::function<void(std::function<void()>)> VsPlatformLoginProp::Poster() const {
    // The closure holds the queue weakly, so a service that keeps its callback does not keep the
    // queue alive. An action pushed while the prop is being destroyed goes down with the queue
    // unrun.
    return [queue = std::weak_ptr<ActionQueue>(_actionQueue)](std::function<void()> action) {
        if (auto q = queue.lock()) {
            q->Push(std::move(action));
        }
    };
}

void VsPlatformLoginProp::Update() {
    // Spares the lock on frames with nothing queued. An action pushed just after this look waits
    // one frame, since its flag stays set.
    if (!_actionQueue->any.load(std::memory_order_acquire)) {
        return;
    }
    // Actions may queue more (a provider's answer starts the auth step): those run in the same pass.
    for (;;) {
        // The list is swapped out and the lock released before an action runs: an action may then
        // push without deadlocking on the mutex or growing the vector being walked. If the auth
        // service answers at once, a Google answer runs in the first pass, HandleSignInWithUser in
        // the second, and the third finds the queue empty and returns.
        std::vector<std::function<void()>> run;
        {
            std::lock_guard lock(_actionQueue->mutex);
            run.swap(_actionQueue->actions);
            _actionQueue->any.store(false, std::memory_order_release);
        }
        if (run.empty()) {
            return;
        }
        for (auto& action : run) {
            action();
        }
    }
}

bool VsPlatformLoginProp::FacebookReady() const {
    // The login asks this from start-up on, before the root may be up.
    GameRoot* root = GameRoot::Instance();
    return root != nullptr && root->PluginSystem().IsInitFacebook();
}

const char* VsPlatformLoginProp::PlatformName(LoginPlatformType type) {
    switch (type) {
    case LoginPlatformType::Google:
        return "Google";
    case LoginPlatformType::Facebook:
        return "Facebook";
    case LoginPlatformType::Apple:
        return "Apple";
    case LoginPlatformType::None:
        break;
    }
    return "None";
}

// Compares against PlatformName's own texts, so writing and reading the stored name stay in step.
// The match is exact: "Google" gives Google, "google" gives nullopt. A new platform must also join
// this list, or its stored name is not recognised.
std::optional<VsPlatformLoginProp::LoginPlatformType> VsPlatformLoginProp::ParsePlatform(const std::string& name) {
    for (const auto type :
         {LoginPlatformType::None, LoginPlatformType::Google, LoginPlatformType::Facebook, LoginPlatformType::Apple}) {
        if (name == PlatformName(type)) {
            return type;
        }
    }
    return std::nullopt;
}

void VsPlatformLoginProp::InitPlatformLogin() {
    // No Apple manager off iOS: its steps have nothing to ask.
    webClientId = PlatformSettings::Load().googleWebClientId;
    const auto post = Poster();
    if (eng::Prefs::HasKey(LoginPlatformKey)) {
        const std::string stored = eng::Prefs::GetString(LoginPlatformKey);
        eng::Log::Info("LoginPlatformKey : " + stored);
        const auto type = ParsePlatform(stored);
        // Readiness is asked once, here. If the Facebook plugin is not up yet, the silent sign-in
        // is skipped and not tried again by this method.
        if (type == LoginPlatformType::Facebook && FacebookReady()) {
            sdk::PlatformServices::Social().LogIn({"public_profile", "email"}, [post, this](sdk::ProviderAnswer a) {
                post([this, a = std::move(a)] {
                    if (a.outcome == sdk::AuthOutcome::Ok) {
                        SignInFirebase(LoginPlatformType::Facebook, {}, a.idToken);
                    }
                });
            });
        } else if (type == LoginPlatformType::Google) {
            sdk::PlatformServices::GoogleSignIn().SignIn(true, [post, this](sdk::ProviderAnswer a) {
                post([this, a = std::move(a)] {
                    if (a.outcome != sdk::AuthOutcome::Ok) {
                        return;
                    }
                    // The empty callback is fine, as HandleSignInWithUser tests it before calling.
                    SignInFirebase(LoginPlatformType::Google, {}, a.idToken);
                    LoginPlatform = LoginPlatformType::Google;
                    platformToken = a.idToken;
                    IsLogin = true;
                    sdk::PlatformServices::Secure().Set(GoogleTokenKey, a.idToken);
                });
            });
        }
    }
    // Takes over a user the auth service already has, without waiting for the silent sign-in. A
    // queued auth answer later replaces this user, or clears it on failure.
    fUser = sdk::PlatformServices::Auth().CurrentUser();
}

// Refusals known at once (Apple, None, Facebook not ready) run the callback before Login returns;
// the other answers run it later from Update. A caller must be ready for both.
void VsPlatformLoginProp::Login(LoginPlatformType type, UserCallback callback) {
    state = LoginState::Login;
    const auto post = Poster();
    auto answerNull = [this](const UserCallback& cb) {
        // Reset before the callback, so that a callback which starts another Login does not have
        // its new state overwritten.
        state = LoginState::None;
        if (cb) {
            cb(nullptr);
        }
    };
    switch (type) {
    case LoginPlatformType::Apple:
        // Sign in with Apple lives on iOS only.
        answerNull(callback);
        return;
    case LoginPlatformType::Google:
        sdk::PlatformServices::GoogleSignIn().SignIn(false, [post, this, callback, answerNull](sdk::ProviderAnswer a) {
            post([this, a = std::move(a), callback, answerNull] {
                if (a.outcome != sdk::AuthOutcome::Ok) {
                    answerNull(callback);
                    return;
                }
                LoginPlatform = LoginPlatformType::Google;
                IsLogin = true;
                // Even an immediate auth answer is only queued, so the token and the stored
                // platform name below are in place before callback runs.
                SignInFirebase(LoginPlatformType::Google, callback, a.idToken);
                platformToken = a.idToken;
                sdk::PlatformServices::Secure().Set(GoogleTokenKey, a.idToken);
                // Written only after Google has answered Ok; InitPlatformLogin reads this name at
                // the next start to choose the silent sign-in.
                eng::Prefs::SetString(LoginPlatformKey, PlatformName(LoginPlatformType::Google));
                eng::Prefs::Save();
            });
        });
        return;
    case LoginPlatformType::Facebook:
        if (!FacebookReady()) {
            answerNull(callback);
            return;
        }
        sdk::PlatformServices::Social().LogIn({"public_profile", "email"},
                                              [post, this, callback, answerNull](sdk::ProviderAnswer a) {
                                                  post([this, a = std::move(a), callback, answerNull] {
                                                      if (a.outcome != sdk::AuthOutcome::Ok) {
                                                          answerNull(callback);
                                                          return;
                                                      }
                                                      state = LoginState::None;
                                                      SignInFirebase(LoginPlatformType::Facebook, callback, a.idToken);
                                                  });
                                              });
        return;
    case LoginPlatformType::None:
        // Nothing to sign in with; the caller still hears back.
        answerNull(callback);
        return;
    }
}

// The token is borrowed for the call: it belongs to the queued action that is running, so the
// answer's closure does not capture it.
void VsPlatformLoginProp::SignInFirebase(LoginPlatformType type, UserCallback callback, const std::string& token) {
    const auto post = Poster();
    sdk::PlatformServices::Auth().SignInWithCredential(
        ProviderId(type), token, [post, this, callback](sdk::AuthOutcome outcome, std::optional<sdk::AuthUser> user) {
            post([this, outcome, user = std::move(user), callback] { HandleSignInWithUser(outcome, user, callback); });
        });
}

void VsPlatformLoginProp::HandleSignInWithUser(sdk::AuthOutcome outcome, std::optional<sdk::AuthUser> user,
                                               const UserCallback& callback) {
    eng::Log::Info("handlesgin with");
    // Dropped first, so a failed attempt leaves no user, even if one was signed in before. Ok with
    // an empty uid counts as a failure too: fUser stays empty and the callback gets null.
    fUser.reset();
    if (outcome == sdk::AuthOutcome::Ok && user && !user->uid.empty()) {
        fUser = std::move(user);
    }
    state = LoginState::None;
    // Success without a user answers null: the caller must hear back either way.
    if (callback) {
        // The pointer leads into fUser and goes stale with the next auth answer or Logout; a
        // callback that needs the user longer must copy it.
        callback(fUser ? &*fUser : nullptr);
    }
}

void VsPlatformLoginProp::Logout() {
    // Must be tested before LoginPlatform is reset below, or the Google session would stay open.
    if (LoginPlatform == LoginPlatformType::Google) {
        sdk::PlatformServices::GoogleSignIn().SignOut();
    }
    sdk::PlatformServices::Auth().SignOut();
    fUser.reset();
    IsLogin = false;
    LoginPlatform = LoginPlatformType::None;
    state = LoginState::None;
    // Without the key, the next InitPlatformLogin starts no silent sign-in.
    eng::Prefs::DeleteKey(LoginPlatformKey);
    eng::Prefs::Save();
    sdk::PlatformServices::Secure().Delete(GoogleTokenKey);
    sdk::PlatformServices::Secure().Delete(AppleTokenKey);
}

// The secure store is asked first, and platformToken, held in memory, is the fallback. Facebook
// keeps no token here, so it answers empty even while IsLogin is true.
std::string VsPlatformLoginProp::GetToken() {
    if (!IsLogin) {
        eng::Log::Info("is not login");
        return {};
    }
    eng::Log::Info(std::string("login platform : ") + PlatformName(LoginPlatform));
    if (LoginPlatform == LoginPlatformType::Apple) {
        if (auto token = sdk::PlatformServices::Secure().Get(AppleTokenKey)) {
            return *token;
        }
        eng::Log::Info("apple token is null");
        return platformToken;
    }
    if (LoginPlatform == LoginPlatformType::Google) {
        if (auto token = sdk::PlatformServices::Secure().Get(GoogleTokenKey)) {
            return *token;
        }
        eng::Log::Info("google token is null");
        return platformToken;
    }
    return {};
}

// Each random byte is an index into the alphabet of 64 characters: byte 10 gives "A", byte 200 is
// dropped. Dropping instead of wrapping keeps the characters equally likely for any alphabet size.
// About one byte in four passes, so a batch of 16 yields some 4 characters and a length of 32
// takes about 8 batches.
std::string VsPlatformLoginProp::GenerateRandomString(int length) {
    if (length <= 0) {
        eng::Log::Error("Expected nonce to have positive length");
        return {};
    }
    const std::string_view alphabet = kNonceAlphabet;
    std::string out;
    out.reserve(static_cast<std::size_t>(length));
    while (out.size() < static_cast<std::size_t>(length)) {
        const std::string batch = sdk::crypto::RandomBytes(16);
        // Without this exit, a source that yields nothing would keep the loop running forever. The
        // part already built is discarded.
        if (batch.empty()) {
            eng::Log::Error("Unable to generate nonce: no random bytes");
            return {};
        }
        for (const unsigned char c : batch) {
            if (out.size() < static_cast<std::size_t>(length) && c < alphabet.size()) {
                out += alphabet[c];
            }
        }
    }
    return out;
}

std::string VsPlatformLoginProp::GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
    return sdk::crypto::Sha256Hex(rawNonce);
}
