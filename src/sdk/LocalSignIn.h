#pragma once

#include "sdk/SignIn.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

namespace sdk {

// Unix seconds of the platform clock (tests put a fake clock in place).
std::int64_t UnixNow();

// The desktop's accounts behind the Google and Facebook buttons. Accounts (a name and a salted PBKDF2-SHA256
// hash of the password) live in the machine's cloud folder, shared by every data folder. A sign-in with the
// password hands this device a session: a random secret kept in its secure store, of which the cloud folder
// keeps only the hash; silent sign-in needs that secret, and signing out revokes it. Identity tokens are
// signed with an Ed25519 key that lives only in this process and last an hour.
class LocalAccounts final : public SignInProvider {
public:
    struct DialogAnswer {
        enum class Action { SignIn, Create, Cancel };
        Action action = Action::Cancel;
        std::string name;
        std::string password;
    };
    // Asks the player; answer exactly once (later is fine).
    using Dialog = std::function<void(std::function<void(DialogAnswer)> answer)>;

    static constexpr int kIterations = 100000;
    // What an account entry may ask for: far more would stall every sign-in for seconds.
    static constexpr int kMinIterations = 10000;
    static constexpr int kMaxIterations = 500000;
    static constexpr std::int64_t kTokenSeconds = 3600;
    // The device's session secret in its secure store.
    static constexpr const char* kSessionKey = "LocalAccounts.session";

    // secrets: the device's secure store; it outlives the accounts.
    LocalAccounts(std::filesystem::path cloudFolder, std::filesystem::path dataFolder, SecureStore& secrets);

    // Null: the answer of PELLORIN_SIGNIN ("create:name:password", "signin:name:password"), else cancel.
    void SetDialog(Dialog dialog) { dialog_ = std::move(dialog); }
    // Another machine cloud (a setting read after the accounts were made).
    void SetCloudFolder(std::filesystem::path folder);

    void SignIn(bool silent, std::function<void(ProviderAnswer)> done) override;
    void SignOut() override;

    // The account a token names, when its signature holds and it is under an hour old; empty otherwise.
    std::string VerifyToken(const std::string& token) const;
    // A fresh token for an account (what a successful sign-in hands out).
    std::string IssueToken(const std::string& account) const;
    // false with a reason when the name is taken or the password is empty.
    bool CreateAccount(const std::string& name, const std::string& password, std::string& why);
    bool CheckPassword(const std::string& name, const std::string& password) const;

private:
    void Answer(const DialogAnswer& answer, const std::function<void(ProviderAnswer)>& done);
    void LoadKey() const;
    // The account this device's session names; empty when it has none the accounts still know.
    std::string SessionAccount();
    bool StartSession(const std::string& account);

    std::filesystem::path cloud_;
    std::filesystem::path data_;
    SecureStore& secrets_;
    mutable std::string privatePem_;
    mutable std::string publicPem_;
    Dialog dialog_;
    mutable std::mutex mutex_;
};

// The desktop's authentication: checks a provider token, gives each account one stable user id of 28 letters
// and digits, and keeps the current user across runs through a session of its own (a secret in the device's
// secure store, its hash beside the user ids in the cloud folder). Its own tokens prove the user to the
// document store for an hour; their key lives only in this process.
class LocalAuth final : public Authentication {
public:
    static constexpr const char* kSessionKey = "LocalAuth.session";

    LocalAuth(std::filesystem::path cloudFolder, std::filesystem::path dataFolder, const LocalAccounts& accounts,
              SecureStore& secrets);

    void SignInWithCredential(const std::string& provider, const std::string& token,
                              std::function<void(AuthOutcome, std::optional<AuthUser>)> done) override;
    std::optional<AuthUser> CurrentUser() override;
    void SignOut() override;

    // The user id an auth token proves; empty when forged or expired.
    std::string VerifyAuthToken(const std::string& token) const;

private:
    std::string UidFor(const std::string& account);
    std::string IssueAuthToken(const std::string& uid) const;
    void LoadKey() const;

    std::filesystem::path cloud_;
    std::filesystem::path data_;
    const LocalAccounts& accounts_;
    SecureStore& secrets_;
    mutable std::string privatePem_;
    mutable std::string publicPem_;
    mutable std::mutex mutex_;
};

// The desktop's social SDK: starts at once and logs in through the local accounts.
class LocalSocial final : public SocialSdk {
public:
    explicit LocalSocial(LocalAccounts& accounts) : accounts_(accounts) {}
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInit, std::function<void(bool)> onHide) override;
    void ActivateApp() override {}
    void LogIn(const std::vector<std::string>& permissions, std::function<void(ProviderAnswer)> done) override;

private:
    LocalAccounts& accounts_;
    std::function<void(bool)> onHide_;
    bool initialized_ = false;
};

} // namespace sdk
