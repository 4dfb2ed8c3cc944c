/*
 * Checks how backend errors become popup texts, how mailbox posts are read and received, and how
 * the logins behave against the fixture's fake backend. Tests queue answers in backEnd.script
 * under the name of a call, set its JSON or accounts, and read backEnd.calls for the order of
 * requests. Mailbox calls return their result directly, while the prop's logins and post check
 * answer through a callback, so those tests run Start, make the request and call Update before
 * they look at the answers.
 */
#include "engine/base/Log.h"
#include "game/data/UserDataSystem.h"
#include "game/platform/SignInTestSupport.h"
#include "game/platform/rules/BackendLogin.h"
#include "game/platform/rules/BackendPost.h"
#include "game/platform/rules/BackendReturnObjectExtention.h"
#include "game/platform/rules/VsBackEndProp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The status is text, as the backend gives it, which lets the table below also try an empty status
// and one that is no number.
sdk::BackEndResult Result(const char* status, const char* type = "", const char* message = "") {
    sdk::BackEndResult r;
    r.statusCode = status;
    r.errorType = type;
    r.message = message;
    return r;
}

TEST(BackendErrorTest, EachStatusAndConditionShowsItsText) {
    struct Case {
        const char* status;
        const char* type;
        const char* message;
        const char* key; // empty: no popup
        bool undefined;
        bool refresh;
    };
    // For 400, 401 and 403 the status alone does not choose the text. A 401
    // BadUnauthorizedException, for instance, gives the maintenance text, the client date text or
    // the undefined one depending on words in its message. A status that does not read as a number
    // shows nothing, just like a success, and so do 404 and 501, while 424 shows the undefined
    // text.
    const Case cases[] = {
        {"200", "", "", "", false, false},
        {"299", "Anything", "", "", false, false},
        {"abc", "", "", "", false, false},
        {"", "", "", "", false, false},
        {"400", "System.HttpRequestException", "", "str_bakcend_400_HttpRequestException", false, false},
        {"400", "UndefinedParameterException", "", "str_backend_400_UndefinedParameterException", false, false},
        {"400", "BadParameterException", "bad", "str_backend_nondefined", true, false},
        {"401", "Maintenance", "", "str_bakcend_401_Maintenance", false, false},
        {"401", "BadUnauthorizedException", "server under maintenance", "str_bakcend_401_Maintenance", false, false},
        {"401", "BadAccessToken", "", "str_bakcend_401_BadAccessToken", false, true},
        {"401", "BadUnauthorizedException", "bad client_date", "str_backend_401_ClientDate", false, false},
        {"401", "BadUnauthorizedException", "bad customId", "str_backend_nondefined", true, false},
        {"403", "TooManyRequest", "", "str_backend_403_ToManyRequest", false, false},
        {"403", "Forbidden", "blocked device", "str_backend_403_Blocked", false, false},
        {"403", "Forbidden", "no", "str_backend_nondefined", true, false},
        {"408", "", "", "str_backend_408_TimeOut", false, false},
        {"424", "", "", "str_backend_nondefined", true, false},
        {"429", "", "", "str_backend_429_Exceeded", false, false},
        {"500", "", "", "str_backend_ServerError", false, false},
        {"502", "", "", "str_backend_ServerError", false, false},
        {"503", "", "", "str_backend_ServerError", false, false},
        {"404", "", "", "", false, false},
        {"501", "", "", "", false, false},
    };
    for (const Case& c : cases) {
        const auto error = BackendReturnObjectExtention::Classify(Result(c.status, c.type, c.message));
        SCOPED_TRACE(std::string(c.status) + " " + c.type + " " + c.message);
        // A popup is expected exactly when the row names a key, so a row with an empty key also
        // checks that show stays false.
        EXPECT_EQ(error.show, *c.key != '\0');
        EXPECT_EQ(error.key, c.key);
        EXPECT_EQ(error.undefined, c.undefined);
        EXPECT_EQ(error.refreshToken, c.refresh);
    }
}

