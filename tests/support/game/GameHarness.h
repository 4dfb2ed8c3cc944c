#pragma once

#include "FakeAdNetwork.h"
#include "FakeAttribution.h"
#include "FakeDeviceLocale.h"
#include "FakeDeviceSensors.h"
#include "FakeInstalledApps.h"
#include "FakeSignIn.h"
#include "FakeStore.h"
#include "FakeWallClock.h"
#include "RecordingAnalyticsSink.h"
#include "RecordingNotifier.h"
#include "engine/base/DateTime.h"
#include "engine/base/Vector.h"
#include "engine/core/Engine.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class UserDataSystem;

namespace eng {
class GameObject;
class TempDir;
} // namespace eng

namespace gametest {

// How a harness boots.
struct HarnessOptions {
    // Keep the player's files here (a second boot on the first one's data); a fresh temporary folder when
    // empty.
    std::filesystem::path dataFolder;
    // The device's clock at the first frame, in UTC; it moves with every frame.
    eng::DateTime startUtc = eng::DateTime(2026, 3, 10, 10, 0, 0);
    // The device's time zone (POSIX TZ) for the run; local times follow it.
    std::string timeZone = "UTC0";
    std::string locale = "en";
    // The version string the game reports; empty keeps the shipped one.
    std::string appVersion;
    // The reference clock's server; by default there is none and the clock follows the device at once.
    TimeSystem::ReferenceClockSettings referenceClock{};
    // Frame length of Step.
    double frameSeconds = 1.0 / 60.0;
    // Each frame first waits for the web requests in flight, so a test never races the network thread. Off,
    // frames go as fast as the headless app's and an answer arrives when the server sends it.
    bool waitForWeb = true;
    // The ad network for the whole run (it must outlive the harness); the harness's own FakeAdNetwork when
    // null. The game's ad units are made once at start-up, so a network can't be swapped in later.
    sdk::AdNetwork* adNetwork = nullptr;

    static HarnessOptions WithAds(sdk::AdNetwork* network) {
        HarnessOptions o;
        o.adNetwork = network;
        return o;
    }
    // The store the game buys through; the harness's own when null (a test keeps one across two boots to
    // play a store that remembers its orders).
    FakeStore* store = nullptr;
    // The machine's cloud (accounts' user ids and documents); the harness's own when null. Two harnesses on
    // one cloud play two devices.
    FakeCloud* cloud = nullptr;
    // The guided tutorials play as for a real new player. Off (the default), every tutorial counts as seen the
    // moment the game asks for it and nothing dims the screen, so tests of other things tap freely.
    bool playTutorials = false;
    // The game's assets folder; the shipped one when empty (a test plays a damaged or partial copy).
    std::filesystem::path assetsRoot;
};

// The real game root on the shipped assets, in a temporary data folder, with a fake device clock and locale
// and a recording analytics back end. The test steps frames (no real time passes), taps widgets by object
// path through the real input and event system, and reads the systems.
//   GameHarness game;
//   ASSERT_TRUE(game.Boot());
//   game.StepSeconds(5);
//   EXPECT_EQ(game.Data().Curstageidx, 1);
class GameHarness {
public:
    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Opens the first scene (its GameStart starts the root) without stepping a frame.
    bool OpenFirstScene();
    // OpenFirstScene, then frames until the first game type is up and the daily timer runs. False when that
    // does not happen within maxFrames.
    bool Boot(int maxFrames = 600);
    // Frames until the first game type is up and the daily timer runs (after OpenFirstScene).
    bool StepUntilPlaying(int maxFrames = 600);
    // Frames until pred holds (checked after each frame); false when it never does within maxFrames.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600);

    // Frames of the harness's length; the device clock moves with them.
    void Step(int frames = 1);
    // One frame of any length (a stall, a debugger).
    void StepFrame(double seconds);
    // Whole frames until at least seconds have passed.
    void StepSeconds(double seconds);

    // Taps the centre of the UI object at path ("GameRoot/MainCanvas/MainUI/LoadingBasic/FullScreen") through
    // the input system: press on one frame, release on the next. False (and the reason in the log) when the
    // object is missing or inactive, its centre is outside the window (or its camera's view), or something else
    // is on top at that point: what a player could not reach fails.
    bool Tap(std::string_view path);
    // The same for an object found by other means.
    bool Tap(eng::GameObject* target);
    // Taps the screen point that shows a world position through the running mode's camera, as a player's
    // short touch: the camera controller passes it to what lies there. False (and a failure) when the camera does
    // not show that point, as a finger could not touch it there.
    bool TapWorld(eng::Vector3 worldPosition);
    // Presses and releases the back key (Escape) over the next frames.
    void PressBack();

