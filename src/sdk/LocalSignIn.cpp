#include "sdk/LocalSignIn.h"

#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "sdk/PlatformServices.h"
#include "sdk/SignInCrypto.h"
#include "sdk/WallClock.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <system_error>

namespace sdk {

namespace {

constexpr std::size_t kMaxFile = 4u * 1024u * 1024u;

nlohmann::json ReadJson(const std::filesystem::path& path) {
    nlohmann::json out;
    std::string error;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return nlohmann::json::object();
    }
    if (!eng::JsonReader::ReadFile(path, path.filename().string(), out, error) || !out.is_object()) {
        eng::Log::Warning("[SignIn] " + path.filename().string() + " is unreadable (" + error + "); starting empty");
        return nlohmann::json::object();
    }
    return out;
}

bool WriteJson(const std::filesystem::path& path, const nlohmann::json& json) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return eng::DataFolder::WriteFileAtomic(path, json.dump());
}

// A key pair kept in a folder, made on first use.
void LoadOrMakeKey(const std::filesystem::path& folder, const std::string& name, std::string& privatePem,
                   std::string& publicPem) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto privatePath = folder / (name + ".pem");
    const auto publicPath = folder / (name + ".pub.pem");
    if (eng::DataFolder::ReadFile(privatePath, 64 * 1024, privatePem) &&
        eng::DataFolder::ReadFile(publicPath, 64 * 1024, publicPem) && !privatePem.empty() && !publicPem.empty()) {
        return;
    }
    const crypto::KeyPair pair = crypto::GenerateKeyPair();
    privatePem = pair.privatePem;
    publicPem = pair.publicPem;
    eng::DataFolder::WriteFileAtomic(privatePath, privatePem);
    std::filesystem::permissions(privatePath, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 ec);
    eng::DataFolder::WriteFileAtomic(publicPath, publicPem);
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
    const auto sub = json.find("sub");
    const auto exp = json.find("exp");
    if (sub == json.end() || !sub->is_string() || exp == json.end() || !exp->is_number_integer()) {
        return {};
    }
    if (exp->get<std::int64_t>() < UnixNow()) {
        return {};
    }
    return sub->get<std::string>();
}

bool IsAlnum(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

} // namespace

std::int64_t UnixNow() {
    return static_cast<std::int64_t>(PlatformServices::Clock().UtcNow().ToUnixSeconds());
}

// ---- accounts ----

LocalAccounts::LocalAccounts(std::filesystem::path cloudFolder, std::filesystem::path dataFolder)
    : cloud_(std::move(cloudFolder)), data_(std::move(dataFolder)) {}

void LocalAccounts::SetCloudFolder(std::filesystem::path folder) {
    std::lock_guard lock(mutex_);
    cloud_ = std::move(folder);
    privatePem_.clear();
    publicPem_.clear();
}

void LocalAccounts::LoadKey() {
    if (privatePem_.empty()) {
        LoadOrMakeKey(cloud_ / "accounts", "signing_key", privatePem_, publicPem_);
    }
}

std::string LocalAccounts::IssueToken(const std::string& account) const {
    std::lock_guard lock(mutex_);
    const_cast<LocalAccounts*>(this)->LoadKey();
    return MakeToken(privatePem_, account, UnixNow() + kTokenSeconds);
}

std::string LocalAccounts::VerifyToken(const std::string& token) const {
    std::lock_guard lock(mutex_);
    const_cast<LocalAccounts*>(this)->LoadKey();
    return ReadToken(publicPem_, token);
}

bool LocalAccounts::CreateAccount(const std::string& name, const std::string& password, std::string& why) {
    if (name.empty() || name.size() > 64 || password.empty()) {
        why = "a name and a password are needed";
        return false;
    }
    std::lock_guard lock(mutex_);
    const auto path = cloud_ / "accounts" / "accounts.json";
    nlohmann::json accounts = ReadJson(path);
    if (accounts.contains(name)) {
        why = "that name is taken";
        return false;
    }
    const std::string salt = crypto::RandomBytes(16);
    accounts[name] = {{"salt", crypto::ToHex(salt)},
                      {"iterations", kIterations},
                      {"hash", crypto::ToHex(crypto::Pbkdf2(password, crypto::ToHex(salt), kIterations))}};
    if (!WriteJson(path, accounts)) {
        why = "the accounts can't be written";
        return false;
    }
    return true;
}

