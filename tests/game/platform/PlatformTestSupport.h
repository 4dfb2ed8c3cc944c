#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/CountryCodeLookup.h"
#include "game/root/MainThreadDispatcher.h"
#include "game/root/UtilityTestSupport.h"
#include "support/game/FakeAdNetwork.h"
#include "support/game/FakeAttribution.h"
#include "support/game/RecordingNotifier.h"
#include "support/game/ScriptedAppServices.h"

namespace platformtest {

// A live root on the shipped tables with a loaded fresh game, and scriptable platform services: the app
// check and the attribution answer only when told to; the ad network starts at once.
class PlatformFixture : public utiltest::UtilityFixture {
public:
    void SetUp() override {
        utiltest::UtilityFixture::SetUp();
        sdk::PlatformServices& platform = engine.Service<sdk::PlatformServices>();
        platform.SetAdNetwork(&ads);
        platform.SetAppServices(&appCheck);
        platform.SetAttribution(&attribution);
        platform.SetNotifier(&notifier);
        platform.SetDesktopAnalyticsLog(false);
        CountryCodeLookup::OverrideSettings(CountryCodeLookup::Settings{});
        // The queue of SDK answers is made by the first drain, as the root's dispatcher does at start.
        MainThreadDispatcher::Drain();
        appCheck.answerAtOnce = false;
        attribution.responseStatus.reset();
    }
    PluginSystem& Plugin() { return root->PluginSystem(); }
    // The root's child the attribution start looks for.
    void AddConversionReceiver() { eng::GameObject::Create("AppsflyerCallback", root->transform()); }
    void Drain() { MainThreadDispatcher::Drain(); }

    // Starts at once (its answer waits in the main thread's queue until a drain).
    gametest::FakeAdNetwork ads;
    gametest::ScriptedAppServices appCheck;
    gametest::FakeAttribution attribution;
    gametest::RecordingNotifier notifier;
};

} // namespace platformtest
