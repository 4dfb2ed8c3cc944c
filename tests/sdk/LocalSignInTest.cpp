/*
 * Tests local sign-in from the bottom up: encoding and sealing, then accounts, user ids,
 * documents, secrets and the back end over one cloud folder shared by several device folders.
 * LocalAccounts answers a sign-in with an id token, LocalAuth swaps that for a user with an auth
 * token, and the document store asks a verifier whose token it was given. Session secrets sit in
 * each device's LocalSecureStore. A second object over the same folders therefore plays the next
 * run of a device, and one over another device folder plays another device.
 */
#include "sdk/LocalSignIn.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlatformTestSupport.h"
#include "sdk/LocalBackEnd.h"
#include "sdk/LocalCloud.h"
#include "sdk/PlatformServices.h"
#include "sdk/SharedJsonFile.h"
#include "sdk/SignInCrypto.h"
#include "support/engine/HostileFiles.h"
#include "support/engine/Watchdog.h"
#include "support/game/FakeWallClock.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace crypto = sdk::crypto;

// Reads the bytes unchanged, which the sealed files need; a file that can't be opened gives an
// empty string.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SignInCryptoTest, Base64RoundTripsAndTheStrictReaderRefusesEverySloppyText) {
    // The lengths leave remainders of 0, 1 and 2 after division by three, so every form of padding
    // occurs. The string that starts with a zero byte needs its length spelled out, or it would
    // end there.
    for (const std::string& bytes : {std::string(), std::string("f"), std::string("fo"), std::string("foo"),
                                     std::string("\0\xff\x10\x80", 4), std::string(1000, '\xab')}) {
        const std::string text = crypto::Base64Encode(bytes);
        // Every started group of three bytes becomes four characters: 4 bytes make 4 * ((4 + 2) /
        // 3) = 8.
        EXPECT_EQ(text.size(), 4 * ((bytes.size() + 2) / 3));
        ASSERT_TRUE(crypto::Base64Decode(text).has_value()) << text;
        EXPECT_EQ(*crypto::Base64Decode(text), bytes);
    }
    EXPECT_EQ(crypto::Base64Encode("foob"), "Zm9vYg==");
    struct Case {
        const char* text;
        const char* why;
    };
    // Each text is close to valid. "Zm9vYh==" differs from "Zm9vYg==" only in bits that the
    // padding discards, so a lenient reader would decode both to "foob", and one value would have
    // two spellings.
    for (const Case c : {Case{"Zm9vYg=", "length not a multiple of four"}, Case{"Zm9v Yg==", "a blank"},
                         Case{"Zm9vYg=\n", "a line break"}, Case{"Zm=vYg==", "padding inside"},
                         Case{"Zm9vYh==", "bits under the padding"}, Case{"Zm9v-_==", "the URL alphabet"},
                         Case{"====", "padding alone"}}) {
        EXPECT_FALSE(crypto::Base64Decode(c.text).has_value()) << c.why;
    }
}

TEST(SignInCryptoTest, SealedTextOpensOnlyWithItsKeyAndUnaltered) {
    const std::string key = crypto::RandomBytes(32);
    const std::string sealed = crypto::Seal(key, "the token");
    ASSERT_FALSE(sealed.empty());
    EXPECT_EQ(sealed.find("the token"), std::string::npos);
    EXPECT_EQ(crypto::Open(key, sealed).value_or(""), "the token");
    std::string altered = sealed;
    // Flips a single bit. Opening must then give nothing at all, not a slightly different text.
    altered[altered.size() / 2] ^= 1;
    EXPECT_FALSE(crypto::Open(key, altered).has_value());
    EXPECT_FALSE(crypto::Open(crypto::RandomBytes(32), sealed).has_value());
    // Ten bytes are less than was sealed; the reader has to notice this before it splits the text
    // into its parts.
    EXPECT_FALSE(crypto::Open(key, sealed.substr(0, 10)).has_value());
}

// One machine's cloud folder and two devices' data folders.
class LocalCloudTest : public ::testing::Test {
protected:
    // The folders are declared before the secure stores because the stores are built from their
    // paths.
    eng::TempDir cloud;
    eng::TempDir deviceA;
    eng::TempDir deviceB;
    sdk::LocalSecureStore secretsA{deviceA.Path()};
    sdk::LocalSecureStore secretsB{deviceB.Path()};
};

