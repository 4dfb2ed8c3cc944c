/*
 * Runs the file-backed back end against damaged post, token and account files, and checks where
 * its tokens end up on disk. The fixture gives each test an empty cloud folder for the back end's
 * side and a device folder with its secure store. Tests write JSON straight into the back end's
 * files and then call the same LocalBackEnd object, so the checks depend on its reading those
 * files again. Expected results are worked out from the text just written, so sound entries next
 * to damaged ones still have to work.
 */
#include "sdk/LocalBackEnd.h"
#include "engine/base/Log.h"
#include "engine/platform/PlatformTestSupport.h"
#include "sdk/LocalCloud.h"
#include "sdk/SharedJsonFile.h"
#include "sdk/SignInCrypto.h"
#include "support/engine/HostileFiles.h"
#include "support/engine/Watchdog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using eng::test::Hostile;

// Gives an empty string when the file can't be opened; a caller that parses the result then gets
// an exception from the JSON parser.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Members are built in the order they are declared: the folders first, then the secure store
// inside one of them, then the back end that is handed both. Reordering them would use members
// before they are built.
class LocalBackEndTest : public ::testing::Test {
protected:
    std::filesystem::path Backend() const { return cloud.Path() / "backend"; }
    eng::TempDir cloud;
    eng::TempDir device;
    sdk::LocalSecureStore secrets{device.Path()};
    sdk::LocalBackEnd backEnd{cloud.Path(), device.Path(), secrets, {}};
};

// The mailbox and the list of received posts, replaced by every hostile thing: the back end answers, never
// throws or hangs, hands out only whole posts and each of them once.
TEST_F(LocalBackEndTest, HostilePostFilesGiveOnlyWholePostsEachOnce) {
    // The posts are received as this account, which the received list names "custom:player1"
    // further down.
    ASSERT_TRUE(backEnd.CustomSignUp("player1", "secret").IsSuccess());
    const std::string good = R"({"inDate": "p1", "title": "Gift", "items": [{"chartName": "x", "itemCount": 1}]})";
    std::vector<std::string> mailboxes;
    for (const std::string& value : eng::test::EveryJsonKind()) {
        // The damage moves outwards: inside one post's fields, as an element of the list, as the
        // list itself, as the whole file. The first two shapes keep a good post beside it, which
        // must still be found.
        mailboxes.push_back(R"({"postList": [{"inDate": )" + value + R"(, "items": )" + value + "}, " + good + "]}");
        mailboxes.push_back(R"({"postList": [)" + value + ", " + good + "]}");
        mailboxes.push_back(R"({"postList": )" + value + "}");
        mailboxes.push_back(value);
    }
    const auto posts = Backend() / "posts.json";
    const auto received = Backend() / "received.json";
    for (const std::string& mailbox : mailboxes) {
        SCOPED_TRACE(mailbox.substr(0, 80));
        // Forgets the receipt of the round before; otherwise p1 would count as taken already and
        // the rounds with a good post would fail.
        std::filesystem::remove(received);
        std::ofstream(posts, std::ios::trunc) << mailbox;
        const bool hasGood = mailbox.find(good) != std::string::npos;
        eng::test::RunBounded("a hostile mailbox", 20, [&] {
            EXPECT_NO_THROW({
                const sdk::BackEndResult list = backEnd.PostList(0);
                ASSERT_TRUE(list.IsSuccess());
                const auto answer = nlohmann::json::parse(list.json);
                int p1 = 0;
                for (const auto& post : answer["postList"]) {
                    // An entry whose inDate is no string must be left out of the answer, because
                    // ReceivePost is called with that id.
                    ASSERT_TRUE(post.is_object() && post["inDate"].is_string()) << post.dump().substr(0, 80);
                    p1 += post["inDate"] == "p1" ? 1 : 0;
                }
                EXPECT_EQ(p1, hasGood ? 1 : 0);
                EXPECT_EQ(backEnd.ReceivePost(0, "p1").IsSuccess(), hasGood);
                EXPECT_FALSE(backEnd.ReceivePost(0, "p1").IsSuccess());
            });
        });
    }
    // The received list itself written by hand.
    std::ofstream(posts, std::ios::trunc) << R"({"postList": [)" << good << "]}";
    for (const std::string& value : eng::test::EveryJsonKind()) {
        SCOPED_TRACE(value.substr(0, 40));
        // The value stands in turn as the account's entry, as one element of its list and as the
        // whole file.
        for (const std::string& text :
             {R"({"custom:player1": )" + value + "}", R"({"custom:player1": [)" + value + "]}", value}) {
            std::ofstream(received, std::ios::trunc) << text;
            // The first receipt is left open, since it depends on how the damaged list is read.
            // The second must fail either way: p1 has been taken by then or is still refused.
            EXPECT_NO_THROW({
                EXPECT_TRUE(backEnd.PostList(0).IsSuccess());
                backEnd.ReceivePost(0, "p1");
                EXPECT_FALSE(backEnd.ReceivePost(0, "p1").IsSuccess());
            });
        }
    }
    // Lies next to the cloud folder, not in it, so the temporary folder's own clean-up doesn't
    // reach it and the test removes it at the end.
    const auto outside = cloud.Path().parent_path() / (cloud.Path().filename().string() + "-outside");
    for (const auto& file : {posts, received}) {
        for (const Hostile kind : {Hostile::DeepNesting, Hostile::HugeSize, Hostile::Fifo, Hostile::Directory,
                                   Hostile::SymlinkOut, Hostile::NoPermission, Hostile::SymlinkToNeighbour}) {
            SCOPED_TRACE(file.filename().string() + " as " + eng::test::ToString(kind));
            eng::test::PlaceHostile(kind, file, R"({"postList": [)" + good + "]}", outside,
                                    sdk::SharedJsonFile::kMaxBytes);
            // Only throwing and hanging are checked here. The answers can differ from one run to
            // another: a file without permissions, for one, is still readable to root.
            eng::test::RunBounded("a hostile post file", 20, [&] {
                EXPECT_NO_THROW({
                    backEnd.PostList(0);
                    backEnd.ReceivePost(0, "p1");
                });
            });
            // What was placed may be a directory, hence remove_all; the error code keeps a failed
            // removal from throwing.
            std::error_code ec;
            std::filesystem::remove_all(file, ec);
        }
    }
    std::filesystem::remove_all(outside);
}

