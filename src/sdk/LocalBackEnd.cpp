#include "sdk/LocalBackEnd.h"

#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "sdk/LocalSignIn.h"
#include "sdk/SignInCrypto.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <system_error>

namespace sdk {

namespace {

constexpr int kIterations = 20000;

nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::error_code ec;
    nlohmann::json out;
    std::string error;
    if (!std::filesystem::exists(path, ec) || !eng::JsonReader::ReadFile(path, path.filename().string(), out, error) ||
        !out.is_object()) {
        return nlohmann::json::object();
    }
    return out;
}

void WriteJson(const std::filesystem::path& path, const nlohmann::json& json) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    eng::DataFolder::WriteFileAtomic(path, json.dump());
}

BackEndResult Status(const char* code, const char* type, const char* message) {
    BackEndResult r;
    r.statusCode = code;
    r.errorType = type;
    r.message = message;
    return r;
}

} // namespace

LocalBackEnd::LocalBackEnd(std::filesystem::path cloudFolder, std::filesystem::path dataFolder, TokenCheck check)
    : folder_(std::move(cloudFolder) / "backend"), data_(std::move(dataFolder)), check_(std::move(check)) {}

void LocalBackEnd::Initialize(std::function<void(BackEndResult)> done) {
    Deliver([done] {
        if (done) {
            done(BackEndResult{});
        }
    });
}

void LocalBackEnd::Deliver(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(callback));
}

void LocalBackEnd::Poll() {
    std::deque<std::function<void()>> run;
    {
        std::lock_guard lock(mutex_);
        run.swap(pending_);
    }
    for (auto& callback : run) {
        callback();
    }
}

BackEndResult LocalBackEnd::Issue(const std::string& account) {
    account_ = account;
    access_ = crypto::ToHex(crypto::RandomBytes(24));
    const std::string refresh = crypto::ToHex(crypto::RandomBytes(24));
    nlohmann::json tokens = ReadJson(folder_ / "tokens.json");
    tokens[access_] = {{"account", account}, {"exp", UnixNow() + kAccessSeconds}};
    tokens["refresh:" + crypto::Sha256Hex(refresh)] = {{"account", account}};
    WriteJson(folder_ / "tokens.json", tokens);
    // The device keeps its refresh token; only its hash is on the server's side.
    WriteJson(data_ / "backend_session.json", nlohmann::json{{"refresh", refresh}});
    return BackEndResult{};
}

BackEndResult LocalBackEnd::CustomLogin(const std::string& id, const std::string& secret) {
    const nlohmann::json accounts = ReadJson(folder_ / "accounts.json");
    const auto it = accounts.find(id);
    if (it == accounts.end() || !it->is_object()) {
        return Status("401", "BadUnauthorizedException", "customId is not found");
    }
    const std::string salt = it->value("salt", std::string());
    if (!crypto::SameBytes(crypto::ToHex(crypto::Pbkdf2(secret, salt, kIterations)),
                           it->value("hash", std::string()))) {
        return Status("401", "BadUnauthorizedException", "customPassword is wrong");
    }
    return Issue("custom:" + id);
}

BackEndResult LocalBackEnd::CustomSignUp(const std::string& id, const std::string& secret) {
    nlohmann::json accounts = ReadJson(folder_ / "accounts.json");
    if (id.empty() || secret.empty()) {
        return Status("400", "UndefinedParameterException", "undefined customId");
    }
    // Nobody signs up over someone else's id.
    if (accounts.contains(id)) {
        return Status("409", "DuplicatedParameterException", "duplicated customId");
    }
    const std::string salt = crypto::ToHex(crypto::RandomBytes(16));
    accounts[id] = {{"salt", salt}, {"hash", crypto::ToHex(crypto::Pbkdf2(secret, salt, kIterations))}};
    WriteJson(folder_ / "accounts.json", accounts);
    return Issue("custom:" + id);
}

