#include "sdk/LocalSignIn.h"
#include "engine/platform/PlatformTestSupport.h"
#include "sdk/LocalBackEnd.h"
#include "sdk/LocalCloud.h"
#include "sdk/SignInCrypto.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>

namespace {

namespace crypto = sdk::crypto;

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SignInCryptoTest, Base64RoundTripsAndTheStrictReaderRefusesEverySloppyText) {
    for (const std::string& bytes : {std::string(), std::string("f"), std::string("fo"), std::string("foo"),
                                     std::string("\0\xff\x10\x80", 4), std::string(1000, '\xab')}) {
        const std::string text = crypto::Base64Encode(bytes);
        EXPECT_EQ(text.size(), 4 * ((bytes.size() + 2) / 3));
        ASSERT_TRUE(crypto::Base64Decode(text).has_value()) << text;
        EXPECT_EQ(*crypto::Base64Decode(text), bytes);
    }
    EXPECT_EQ(crypto::Base64Encode("foob"), "Zm9vYg==");
    struct Case {
        const char* text;
        const char* why;
    };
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
    altered[altered.size() / 2] ^= 1;
    EXPECT_FALSE(crypto::Open(key, altered).has_value());
    EXPECT_FALSE(crypto::Open(crypto::RandomBytes(32), sealed).has_value());
    EXPECT_FALSE(crypto::Open(key, sealed.substr(0, 10)).has_value());
}

// One machine's cloud folder and two devices' data folders.
class LocalCloudTest : public ::testing::Test {
protected:
    eng::TempDir cloud;
    eng::TempDir deviceA;
    eng::TempDir deviceB;
};

TEST_F(LocalCloudTest, AccountsKeepOnlyASaltedHashAndTheirTokensProveTheAccount) {
    sdk::LocalAccounts accounts(cloud.Path(), deviceA.Path());
    std::string why;
    ASSERT_TRUE(accounts.CreateAccount("ann", "hunter2", why)) << why;
    EXPECT_FALSE(accounts.CreateAccount("ann", "other", why));
    EXPECT_FALSE(accounts.CreateAccount("bob", "", why));
    EXPECT_TRUE(accounts.CheckPassword("ann", "hunter2"));
    EXPECT_FALSE(accounts.CheckPassword("ann", "hunter3"));
    EXPECT_FALSE(accounts.CheckPassword("nobody", "hunter2"));
    EXPECT_EQ(FileText(cloud.Path() / "accounts" / "accounts.json").find("hunter2"), std::string::npos);

    const std::string token = accounts.IssueToken("ann");
    EXPECT_EQ(accounts.VerifyToken(token), "ann");
    // A token of another machine's accounts, or one altered, proves nothing.
    eng::TempDir otherCloud;
    sdk::LocalAccounts other(otherCloud.Path(), deviceA.Path());
    EXPECT_EQ(accounts.VerifyToken(other.IssueToken("ann")), "");
    std::string altered = token;
    altered[2] = altered[2] == 'A' ? 'B' : 'A';
    EXPECT_EQ(accounts.VerifyToken(altered), "");
    EXPECT_EQ(accounts.VerifyToken("garbage"), "");
}

TEST_F(LocalCloudTest, TheSameAccountHasOneUserIdOnEveryDeviceAndTheDeviceRemembersItsUser) {
    sdk::LocalAccounts accountsA(cloud.Path(), deviceA.Path());
    sdk::LocalAccounts accountsB(cloud.Path(), deviceB.Path());
    std::string why;
    ASSERT_TRUE(accountsA.CreateAccount("ann", "pw", why));
    sdk::LocalAuth authA(cloud.Path(), deviceA.Path(), accountsA);
    sdk::LocalAuth authB(cloud.Path(), deviceB.Path(), accountsB);
    std::optional<sdk::AuthUser> a, b;
    authA.SignInWithCredential("google.com", accountsA.IssueToken("ann"),
                               [&](sdk::AuthOutcome, std::optional<sdk::AuthUser> u) { a = u; });
    authB.SignInWithCredential("google.com", accountsB.IssueToken("ann"),
                               [&](sdk::AuthOutcome, std::optional<sdk::AuthUser> u) { b = u; });
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->uid.size(), 28u);
    EXPECT_EQ(a->uid, b->uid);
    for (char c : a->uid) {
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << a->uid;
    }
    // The next run of device A still knows its user.
    sdk::LocalAuth again(cloud.Path(), deviceA.Path(), accountsA);
    ASSERT_TRUE(again.CurrentUser().has_value());
    EXPECT_EQ(again.CurrentUser()->uid, a->uid);
    EXPECT_EQ(again.VerifyAuthToken(again.CurrentUser()->token), a->uid);
    again.SignOut();
    EXPECT_FALSE(again.CurrentUser().has_value());

    bool faulted = false;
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
    void Set(T v) {
        std::lock_guard l(m);
        value = std::move(v);
        cv.notify_all();
    }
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
    doc.binary_str = "AAEC";
    doc.saveDate = 42;
    struct Case {
        const char* path;
        const char* token;
        sdk::DocumentStatus expected;
    };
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
    ASSERT_EQ(status, sdk::DocumentStatus::Ok);
    EXPECT_EQ(read->binary, doc.binary);
    EXPECT_EQ(read->saveDate, 42);

    Answer<std::pair<sdk::DocumentStatus, std::optional<sdk::CloudDocument>>> other;
    store.Get("USERDATA/ann1", "bob2", [&](sdk::DocumentStatus s, std::optional<sdk::CloudDocument> d) {
        other.Set({s, std::move(d)});
    });
    EXPECT_EQ(other.Get().first, sdk::DocumentStatus::PermissionDenied);

    sdk::CloudDocument big;
    big.binary_str = std::string(sdk::DocumentStore::kMaxDocumentBytes, 'A');
    Answer<sdk::DocumentStatus> tooLarge;
    store.Set("USERDATA/ann1", "ann1", big, [&](sdk::DocumentStatus s) { tooLarge.Set(s); });
    EXPECT_EQ(tooLarge.Get(), sdk::DocumentStatus::TooLarge);

    store.SetOffline(true);
    Answer<std::pair<sdk::DocumentStatus, std::optional<sdk::CloudDocument>>> offline;
    store.Get("USERDATA/ann1", "ann1", [&](sdk::DocumentStatus s, std::optional<sdk::CloudDocument> d) {
        offline.Set({s, std::move(d)});
    });
    EXPECT_EQ(offline.Get().first, sdk::DocumentStatus::Unavailable);
}