TEST(BackendPostListTest, GiftChartItemsAreSummedByKindAndTheLastItemDecidesReceiving) {
    // Counts come both as numbers and as text, and items of a chart other than the gift chart are
    // skipped. The first post ends with such an item and the second starts with one, which sets
    // the two results of isCanReceive apart.
    const std::string answer = R"({"postList":[
      {"title":"Welcome","content":"Hi","inDate":"2026-03-10T10:00:00.000Z","sentDate":"s","expirationDate":"e",
       "items":[
         {"chartName":"선물함","itemCount":10,"item":{"idx":1,"name":"Gem","reward_type":1,"reward_idx":1}},
         {"chartName":"선물함","itemCount":"5","item":{"idx":1,"name":"Gem","reward_type":1,"reward_idx":1}},
         {"chartName":"선물함","itemCount":2,"item":{"idx":2,"name":"Gold","reward_type":1,"reward_idx":6}},
         {"chartName":"선물함","itemCount":-4,"item":{"idx":3,"name":"Bad","reward_type":1,"reward_idx":6}},
         {"chartName":"other","itemCount":99,"item":{"idx":9,"name":"Other","reward_type":1,"reward_idx":1}}]},
      {"title":"Gift","inDate":"p2","items":[
         {"chartName":"other","itemCount":1,"item":{"idx":9,"name":"Other","reward_type":1,"reward_idx":1}},
         {"chartName":"선물함","itemCount":3,"item":{"idx":4,"name":"Ticket","reward_type":1,"reward_idx":4}}]},
      {"title":"Empty","inDate":"p3"}]})";
    std::vector<Post> posts;
    ASSERT_TRUE(BackendPost::ParsePostList(answer, posts));
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(posts[0].title, "Welcome");
    EXPECT_EQ(posts[0].inDate, "2026-03-10T10:00:00.000Z");
    // The post does hold rewards, but its last item belongs to another chart, and that item
    // decides.
    EXPECT_FALSE(posts[0].isCanReceive);
    // The reward itself is the map key, so the two Gem entries fall together as 10 + 5 = 15. The
    // item with count -4 leaves no entry at all, not even one of zero.
    const std::map<PostReward, int> first{{PostReward{1, "Gem", 1, 1, 0}, 15}, {PostReward{2, "Gold", 1, 6, 0}, 2}};
    EXPECT_EQ(posts[0].postRewardDic, first);
    EXPECT_TRUE(posts[1].isCanReceive);
    EXPECT_EQ(posts[1].postRewardDic.size(), 1u);
    // A post without an items field still parses and simply has nothing to receive.
    EXPECT_FALSE(posts[2].isCanReceive);
    EXPECT_TRUE(posts[2].postRewardDic.empty());

    // In turn: no text, a root that is no object, a postList that is no array, text that is cut
    // off, and an object without postList. Each must be refused rather than read as an empty
    // mailbox.
    for (const char* broken : {"", "[]", R"({"postList":3})", "{\"postList\":[", R"({"other":[]})"}) {
        EXPECT_FALSE(BackendPost::ParsePostList(broken, posts)) << broken;
    }
}

class BackEndTest : public platformtest::SignInFixture {
protected:
    BackendPost& Mailbox() { return *BackendPost::Instance(); }
    VsBackEndProp prop;
    // Starts the prop as a mailbox screen would and lets its start answer.
    void Start() {
        prop.Init();
        prop.Update();
        ASSERT_TRUE(prop.isInit());
    }
};

TEST_F(BackEndTest, AnEmptyOrFailedListGivesMinusOneAndKeepsTheLastList) {
    // The post is put in by hand so that a list wrongly cleared or replaced by either call would
    // show.
    Mailbox().postList = {Post{}};
    Mailbox().postList[0].inDate = "kept";
    backEnd.postListJson = R"({"postList":[]})";
    EXPECT_EQ(Mailbox().PostListGet(0), -1);
    // Queued for a single call, so the last PostListGet below reads the JSON again and returns the
    // number of posts, 2.
    backEnd.script["PostList"].push_back(Result("408"));
    EXPECT_EQ(Mailbox().PostListGet(0), -1);
    ASSERT_EQ(Mailbox().postList.size(), 1u);
    EXPECT_EQ(Mailbox().postList[0].inDate, "kept");
    backEnd.postListJson = R"({"postList":[{"inDate":"a"},{"inDate":"b"}]})";
    EXPECT_EQ(Mailbox().PostListGet(0), 2);
}