TEST_F(LocalCloudTest, AccountsKeepOnlyASaltedHashAndTheirTokensProveTheAccount) {
    sdk::LocalAccounts accounts(cloud.Path(), deviceA.Path(), secretsA);
    std::string why;
    ASSERT_TRUE(accounts.CreateAccount("ann", "hunter2", why)) << why;
    // A name that is taken is refused even with a different password, and so is an empty password.
    EXPECT_FALSE(accounts.CreateAccount("ann", "other", why));
    EXPECT_FALSE(accounts.CreateAccount("bob", "", why));
    EXPECT_TRUE(accounts.CheckPassword("ann", "hunter2"));
    EXPECT_FALSE(accounts.CheckPassword("ann", "hunter3"));
    EXPECT_FALSE(accounts.CheckPassword("nobody", "hunter2"));
    // Searches the raw file, so the password would be found under any key or nesting.
    EXPECT_EQ(FileText(cloud.Path() / "accounts" / "accounts.json").find("hunter2"), std::string::npos);

    const std::string token = accounts.IssueToken("ann");
    EXPECT_EQ(accounts.VerifyToken(token), "ann");
    // A token of another machine's accounts, or one altered, proves nothing.
    eng::TempDir otherCloud;
    // Shares the device folder and secure store with the first object and differs only in its
    // cloud folder, so the refusal below shows that a token belongs to the cloud folder's
    // accounts.
    sdk::LocalAccounts other(otherCloud.Path(), deviceA.Path(), secretsA);
    EXPECT_EQ(accounts.VerifyToken(other.IssueToken("ann")), "");
    std::string altered = token;
    // Picks whichever of two letters isn't there already, so the token is sure to change while
    // this character stays a plain letter.
    altered[2] = altered[2] == 'A' ? 'B' : 'A';
    EXPECT_EQ(accounts.VerifyToken(altered), "");
    EXPECT_EQ(accounts.VerifyToken("garbage"), "");
}

TEST_F(LocalCloudTest, TheSameAccountHasOneUserIdOnEveryDeviceAndTheDeviceRemembersItsUser) {
    sdk::LocalAccounts accountsA(cloud.Path(), deviceA.Path(), secretsA);
    sdk::LocalAccounts accountsB(cloud.Path(), deviceB.Path(), secretsB);
    std::string why;
    ASSERT_TRUE(accountsA.CreateAccount("ann", "pw", why));
    sdk::LocalAuth authA(cloud.Path(), deviceA.Path(), accountsA, secretsA);
    sdk::LocalAuth authB(cloud.Path(), deviceB.Path(), accountsB, secretsB);
    // Filled by callbacks that must have run before SignInWithCredential returns: nothing here
    // waits for them.
    std::optional<sdk::AuthUser> a, b;
    authA.SignInWithCredential("google.com", accountsA.IssueToken("ann"),
                               [&](sdk::AuthOutcome, std::optional<sdk::AuthUser> u) { a = u; });
    authB.SignInWithCredential("google.com", accountsB.IssueToken("ann"),
                               [&](sdk::AuthOutcome, std::optional<sdk::AuthUser> u) { b = u; });
    ASSERT_TRUE(a && b);
    // The user id becomes the last part of a document path, USERDATA/ and the id. Being made of
    // letters and digits only, it can't bring in a separator or a dot.
    EXPECT_EQ(a->uid.size(), 28u);
    EXPECT_EQ(a->uid, b->uid);
    for (char c : a->uid) {
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << a->uid;
    }
    // The next run of device A still knows its user.
    sdk::LocalAuth again(cloud.Path(), deviceA.Path(), accountsA, secretsA);
    ASSERT_TRUE(again.CurrentUser().has_value());
    EXPECT_EQ(again.CurrentUser()->uid, a->uid);
    EXPECT_EQ(again.VerifyAuthToken(again.CurrentUser()->token), a->uid);
    again.SignOut();
    EXPECT_FALSE(again.CurrentUser().has_value());

    bool faulted = false;
    // The flag is set only by a Faulted outcome without a user, so a callback that never comes
    // fails the check as well.
    authA.SignInWithCredential("google.com", "forged", [&](sdk::AuthOutcome o, std::optional<sdk::AuthUser> u) {
        faulted = o == sdk::AuthOutcome::Faulted && !u;
    });
    EXPECT_TRUE(faulted);
}

// Waits for one answer of the store's thread.
template <class T>
struct Answer {
    std::mutex m;
    std::condition_variable cv;
    std::optional<T> value;
    // Notifies while holding the lock: an Answer is a local of the test and may be destroyed as
    // soon as Get returns, which can't happen before the mutex is free.
    void Set(T v) {
        std::lock_guard l(m);
        value = std::move(v);
        cv.notify_all();
    }
    // Waits without a time limit and hands out a copy, so the value stays and a later call gets it
    // again.
    T Get() {
        std::unique_lock l(m);
        cv.wait(l, [this] { return value.has_value(); });
        return *value;
    }
};

