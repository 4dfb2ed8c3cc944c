#include "sdk/LocalSignIn.h"

#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "sdk/PlatformServices.h"
#include "sdk/SharedJsonFile.h"
#include "sdk/SignInCrypto.h"
#include "sdk/WallClock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace sdk {

namespace {

// An Ed25519 pair made for this process alone: nothing on disk can sign a token.
void MakeKey(std::string& privatePem, std::string& publicPem) {
    if (!privatePem.empty()) {
        return;
    }
    const crypto::KeyPair pair = crypto::GenerateKeyPair();
    privatePem = pair.privatePem;
    publicPem = pair.publicPem;
}

// Earlier builds kept signing keys in the shared folder and sessions in plain files anyone could write; those
// prove nothing now and go.
void RemoveOld(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_symlink(path, ec) || std::filesystem::exists(path, ec)) {
        if (std::filesystem::remove(path, ec)) {
            eng::Log::Info("[SignIn] removed " + path.filename().string() + " of an earlier version");
        }
    }
}

// "body.signature", both Base64; the body is JSON {"sub", "exp"}.
std::string MakeToken(const std::string& privatePem, const std::string& subject, std::int64_t expires) {
    const std::string body = crypto::Base64Encode(nlohmann::json{{"sub", subject}, {"exp", expires}}.dump());
    return body + "." + crypto::Base64Encode(crypto::Sign(privatePem, body));
}

std::string ReadToken(const std::string& publicPem, const std::string& token) {
    const std::size_t dot = token.find('.');
    if (dot == std::string::npos || token.size() > 4096) {
        return {};
    }
    const std::string body = token.substr(0, dot);
    const auto signature = crypto::Base64Decode(token.substr(dot + 1));
    if (!signature || !crypto::Verify(publicPem, body, *signature)) {
        return {};
    }
    const auto text = crypto::Base64Decode(body);
    nlohmann::json json;
    std::string error;
    if (!text || !eng::JsonReader::Parse(*text, "a token", json, error) || !json.is_object()) {
        return {};
    }
    const auto sub = field::String(json, "sub", 256);
    const auto exp = field::Integer(json, "exp", 0, std::numeric_limits<std::int64_t>::max());
    if (!sub || !exp || *exp < UnixNow()) {
        return {};
    }
    return *sub;
}

// Session secrets are 32 random bytes as hex.
std::string NewSecret() {
    const std::string bytes = crypto::RandomBytes(32);
    return bytes.size() == 32 ? crypto::ToHex(bytes) : std::string();
}

bool IsSecret(const std::string& secret) {
    return secret.size() == 64 && field::IsAlnum(secret, 64);
}

// The device's secret when it holds a well-formed one.
std::optional<std::string> SecretIn(SecureStore& secrets, const char* key) {
    auto secret = secrets.Get(key);
    if (secret && !IsSecret(*secret)) {
        secrets.Delete(key);
        return std::nullopt;
    }
    return secret;
}

// Sessions one account keeps at once. A data folder that was deleted or crashed never signs out, so without a
// bound its entries would pile up for ever; past it the oldest sign-in has to sign in again.
constexpr std::size_t kSessionsPerOwner = 8;

// Drops the oldest of owner's sessions beyond the bound, and entries that can sign in nobody.
void PruneSessions(nlohmann::json& sessions, const char* ownerKey, const std::string& owner) {
    std::vector<std::pair<std::int64_t, std::string>> owned;
    for (auto it = sessions.begin(); it != sessions.end();) {
        const auto who = it->is_object() ? field::String(*it, ownerKey, 128) : std::nullopt;
        const bool anyOwner = it->is_object() && (it->contains("account") || it->contains("uid"));
        if (!anyOwner) {
            it = sessions.erase(it);
            continue;
        }
        if (who && *who == owner) {
            owned.emplace_back(field::Integer(*it, "since", 0, std::numeric_limits<std::int64_t>::max()).value_or(0),
                               it.key());
        }
        ++it;
    }
    if (owned.size() <= kSessionsPerOwner) {
        return;
    }
    std::sort(owned.begin(), owned.end());
    for (std::size_t i = 0; i + kSessionsPerOwner < owned.size(); ++i) {
        sessions.erase(owned[i].second);
    }
}

// Adds a session entry under its secret's hash, dropping the one it replaces.
bool AddSession(SharedJsonFile& file, const std::optional<std::string>& previous, const std::string& secret,
                const char* ownerKey, const std::string& owner) {
    return file.Update([&](nlohmann::json& sessions) {
        if (previous) {
            sessions.erase(crypto::Sha256Hex(*previous));
        }
        sessions[crypto::Sha256Hex(secret)] = nlohmann::json{{ownerKey, owner}, {"since", UnixNow()}};
        PruneSessions(sessions, ownerKey, owner);
        return true;
    });
}

