/*
 * Stands in for the account, cloud and back-end services, so a sign-in and a save can run without
 * a network. A provider or the social login makes a token that carries the account name; FakeAuth
 * reads the name back, asks the shared FakeCloud for its user id and derives an access token from
 * that id. FakeDocuments derives the same token again from the document path and refuses a request
 * whose token differs. Providers, auth and documents call back before the request returns unless
 * held or silenced, while the back end's Initialize and Deliver callbacks wait for Poll.
 */
#pragma once

#include "sdk/SignIn.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gametest {

// What the machine's cloud holds: the user id of each account and the documents. Two harnesses given the
// same one play two devices on one cloud.
struct FakeCloud {
    std::map<std::string, std::string> uids;
    std::map<std::string, sdk::CloudDocument> documents;
    std::string UidFor(const std::string& account) {
        auto it = uids.find(account);
        if (it != uids.end()) {
            return it->second;
        }
        // 28 letters and digits, one per account.
        std::string uid = "U" + std::to_string(uids.size() + 1);
        for (char c : account) {
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
                uid += c;
            }
        }
        uid.resize(28, 'x');
        // Storing the id is what makes later calls agree, also those from a second harness on the
        // same cloud.
        return uids[account] = uid;
    }
};

// An identity provider whose next answer the test chooses; answers at once unless held.
class FakeSignInProvider final : public sdk::SignInProvider {
public:
    // The dialog's answer: an account signs in, or the player cancels, or the provider faults.
    void AnswerWith(sdk::AuthOutcome outcome, std::string account = {}) {
        // The answer stays in force for later interactive sign-ins until it is replaced; the
        // silent path reads session instead.
        outcome_ = outcome;
        account_ = std::move(account);
    }
    // A remembered session for the silent sign-in; empty: none.
    std::string session;
    // While true, finished answers queue up for Release. Release does not reset it.
    bool hold = false;
    int interactive = 0;
    int silent = 0;
    int signOuts = 0;

    // TokenOf("ann", 3) gives "idtoken-ann-3". FakeAuth takes this form apart again, so the prefix
    // and the dash before the number must change in both places or in neither.
    static std::string TokenOf(const std::string& account, int n) {
        return "idtoken-" + account + "-" + std::to_string(n);
    }

    // Outcome, token and session are settled when the call is made, before hold is looked at.
    // Changing AnswerWith while an answer is held therefore does not alter that answer.
    void SignIn(bool isSilent, std::function<void(sdk::ProviderAnswer)> done) override {
        sdk::ProviderAnswer answer;
        if (isSilent) {
            ++silent;
            // Without a remembered session a silent sign-in reports Cancelled, not a fault, and
            // issues no token.
            answer.outcome = session.empty() ? sdk::AuthOutcome::Cancelled : sdk::AuthOutcome::Ok;
            if (!session.empty()) {
                answer.idToken = TokenOf(session, ++issued_);
                answer.accountName = session;
            }
        } else {
            ++interactive;
            answer.outcome = outcome_;
            if (outcome_ == sdk::AuthOutcome::Ok) {
                answer.idToken = TokenOf(account_, ++issued_);
                answer.accountName = account_;
                // A successful dialog is remembered, so the next silent sign-in succeeds with the
                // same account until SignOut clears it.
                session = account_;
            }
        }
        if (hold) {
            // The lambda keeps its own copies of the callback and the answer, since both locals
            // are gone by the time Release runs it.
            held_.push_back([done, answer] { done(answer); });
            return;
        }
        done(answer);
    }
    void SignOut() override {
        ++signOuts;
        session.clear();
    }
    void Release() {
        // The queue is taken out before it is run. A callback that signs in again while hold is
        // set then adds to the emptied member, not to the vector being walked, and waits for the
        // next Release.
        auto all = std::move(held_);
        held_.clear();
        for (auto& f : all) {
            f();
        }
    }

private:
    sdk::AuthOutcome outcome_ = sdk::AuthOutcome::Cancelled;
    std::string account_;
    // Silent and interactive sign-ins share this counter, so one provider does not issue the same
    // token twice.
    int issued_ = 0;
    std::vector<std::function<void()>> held_;
};

