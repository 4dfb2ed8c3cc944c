/*
 * Drives the login object through fake Google, Facebook and auth services and checks what each
 * sign-in leaves behind. An answer travels from the provider through the auth step to the
 * callback, and it arrives only while the test keeps calling Update and draining the main thread's
 * queue. The results are spread over the login flags, the preferences (provider name) and the
 * sealed store (tokens), so the tests look at these places separately. The nonce tests need no
 * fixture, because they call static functions only.
 */
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/PrefsStore.h"
#include "game/platform/SignInTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using Type = VsPlatformLoginProp::LoginPlatformType;

// Reads in binary mode, so the bytes searched later are exactly those on disk. A file that can't
// be opened gives an empty string.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(NonceTest, RandomStringsUseTheAlphabetAtTheAskedLengthAndRefuseNone) {
    const std::string alphabet = VsPlatformLoginProp::kNonceAlphabet;
    EXPECT_EQ(alphabet.size(), 64u);
    EXPECT_EQ(alphabet.find('W'), std::string::npos);
    // 200 is longer than the 64-character alphabet, so characters have to be allowed to repeat.
    for (int length : {1, 15, 16, 17, 32, 200}) {
        const std::string nonce = VsPlatformLoginProp::GenerateRandomString(length);
        EXPECT_EQ(nonce.size(), static_cast<size_t>(length));
        EXPECT_EQ(nonce.find_first_not_of(alphabet), std::string::npos) << nonce;
    }
    // Guards against a generator that starts from the same state on each call. With 64 symbols and
    // 32 places, two evenly drawn strings practically never match.
    EXPECT_NE(VsPlatformLoginProp::GenerateRandomString(32), VsPlatformLoginProp::GenerateRandomString(32));
    for (int length : {0, -1}) {
        eng::ScopedLogCapture log;
        EXPECT_EQ(VsPlatformLoginProp::GenerateRandomString(length), "");
        EXPECT_TRUE(log.Contains("Expected nonce to have positive length"));
    }
}

