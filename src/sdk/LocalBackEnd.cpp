/*
 * Keeps a small account service in JSON files: accounts, token hashes, posts and receipts.
 * CustomLogin, CustomSignUp, FederationLogin and RefreshToken each work out an account name and
 * end in Issue, which writes a new token pair and sets account_ and access_. The mailbox calls
 * then rely on those two members, and first check through IsAccessTokenAlive that the token is
 * still on file. These requests answer by return value, while Initialize answers through the queue
 * that Deliver fills and Poll runs.
 */
#include "sdk/LocalBackEnd.h"

#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "sdk/LocalSignIn.h"
#include "sdk/SharedJsonFile.h"
#include "sdk/SignInCrypto.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <limits>
#include <system_error>
#include <vector>

namespace sdk {

namespace {

// An account entry holds just its salt and hash, not this count, so changing it makes every stored
// hash fail to match.
constexpr int kIterations = 20000;
constexpr std::size_t kMaxInDate = 128;

// Builds the failure answers; a default BackEndResult{} stands for success throughout.
BackEndResult Status(const char* code, const char* type, const char* message) {
    BackEndResult r;
    r.statusCode = code;
    r.errorType = type;
    r.message = message;
    return r;
}

// The prefix lets both kinds of token share tokens.json, and Issue's clean-up tells them apart by
// it.
std::string AccessKey(const std::string& access) {
    return "access:" + crypto::Sha256Hex(access);
}

// A refresh entry has no "exp": it stays until RefreshToken spends it or Issue replaces it.
std::string RefreshKey(const std::string& refresh) {
    return "refresh:" + crypto::Sha256Hex(refresh);
}

// The posts of the shared mailbox that are whole: an object with a text inDate. The rest is skipped, said once
// per read.
std::vector<nlohmann::json> PostsIn(const nlohmann::json& file) {
    std::vector<nlohmann::json> out;
    const auto list = file.find("postList");
    // A missing file or a "postList" that is not an array reads as an empty mailbox, not as an
    // error.
    if (list == file.end() || !list->is_array()) {
        return out;
    }
    int skipped = 0;
    for (const auto& post : *list) {
        if (!field::String(post, "inDate", kMaxInDate)) {
            ++skipped;
            continue;
        }
        out.push_back(post);
    }
    if (skipped > 0) {
        eng::Log::Warning("[BackEnd] posts.json: skipped " + std::to_string(skipped) +
                          " post(s) without a text inDate");
    }
    return out;
}

// The inDates an account has received.
std::vector<std::string> ReceivedBy(const nlohmann::json& file, const std::string& account) {
    // Entries that are not text are left out here, so they also vanish from the file when
    // ReceivePost writes the list back.
    std::vector<std::string> out;
    const auto it = file.find(account);
    if (it == file.end() || !it->is_array()) {
        return out;
    }
    for (const auto& inDate : *it) {
        if (inDate.is_string()) {
            out.push_back(inDate.get<std::string>());
        }
    }
    return out;
}

} // namespace

// folder_ lies in the shared cloud folder and data_ is this device's own; data_ serves just to
// find the old session file.
LocalBackEnd::LocalBackEnd(std::filesystem::path cloudFolder, std::filesystem::path dataFolder, SecureStore& secrets,
                           TokenCheck check)
    : folder_(std::move(cloudFolder) / "backend"), data_(std::move(dataFolder)), secrets_(secrets),
      check_(std::move(check)) {}

// The answer waits for the next Poll, so done never runs inside this call.
void LocalBackEnd::Initialize(std::function<void(BackEndResult)> done) {
    Deliver([done] {
        if (done) {
            done(BackEndResult{});
        }
    });
}

// Callable from any thread; the callback runs later on the thread that calls Poll.
void LocalBackEnd::Deliver(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(callback));
}