void DropSession(SharedJsonFile& file, SecureStore& secrets, const char* key) {
    if (const auto secret = SecretIn(secrets, key)) {
        file.Update([&](nlohmann::json& sessions) { return sessions.erase(crypto::Sha256Hex(*secret)) > 0; });
    }
    secrets.Delete(key);
}

struct AccountEntry {
    std::string salt;
    int iterations = LocalAccounts::kIterations;
    std::string hash;
};

// The entry of one account; a damaged one can't sign in and says so once.
std::optional<AccountEntry> EntryOf(const nlohmann::json& accounts, const std::string& name) {
    const auto it = accounts.find(name);
    if (it == accounts.end()) {
        return std::nullopt;
    }
    AccountEntry entry;
    const auto salt = field::String(*it, "salt", 256);
    const auto hash = field::String(*it, "hash", 256);
    bool ok = salt && !salt->empty() && hash && !hash->empty();
    if (ok && it->contains("iterations")) {
        const auto iterations =
            field::Integer(*it, "iterations", LocalAccounts::kMinIterations, LocalAccounts::kMaxIterations);
        ok = iterations.has_value();
        entry.iterations = static_cast<int>(iterations.value_or(0));
    }
    if (!ok) {
        eng::Log::Warning("[SignIn] an account entry is damaged (a salt, hash or iteration count of the wrong kind "
                          "or out of range); that account can't sign in");
        return std::nullopt;
    }
    entry.salt = *salt;
    entry.hash = *hash;
    return entry;
}

} // namespace

std::int64_t UnixNow() {
    return static_cast<std::int64_t>(PlatformServices::Clock().UtcNow().ToUnixSeconds());
}

// ---- accounts ----

LocalAccounts::LocalAccounts(std::filesystem::path cloudFolder, std::filesystem::path dataFolder, SecureStore& secrets)
    : cloud_(std::move(cloudFolder)), data_(std::move(dataFolder)), secrets_(secrets) {}

void LocalAccounts::SetCloudFolder(std::filesystem::path folder) {
    std::lock_guard lock(mutex_);
    cloud_ = std::move(folder);
    privatePem_.clear();
    publicPem_.clear();
}

void LocalAccounts::LoadKey() const {
    if (privatePem_.empty()) {
        MakeKey(privatePem_, publicPem_);
        RemoveOld(cloud_ / "accounts" / "signing_key.pem");
        RemoveOld(cloud_ / "accounts" / "signing_key.pub.pem");
    }
}

std::string LocalAccounts::IssueToken(const std::string& account) const {
    std::lock_guard lock(mutex_);
    LoadKey();
    return MakeToken(privatePem_, account, UnixNow() + kTokenSeconds);
}

std::string LocalAccounts::VerifyToken(const std::string& token) const {
    std::lock_guard lock(mutex_);
    LoadKey();
    return ReadToken(publicPem_, token);
}

bool LocalAccounts::CreateAccount(const std::string& name, const std::string& password, std::string& why) {
    if (name.empty() || name.size() > 64 || password.empty()) {
        why = "a name and a password are needed";
        return false;
    }
    // The slow part runs before the lock, so other data folders wait only for the write.
    const std::string salt = crypto::ToHex(crypto::RandomBytes(16));
    const std::string hash = crypto::ToHex(crypto::Pbkdf2(password, salt, kIterations));
    if (salt.size() != 32 || hash.size() != 64) {
        why = "no salt or hash could be made";
        return false;
    }
    std::lock_guard lock(mutex_);
    SharedJsonFile file(cloud_ / "accounts" / "accounts.json", "[SignIn] accounts");
    bool taken = false;
    const bool written = file.Update([&](nlohmann::json& accounts) {
        taken = accounts.contains(name);
        if (taken) {
            return false;
        }
        accounts[name] = {{"salt", salt}, {"iterations", kIterations}, {"hash", hash}};
        return true;
    });
    if (taken) {
        why = "that name is taken";
        return false;
    }
    if (!written) {
        why = "the accounts can't be written";
        return false;
    }
    return true;
}

bool LocalAccounts::CheckPassword(const std::string& name, const std::string& password) const {
    std::optional<AccountEntry> entry;
    {
        std::lock_guard lock(mutex_);
        entry = EntryOf(SharedJsonFile(cloud_ / "accounts" / "accounts.json", "[SignIn] accounts").Read(), name);
    }
    return entry &&
           crypto::SameBytes(crypto::ToHex(crypto::Pbkdf2(password, entry->salt, entry->iterations)), entry->hash);
}