// The social SDK: down until the test starts it; its login answers as the test says.
class FakeSocial final : public sdk::SocialSdk {
public:
    bool initialized = false;
    // Start answers at once when true; else Init keeps the callbacks for the test.
    bool startOnInit = false;
    // With startOnInit false the test plays the SDK's part itself: it sets initialized and then
    // calls onInit.
    std::function<void()> onInit;
    std::function<void(bool)> onHide;
    sdk::AuthOutcome outcome = sdk::AuthOutcome::Cancelled;
    std::string account;
    int logins = 0;

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> init, std::function<void(bool)> hide) override {
        onInit = std::move(init);
        onHide = std::move(hide);
        if (startOnInit) {
            // Set before the callback, so code in onInit that asks IsInitialized already gets
            // true.
            initialized = true;
            onInit();
        }
    }
    void ActivateApp() override {}
    void LogIn(const std::vector<std::string>&, std::function<void(sdk::ProviderAnswer)> done) override {
        ++logins;
        sdk::ProviderAnswer a;
        a.outcome = outcome;
        if (outcome == sdk::AuthOutcome::Ok) {
            // Social tokens have the provider's form, so FakeAuth accepts them alike. Numbers
            // start at 101: the first login of "ann" gives "idtoken-ann-101".
            a.idToken = FakeSignInProvider::TokenOf(account, 100 + logins);
            a.accountName = account;
        }
        done(a);
    }
};

// The game's authentication over a fake cloud: any provider token of the fakes names its account.
class FakeAuth final : public sdk::Authentication {
public:
    // Fault and Cancel report that outcome without a user. NoUser reports Ok without a user, a
    // pair that callers can tell from a real sign-in just by looking at the user as well.
    enum class Mode { Normal, Fault, Cancel, NoUser };
    explicit FakeAuth(FakeCloud& cloud) : cloud_(cloud) {}
    Mode mode = Mode::Normal;
    // The failing paths return before touching this, so a failed sign-in leaves an earlier user in
    // place.
    std::optional<sdk::AuthUser> current;
    int signIns = 0;

    // Depends on the uid alone, which lets FakeDocuments work out the expected token without
    // asking FakeAuth. The token of a user who has signed out therefore still matches.
    static std::string TokenFor(const std::string& uid) { return "auth-" + uid; }

    void SignInWithCredential(const std::string&, const std::string& token,
                              std::function<void(sdk::AuthOutcome, std::optional<sdk::AuthUser>)> done) override {
        ++signIns;
        // The token's form is checked before the Cancel and NoUser modes, so a token without the
        // prefix faults whatever the mode.
        if (mode == Mode::Fault || token.rfind("idtoken-", 0) != 0) {
            done(sdk::AuthOutcome::Faulted, std::nullopt);
            return;
        }
        if (mode == Mode::Cancel) {
            done(sdk::AuthOutcome::Cancelled, std::nullopt);
            return;
        }
        if (mode == Mode::NoUser) {
            done(sdk::AuthOutcome::Ok, std::nullopt);
            return;
        }
        // 8 is the length of "idtoken-". From "idtoken-ann-lee-3" this leaves "ann-lee-3", and
        // cutting at the last dash gives "ann-lee", so an account name may hold dashes itself. The
        // first argument is not read: the same account name reaches the same uid through either
        // provider.
        const std::string rest = token.substr(8);
        const std::string account = rest.substr(0, rest.rfind('-'));
        const std::string uid = cloud_.UidFor(account);
        current = sdk::AuthUser{uid, TokenFor(uid)};
        done(sdk::AuthOutcome::Ok, current);
    }
    std::optional<sdk::AuthUser> CurrentUser() override { return current; }
    void SignOut() override { current.reset(); }

private:
    // Held by reference, so the cloud must outlive this object.
    FakeCloud& cloud_;
};