TEST_F(LocalCloudTest, DocumentsOpenOnlyToTheirOwnUserAndRefuseWhatTheStoreCannotHold) {
    // Tokens here are the user id itself, to show the rule alone.
    sdk::LocalDocumentStore store(cloud.Path(), [](const std::string& token) { return token; });
    sdk::CloudDocument doc;
    doc.binary = std::string("\0\1\2", 3);
    // The same three bytes as above in Base64: 0, 1, 2 become "AAEC".
    doc.binary_str = "AAEC";
    doc.saveDate = 42;
    struct Case {
        const char* path;
        const char* token;
        sdk::DocumentStatus expected;
    };
    // The first case stores the document that the reads below rely on. In "../ann1" and in the
    // empty id the token matches the id exactly, yet both are refused: owning an id is not enough,
    // it must also be fit for a path.
    for (const Case c : {Case{"USERDATA/ann1", "ann1", sdk::DocumentStatus::Ok},
                         Case{"USERDATA/ann1", "bob2", sdk::DocumentStatus::PermissionDenied},
                         Case{"USERDATA/../ann1", "../ann1", sdk::DocumentStatus::PermissionDenied},
                         Case{"OTHER/ann1", "ann1", sdk::DocumentStatus::PermissionDenied},
                         Case{"USERDATA/", "", sdk::DocumentStatus::PermissionDenied}}) {
        Answer<sdk::DocumentStatus> set;
        store.Set(c.path, c.token, doc, [&](sdk::DocumentStatus s) { set.Set(s); });
        EXPECT_EQ(set.Get(), c.expected) << c.path << " with " << c.token;
    }
    Answer<std::pair<sdk::DocumentStatus, std::optional<sdk::CloudDocument>>> got;
    store.Get("USERDATA/ann1", "ann1", [&](sdk::DocumentStatus s, std::optional<sdk::CloudDocument> d) {
        got.Set({s, std::move(d)});
    });
    auto [status, read] = got.Get();
    // Must stop here on failure, because the document is dereferenced next.
    ASSERT_EQ(status, sdk::DocumentStatus::Ok);
    EXPECT_EQ(read->binary, doc.binary);
    EXPECT_EQ(read->saveDate, 42);

    Answer<std::pair<sdk::DocumentStatus, std::optional<sdk::CloudDocument>>> other;
    store.Get("USERDATA/ann1", "bob2", [&](sdk::DocumentStatus s, std::optional<sdk::CloudDocument> d) {
        other.Set({s, std::move(d)});
    });
    EXPECT_EQ(other.Get().first, sdk::DocumentStatus::PermissionDenied);

    sdk::CloudDocument big;
    // This one field takes up the whole limit, so whatever is counted beside it goes over.
    big.binary_str = std::string(sdk::DocumentStore::kMaxDocumentBytes, 'A');
    Answer<sdk::DocumentStatus> tooLarge;
    store.Set("USERDATA/ann1", "ann1", big, [&](sdk::DocumentStatus s) { tooLarge.Set(s); });
    EXPECT_EQ(tooLarge.Get(), sdk::DocumentStatus::TooLarge);

    // The document exists and the token is right, so Unavailable can only come from this switch.
    store.SetOffline(true);
    Answer<std::pair<sdk::DocumentStatus, std::optional<sdk::CloudDocument>>> offline;
    store.Get("USERDATA/ann1", "ann1", [&](sdk::DocumentStatus s, std::optional<sdk::CloudDocument> d) {
        offline.Set({s, std::move(d)});
    });
    EXPECT_EQ(offline.Get().first, sdk::DocumentStatus::Unavailable);
}