std::string LocalAccounts::SessionAccount() {
    RemoveOld(data_ / "signin_session.json");
    const auto secret = SecretIn(secrets_, kSessionKey);
    if (!secret) {
        return {};
    }
    std::filesystem::path folder;
    {
        std::lock_guard lock(mutex_);
        folder = cloud_ / "accounts";
    }
    const nlohmann::json sessions = SharedJsonFile(folder / "sessions.json", "[SignIn] sessions").Read();
    const auto it = sessions.find(crypto::Sha256Hex(*secret));
    const auto account = it != sessions.end() ? field::String(*it, "account", 64) : std::nullopt;
    if (!account || !EntryOf(SharedJsonFile(folder / "accounts.json", "[SignIn] accounts").Read(), *account)) {
        eng::Log::Info("[SignIn] this device's session is no longer valid; sign in again");
        secrets_.Delete(kSessionKey);
        return {};
    }
    return *account;
}

bool LocalAccounts::StartSession(const std::string& account) {
    const std::string secret = NewSecret();
    std::filesystem::path file;
    {
        std::lock_guard lock(mutex_);
        file = cloud_ / "accounts" / "sessions.json";
    }
    SharedJsonFile sessions(file, "[SignIn] sessions");
    if (secret.empty() || !AddSession(sessions, SecretIn(secrets_, kSessionKey), secret, "account", account)) {
        return false;
    }
    if (!secrets_.Set(kSessionKey, secret)) {
        eng::Log::Warning("[SignIn] the session can't be kept on this device; the next run asks again");
        return false;
    }
    return true;
}

void LocalAccounts::SignIn(bool silent, std::function<void(ProviderAnswer)> done) {
    if (silent) {
        const std::string account = SessionAccount();
        if (account.empty()) {
            done(ProviderAnswer{AuthOutcome::Cancelled, {}, {}});
            return;
        }
        done(ProviderAnswer{AuthOutcome::Ok, IssueToken(account), account});
        return;
    }
    if (dialog_) {
        dialog_([this, done](DialogAnswer answer) { Answer(answer, done); });
        return;
    }
    DialogAnswer answer;
    if (const char* env = std::getenv("PELLORIN_SIGNIN")) {
        const std::string text = env;
        const std::size_t a = text.find(':');
        const std::size_t b = a == std::string::npos ? a : text.find(':', a + 1);
        if (b != std::string::npos) {
            const std::string verb = text.substr(0, a);
            answer.action = verb == "create" ? DialogAnswer::Action::Create : DialogAnswer::Action::SignIn;
            answer.name = text.substr(a + 1, b - a - 1);
            answer.password = text.substr(b + 1);
        }
    }
    Answer(answer, done);
}

void LocalAccounts::Answer(const DialogAnswer& answer, const std::function<void(ProviderAnswer)>& done) {
    if (answer.action == DialogAnswer::Action::Cancel) {
        done(ProviderAnswer{AuthOutcome::Cancelled, {}, {}});
        return;
    }
    std::string why;
    if (answer.action == DialogAnswer::Action::Create && !CreateAccount(answer.name, answer.password, why)) {
        eng::Log::Info("[SignIn] account not created: " + why);
        done(ProviderAnswer{AuthOutcome::Faulted, {}, {}});
        return;
    }
    if (!CheckPassword(answer.name, answer.password)) {
        // Never the password itself in the log.
        eng::Log::Info("[SignIn] wrong name or password");
        done(ProviderAnswer{AuthOutcome::Faulted, {}, {}});
        return;
    }
    StartSession(answer.name);
    done(ProviderAnswer{AuthOutcome::Ok, IssueToken(answer.name), answer.name});
}

void LocalAccounts::SignOut() {
    std::filesystem::path file;
    {
        std::lock_guard lock(mutex_);
        file = cloud_ / "accounts" / "sessions.json";
    }
    SharedJsonFile sessions(file, "[SignIn] sessions");
    DropSession(sessions, secrets_, kSessionKey);
    RemoveOld(data_ / "signin_session.json");
}

// ---- auth ----

LocalAuth::LocalAuth(std::filesystem::path cloudFolder, std::filesystem::path dataFolder, const LocalAccounts& accounts,
                     SecureStore& secrets)
    : cloud_(std::move(cloudFolder)), data_(std::move(dataFolder)), accounts_(accounts), secrets_(secrets) {}