TEST_F(LocalCloudTest, SecretsAreSealedWithAKeyOnlyTheOwnerReads) {
    {
        sdk::LocalSecureStore secure(deviceA.Path());
        ASSERT_TRUE(secure.Set("GoogleTokenKey", "token-of-ann"));
        EXPECT_EQ(secure.Get("GoogleTokenKey").value_or(""), "token-of-ann");
    }
    EXPECT_EQ(FileText(deviceA.Path() / sdk::LocalSecureStore::kFile).find("token-of-ann"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat((deviceA.Path() / sdk::LocalSecureStore::kKeyFile).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    sdk::LocalSecureStore again(deviceA.Path());
    EXPECT_EQ(again.Get("GoogleTokenKey").value_or(""), "token-of-ann");
    again.Delete("GoogleTokenKey");
    EXPECT_FALSE(again.Get("GoogleTokenKey").has_value());

    // A sealed file that was tampered with reads as empty rather than as garbage.
    ASSERT_TRUE(again.Set("AppleTokenKey", "t"));
    std::string sealed = FileText(deviceA.Path() / sdk::LocalSecureStore::kFile);
    sealed[sealed.size() - 1] ^= 1;
    std::ofstream(deviceA.Path() / sdk::LocalSecureStore::kFile, std::ios::binary) << sealed;
    sdk::LocalSecureStore damaged(deviceA.Path());
    EXPECT_FALSE(damaged.Get("AppleTokenKey").has_value());
}

TEST_F(LocalCloudTest, TheBackEndLetsNoOtherSecretIntoAnIdAndHandsOutEachPostOnce) {
    sdk::LocalBackEnd a(cloud.Path(), deviceA.Path(), {});
    sdk::LocalBackEnd b(cloud.Path(), deviceB.Path(), {});
    EXPECT_EQ(a.CustomLogin("player1", "secretA").statusCode, "401");
    EXPECT_TRUE(a.CustomSignUp("player1", "secretA").IsSuccess());
    EXPECT_TRUE(a.CustomLogin("player1", "secretA").IsSuccess());
    EXPECT_EQ(b.CustomLogin("player1", "secretB").statusCode, "401");
    EXPECT_FALSE(b.CustomSignUp("player1", "secretB").IsSuccess());
    EXPECT_FALSE(b.HasAccessToken());

    std::ofstream(cloud.Path() / "backend" / "posts.json")
        << R"({"postList":[{"inDate":"p1","title":"Gift","items":[{"chartName":"x","itemCount":1}]}]})";
    ASSERT_TRUE(a.PostList(0).IsSuccess());
    EXPECT_NE(a.PostList(0).json.find("p1"), std::string::npos);
    EXPECT_TRUE(a.ReceivePost(0, "p1").IsSuccess());
    EXPECT_EQ(a.ReceivePost(0, "p1").statusCode, "404");
    EXPECT_EQ(a.PostList(0).json.find("p1"), std::string::npos);
    // The refresh token swaps for a new pair once.
    EXPECT_TRUE(a.RefreshToken().IsSuccess());
    EXPECT_TRUE(a.IsAccessTokenAlive().IsSuccess());
}

} // namespace