TEST(NonceTest, TheHashedNonceIsSha256InLowerCaseHex) {
    struct Case {
        const char* raw;
        const char* hex;
    };
    // Known SHA-256 digests, 64 hex digits for 32 bytes. The comparison is case-sensitive, so
    // upper-case output would fail too.
    for (const Case c : {Case{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
                         Case{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"}}) {
        EXPECT_EQ(VsPlatformLoginProp::GenerateSHA256NonceFromRawNonce(c.raw), c.hex);
    }
}

class SignInTest : public platformtest::SignInFixture {
protected:
    // Asks for a sign-in and runs the frames' queue: the answers, each a user id or "null".
    std::vector<std::string> LoginAnswers(Type type) {
        std::vector<std::string> answers;
        // The callback writes into a local vector by reference, so the answer has to come within
        // the three rounds below. Collecting into a list instead of one value makes a second
        // answer, or none, visible to the caller.
        Login().Login(type, [&answers](const sdk::AuthUser* user) { answers.push_back(user ? user->uid : "null"); });
        for (int i = 0; i < 3; ++i) {
            Login().Update();
            Drain();
        }
        return answers;
    }
    // The Facebook SDK up, as the platform start leaves it.
    void StartSocial() {
        // The fake starts during Init, but its answer is handled on the main thread, hence the
        // drain before the flag is read. A failed ASSERT leaves only this helper; the calling test
        // goes on.
        social.startOnInit = true;
        Plugin().Init();
        Drain();
        ASSERT_TRUE(Plugin().IsInitFacebook());
    }
};

TEST_F(SignInTest, GoogleInOutAndInAgainRewritesTheProviderAndTokenButKeepsTheAppleId) {
    // Capturing starts before the first sign-in, so the search at the end covers the log of both
    // sign-ins and of the logout.
    eng::ScopedLogCapture log;
    eng::Prefs::SetString("AppleUserId", "apple-user");
    google.AnswerWith(sdk::AuthOutcome::Ok, "ann");
    EXPECT_EQ(LoginAnswers(Type::Google), std::vector<std::string>{cloud.UidFor("ann")});
    EXPECT_TRUE(Login().IsLogin);
    EXPECT_EQ(Login().LoginPlatform, Type::Google);
    EXPECT_EQ(eng::Prefs::GetString("LoginPlatform"), "Google");
    const std::string first = secure.Get("GoogleTokenKey").value_or("");
    EXPECT_EQ(first, gametest::FakeSignInProvider::TokenOf("ann", 1));

    // Logout must remove the provider name and the Google token and sign out of the provider once,
    // yet leave the Apple id seeded above, which is not part of the Google session.
    Login().Logout();
    EXPECT_FALSE(Login().IsLoggedIn());
    EXPECT_FALSE(Login().IsLogin);
    EXPECT_FALSE(eng::Prefs::HasKey("LoginPlatform"));
    EXPECT_FALSE(secure.Get("GoogleTokenKey").has_value());
    EXPECT_EQ(google.signOuts, 1);
    EXPECT_EQ(eng::Prefs::GetString("AppleUserId"), "apple-user");

    EXPECT_EQ(LoginAnswers(Type::Google).size(), 1u);
    // The fake numbers its tokens, so a differing value shows that the second sign-in wrote a new
    // one rather than bringing the old one back.
    const std::string second = secure.Get("GoogleTokenKey").value_or("");
    EXPECT_NE(second, first);
    EXPECT_EQ(eng::Prefs::GetString("LoginPlatform"), "Google");

    // The tokens live in the sealed store only: not in the preferences file, not in the log.
    ASSERT_TRUE(eng::Prefs::Save());
    const std::string prefs = FileText(eng::Prefs::Store()->File());
    // An empty token would be found at position 0, so this loop also fails if the second sign-in
    // stored nothing.
    for (const std::string& token : {first, second}) {
        EXPECT_EQ(prefs.find(token), std::string::npos);
        EXPECT_EQ(log.Count(token), 0);
    }
}

TEST_F(SignInTest, EveryFailedOrEmptySignInAnswersOnceWithNoUser) {
    struct Case {
        const char* name;
        Type type;
        sdk::AuthOutcome provider;
        gametest::FakeAuth::Mode auth;
        bool socialUp;
    };
    // Where the provider is Ok, the failure has to come from a later step or from the platform.
    // Facebook with its SDK down, for example, has a willing provider and still must answer with
    // no user.
    const Case cases[] = {
        {"Google cancelled", Type::Google, sdk::AuthOutcome::Cancelled, gametest::FakeAuth::Mode::Normal, false},
        {"Google faulted", Type::Google, sdk::AuthOutcome::Faulted, gametest::FakeAuth::Mode::Normal, false},
        {"the auth step faults", Type::Google, sdk::AuthOutcome::Ok, gametest::FakeAuth::Mode::Fault, false},
        {"the auth step is cancelled", Type::Google, sdk::AuthOutcome::Ok, gametest::FakeAuth::Mode::Cancel, false},
        {"success without a user", Type::Google, sdk::AuthOutcome::Ok, gametest::FakeAuth::Mode::NoUser, false},
        {"Facebook with its SDK down", Type::Facebook, sdk::AuthOutcome::Ok, gametest::FakeAuth::Mode::Normal, false},
        {"Facebook cancelled", Type::Facebook, sdk::AuthOutcome::Cancelled, gametest::FakeAuth::Mode::Normal, true},
        {"Apple off iOS", Type::Apple, sdk::AuthOutcome::Ok, gametest::FakeAuth::Mode::Normal, false},
        {"no provider", Type::None, sdk::AuthOutcome::Ok, gametest::FakeAuth::Mode::Normal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture and nothing takes the social SDK down again, so the row that
        // needs it down must stay ahead of the first row that starts it.
        if (c.socialUp && !Plugin().IsInitFacebook()) {
            StartSocial();
        }
        google.AnswerWith(c.provider, "ann");
        social.outcome = c.provider;
        social.account = "ann";
        auth.mode = c.auth;
        // A list holding a single "null" checks two things together: the callback ran exactly
        // once, and it got no user.
        EXPECT_EQ(LoginAnswers(c.type), std::vector<std::string>{"null"});
        EXPECT_EQ(Login().state, VsPlatformLoginProp::LoginState::None);
        EXPECT_FALSE(Login().IsLoggedIn());
    }
}

// The caller gets the Facebook user's id, but unlike Google this sign-in leaves IsLogin false and
// the platform None, and writes neither a provider name nor a token. The next start therefore has
// nothing to resume from.
TEST_F(SignInTest, FacebookSignsInWithoutStoringAnything) {
    StartSocial();
    social.outcome = sdk::AuthOutcome::Ok;
    social.account = "fay";
    EXPECT_EQ(LoginAnswers(Type::Facebook), std::vector<std::string>{cloud.UidFor("fay")});
    EXPECT_FALSE(Login().IsLogin);
    EXPECT_EQ(Login().LoginPlatform, Type::None);
    EXPECT_FALSE(eng::Prefs::HasKey("LoginPlatform"));
    EXPECT_TRUE(secure.values.empty());
}

TEST_F(SignInTest, TheStartSignsInSilentlyWithTheStoredProviderOnly) {
    struct Case {
        const char* stored;
        bool expectSilentGoogle;
    };
    for (const Case c : {Case{"Google", true}, Case{"Facebook", false}, Case{"Nonsense", false}}) {
        SCOPED_TRACE(c.stored);
        eng::Prefs::SetString("LoginPlatform", c.stored);
        // The Google session is available in every row, so a silent count of 0 for Facebook or an
        // unknown name shows that the stored name decides, not the presence of a session.
        google.session = "ann";
        google.silent = 0;
        social.logins = 0;
        // The Google row runs first and succeeds, so its user and flag are cleared here and its
        // token at the end of the body. Otherwise the later rows would start out signed in.
        auth.current.reset();
        Login().IsLogin = false;
        Login().InitPlatformLogin();
        Login().Update();
        EXPECT_EQ(google.silent, c.expectSilentGoogle ? 1 : 0);
        // With the social SDK down a stored Facebook does nothing.
        EXPECT_EQ(social.logins, 0);
        EXPECT_EQ(Login().IsLogin, c.expectSilentGoogle);
        EXPECT_EQ(Login().IsLoggedIn(), c.expectSilentGoogle);
        EXPECT_EQ(secure.Get("GoogleTokenKey").has_value(), c.expectSilentGoogle);
        secure.values.clear();
    }
}

TEST_F(SignInTest, GetTokenGivesTheSignedInProvidersStoredTokenElseTheLastOne) {
    struct Case {
        const char* name;
        bool isLogin;
        Type platform;
        std::optional<std::string> googleKey;
        std::optional<std::string> appleKey;
        const char* expected;
        const char* logged;
    };
    // "last" is expected only when the signed-in provider's own key is missing. Signed out and
    // Facebook both give an empty string, although a last token and both keys are there.
    const Case cases[] = {
        {"signed out", false, Type::Google, "g", "a", "", "is not login"},
        {"Google with its key", true, Type::Google, "g", "a", "g", "login platform : Google"},
        {"Google without its key", true, Type::Google, std::nullopt, "a", "last", "google token is null"},
        {"Apple with its key", true, Type::Apple, "g", "a", "a", "login platform : Apple"},
        {"Apple without its key", true, Type::Apple, "g", std::nullopt, "last", "apple token is null"},
        {"Facebook", true, Type::Facebook, "g", "a", "", "login platform : Facebook"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        secure.values.clear();
        // An unset optional leaves the key out of the store altogether, which is different from
        // storing an empty token.
        if (c.googleKey) {
            secure.values["GoogleTokenKey"] = *c.googleKey;
        }
        if (c.appleKey) {
            secure.values["AppleTokenKey"] = *c.appleKey;
        }
        Login().IsLogin = c.isLogin;
        Login().LoginPlatform = c.platform;
        Login().platformToken = "last";
        eng::ScopedLogCapture log;
        EXPECT_EQ(Login().GetToken(), c.expected);
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

TEST_F(SignInTest, TheSocialSdkCoveringTheGamePausesItAndPutsBackTheScaleItHad) {
    social.startOnInit = true;
    Plugin().Init();
    Drain();
    // The loop calls this handler directly, so the test stops here if Init did not set it.
    ASSERT_TRUE(social.onHide);
    struct Step {
        float before;
        bool shown;
        float after;
    };
    // A show without a hide changes nothing; a hide pauses; the show after it restores the slowed scale.
    for (const Step s : {Step{0.5f, true, 0.5f}, Step{0.5f, false, 0.f}, Step{0.f, true, 0.5f}, Step{2.f, false, 0.f},
                         Step{0.f, false, 0.f}, Step{0.f, true, 2.f}}) {
        // Each step sets the scale the game has before the event. In the second half the scale is
        // 2, the first hide remembers it and sets 0, and the repeated hide sees 0 but must not
        // remember that, so the show still gives back 2.
        eng::Time::SetTimeScale(s.before);
        social.onHide(s.shown);
        Drain();
        EXPECT_FLOAT_EQ(eng::Time::TimeScale(), s.after) << "shown " << s.shown << " from " << s.before;
    }
    // The last step leaves the scale at 2, so normal speed is set again.
    eng::Time::SetTimeScale(1.f);
}

} // namespace