TEST_F(BackEndTest, ReceivingAPostGrantsItsItemsSavesAtOnceAndDropsThePost) {
    backEnd.postListJson = R"({"postList":[{"inDate":"p1"},{"inDate":"p2"}]})";
    ASSERT_EQ(Mailbox().PostListGet(0), 2);
    // Two items can be granted and four cannot: an unknown reward type, a count of zero, a
    // negative count and a count that is no number. The Gold count has 30 digits, far beyond 64
    // bits, so it has to stay a big integer from the text to the currency.
    backEnd.receiveJson = R"({"postItems":[
        {"itemCount":"50","item":{"name":"Gem","reward_type":1,"reward_idx":1}},
        {"itemCount":"123456789012345678901234567890","item":{"name":"Gold","reward_type":1,"reward_idx":6}},
        {"itemCount":"7","item":{"name":"Strange","reward_type":99,"reward_idx":1}},
        {"itemCount":"0","item":{"name":"Nothing","reward_type":1,"reward_idx":1}},
        {"itemCount":"-5","item":{"name":"Debt","reward_type":1,"reward_idx":1}},
        {"itemCount":"many","item":{"name":"Words","reward_type":1,"reward_idx":1}}]})";
    const int gems = Data().Cash.Value();
    const eng::BigInteger gold = Data().CurMode->StageData.GetCurrency(6);
    Data().Save(false);
    eng::ScopedLogCapture log;
    // Items that cannot be granted are logged and skipped; they neither fail the call nor hold
    // back the good ones.
    ASSERT_TRUE(Mailbox().PostReceive(0, Mailbox().postList[0]));
    // Only the first Gem item counts. The -5 must not take gems away, and the 0 and the unreadable
    // count add nothing.
    EXPECT_EQ(Data().Cash.Value(), gems + 50);
    EXPECT_EQ(Data().CurMode->StageData.GetCurrency(6),
              gold + eng::BigInteger::Parse("123456789012345678901234567890"));
    EXPECT_TRUE(log.Contains("\"Strange\" has unknown reward type 99"));
    EXPECT_TRUE(log.Contains("\"Nothing\" has no positive count"));
    EXPECT_TRUE(log.Contains("\"Debt\" has no positive count"));
    EXPECT_EQ(log.Count("does not read"), 1);
    // Saved at once: nothing waits for the deferred save.
    EXPECT_FALSE(Data().IsSavePending());
    ASSERT_EQ(Mailbox().postList.size(), 1u);
    EXPECT_EQ(Mailbox().postList[0].inDate, "p2");
    // A post that is not in the list is not asked for.
    Post unknown;
    unknown.inDate = "nope";
    // Posts are matched by inDate, which the fake backend also writes into its call log, so the
    // missing entry shows that the refusal came before any request.
    EXPECT_FALSE(Mailbox().PostReceive(0, unknown));
    EXPECT_EQ(std::count(backEnd.calls.begin(), backEnd.calls.end(), "ReceivePost nope"), 0);
}

TEST_F(BackEndTest, APostTheServerNoLongerHasKeepsItAndGrantsNothing) {
    backEnd.postListJson = R"({"postList":[{"inDate":"p1"}]})";
    ASSERT_EQ(Mailbox().PostListGet(0), 1);
    // The items are granted only on a successful answer. Here the caller gets false, the post
    // stays in the list and the gems stay as they were.
    backEnd.script["ReceivePost"].push_back(Result("404", "NotFoundException", "post not found"));
    const int gems = Data().Cash.Value();
    EXPECT_FALSE(Mailbox().PostReceive(0, Mailbox().postList[0]));
    EXPECT_EQ(Mailbox().postList.size(), 1u);
    EXPECT_EQ(Data().Cash.Value(), gems);
}

TEST_F(BackEndTest, AnotherDevicesSecretCannotLogIntoAnId) {
    Start();
    std::vector<bool> answers;
    auto collect = [&answers](bool ok) { answers.push_back(ok); };
    // The id is new, so this login ends in a sign-up with a freshly made secret. The same secret
    // must end up in the device's sealed store and in the account, since later logins have to
    // present it.
    prop.CustomLogin("player1", collect);
    prop.Update();
    ASSERT_EQ(answers, std::vector<bool>{true});
    const std::string mine = secure.Get(VsBackEndProp::SecretKey("player1")).value_or("");
    EXPECT_EQ(mine.size(), 64u);
    EXPECT_EQ(backEnd.accounts["player1"], mine);

    // Another device: its own sealed store holds no secret, so its sign-up meets the taken id.
    secure.values.clear();
    prop.CustomLogin("player1", collect);
    prop.Update();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(backEnd.accounts["player1"], mine);
    // The failed sign-up must not leave its secret behind. A stored secret rules out signing up,
    // as the next part shows, so a leftover would mark this device as an owner of the id.
    EXPECT_FALSE(secure.Get(VsBackEndProp::SecretKey("player1")).has_value());

    // Holding a secret that the server refuses never signs up again.
    secure.values[VsBackEndProp::SecretKey("player2")] = "stale";
    prop.CustomLogin("player2", collect);
    prop.Update();
    EXPECT_EQ(answers.back(), false);
    // Asked with count, because indexing the map would itself create the entry whose absence is
    // checked.
    EXPECT_EQ(backEnd.accounts.count("player2"), 0u);
}