bool LocalAccounts::CheckPassword(const std::string& name, const std::string& password) const {
    std::lock_guard lock(mutex_);
    const nlohmann::json accounts = ReadJson(cloud_ / "accounts" / "accounts.json");
    const auto it = accounts.find(name);
    if (it == accounts.end() || !it->is_object()) {
        return false;
    }
    const std::string salt = it->value("salt", std::string());
    const int iterations = it->value("iterations", kIterations);
    const std::string hash = it->value("hash", std::string());
    if (salt.empty() || iterations <= 0 || iterations > 10000000) {
        return false;
    }
    return crypto::SameBytes(crypto::ToHex(crypto::Pbkdf2(password, salt, iterations)), hash);
}

void LocalAccounts::SignIn(bool silent, std::function<void(ProviderAnswer)> done) {
    if (silent) {
        const nlohmann::json session = ReadJson(data_ / "signin_session.json");
        const std::string account = session.value("account", std::string());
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
    WriteJson(data_ / "signin_session.json", nlohmann::json{{"account", answer.name}});
    done(ProviderAnswer{AuthOutcome::Ok, IssueToken(answer.name), answer.name});
}

void LocalAccounts::SignOut() {
    std::error_code ec;
    std::filesystem::remove(data_ / "signin_session.json", ec);
}

// ---- auth ----

LocalAuth::LocalAuth(std::filesystem::path cloudFolder, std::filesystem::path dataFolder, const LocalAccounts& accounts)
    : cloud_(std::move(cloudFolder)), data_(std::move(dataFolder)), accounts_(accounts) {}

std::string LocalAuth::UidFor(const std::string& account) {
    const auto path = cloud_ / "auth" / "users.json";
    nlohmann::json users = ReadJson(path);
    const auto it = users.find(account);
    if (it != users.end() && it->is_string() && IsAlnum(it->get<std::string>())) {
        return it->get<std::string>();
    }
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string uid;
    while (uid.size() < 28) {
        for (const unsigned char c : crypto::RandomBytes(32)) {
            if (c < 248 && uid.size() < 28) {
                uid += kAlphabet[c % 62];
            }
        }
    }
    users[account] = uid;
    WriteJson(path, users);
    return uid;
}

std::string LocalAuth::IssueAuthToken(const std::string& uid) const {
    if (privatePem_.empty()) {
        auto* self = const_cast<LocalAuth*>(this);
        LoadOrMakeKey(cloud_ / "auth", "auth_key", self->privatePem_, self->publicPem_);
    }
    return MakeToken(privatePem_, uid, UnixNow() + LocalAccounts::kTokenSeconds);
}

std::string LocalAuth::VerifyAuthToken(const std::string& token) const {
    std::lock_guard lock(mutex_);
    if (publicPem_.empty()) {
        auto* self = const_cast<LocalAuth*>(this);
        LoadOrMakeKey(cloud_ / "auth", "auth_key", self->privatePem_, self->publicPem_);
    }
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
    std::optional<AuthUser> user;
    {
        std::lock_guard lock(mutex_);
        const std::string uid = UidFor(account);
        WriteJson(data_ / "auth_user.json", nlohmann::json{{"uid", uid}});
        user = AuthUser{uid, IssueAuthToken(uid)};
    }
    done(AuthOutcome::Ok, user);
}

std::optional<AuthUser> LocalAuth::CurrentUser() {
    std::lock_guard lock(mutex_);
    const nlohmann::json kept = ReadJson(data_ / "auth_user.json");
    const std::string uid = kept.value("uid", std::string());
    if (!IsAlnum(uid)) {
        return std::nullopt;
    }
    return AuthUser{uid, IssueAuthToken(uid)};
}

void LocalAuth::SignOut() {
    std::lock_guard lock(mutex_);
    std::error_code ec;
    std::filesystem::remove(data_ / "auth_user.json", ec);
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