TEST_F(LocalCloudTest, SecretsAreSealedWithAKeyOnlyTheOwnerReads) {
    {
        // Ends with its block, so that the reads further down through a new object depend on the
        // files alone.
        sdk::LocalSecureStore secure(deviceA.Path());
        ASSERT_TRUE(secure.Set("GoogleTokenKey", "token-of-ann"));
        EXPECT_EQ(secure.Get("GoogleTokenKey").value_or(""), "token-of-ann");
    }
    EXPECT_EQ(FileText(deviceA.Path() / sdk::LocalSecureStore::kFile).find("token-of-ann"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat((deviceA.Path() / sdk::LocalSecureStore::kKeyFile).c_str(), &info), 0);
    // The mask removes the file type bits; what remains must be read and write for the owner and
    // nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    sdk::LocalSecureStore again(deviceA.Path());
    EXPECT_EQ(again.Get("GoogleTokenKey").value_or(""), "token-of-ann");
    again.Delete("GoogleTokenKey");
    EXPECT_FALSE(again.Get("GoogleTokenKey").has_value());

    // A sealed file that was tampered with reads as empty rather than as garbage.
    ASSERT_TRUE(again.Set("AppleTokenKey", "t"));
    std::string sealed = FileText(deviceA.Path() / sdk::LocalSecureStore::kFile);
    // One flipped bit in the last byte is enough for the whole file to be refused.
    sealed[sealed.size() - 1] ^= 1;
    std::ofstream(deviceA.Path() / sdk::LocalSecureStore::kFile, std::ios::binary) << sealed;
    // A new object is needed to see the damage, as the earlier one may still hold what it read
    // before.
    sdk::LocalSecureStore damaged(deviceA.Path());
    EXPECT_FALSE(damaged.Get("AppleTokenKey").has_value());
}

TEST_F(LocalCloudTest, TheBackEndLetsNoOtherSecretIntoAnIdAndHandsOutEachPostOnce) {
    sdk::LocalBackEnd a(cloud.Path(), deviceA.Path(), secretsA, {});
    sdk::LocalBackEnd b(cloud.Path(), deviceB.Path(), secretsB, {});
    // The id doesn't exist yet: an unknown id gets the same 401 as a wrong secret does below.
    EXPECT_EQ(a.CustomLogin("player1", "secretA").statusCode, "401");
    EXPECT_TRUE(a.CustomSignUp("player1", "secretA").IsSuccess());
    EXPECT_TRUE(a.CustomLogin("player1", "secretA").IsSuccess());
    EXPECT_EQ(b.CustomLogin("player1", "secretB").statusCode, "401");
    // Device B can't get in by signing up over an existing id either, and after both failures it
    // is left without an access token.
    EXPECT_FALSE(b.CustomSignUp("player1", "secretB").IsSuccess());
    EXPECT_FALSE(b.HasAccessToken());

    std::ofstream(cloud.Path() / "backend" / "posts.json")
        << R"({"postList":[{"inDate":"p1","title":"Gift","items":[{"chartName":"x","itemCount":1}]}]})";
    ASSERT_TRUE(a.PostList(0).IsSuccess());
    EXPECT_NE(a.PostList(0).json.find("p1"), std::string::npos);
    EXPECT_TRUE(a.ReceivePost(0, "p1").IsSuccess());
    // The receipt is recorded on the first call, so the second finds no such post, and the list no
    // longer offers it.
    EXPECT_EQ(a.ReceivePost(0, "p1").statusCode, "404");
    EXPECT_EQ(a.PostList(0).json.find("p1"), std::string::npos);
    // The refresh token swaps for a new pair once.
    EXPECT_TRUE(a.RefreshToken().IsSuccess());
    EXPECT_TRUE(a.IsAccessTokenAlive().IsSuccess());
}

using Action = sdk::LocalAccounts::DialogAnswer::Action;

// A sign-in through the accounts' dialog, answered at once.
sdk::ProviderAnswer Ask(sdk::LocalAccounts& accounts, Action action, const std::string& name,
                        const std::string& password) {
    // Captures by copy because the dialog stays installed in the accounts after Ask has returned;
    // references to its parameters would dangle by the next sign-in.
    accounts.SetDialog([=](std::function<void(sdk::LocalAccounts::DialogAnswer)> answer) {
        answer(sdk::LocalAccounts::DialogAnswer{action, name, password});
    });
    sdk::ProviderAnswer out;
    // The answer is written into a local, so this relies on SignIn calling back before it returns,
    // which the dialog above allows by answering at once.
    accounts.SignIn(false, [&](sdk::ProviderAnswer a) { out = std::move(a); });
    return out;
}

sdk::ProviderAnswer Silent(sdk::LocalAccounts& accounts) {
    sdk::ProviderAnswer out;
    // True asks for the remembered session without the dialog, so the outcome tells whether this
    // device still counts as signed in.
    accounts.SignIn(true, [&](sdk::ProviderAnswer a) { out = std::move(a); });
    return out;
}

// Drops the outcome and leaves the result empty on refusal, so callers only have to ask whether
// there is a user.
std::optional<sdk::AuthUser> AuthWith(sdk::LocalAuth& auth, const std::string& token) {
    std::optional<sdk::AuthUser> out;
    auth.SignInWithCredential("google.com", token, [&](sdk::AuthOutcome, std::optional<sdk::AuthUser> u) { out = u; });
    return out;
}

// Goes through Answer because the store replies from its own thread. The document is dropped,
// since these callers only care about access.
sdk::DocumentStatus GetStatus(sdk::LocalDocumentStore& store, const std::string& path, const std::string& token) {
    Answer<sdk::DocumentStatus> got;
    store.Get(path, token, [&](sdk::DocumentStatus s, std::optional<sdk::CloudDocument>) { got.Set(s); });
    return got.Get();
}

TEST_F(LocalCloudTest, SignInFilesWrittenByHandWithAnotherAccountsNameAndUidReachNothing) {
    sdk::LocalAccounts accountsA(cloud.Path(), deviceA.Path(), secretsA);
    const sdk::ProviderAnswer ann = Ask(accountsA, Action::Create, "ann", "pw-of-ann");
    ASSERT_EQ(ann.outcome, sdk::AuthOutcome::Ok);
    sdk::LocalAuth authA(cloud.Path(), deviceA.Path(), accountsA, secretsA);
    const auto userA = AuthWith(authA, ann.idToken);
    ASSERT_TRUE(userA.has_value());
    {
        // Ann's own device still knows her on its next run.
        sdk::LocalAccounts again(cloud.Path(), deviceA.Path(), secretsA);
        // Silent has to find the name through the stored session: this object has seen neither a
        // dialog nor a password.
        EXPECT_EQ(Silent(again).accountName, "ann");
        sdk::LocalAuth authAgain(cloud.Path(), deviceA.Path(), again, secretsA);
        ASSERT_TRUE(authAgain.CurrentUser().has_value());
        EXPECT_EQ(authAgain.CurrentUser()->uid, userA->uid);
    }

    // Another data folder names Ann in the files earlier versions trusted, and in its own secure store puts
    // secrets the accounts never handed out.
    std::ofstream(deviceB.Path() / "signin_session.json") << R"({"account": "ann"})";
    std::ofstream(deviceB.Path() / "auth_user.json") << nlohmann::json{{"uid", userA->uid}}.dump();
    // The second pass adds to the first: the plain files are still there when the invented secrets
    // are put in.
    for (const bool withSecrets : {false, true}) {
        SCOPED_TRACE(withSecrets ? "with made-up secrets" : "the plain files");
        if (withSecrets) {
            ASSERT_TRUE(secretsB.Set(sdk::LocalAccounts::kSessionKey, std::string(64, 'a')));
            ASSERT_TRUE(secretsB.Set(sdk::LocalAuth::kSessionKey, std::string(64, 'b')));
        }
        // Built again in each pass, after the files and secrets are in place, so that whatever is
        // read at construction is covered too.
        sdk::LocalAccounts accountsB(cloud.Path(), deviceB.Path(), secretsB);
        sdk::LocalAuth authB(cloud.Path(), deviceB.Path(), accountsB, secretsB);
        EXPECT_EQ(Silent(accountsB).outcome, sdk::AuthOutcome::Cancelled);
        EXPECT_FALSE(authB.CurrentUser().has_value());
        sdk::LocalDocumentStore storeB(cloud.Path(), [&](const std::string& t) { return authB.VerifyAuthToken(t); });
        EXPECT_EQ(GetStatus(storeB, "USERDATA/" + userA->uid, ""), sdk::DocumentStatus::PermissionDenied);
        // Uses the user id as the token. The id is part of the document's path, so knowing it must
        // not be enough to open the document.
        EXPECT_EQ(GetStatus(storeB, "USERDATA/" + userA->uid, userA->uid), sdk::DocumentStatus::PermissionDenied);
    }

    // Signing out revokes the session on the accounts' side: a copy of the device's secrets made before it is
    // worth nothing after.
    eng::TempDir deviceC;
    // Both files are needed: the sealed secrets can't be opened without the key file. The copy is
    // made before the sign-out, while the sessions in it are still good.
    for (const char* name : {sdk::LocalSecureStore::kFile, sdk::LocalSecureStore::kKeyFile}) {
        std::filesystem::copy_file(deviceA.Path() / name, deviceC.Path() / name);
    }
    accountsA.SignOut();
    authA.SignOut();
    EXPECT_EQ(Silent(accountsA).outcome, sdk::AuthOutcome::Cancelled);
    sdk::LocalSecureStore secretsC(deviceC.Path());
    sdk::LocalAccounts accountsC(cloud.Path(), deviceC.Path(), secretsC);
    sdk::LocalAuth authC(cloud.Path(), deviceC.Path(), accountsC, secretsC);
    // Device C holds the same secrets that worked for device A, so the refusal must come from the
    // cloud folder's side, where the sign-out removed the sessions.
    EXPECT_EQ(Silent(accountsC).outcome, sdk::AuthOutcome::Cancelled);
    EXPECT_FALSE(authC.CurrentUser().has_value());
}

TEST_F(LocalCloudTest, ADamagedAccountEntryIsSkippedWithOneLineAndTheOthersStillSignIn) {
    // The right hash for the password "pw" with this salt and 100000 rounds. An entry that carries
    // it is thus refused for its damaged field and not because the password is wrong.
    const std::string hash = "\"" + crypto::ToHex(crypto::Pbkdf2("pw", "00", 100000)) + "\"";
    // These become ann0 to ann9. They cover wrong kinds, iteration counts out of range, and
    // entries that are no object at all. 1e300 is a valid JSON number but fits no integer type, so
    // the range has to be checked before any conversion.
    std::vector<std::string> entries = {
        R"({"salt": 5, "iterations": 100000, "hash": HASH})",
        R"({"salt": "00", "iterations": "100000", "hash": HASH})",
        R"({"salt": "00", "iterations": 100000, "hash": null})",
        // 4 s of key derivation on every try, for whoever wrote it.
        R"({"salt": "00", "iterations": 10000000, "hash": HASH})",
        R"({"salt": "00", "iterations": 0, "hash": HASH})",
        R"({"salt": "00", "iterations": 1e300, "hash": HASH})",
        R"({"salt": ["00"], "hash": HASH})",
        R"("ann")",
        R"([1, 2])",
        R"(null)",
    };
    // Carl's entry is sound (at the lowest count allowed, to keep the test quick).
    nlohmann::json file = nlohmann::json::object();
    file["carl"] = {{"salt", "00"},
                    {"iterations", sdk::LocalAccounts::kMinIterations},
                    {"hash", crypto::ToHex(crypto::Pbkdf2("pw", "00", sdk::LocalAccounts::kMinIterations))}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Only some entries hold the placeholder; the rest are used as they stand.
        if (const auto at = entries[i].find("HASH"); at != std::string::npos) {
            entries[i].replace(at, 4, hash);
        }
        file["ann" + std::to_string(i)] = nlohmann::json::parse(entries[i]);
    }
    const auto path = cloud.Path() / "accounts" / "accounts.json";
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << file.dump();
    sdk::LocalAccounts accounts(cloud.Path(), deviceA.Path(), secretsA);
    eng::test::RunBounded("damaged account entries", 20, [&] {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // A new capture for each entry, so the count of one belongs to that entry alone and a
            // second warning for it would fail.
            eng::ScopedLogCapture log;
            EXPECT_FALSE(accounts.CheckPassword("ann" + std::to_string(i), "pw")) << entries[i];
            EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1) << entries[i];
        }
        eng::ScopedLogCapture log;
        EXPECT_TRUE(accounts.CheckPassword("carl", "pw"));
        std::string why;
        EXPECT_TRUE(accounts.CreateAccount("dan", "pw", why)) << why;
        // A damaged entry still occupies its name. Letting a new account take it would overwrite
        // what the file holds for ann0.
        EXPECT_FALSE(accounts.CreateAccount("ann0", "pw", why));
        // Checking a sound entry and adding an account must not complain about the damaged
        // neighbours; a warning belongs to the entry that was asked for.
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
    });
    // The damaged entries are kept as they were, beside the new one.
    auto kept = nlohmann::json::parse(FileText(path));
    EXPECT_TRUE(kept.contains("dan"));
    kept.erase("dan");
    // With dan taken out, the file must equal what was written at the start, so adding an account
    // has neither repaired nor dropped the damaged entries.
    EXPECT_EQ(kept, file);
    // The iteration count every account has is within the bound.
    EXPECT_GE(sdk::LocalAccounts::kIterations, sdk::LocalAccounts::kMinIterations);
    EXPECT_LE(sdk::LocalAccounts::kIterations, sdk::LocalAccounts::kMaxIterations);
}