TEST_F(BackEndTest, FailedRequestsStillAnswerTheirCallerOnce) {
    struct Case {
        const char* name;
        const char* call;
        std::function<void(VsBackEndProp&, std::function<void(bool)>)> request;
    };
    // The second field must be the backend's own name for the call, as it is used as the key into
    // backEnd.script.
    const Case cases[] = {
        {"custom login", "CustomLogin",
         [](VsBackEndProp& p, std::function<void(bool)> a) { p.CustomLogin("x", std::move(a)); }},
        {"token login", "TokenLogin", [](VsBackEndProp& p, std::function<void(bool)> a) { p.BackendTokenLogin(a); }},
        {"post list", "PostList", [](VsBackEndProp& p, std::function<void(bool)> a) { p.CheckPost(a); }},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.script[c.call].push_back(Result("503", "ServerError", "down"));
        // A failed login may go on to a sign-up or a token refresh. These fail as well, so that no
        // fallback turns the answer into true.
        backEnd.script["CustomSignUp"].push_back(Result("503", "ServerError", "down"));
        backEnd.script["RefreshToken"].push_back(Result("503", "ServerError", "down"));
        std::vector<bool> answers;
        c.request(prop, [&answers](bool ok) { answers.push_back(ok); });
        prop.Update();
        // The second Update would bring out a callback that is called twice.
        prop.Update();
        EXPECT_EQ(answers, std::vector<bool>{false});
        // Not every case uses all three queued answers, and a leftover would otherwise reach a
        // later case.
        backEnd.script.clear();
    }
}

TEST_F(BackEndTest, ABadTokenRefreshesAndLogsInOnceMore) {
    Start();
    // Only the first TokenLogin is scripted to fail; the one after the refresh gets the fake's
    // normal answer.
    backEnd.script["TokenLogin"].push_back(Result("401", "BadAccessToken", "bad accessToken"));
    std::vector<bool> answers;
    prop.BackendTokenLogin([&answers](bool ok) { answers.push_back(ok); });
    prop.Update();
    // The caller hears only the final result: two token logins and a refresh, but one true.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(backEnd.calls, (std::vector<std::string>{"Initialize", "TokenLogin", "RefreshToken", "TokenLogin"}));
}

TEST_F(BackEndTest, PlatformLoginUsesTheSignedInProvidersTokenAndFederation) {
    Start();
    Login().IsLogin = true;
    Login().LoginPlatform = VsPlatformLoginProp::LoginPlatformType::Apple;
    secure.values["AppleTokenKey"] = "apple-token";
    EXPECT_TRUE(prop.PlatformLogin({}));
    // Read without an Update, so the request must go out within PlatformLogin itself. The log
    // entry holds the token and then the federation number, 3 for Apple and 0 for Google.
    EXPECT_EQ(backEnd.calls.back(), "FederationLogin apple-token 3");
    Login().LoginPlatform = VsPlatformLoginProp::LoginPlatformType::Google;
    secure.values["GoogleTokenKey"] = "google-token";
    // Apple's token is still stored, so the choice has to follow LoginPlatform and not whichever
    // token is found first.
    EXPECT_TRUE(prop.PlatformLogin({}));
    EXPECT_EQ(backEnd.calls.back(), "FederationLogin google-token 0");
    Login().IsLogin = false;
    const std::size_t before = backEnd.calls.size();
    // Both tokens are still stored here, yet being signed out is enough to refuse without a
    // request.
    EXPECT_FALSE(prop.PlatformLogin({}));
    EXPECT_EQ(backEnd.calls.size(), before);
}

} // namespace