void LocalBackEnd::Poll() {
    // The queue is swapped out so that callbacks run without the lock. One that calls Deliver
    // doesn't deadlock, and what it adds waits for the next Poll.
    std::deque<std::function<void()>> run;
    {
        std::lock_guard lock(mutex_);
        run.swap(pending_);
    }
    for (auto& callback : run) {
        callback();
    }
}

std::optional<std::string> LocalBackEnd::StoredRefresh() {
    const auto old = data_ / "backend_session.json";
    std::error_code ec;
    // exists() follows links and reports false for a dangling one, so is_symlink is asked first.
    // The remove below deletes a link itself, not its target.
    if (std::filesystem::is_symlink(old, ec) || std::filesystem::exists(old, ec)) {
        const nlohmann::json session = SharedJsonFile(old, "[BackEnd] backend_session.json").Read();
        if (const auto refresh = field::String(session, "refresh", 256); refresh && !refresh->empty()) {
            secrets_.Set(kRefreshKey, *refresh);
        }
        std::filesystem::remove(old, ec);
        eng::Log::Info("[BackEnd] the refresh token of an earlier version moved into the secure store");
    }
    auto refresh = secrets_.Get(kRefreshKey);
    // An empty or oversized value counts as no token, so RefreshToken refuses it without a lookup.
    // Tokens from Issue have 48 characters.
    if (refresh && (refresh->empty() || refresh->size() > 256)) {
        return std::nullopt;
    }
    return refresh;
}

// Order matters: tokens.json is written first, and account_ and access_ change after that
// succeeds. A failed write therefore leaves the session in memory as it was.
BackEndResult LocalBackEnd::Issue(const std::string& account) {
    const std::string access = crypto::ToHex(crypto::RandomBytes(24));
    const std::string refresh = crypto::ToHex(crypto::RandomBytes(24));
    // 24 bytes give 48 hex digits. Any other length means the random bytes came up short, and no
    // weaker token is handed out.
    if (access.size() != 48 || refresh.size() != 48) {
        return Status("503", "ServiceUnavailable", "no token could be made");
    }
    const std::int64_t now = UnixNow();
    // Read before the new token overwrites it in the secure store, as its hash is needed to erase
    // the old entry.
    const auto previous = secrets_.Get(kRefreshKey);
    const bool written =
        SharedJsonFile(folder_ / "tokens.json", "[BackEnd] tokens").Update([&](nlohmann::json& tokens) {
            // Expired access tokens go, and so does any entry that is not a hash (an earlier version kept tokens
            // themselves here).
            for (auto it = tokens.begin(); it != tokens.end();) {
                const std::string& key = it.key();
                const bool isAccess = key.rfind("access:", 0) == 0;
                // The current time is the lower bound of the range, which makes the read an expiry
                // test: with "exp" 5000 and now 5001 the value is out of range and the entry goes.
                // A refresh entry just needs a text account.
                const bool keep =
                    (isAccess && field::Integer(*it, "exp", now, std::numeric_limits<std::int64_t>::max())) ||
                    (key.rfind("refresh:", 0) == 0 && field::String(*it, "account", 256));
                // erase returns the next element, so the loop moves on exactly once either way.
                it = keep ? std::next(it) : tokens.erase(it);
            }
            // This device's earlier refresh token is replaced, not left valid beside the new one.
            if (previous) {
                // After RefreshToken the entry is already gone, and erasing an absent key does
                // nothing.
                tokens.erase(RefreshKey(*previous));
            }
            // With now at 1000 the access token's "exp" is 4600. Only the refresh entry lasts
            // beyond that.
            tokens[AccessKey(access)] = {{"account", account}, {"exp", now + kAccessSeconds}};
            tokens[RefreshKey(refresh)] = {{"account", account}};
            return true;
        });
    if (!written) {
        return Status("503", "ServiceUnavailable", "tokens can't be kept");
    }
    account_ = account;
    access_ = access;
    // Not a failed login: the access token in memory works for this run.
    if (!secrets_.Set(kRefreshKey, refresh)) {
        eng::Log::Warning("[BackEnd] the refresh token can't be kept on this device; the next run logs in again");
    }
    return BackEndResult{};
}