BackEndResult LocalBackEnd::FederationLogin(const std::string& identityToken, int federation) {
    const std::string account = check_ ? check_(identityToken) : std::string();
    if (account.empty()) {
        return Status("401", "BadUnauthorizedException", "bad federation token");
    }
    return Issue("federation" + std::to_string(federation) + ":" + account);
}

BackEndResult LocalBackEnd::UpdateNickname(const std::string& nickname) {
    if (access_.empty()) {
        return Status("401", "BadAccessToken", "bad accessToken");
    }
    if (nickname.empty() || nickname.size() > 20) {
        return Status("400", "UndefinedParameterException", "undefined nickname");
    }
    return BackEndResult{};
}

BackEndResult LocalBackEnd::IsAccessTokenAlive() {
    const nlohmann::json tokens = ReadJson(folder_ / "tokens.json");
    const auto it = tokens.find(access_);
    if (access_.empty() || it == tokens.end() || !it->is_object() || it->value("exp", std::int64_t{0}) < UnixNow()) {
        return Status("401", "BadAccessToken", "bad accessToken");
    }
    return BackEndResult{};
}

BackEndResult LocalBackEnd::RefreshToken() {
    const nlohmann::json session = ReadJson(data_ / "backend_session.json");
    const std::string refresh = session.value("refresh", std::string());
    nlohmann::json tokens = ReadJson(folder_ / "tokens.json");
    const std::string key = "refresh:" + crypto::Sha256Hex(refresh);
    const auto it = tokens.find(key);
    if (refresh.empty() || it == tokens.end() || !it->is_object()) {
        return Status("401", "BadRefreshToken", "bad refreshToken");
    }
    const std::string account = it->value("account", std::string());
    tokens.erase(key);
    WriteJson(folder_ / "tokens.json", tokens);
    return Issue(account);
}

BackEndResult LocalBackEnd::TokenLogin() {
    if (!access_.empty() && IsAccessTokenAlive().IsSuccess()) {
        return BackEndResult{};
    }
    return Status("401", "BadAccessToken", "bad accessToken");
}

BackEndResult LocalBackEnd::PostList(int) {
    if (!IsAccessTokenAlive().IsSuccess()) {
        return Status("401", "BadAccessToken", "bad accessToken");
    }
    nlohmann::json posts = ReadJson(folder_ / "posts.json");
    if (!posts.contains("postList") || !posts["postList"].is_array()) {
        posts["postList"] = nlohmann::json::array();
    }
    const nlohmann::json received = ReadJson(folder_ / "received.json").value(account_, nlohmann::json::array());
    nlohmann::json list = nlohmann::json::array();
    for (const auto& post : posts["postList"]) {
        const std::string inDate = post.is_object() ? post.value("inDate", std::string()) : std::string();
        if (std::find(received.begin(), received.end(), inDate) == received.end()) {
            list.push_back(post);
        }
    }
    BackEndResult r;
    r.json = nlohmann::json{{"postList", list}}.dump();
    return r;
}

BackEndResult LocalBackEnd::ReceivePost(int, const std::string& inDate) {
    if (!IsAccessTokenAlive().IsSuccess()) {
        return Status("401", "BadAccessToken", "bad accessToken");
    }
    const nlohmann::json posts = ReadJson(folder_ / "posts.json");
    nlohmann::json received = ReadJson(folder_ / "received.json");
    nlohmann::json& mine = received[account_];
    if (!mine.is_array()) {
        mine = nlohmann::json::array();
    }
    if (std::find(mine.begin(), mine.end(), inDate) == mine.end() && posts.contains("postList") &&
        posts["postList"].is_array()) {
        for (const auto& post : posts["postList"]) {
            if (post.is_object() && post.value("inDate", std::string()) == inDate) {
                mine.push_back(inDate);
                WriteJson(folder_ / "received.json", received);
                BackEndResult r;
                r.json = nlohmann::json{{"postItems", post.value("items", nlohmann::json::array())}}.dump();
                return r;
            }
        }
    }
    return Status("404", "NotFoundException", "post not found");
}

} // namespace sdk
