#pragma once

#include "sdk/SignIn.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The platform sign-in: Google, Facebook or Apple, exchanged for the game's own user, whose id names the
// cloud save. Every answer of the sign-in services waits in _actionQueue and runs on the main thread in
// Update, so nothing here is touched from another thread.
class VsPlatformLoginProp {
public:
    enum class LoginPlatformType { None = 0, Google = 1, Facebook = 2, Apple = 3 };
    enum class LoginState { None = 0, Login = 1 };
    // The signed-in user, or null.
    using UserCallback = std::function<void(const sdk::AuthUser*)>;

    static constexpr const char* AppleUserIdKey = "AppleUserId";
    static constexpr const char* LoginPlatformKey = "LoginPlatform";
    static constexpr const char* GoogleTokenKey = "GoogleTokenKey";
    static constexpr const char* AppleTokenKey = "AppleTokenKey";
    static constexpr const char* kNonceAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";

    VsPlatformLoginProp();

    // Set-up and the silent sign-in with the provider chosen last.
    void InitPlatformLogin();
    // Interactive sign-in; callback gets the user or null, exactly once.
    void Login(LoginPlatformType type, UserCallback callback);
    void Logout();
    // Every frame: runs the queued answers in order.
    void Update();
    // The stored identity token of the signed-in provider (Google or Apple).
    std::string GetToken();

    void SignInFirebase(LoginPlatformType type, UserCallback callback, const std::string& token);
    void HandleSignInWithUser(sdk::AuthOutcome outcome, std::optional<sdk::AuthUser> user,
                              const UserCallback& callback);

    // A nonce of length characters from kNonceAlphabet; empty (with a log line) for a length of 0 or less.
    static std::string GenerateRandomString(int length);
    // SHA-256 of the text's bytes as 64 lower-case hexadecimal digits.
    static std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);
    // "None", "Google", "Facebook", "Apple"; nullopt for any other text.
    static const char* PlatformName(LoginPlatformType type);
    static std::optional<LoginPlatformType> ParsePlatform(const std::string& name);

    bool IsLogin = false;
    LoginPlatformType LoginPlatform = LoginPlatformType::None;
    LoginState state = LoginState::None;
    std::optional<sdk::AuthUser> fUser;
    std::string platformToken;
    // The OAuth web client id the Google sign-in is configured with (a setting).
    std::string webClientId;

    // For the screens: a user is signed in, and their id (empty while signed out).
    bool IsLoggedIn() const { return fUser.has_value(); }
    std::string UserId() const { return fUser ? fUser->uid : std::string(); }

private:
    // Filled from any thread; run and emptied by Update. Answers that arrive after the prop is gone find the
    // queue gone too.
    struct ActionQueue {
        std::mutex mutex;
        std::vector<std::function<void()>> actions;
        std::atomic<bool> any{false};
        void Push(std::function<void()> action);
    };
    // Hands a closure to the main thread; the closure may use this prop, since only Update runs it.
    std::function<void(std::function<void()>)> Poster() const;
    bool FacebookReady() const;

    std::shared_ptr<ActionQueue> _actionQueue;
};