// Every file behind accounts, user ids and sessions, replaced in turn by every hostile thing: no exception,
// no hang, and no device is handed an account that is not its own.
TEST_F(LocalCloudTest, HostileAccountUserAndSessionFilesNeitherThrowNorHangNorGrant) {
    using eng::test::Hostile;
    sdk::LocalAccounts accountsA(cloud.Path(), deviceA.Path(), secretsA);
    ASSERT_EQ(Ask(accountsA, Action::Create, "ann", "pw").outcome, sdk::AuthOutcome::Ok);
    sdk::LocalAuth authA(cloud.Path(), deviceA.Path(), accountsA, secretsA);
    // Uses the remembered session for the token, which also shows that the session works before
    // any file is damaged.
    const auto userA = AuthWith(authA, Silent(accountsA).idToken);
    ASSERT_TRUE(userA.has_value());

    const std::filesystem::path files[] = {"accounts/accounts.json", "accounts/sessions.json", "auth/users.json",
                                           "auth/sessions.json"};
    // The whole file, and the entry each file holds, as a value of every kind.
    const auto textsFor = [](const std::filesystem::path& name) {
        std::vector<std::string> texts;
        for (const std::string& value : eng::test::EveryJsonKind()) {
            texts.push_back(value);
            // Session entries are keyed by the hash of their secret. The value goes in as both
            // account and uid, so one text suits either of the two session files.
            if (name.filename() == "sessions.json") {
                // Another device's session entry: a secret nobody here holds.
                texts.push_back(R"({")" + crypto::Sha256Hex(std::string(64, 'c')) + R"(": {"account": )" + value +
                                R"(, "uid": )" + value + "}}");
            } else if (name.parent_path() == "accounts") {
                texts.push_back(R"({"ann": {"salt": )" + value + R"(, "iterations": )" + value + R"(, "hash": )" +
                                value + "}}");
            } else {
                texts.push_back(R"({"ann": )" + value + "}");
            }
        }
        return texts;
    };
    const Hostile kinds[] = {Hostile::DeepNesting,       Hostile::HugeSize,   Hostile::Fifo,
                             Hostile::Directory,         Hostile::SymlinkOut, Hostile::NoPermission,
                             Hostile::SymlinkToNeighbour};
    // Outside the cloud folder, so the test has to remove it itself at the end.
    const auto outside = cloud.Path().parent_path() / (cloud.Path().filename().string() + "-outside");
    // Device A may drop its session secrets when a damaged file makes them look worthless. This
    // copy is put back after each file, so that the next one starts from a signed-in device.
    const std::string secretsOfA = FileText(deviceA.Path() / sdk::LocalSecureStore::kFile);
    eng::TempDir deviceC;
    sdk::LocalSecureStore secretsC(deviceC.Path());
    // Gives device B a secret that no session was made for, so that LocalAuth has something to
    // look up in the damaged files.
    ASSERT_TRUE(secretsB.Set(sdk::LocalAuth::kSessionKey, std::string(64, 'b')));
    for (const auto& name : files) {
        const auto path = cloud.Path() / name;
        // The contents as the sign-in left them, used as the text for PlaceHostile and to restore
        // the file afterwards.
        const std::string sound = FileText(path);
        // Runs the same questions for one damaged state of one file. With create set, a third
        // device also signs in and, for the accounts file, a new account is added, so the writing
        // paths meet the damage too.
        const auto check = [&](const std::string& label, bool create) {
            eng::test::RunBounded(label, 20, [&] {
                // Device B has no session; whatever the files say, it reaches nobody.
                sdk::LocalAccounts accountsB(cloud.Path(), deviceB.Path(), secretsB);
                sdk::LocalAuth authB(cloud.Path(), deviceB.Path(), accountsB, secretsB);
                // Most outcomes are left open, because a damaged file may cost a device its
                // session. What is fixed is whose account can come out: nobody's for device B,
                // Ann's or nobody's for device A.
                EXPECT_NO_THROW({
                    EXPECT_NE(Silent(accountsB).outcome, sdk::AuthOutcome::Ok);
                    EXPECT_FALSE(authB.CurrentUser().has_value());
                    const bool accountsFile = name.filename() == "accounts.json";
                    if (accountsFile) {
                        EXPECT_FALSE(accountsB.CheckPassword("ann", "wrong"));
                    }
                    // Device A may lose its session to a damaged file, never get another one.
                    const sdk::ProviderAnswer a = Silent(accountsA);
                    if (a.outcome == sdk::AuthOutcome::Ok) {
                        EXPECT_EQ(a.accountName, "ann");
                    }
                    if (const auto user = authA.CurrentUser()) {
                        EXPECT_EQ(user->uid, userA->uid);
                    }
                    // The changes of a third device go through the same readers.
                    if (create || name.parent_path() == "auth") {
                        sdk::LocalAccounts accountsC(cloud.Path(), deviceC.Path(), secretsC);
                        sdk::LocalAuth authC(cloud.Path(), deviceC.Path(), accountsC, secretsC);
                        // Even if the damaged files make carl a user, he must not receive Ann's
                        // id, which would open her documents.
                        if (const auto user = AuthWith(authC, accountsC.IssueToken("carl"))) {
                            EXPECT_NE(user->uid, userA->uid);
                        }
                    }
                    std::string why;
                    if (create && accountsFile) {
                        // The result is ignored on purpose: with a damaged file either answer will
                        // do, as long as the call returns without throwing.
                        accountsB.CreateAccount("bob", "pw", why);
                    }
                });
            });
        };
        for (const Hostile kind : kinds) {
            eng::test::PlaceHostile(kind, path, sound, outside, sdk::SharedJsonFile::kMaxBytes);
            check(name.string() + " as " + eng::test::ToString(kind), true);
        }
        for (const std::string& text : textsFor(name)) {
            std::error_code ec;
            // Clears whatever the round before left. Writing through a leftover link would change
            // its target instead of this file, and a directory couldn't be opened for writing.
            std::filesystem::remove_all(path, ec);
            std::ofstream(path, std::ios::binary) << text;
            check(name.string() + " holding " + text.substr(0, 60), false);
        }
        // Put back for the next file.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        // Back to the sound contents, since the sessions and users in these four files refer to
        // one another and the next file is to be damaged on its own.
        std::ofstream(path, std::ios::binary) << sound;
        std::ofstream(deviceA.Path() / sdk::LocalSecureStore::kFile, std::ios::binary) << secretsOfA;
    }
    std::filesystem::remove_all(outside);
}