// Documents of a fake cloud, with its access rule: a "USERDATA/" + uid document only with that user's token.
class FakeDocuments final : public sdk::DocumentStore {
public:
    explicit FakeDocuments(FakeCloud& cloud) : cloud_(cloud) {}
    // Requests go unanswered, as with a network that never replies.
    bool silent = false;
    // Requests fail at once as unavailable.
    bool offline = false;
    // Recorded for a test to read; it changes nothing in how Set and Get answer.
    bool persistence = true;
    int sets = 0;
    int gets = 0;

    void SetPersistence(bool on) override { persistence = on; }
    void Set(const std::string& path, const std::string& token, sdk::CloudDocument document,
             std::function<void(sdk::DocumentStatus)> done) override {
        // Counted before any check, so silent and refused requests are in the number too.
        ++sets;
        if (silent) {
            return;
        }
        const sdk::DocumentStatus status = Admit(path, token);
        if (status == sdk::DocumentStatus::Ok) {
            // Both payload fields count together, and a sum of exactly kMaxDocumentBytes still
            // passes. A document that is too large leaves the stored one untouched.
            if (document.binary.size() + document.binary_str.size() > kMaxDocumentBytes) {
                done(sdk::DocumentStatus::TooLarge);
                return;
            }
            // Replaces the whole document without merging, and does so before done runs, so a Get
            // made inside the callback finds the new one.
            cloud_.documents[path] = std::move(document);
        }
        done(status);
    }
    void Get(const std::string& path, const std::string& token,
             std::function<void(sdk::DocumentStatus, std::optional<sdk::CloudDocument>)> done) override {
        ++gets;
        if (silent) {
            return;
        }
        // Access is decided before the look-up, so another user's path gives PermissionDenied
        // whether or not a document is there.
        const sdk::DocumentStatus status = Admit(path, token);
        if (status != sdk::DocumentStatus::Ok) {
            done(status, std::nullopt);
            return;
        }
        const auto it = cloud_.documents.find(path);
        if (it == cloud_.documents.end()) {
            done(sdk::DocumentStatus::NotFound, std::nullopt);
            return;
        }
        done(sdk::DocumentStatus::Ok, it->second);
    }

private:
    sdk::DocumentStatus Admit(const std::string& path, const std::string& token) const {
        // Tested first, so an outage hides a wrong token: offline requests report Unavailable, not
        // PermissionDenied.
        if (offline) {
            return sdk::DocumentStatus::Unavailable;
        }
        const std::string prefix = "USERDATA/";
        // Whatever follows the prefix is taken as the uid: "USERDATA/U1ann" needs the token
        // "auth-U1ann". A path that goes on below the uid fails the comparison with that user's
        // token.
        if (path.rfind(prefix, 0) != 0 || token != FakeAuth::TokenFor(path.substr(prefix.size()))) {
            return sdk::DocumentStatus::PermissionDenied;
        }
        return sdk::DocumentStatus::Ok;
    }
    FakeCloud& cloud_;
};

// Keeps its entries in a plain map that a test can fill beforehand or read afterwards; Set reports
// success for any key and value.
class FakeSecureStore final : public sdk::SecureStore {
public:
    std::map<std::string, std::string> values;
    std::optional<std::string> Get(const std::string& key) override {
        auto it = values.find(key);
        // An absent key gives nullopt, which differs from a key stored with an empty value.
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool Set(const std::string& key, const std::string& value) override {
        values[key] = value;
        return true;
    }
    void Delete(const std::string& key) override { values.erase(key); }
};

// A back end whose answers the test scripts; calls not scripted succeed. Callbacks wait for Poll.
class FakeBackEnd final : public sdk::BackEnd {
public:
    // The next answers of each call, by name ("CustomLogin", "PostList", ...), in order.
    std::map<std::string, std::deque<sdk::BackEndResult>> script;
    // Custom accounts: id -> secret.
    std::map<std::string, std::string> accounts;
    // In call order. FederationLogin and ReceivePost are logged with their arguments, the others
    // by name.
    std::vector<std::string> calls;
    // Turned on by a successful login of any kind; no method here turns it off, so a test that
    // wants a lost token clears it.
    bool accessToken = false;
    std::string postListJson = R"({"postList":[]})";
    std::string receiveJson = R"({"postItems":[]})";