    // ---- gestures at screen points (pixels from the bottom-left), through the real input. finger -1 is the
    // mouse's left button.
    // Presses at a point and runs the press frame.
    void PointerDown(eng::Vector2 at, int finger = -1);
    // Moves a pressed pointer to a point in `frames` even steps, a frame each.
    void PointerMove(eng::Vector2 to, int frames = 1, int finger = -1);
    // Lifts the pointer where it is and runs the release frame.
    void PointerUp(int finger = -1);
    // Down, moves, up.
    void Drag(eng::Vector2 from, eng::Vector2 to, int frames = 10, int finger = -1);
    // Two fingers level about centre, from startDistance to endDistance apart over `frames` frames, lifted.
    void Pinch(eng::Vector2 centre, float startDistance, float endDistance, int frames = 10);
    // The mouse at a point turns its wheel (up is positive) for one frame.
    void Wheel(eng::Vector2 at, float delta);

    // The application goes to the background and back, as the window's minimise and restore do.
    void Pause();
    void Resume();
    // Closing the window: the pause path, then the quit, as the desktop platform reports them. Answers what the
    // quit did: false when the player's progress is not safe on disk (the app then exits with a failure).
    bool CloseWindow();
    bool QuitRequested() const { return quit_; }
    // What the close did when the game itself asked to leave (its exit) during a step.
    std::optional<bool> QuitResult() const { return quitResult_; }
    // Another window takes the focus (false) or gives it back (true), as the desktop reports it; then a frame.
    void SetFocus(bool focused);

    GameRoot& Root();
    bool HasRoot() const { return GameRoot::Instance() != nullptr; }
    UserDataSystem& Data();
    // What the analytics back end received: every event of this run, as the game sent them.
    RecordingAnalyticsSink& Analytics() { return *analytics_; }
    // The harness's ad network (unused when the options gave another).
    FakeAdNetwork& Ads() { return *ads_; }
    FakeWallClock& Clock() { return *clock_; }
    // The store the game buys through.
    FakeStore& Store() { return options_.store != nullptr ? *options_.store : *store_; }
    FakeDeviceLocale& Locale() { return *locale_; }
    FakeAttribution& Attribution() { return *attribution_; }
    RecordingNotifier& Notifier() { return *notifier_; }
    FakeInstalledApps& Apps() { return *apps_; }
    FakeDeviceSensors& Sensors() { return *sensors_; }
    // Sign-in, the cloud documents, the sealed secrets and the back end.
    FakeCloud& Cloud() { return options_.cloud != nullptr ? *options_.cloud : *cloud_; }
    FakeSignInProvider& Google() { return *google_; }
    FakeSocial& Social() { return *social_; }
    FakeAuth& Auth() { return *auth_; }
    FakeDocuments& Documents() { return *documents_; }
    FakeSecureStore& Secure() { return *secure_; }
    FakeBackEnd& BackEnd() { return *backEnd_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    std::filesystem::path SaveFile() const { return dataFolder_ / "Master.dat"; }
    eng::Engine& Engine() { return *engine_; }

    // The object at a path, active or not; null when there is none.
    static eng::GameObject* FindObject(std::string_view path);

private:
    HarnessOptions options_;
    std::unique_ptr<eng::TempDir> ownFolder_;
    std::filesystem::path dataFolder_;
    std::optional<std::string> previousTz_;
    std::string previousAppVersion_;
    std::unique_ptr<FakeWallClock> clock_;
    std::unique_ptr<FakeDeviceLocale> locale_;
    std::unique_ptr<RecordingAnalyticsSink> analytics_;
    std::unique_ptr<FakeAttribution> attribution_;
    std::unique_ptr<RecordingNotifier> notifier_;
    std::unique_ptr<FakeInstalledApps> apps_;
    std::unique_ptr<FakeDeviceSensors> sensors_;
    std::unique_ptr<FakeAdNetwork> ads_;
    std::unique_ptr<FakeStore> store_;
    std::unique_ptr<FakeCloud> cloud_;
    std::unique_ptr<FakeSignInProvider> google_;
    std::unique_ptr<FakeSocial> social_;
    std::unique_ptr<FakeAuth> auth_;
    std::unique_ptr<FakeDocuments> documents_;
    std::unique_ptr<FakeSecureStore> secure_;
    std::unique_ptr<FakeBackEnd> backEnd_;
    // Last: goes first, while everything it was handed still exists.
    std::unique_ptr<eng::Engine> engine_;
    bool quit_ = false;
    std::optional<bool> quitResult_;
    // Where each pointer of PointerDown/PointerMove is, by finger.
    std::vector<std::pair<int, eng::Vector2>> pointers_;
    eng::Vector2& PointerAt(int finger);
    // Puts the quiet tutorial system in place of the game's own while playTutorials is off.
    void QuietTutorials();
};

} // namespace gametest