// Data folders that were deleted never sign out. An account keeps its newest sessions only, each account apart,
// and an entry that can sign in nobody is dropped by the next change.
TEST_F(LocalCloudTest, AnAccountKeepsItsNewestSessionsAndEntriesOfNobodyGo) {
    eng::Engine engine;
    // Session times come from this clock, so the order of the sign-ins is set by the test and not
    // by how fast it runs.
    gametest::FakeWallClock clock(eng::DateTime(2026, 5, 1, 12, 0, 0));
    engine.Service<sdk::PlatformServices>().SetWallClock(&clock);
    sdk::LocalAccounts accountsA(cloud.Path(), deviceA.Path(), secretsA);
    ASSERT_EQ(Ask(accountsA, Action::Create, "ann", "pw").outcome, sdk::AuthOutcome::Ok);
    sdk::LocalAccounts accountsB(cloud.Path(), deviceB.Path(), secretsB);
    ASSERT_EQ(Ask(accountsB, Action::Create, "bob", "pw").outcome, sdk::AuthOutcome::Ok);
    sdk::SharedJsonFile sessions(cloud.Path() / "accounts" / "sessions.json", "[Test] sessions");
    ASSERT_TRUE(sessions.Update([](nlohmann::json& j) {
        // Neither entry names an account: one isn't even an object, the other has only a time. The
        // next sign-in rewrites the file and must leave both out.
        j["junk"] = 5;
        j["nobody"] = nlohmann::json{{"since", 1}};
        return true;
    }));

    // Ann signs in on ten more devices, a second apart.
    struct Device {
        // Declared first and so destroyed last: the secure store and the accounts that work in
        // this folder go before it does, and the accounts, which are given the store, go before
        // the store.
        eng::TempDir folder;
        std::unique_ptr<sdk::LocalSecureStore> secrets;
        std::unique_ptr<sdk::LocalAccounts> accounts;
    };
    std::vector<Device> devices(10);
    for (Device& d : devices) {
        // Moves on before each sign-in, so no two of Ann's sessions share a time and which ones
        // are oldest is beyond doubt.
        clock.Advance(1);
        d.secrets = std::make_unique<sdk::LocalSecureStore>(d.folder.Path());
        d.accounts = std::make_unique<sdk::LocalAccounts>(cloud.Path(), d.folder.Path(), *d.secrets);
        ASSERT_EQ(Ask(*d.accounts, Action::SignIn, "ann", "pw").outcome, sdk::AuthOutcome::Ok);
    }
    // Eleven sessions of Ann's: the three oldest went.
    EXPECT_EQ(Silent(accountsA).outcome, sdk::AuthOutcome::Cancelled);
    for (std::size_t i = 0; i < devices.size(); ++i) {
        EXPECT_EQ(Silent(*devices[i].accounts).outcome, i < 2 ? sdk::AuthOutcome::Cancelled : sdk::AuthOutcome::Ok)
            << "device " << i;
    }
    // Bob's session is as old as Ann's first one and survives, because the limit counts each
    // account by itself.
    EXPECT_EQ(Silent(accountsB).accountName, "bob");
    const nlohmann::json kept = sessions.Read();
    // Eight of Ann's sessions and one of Bob's.
    EXPECT_EQ(kept.size(), 9u);
    EXPECT_FALSE(kept.contains("junk"));
    EXPECT_FALSE(kept.contains("nobody"));
    // The clock is a local that is destroyed before the engine, so the service must let go of it
    // first.
    engine.Service<sdk::PlatformServices>().SetWallClock(nullptr);
}