// Tokens and custom accounts written by hand with fields of every kind grant nothing and throw nothing.
TEST_F(LocalBackEndTest, HostileTokenAndAccountFilesGrantNothing) {
    const auto tokens = Backend() / "tokens.json";
    const auto accounts = Backend() / "accounts.json";
    // No sign-up runs in this test, so the folder has to be made before the files can be written.
    std::filesystem::create_directories(Backend());
    // A refresh token this device holds, whose entry on the back end's side is damaged.
    ASSERT_TRUE(secrets.Set(sdk::LocalBackEnd::kRefreshKey, "refresh-of-someone"));
    // The back end files a refresh token under the hash of its text, so the test can write the
    // entry for a token it chose itself.
    const std::string refreshKey = "refresh:" + sdk::crypto::Sha256Hex("refresh-of-someone");
    for (const std::string& value : eng::test::EveryJsonKind()) {
        SCOPED_TRACE(value.substr(0, 40));
        for (const std::string& text : {R"({")" + refreshKey + R"(": {"account": )" + value + "}}",
                                        R"({")" + refreshKey + R"(": )" + value + "}", value}) {
            std::ofstream(tokens, std::ios::trunc) << text;
            // Salt and hash get the same odd value, and the login must fail for each of them.
            std::ofstream(accounts, std::ios::trunc)
                << R"({"player1": {"salt": )" << value << R"(, "hash": )" << value << "}}";
            // Only one shape may succeed: an entry object whose account is a string of modest
            // length. The value "abc" as the account field refreshes; as the entry itself or as
            // the whole file it doesn't. The device's token is set again at the end because a
            // successful refresh replaces it, and the next round needs the one that refreshKey was
            // made from.
            EXPECT_NO_THROW({
                const bool stringAccount = value.front() == '"' && value.size() < 200;
                EXPECT_EQ(backEnd.RefreshToken().IsSuccess(),
                          stringAccount && text.front() == '{' && text.find("\"account\"") != std::string::npos);
                EXPECT_FALSE(backEnd.CustomLogin("player1", "secret").IsSuccess());
                ASSERT_TRUE(secrets.Set(sdk::LocalBackEnd::kRefreshKey, "refresh-of-someone"));
            });
        }
    }
}

// The back end keeps only hashes of its tokens; the device keeps its refresh token sealed, and an earlier
// version's plain file moves into the secure store once.
TEST_F(LocalBackEndTest, TokensAreNeverInPlainFilesAndAnOldSessionFileMovesIntoTheSecureStore) {
    ASSERT_TRUE(backEnd.CustomSignUp("player1", "secret").IsSuccess());
    const std::string refresh = secrets.Get(sdk::LocalBackEnd::kRefreshKey).value_or("");
    // Must stop here if there is no token: an empty string is found in any text, so the search
    // below would say nothing about the files.
    ASSERT_EQ(refresh.size(), 48u);
    EXPECT_FALSE(std::filesystem::exists(device.Path() / "backend_session.json"));
    for (const auto& folder : {cloud.Path(), device.Path()}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                EXPECT_EQ(FileText(entry.path()).find(refresh), std::string::npos) << entry.path();
            }
        }
    }
    const auto tokens = nlohmann::json::parse(FileText(Backend() / "tokens.json"));
    for (const auto& [key, value] : tokens.items()) {
        EXPECT_TRUE(key.rfind("access:", 0) == 0 || key.rfind("refresh:", 0) == 0) << key;
        // The kind, a colon and the 64 hex digits of a SHA-256 hash: 7 + 1 + 64 = 72 characters
        // for a refresh entry. A raw token of 48 characters would not fit.
        EXPECT_EQ(key.size(), key.find(':') + 1 + 64) << key;
    }

    // An earlier version's device: its refresh token in a plain file.
    eng::TempDir old;
    // Starts empty, so the plain file is the only place the upgraded back end can get the token
    // from.
    sdk::LocalSecureStore oldSecrets(old.Path());
    std::ofstream(old.Path() / "backend_session.json") << nlohmann::json{{"refresh", refresh}}.dump();
    sdk::LocalBackEnd upgraded(cloud.Path(), old.Path(), oldSecrets, {});
    EXPECT_TRUE(upgraded.RefreshToken().IsSuccess());
    EXPECT_TRUE(upgraded.IsAccessTokenAlive().IsSuccess());
    EXPECT_FALSE(std::filesystem::exists(old.Path() / "backend_session.json"));
    // The fallback is the old token itself, so an empty store fails this check just as an
    // unchanged token does.
    EXPECT_NE(oldSecrets.Get(sdk::LocalBackEnd::kRefreshKey).value_or(refresh), refresh);
    // Spent: the first device's copy of it is worth nothing now.
    EXPECT_EQ(backEnd.RefreshToken().statusCode, "401");
}

} // namespace