BackEndResult LocalBackEnd::CustomLogin(const std::string& id, const std::string& secret) {
    const nlohmann::json accounts = SharedJsonFile(folder_ / "accounts.json", "[BackEnd] accounts").Read();
    const auto it = accounts.find(id);
    if (it == accounts.end()) {
        return Status("401", "BadUnauthorizedException", "customId is not found");
    }
    // A damaged entry gets the same answer as an unknown id; the log line is what tells them
    // apart.
    const auto salt = field::String(*it, "salt", 256);
    const auto hash = field::String(*it, "hash", 256);
    if (!salt || !hash) {
        eng::Log::Warning("[BackEnd] a custom account entry is damaged; it can't log in");
        return Status("401", "BadUnauthorizedException", "customId is not found");
    }
    // The salt goes in as its hex text, exactly as CustomSignUp used it. Decoding it to bytes
    // first would make every login fail.
    if (!crypto::SameBytes(crypto::ToHex(crypto::Pbkdf2(secret, *salt, kIterations)), *hash)) {
        return Status("401", "BadUnauthorizedException", "customPassword is wrong");
    }
    // The prefix keeps account kinds apart: custom id "42" becomes "custom:42", while "42" from
    // federation 1 becomes "federation1:42".
    return Issue("custom:" + id);
}

BackEndResult LocalBackEnd::CustomSignUp(const std::string& id, const std::string& secret) {
    if (id.empty() || id.size() > 256 || secret.empty()) {
        return Status("400", "UndefinedParameterException", "undefined customId");
    }
    // The slow key derivation runs before Update, so the shared file isn't locked meanwhile.
    const std::string salt = crypto::ToHex(crypto::RandomBytes(16));
    const std::string hash = crypto::ToHex(crypto::Pbkdf2(secret, salt, kIterations));
    bool taken = false;
    const bool written =
        SharedJsonFile(folder_ / "accounts.json", "[BackEnd] accounts").Update([&](nlohmann::json& accounts) {
            // Nobody signs up over someone else's id.
            taken = accounts.contains(id);
            if (taken) {
                return false;
            }
            accounts[id] = {{"salt", salt}, {"hash", hash}};
            return true;
        });
    // Tested before written, because a refused duplicate saves nothing either and must answer 409,
    // not 503.
    if (taken) {
        return Status("409", "DuplicatedParameterException", "duplicated customId");
    }
    if (!written) {
        return Status("503", "ServiceUnavailable", "accounts can't be kept");
    }
    // Signing up also logs in. If Issue fails, the account is already saved and CustomLogin can be
    // used later.
    return Issue("custom:" + id);
}

