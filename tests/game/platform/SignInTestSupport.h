#pragma once

#include "game/platform/PlatformTestSupport.h"
#include "support/game/FakeSignIn.h"

namespace platformtest {

// The platform fixture with sign-in, the cloud documents, the sealed store and the back end all fakes.
class SignInFixture : public PlatformFixture {
public:
    void SetUp() override {
        PlatformFixture::SetUp();
        sdk::PlatformServices& platform = engine.Service<sdk::PlatformServices>();
        platform.SetGoogleSignIn(&google);
        platform.SetSocial(&social);
        platform.SetAuth(&auth);
        platform.SetDocuments(&documents);
        platform.SetSecure(&secure);
        platform.SetBackEnd(&backEnd);
    }
    VsPlatformLoginProp& Login() { return Plugin().LoginProp; }
    VsFirebaseDataProp& Cloud() { return Plugin().DataProp; }
    // Signs the game in as an account's user, as a finished sign-in leaves it.
    void SignInAs(const std::string& account) {
        const std::string uid = cloud.UidFor(account);
        auth.current = sdk::AuthUser{uid, gametest::FakeAuth::TokenFor(uid)};
        Login().fUser = auth.current;
    }

    gametest::FakeCloud cloud;
    gametest::FakeSignInProvider google;
    gametest::FakeSocial social;
    gametest::FakeAuth auth{cloud};
    gametest::FakeDocuments documents{cloud};
    gametest::FakeSecureStore secure;
    gametest::FakeBackEnd backEnd;
};

} // namespace platformtest
