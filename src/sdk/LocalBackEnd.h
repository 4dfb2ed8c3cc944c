#pragma once

#include "sdk/SignIn.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace sdk {

// The desktop's back end, in the cloud folder's "backend/": custom accounts (an id and a per-account secret,
// kept as a salted PBKDF2 hash), federated login by a provider's identity token, access and refresh tokens,
// and a mailbox read from "posts.json" ({"postList": [...]}, one list for every account). The back end keeps
// only hashes of the tokens it hands out; the device keeps its refresh token in its secure store and its
// access token in memory.
class LocalBackEnd final : public BackEnd {
public:
    // The account an identity token names; empty when it names none.
    using TokenCheck = std::function<std::string(const std::string& token)>;

    static constexpr std::int64_t kAccessSeconds = 3600;
    static constexpr const char* kRefreshKey = "LocalBackEnd.refresh";

    // secrets: the device's secure store; it outlives the back end.
    LocalBackEnd(std::filesystem::path cloudFolder, std::filesystem::path dataFolder, SecureStore& secrets,
                 TokenCheck check);

    void Initialize(std::function<void(BackEndResult)> done) override;
    void Poll() override;
    void Deliver(std::function<void()> callback) override;
    BackEndResult CustomLogin(const std::string& id, const std::string& secret) override;
    BackEndResult CustomSignUp(const std::string& id, const std::string& secret) override;
    BackEndResult FederationLogin(const std::string& identityToken, int federation) override;
    BackEndResult UpdateNickname(const std::string& nickname) override;
    bool HasAccessToken() const override { return !access_.empty(); }
    BackEndResult IsAccessTokenAlive() override;
    BackEndResult TokenLogin() override;
    BackEndResult RefreshToken() override;
    BackEndResult PostList(int postType) override;
    BackEndResult ReceivePost(int postType, const std::string& inDate) override;

private:
    BackEndResult Issue(const std::string& account);
    // The device's refresh token; an earlier version's plain file moves into the secure store once.
    std::optional<std::string> StoredRefresh();

    std::filesystem::path folder_;
    std::filesystem::path data_;
    SecureStore& secrets_;
    TokenCheck check_;
    std::string account_;
    std::string access_;
    std::deque<std::function<void()>> pending_;
    std::mutex mutex_;
};

} // namespace sdk