// After a sign-in, a cloud save and a back-end login, nothing a thief could use is in either folder or the log.
TEST_F(LocalCloudTest, NoPasswordTokenOrPrivateKeyIsLeftInTheFoldersOrTheLog) {
    // Opened before anything else, so that the log of every step below is searched.
    eng::ScopedLogCapture log;
    const std::string password = "correct horse battery staple";
    sdk::LocalAccounts accounts(cloud.Path(), deviceA.Path(), secretsA);
    const sdk::ProviderAnswer ann = Ask(accounts, Action::Create, "ann", password);
    ASSERT_EQ(ann.outcome, sdk::AuthOutcome::Ok);
    sdk::LocalAuth auth(cloud.Path(), deviceA.Path(), accounts, secretsA);
    const auto user = AuthWith(auth, ann.idToken);
    ASSERT_TRUE(user.has_value());
    {
        // In a block of its own, so the store and its thread are gone before the folders are
        // searched.
        sdk::LocalDocumentStore store(cloud.Path(), [&](const std::string& t) { return auth.VerifyAuthToken(t); });
        sdk::CloudDocument doc;
        doc.binary = "a save";
        doc.userid = user->uid;
        Answer<sdk::DocumentStatus> set;
        store.Set("USERDATA/" + user->uid, user->token, doc, [&](sdk::DocumentStatus s) { set.Set(s); });
        ASSERT_EQ(set.Get(), sdk::DocumentStatus::Ok);
    }
    // The back end checks the id token through the accounts, so the same token serves here and for
    // LocalAuth.
    sdk::LocalBackEnd backEnd(cloud.Path(), deviceA.Path(), secretsA,
                              [&](const std::string& t) { return accounts.VerifyToken(t); });
    ASSERT_TRUE(backEnd.FederationLogin(ann.idToken, 0).IsSuccess());

    // The last text is part of the header line that PEM files put before a private key, so it
    // finds such a key without knowing its value.
    std::vector<std::string> secrets = {password, ann.idToken, user->token, "PRIVATE KEY"};
    for (const char* key :
         {sdk::LocalAccounts::kSessionKey, sdk::LocalAuth::kSessionKey, sdk::LocalBackEnd::kRefreshKey}) {
        // Read only now, because the sign-ins above are what put these secrets into the store. A
        // missing one stops the test, so the list can't silently grow shorter.
        const auto secret = secretsA.Get(key);
        ASSERT_TRUE(secret.has_value()) << key;
        secrets.push_back(*secret);
    }
    int files = 0;
    for (const auto& folder : {cloud.Path(), deviceA.Path()}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) {
                continue;
            }
            ++files;
            const std::string text = FileText(entry.path());
            for (const std::string& secret : secrets) {
                // The message shows the first twelve characters only, enough to tell which secret
                // was found.
                EXPECT_EQ(text.find(secret), std::string::npos) << entry.path() << " holds " << secret.substr(0, 12);
            }
        }
    }
    // Guards the search itself: without files to read, the loop above would pass without having
    // checked anything.
    EXPECT_GE(files, 5);
    for (const eng::LogEntry& line : log.Entries()) {
        for (const std::string& secret : secrets) {
            EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
        }
    }
}

} // namespace
