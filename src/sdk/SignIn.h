#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

// How a sign-in step ended.
enum class AuthOutcome { Ok, Cancelled, Faulted };

// What an identity provider (the Google and Facebook buttons) answers: its identity token on success.
struct ProviderAnswer {
    AuthOutcome outcome = AuthOutcome::Faulted;
    std::string idToken;
    std::string accountName;
};

// An identity provider. Every request is answered exactly once, possibly on another thread.
class SignInProvider {
public:
    virtual ~SignInProvider() = default;
    // silent: only a session remembered on this device, never a dialog.
    virtual void SignIn(bool silent, std::function<void(ProviderAnswer)> done) = 0;
    virtual void SignOut() = 0;
};

// The social network's SDK: its own start, with a callback when the game is hidden behind it or shown again.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    // onInit after the start; onHide(false) when the SDK covers the game, onHide(true) when it is shown again.
    virtual void Init(std::function<void()> onInit, std::function<void(bool shown)> onHide) = 0;
    virtual void ActivateApp() = 0;
    // Answered once; the answer's token is the access token.
    virtual void LogIn(const std::vector<std::string>& permissions, std::function<void(ProviderAnswer)> done) = 0;
};

struct AuthUser {
    // Letters and digits; names the user's cloud documents.
    std::string uid;
    // Proves the user to the document store; short-lived.
    std::string token;
};

// Exchanges a provider's token for the game's own user, and keeps that user across runs.
class Authentication {
public:
    virtual ~Authentication() = default;
    // provider: "google.com", "facebook.com", "apple.com". Answered once, possibly on another thread.
    virtual void SignInWithCredential(const std::string& provider, const std::string& token,
                                      std::function<void(AuthOutcome, std::optional<AuthUser>)> done) = 0;
    virtual std::optional<AuthUser> CurrentUser() = 0;
    virtual void SignOut() = 0;
};

// The cloud save document's fields as the store keeps them.
struct CloudDocument {
    std::string binary;
    std::int64_t saveDate = 0;
    std::string userid;
    std::string binary_str;
    std::int32_t chapter = 0;
    std::int32_t mergelevel = 0;
    std::string country_code;
};

enum class DocumentStatus { Ok, NotFound, PermissionDenied, Unavailable, TooLarge };
const char* Describe(DocumentStatus status);

// One document per path. Requests are answered once, possibly on another thread.
class DocumentStore {
public:
    static constexpr std::size_t kMaxDocumentBytes = 1024u * 1024u;
    virtual ~DocumentStore() = default;
    virtual void SetPersistence(bool on) = 0;
    virtual void Set(const std::string& path, const std::string& authToken, CloudDocument document,
                     std::function<void(DocumentStatus)> done) = 0;
    virtual void Get(const std::string& path, const std::string& authToken,
                     std::function<void(DocumentStatus, std::optional<CloudDocument>)> done) = 0;
};

// Small secrets (tokens, keys), sealed on disk.
class SecureStore {
public:
    virtual ~SecureStore() = default;
    virtual std::optional<std::string> Get(const std::string& key) = 0;
    virtual bool Set(const std::string& key, const std::string& value) = 0;
    virtual void Delete(const std::string& key) = 0;
};

// The back end's answer: a status code text ("200", "401"), an error type, a message and the answer's JSON.
struct BackEndResult {
    std::string statusCode = "200";
    std::string errorType;
    std::string message;
    std::string json;
    bool IsSuccess() const { return statusCode.size() == 3 && statusCode[0] == '2'; }
    bool IsMaintenanceError() const { return errorType == "Maintenance"; }
    bool IsBadAccessTokenError() const { return errorType == "BadAccessToken"; }
    bool IsTooManyRequestError() const { return errorType == "TooManyRequest"; }
    bool IsServerError() const { return statusCode.size() == 3 && statusCode[0] == '5'; }
};

// The back-end service. Calls answer at once; SDK-style callbacks wait in a queue that Poll runs.
class BackEnd {
public:
    virtual ~BackEnd() = default;
    virtual void Initialize(std::function<void(BackEndResult)> done) = 0;
    // Runs what Deliver queued, on the caller's thread.
    virtual void Poll() = 0;
    virtual void Deliver(std::function<void()> callback) = 0;
    virtual BackEndResult CustomLogin(const std::string& id, const std::string& secret) = 0;
    virtual BackEndResult CustomSignUp(const std::string& id, const std::string& secret) = 0;
    // federation: 0 Google, 3 Apple.
    virtual BackEndResult FederationLogin(const std::string& identityToken, int federation) = 0;
    virtual BackEndResult UpdateNickname(const std::string& nickname) = 0;
    virtual bool HasAccessToken() const = 0;
    virtual BackEndResult IsAccessTokenAlive() = 0;
    virtual BackEndResult TokenLogin() = 0;
    virtual BackEndResult RefreshToken() = 0;
    virtual BackEndResult PostList(int postType) = 0;
    virtual BackEndResult ReceivePost(int postType, const std::string& inDate) = 0;
};

} // namespace sdk