std::string LocalAuth::UidFor(const std::string& account) {
    SharedJsonFile file(cloud_ / "auth" / "users.json", "[Auth] user ids");
    const auto known = [&](const nlohmann::json& users) -> std::optional<std::string> {
        const auto it = users.find(account);
        if (it != users.end() && it->is_string() && field::IsAlnum(it->get_ref<const std::string&>())) {
            return it->get<std::string>();
        }
        return std::nullopt;
    };
    if (auto uid = known(file.Read())) {
        return *uid;
    }
    std::string uid;
    // Under the lock: two devices signing in at once agree on one id.
    const bool ok = file.Update([&](nlohmann::json& users) {
        if (auto existing = known(users)) {
            uid = *existing;
            return false;
        }
        if (users.contains(account)) {
            eng::Log::Warning("[Auth] a damaged user id entry is replaced");
        }
        static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        uid.clear();
        while (uid.size() < 28) {
            const std::string bytes = crypto::RandomBytes(32);
            if (bytes.empty()) {
                return false;
            }
            for (const unsigned char c : bytes) {
                if (c < 248 && uid.size() < 28) {
                    uid += kAlphabet[c % 62];
                }
            }
        }
        users[account] = uid;
        return true;
    });
    return ok ? uid : std::string();
}

void LocalAuth::LoadKey() const {
    if (privatePem_.empty()) {
        MakeKey(privatePem_, publicPem_);
        RemoveOld(cloud_ / "auth" / "auth_key.pem");
        RemoveOld(cloud_ / "auth" / "auth_key.pub.pem");
    }
}

std::string LocalAuth::IssueAuthToken(const std::string& uid) const {
    std::lock_guard lock(mutex_);
    LoadKey();
    return MakeToken(privatePem_, uid, UnixNow() + LocalAccounts::kTokenSeconds);
}

std::string LocalAuth::VerifyAuthToken(const std::string& token) const {
    std::lock_guard lock(mutex_);
    LoadKey();
    return ReadToken(publicPem_, token);
}

void LocalAuth::SignInWithCredential(const std::string& provider, const std::string& token,
                                     std::function<void(AuthOutcome, std::optional<AuthUser>)> done) {
    const std::string account = accounts_.VerifyToken(token);
    if (account.empty()) {
        eng::Log::Info("[Auth] " + provider + " credential refused");
        done(AuthOutcome::Faulted, std::nullopt);
        return;
    }
    const std::string uid = UidFor(account);
    if (uid.empty()) {
        done(AuthOutcome::Faulted, std::nullopt);
        return;
    }
    const std::string secret = NewSecret();
    SharedJsonFile sessions(cloud_ / "auth" / "sessions.json", "[Auth] sessions");
    if (secret.empty() || !AddSession(sessions, SecretIn(secrets_, kSessionKey), secret, "uid", uid) ||
        !secrets_.Set(kSessionKey, secret)) {
        eng::Log::Warning("[Auth] the session can't be kept; the next run signs in again");
    }
    done(AuthOutcome::Ok, AuthUser{uid, IssueAuthToken(uid)});
}

std::optional<AuthUser> LocalAuth::CurrentUser() {
    RemoveOld(data_ / "auth_user.json");
    const auto secret = SecretIn(secrets_, kSessionKey);
    if (!secret) {
        return std::nullopt;
    }
    const nlohmann::json sessions = SharedJsonFile(cloud_ / "auth" / "sessions.json", "[Auth] sessions").Read();
    const auto it = sessions.find(crypto::Sha256Hex(*secret));
    const auto uid = it != sessions.end() ? field::String(*it, "uid", 128) : std::nullopt;
    if (!uid || !field::IsAlnum(*uid)) {
        return std::nullopt;
    }
    return AuthUser{*uid, IssueAuthToken(*uid)};
}

void LocalAuth::SignOut() {
    SharedJsonFile sessions(cloud_ / "auth" / "sessions.json", "[Auth] sessions");
    DropSession(sessions, secrets_, kSessionKey);
    RemoveOld(data_ / "auth_user.json");
}

// ---- social ----

void LocalSocial::Init(std::function<void()> onInit, std::function<void(bool)> onHide) {
    initialized_ = true;
    onHide_ = std::move(onHide);
    if (onInit) {
        onInit();
    }
}

void LocalSocial::LogIn(const std::vector<std::string>&, std::function<void(ProviderAnswer)> done) {
    // The login covers the game while it asks.
    if (onHide_) {
        onHide_(false);
    }
    accounts_.SignIn(false, [this, done](ProviderAnswer answer) {
        if (onHide_) {
            onHide_(true);
        }
        done(std::move(answer));
    });
}

const char* Describe(DocumentStatus status) {
    switch (status) {
    case DocumentStatus::Ok:
        return "ok";
    case DocumentStatus::NotFound:
        return "not found";
    case DocumentStatus::PermissionDenied:
        return "permission denied";
    case DocumentStatus::Unavailable:
        return "unavailable";
    case DocumentStatus::TooLarge:
        return "too large";
    }
    return "unknown";
}

} // namespace sdk