    void Initialize(std::function<void(sdk::BackEndResult)> done) override {
        // The scripted answer is picked inside Poll, not here. A script entry added between the
        // two still counts, and "Initialize" shows up in calls just at that point.
        Deliver([this, done] { done(Next("Initialize", {})); });
    }
    void Poll() override {
        // Taken out before running, so a callback that delivers another one adds it for the next
        // Poll and the loop stays finite.
        auto run = std::move(pending_);
        pending_.clear();
        for (auto& f : run) {
            f();
        }
    }
    void Deliver(std::function<void()> callback) override { pending_.push_back(std::move(callback)); }
    sdk::BackEndResult CustomLogin(const std::string& id, const std::string& secret) override {
        auto it = accounts.find(id);
        sdk::BackEndResult ok;
        if (it == accounts.end() || it->second != secret) {
            ok.statusCode = "401";
            ok.errorType = "BadUnauthorizedException";
        }
        // The accounts decide just the fallback; a scripted answer wins. A scripted success logs
        // in even an unknown id, and a scripted failure refuses a correct secret.
        return Login(Next("CustomLogin", ok));
    }
    sdk::BackEndResult CustomSignUp(const std::string& id, const std::string& secret) override {
        sdk::BackEndResult ok;
        if (accounts.count(id) != 0) {
            ok.statusCode = "409";
            ok.errorType = "DuplicatedParameterException";
        } else {
            // Stored before the script is consulted. A scripted failure therefore still leaves the
            // account behind, and a later unscripted CustomLogin with that secret succeeds.
            accounts[id] = secret;
        }
        return Login(Next("CustomSignUp", ok));
    }
    sdk::BackEndResult FederationLogin(const std::string& token, int federation) override {
        calls.push_back("FederationLogin " + token + " " + std::to_string(federation));
        return Login(Next("FederationLogin", {}));
    }
    sdk::BackEndResult UpdateNickname(const std::string&) override { return Next("UpdateNickname", {}); }
    bool HasAccessToken() const override { return accessToken; }
    sdk::BackEndResult IsAccessTokenAlive() override { return Next("IsAccessTokenAlive", {}); }
    sdk::BackEndResult TokenLogin() override { return Login(Next("TokenLogin", {})); }
    sdk::BackEndResult RefreshToken() override { return Next("RefreshToken", {}); }
    sdk::BackEndResult PostList(int) override {
        sdk::BackEndResult ok;
        ok.json = postListJson;
        return Next("PostList", ok);
    }
    sdk::BackEndResult ReceivePost(int, const std::string& inDate) override {
        calls.push_back("ReceivePost " + inDate);
        sdk::BackEndResult ok;
        ok.json = receiveJson;
        return Next("ReceivePost", ok);
    }

private:
    // Takes the next scripted answer for the name, or the caller's fallback once the queue has run
    // out. Two scripted failures for "PostList" thus fail two calls, and the third gets
    // postListJson.
    sdk::BackEndResult Next(const std::string& name, sdk::BackEndResult otherwise) {
        // These two have already logged themselves with their arguments; logging here as well
        // would list them twice.
        if (name != "FederationLogin" && name != "ReceivePost") {
            calls.push_back(name);
        }
        auto& queue = script[name];
        if (queue.empty()) {
            return otherwise;
        }
        sdk::BackEndResult r = queue.front();
        queue.pop_front();
        return r;
    }
    // A failure leaves accessToken as it was, so a token from an earlier login survives a failed
    // one.
    sdk::BackEndResult Login(sdk::BackEndResult r) {
        if (r.IsSuccess()) {
            accessToken = true;
        }
        return r;
    }
    std::vector<std::function<void()>> pending_;
};

} // namespace gametest