BackEndResult LocalBackEnd::FederationLogin(const std::string& identityToken, int federation) {
    // Without a check the account stays empty, so every federated login is refused.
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

// Reads the file on each call, since the stored entry decides and not the copy in memory. The
// entry must exist, name account_ and be unexpired; a missing "account" compares unequal and fails
// too.
BackEndResult LocalBackEnd::IsAccessTokenAlive() {
    if (access_.empty()) {
        return Status("401", "BadAccessToken", "bad accessToken");
    }
    const nlohmann::json tokens = SharedJsonFile(folder_ / "tokens.json", "[BackEnd] tokens").Read();
    const auto it = tokens.find(AccessKey(access_));
    if (it == tokens.end() || field::String(*it, "account", 256) != account_ ||
        !field::Integer(*it, "exp", UnixNow(), std::numeric_limits<std::int64_t>::max())) {
        return Status("401", "BadAccessToken", "bad accessToken");
    }
    return BackEndResult{};
}

// Trades the stored refresh token for a whole new pair: the old entry is taken out, then Issue
// writes both new ones.
BackEndResult LocalBackEnd::RefreshToken() {
    const auto refresh = StoredRefresh();
    if (!refresh) {
        return Status("401", "BadRefreshToken", "bad refreshToken");
    }
    std::optional<std::string> account;
    // Used once: taken out under the lock, so two devices can't both spend it.
    SharedJsonFile(folder_ / "tokens.json", "[BackEnd] tokens").Update([&](nlohmann::json& tokens) {
        const auto it = tokens.find(RefreshKey(*refresh));
        if (it == tokens.end()) {
            return false;
        }
        // Copied out before the erase, which invalidates the iterator.
        account = field::String(*it, "account", 256);
        tokens.erase(it);
        return true;
    });
    if (!account || account->empty()) {
        // The token is unknown to the back end, so it is dropped here and the next attempt stops
        // at StoredRefresh.
        secrets_.Delete(kRefreshKey);
        return Status("401", "BadRefreshToken", "bad refreshToken");
    }
    return Issue(*account);
}

// Makes no token of its own. access_ lives in memory, so after a restart this fails until
// RefreshToken or a login has run.
BackEndResult LocalBackEnd::TokenLogin() {
    if (!access_.empty() && IsAccessTokenAlive().IsSuccess()) {
        return BackEndResult{};
    }
    return Status("401", "BadAccessToken", "bad accessToken");
}

// The post type is ignored: the answer holds every whole post this account has not received yet.
BackEndResult LocalBackEnd::PostList(int) {
    if (!IsAccessTokenAlive().IsSuccess()) {
        return Status("401", "BadAccessToken", "bad accessToken");
    }
    const std::vector<nlohmann::json> posts = PostsIn(SharedJsonFile(folder_ / "posts.json", "[BackEnd] posts").Read());
    const std::vector<std::string> received =
        ReceivedBy(SharedJsonFile(folder_ / "received.json", "[BackEnd] received posts").Read(), account_);
    nlohmann::json list = nlohmann::json::array();
    for (const auto& post : posts) {
        // The dereference holds because PostsIn kept just the posts that pass this same check with
        // the same limit.
        const std::string inDate = *field::String(post, "inDate", kMaxInDate);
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
    const std::vector<nlohmann::json> posts = PostsIn(SharedJsonFile(folder_ / "posts.json", "[BackEnd] posts").Read());
    // Looks in the same filtered list as PostList, so a skipped post can't be received either.
    const auto post = std::find_if(posts.begin(), posts.end(), [&](const nlohmann::json& p) {
        return field::String(p, "inDate", kMaxInDate) == inDate;
    });
    if (post == posts.end()) {
        return Status("404", "NotFoundException", "post not found");
    }
    // Set inside the update, so the decision rests on the list as it stands under the lock.
    bool fresh = false;
    // Under the lock: two devices of one account can't both receive the same post.
    const bool written =
        SharedJsonFile(folder_ / "received.json", "[BackEnd] received posts").Update([&](nlohmann::json& received) {
            const std::vector<std::string> mine = ReceivedBy(received, account_);
            fresh = std::find(mine.begin(), mine.end(), inDate) == mine.end();
            if (!fresh) {
                return false;
            }
            nlohmann::json list = nlohmann::json::array();
            for (const auto& seen : mine) {
                list.push_back(seen);
            }
            // The new inDate joins the earlier ones; with "a" and "b" on file, receiving "c"
            // stores all three.
            list.push_back(inDate);
            received[account_] = std::move(list);
            return true;
        });
    // Items are handed out only once the receipt is on file. Otherwise a failed write would let
    // the same post be claimed again.
    if (!fresh || !written) {
        return Status("404", "NotFoundException", "post not found");
    }
    // post points into posts, which is still alive here. Missing or malformed "items" give an
    // empty array, and the post still counts as received.
    const auto items = post->find("items");
    BackEndResult r;
    r.json = nlohmann::json{{"postItems", items != post->end() && items->is_array() ? *items : nlohmann::json::array()}}
                 .dump();
    return r;
}

} // namespace sdk
