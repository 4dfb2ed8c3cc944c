/*
 * Runs the whole game inside a test. The constructor makes the fakes, sets process-wide values
 * such as the time zone and data folder, builds the engine and hands it the fakes; the destructor
 * undoes this with the engine going first. Time passes just when a test steps: StepFrame settles
 * web requests, moves the fake clock, runs one engine frame and handles a request to quit. Taps,
 * drags and keys go in through the engine's input system and then step frames so the game can
 * react. Failed look-ups and taps are reported as test failures where they happen.
 */
#include "GameHarness.h"

#include "QuietTutorialSystem.h"

#include "engine/assets/AssetService.h"
#include "engine/assets/AssetsTestSupport.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/WebClient.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/data/UserDataSystem.h"
#include "game/root/CountryCodeLookup.h"
#include "game/root/GameEngine.h"
#include "game/root/GameStart.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/InGameMode.h"
#include "sdk/PlatformServices.h"
#include "sdk/ReceiptKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <typeinfo>

namespace gametest {

namespace {

// Longer than any time-out the game sets, so a reply or its failure is always there after the wait.
constexpr double kWebWaitSeconds = 30.0;

// No value means TZ is removed, which is not the same as setting it. The C library has to be told
// through tzset to take up the change.
void SetTimeZone(const std::optional<std::string>& tz) {
    if (tz) {
        setenv("TZ", tz->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

// Walks up from the object hit. A tap on a button's label counts as a tap on the button, while a
// hit on the button's parent does not; a null hit gives false.
bool IsSelfOrChild(const eng::GameObject* hit, const eng::GameObject* target) {
    for (const eng::GameObject* go = hit; go != nullptr; go = go->Parent()) {
        if (go == target) {
            return true;
        }
    }
    return false;
}

// Where a player can touch: inside the window, and inside the camera's viewport when one draws the thing.
bool OnScreen(eng::Vector2 point, const eng::Camera* camera) {
    const eng::RenderService* render = eng::RenderService::Current();
    if (render == nullptr) {
        return false;
    }
    const eng::Vector2Int size = render->ScreenSize();
    // The edges count as inside: in a window 800 wide, x = 0 and x = 800 both pass.
    if (point.x < 0.f || point.y < 0.f || point.x > static_cast<float>(size.x) ||
        point.y > static_cast<float>(size.y)) {
        return false;
    }
    // A null camera means nothing narrows the window further, so the window test alone decides.
    return camera == nullptr || camera->pixelRect().Contains(point);
}

std::string PointText(eng::Vector2 point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

} // namespace

GameHarness::GameHarness(HarnessOptions options) : options_(std::move(options)) {
    if (options_.dataFolder.empty()) {
        // Without a folder in the options the harness owns a temporary one. A named folder is
        // created if missing and is not owned, so a second harness can open the same saves.
        ownFolder_ = std::make_unique<eng::TempDir>();
        dataFolder_ = ownFolder_->Path();
    } else {
        dataFolder_ = options_.dataFolder;
        std::filesystem::create_directories(dataFolder_);
    }
    eng::DataFolder::SetOverride(dataFolder_);

    // Read before SetTimeZone overwrites it. If TZ was not set, previousTz_ stays empty and the
    // destructor removes the variable again.
    if (const char* tz = std::getenv("TZ")) {
        previousTz_ = tz;
    }
    SetTimeZone(options_.timeZone);

    // The version belongs to the process, not to this engine, so the old one is kept for the
    // destructor to put back.
    previousAppVersion_ = eng::DeviceInfo::AppVersion();
    eng::DeviceInfo::SetAppVersion(options_.appVersion.empty() ? GameStart::kAppVersion : options_.appVersion);

    clock_ = std::make_unique<FakeWallClock>(options_.startUtc);
    locale_ = std::make_unique<FakeDeviceLocale>(options_.locale);
    analytics_ = std::make_unique<RecordingAnalyticsSink>();
    attribution_ = std::make_unique<FakeAttribution>();
    notifier_ = std::make_unique<RecordingNotifier>();
    apps_ = std::make_unique<FakeInstalledApps>();
    sensors_ = std::make_unique<FakeDeviceSensors>();
    ads_ = std::make_unique<FakeAdNetwork>();
    store_ = std::make_unique<FakeStore>();
    cloud_ = std::make_unique<FakeCloud>();
    google_ = std::make_unique<FakeSignInProvider>();
    social_ = std::make_unique<FakeSocial>();
    // Auth and documents get the same cloud, since the uid that one hands out has to fit the path
    // and token that the other checks.
    auth_ = std::make_unique<FakeAuth>(Cloud());
    documents_ = std::make_unique<FakeDocuments>(Cloud());
    secure_ = std::make_unique<FakeSecureStore>();
    backEnd_ = std::make_unique<FakeBackEnd>();

    // The engine the app runs in, built by the same function.
    engine_ = MakeGameEngine();
    TimeSystem::OverrideSettings(options_.referenceClock);
    engine_->Service<eng::AssetService>().SetRoot(options_.assetsRoot.empty() ? eng::test::ShippedAssets()
                                                                              : options_.assetsRoot.string());
    sdk::PlatformServices& platform = engine_->Service<sdk::PlatformServices>();
    // The services receive plain pointers while the harness keeps ownership, so the fakes have to
    // live longer than the engine.
    platform.SetWallClock(clock_.get());
    platform.SetDeviceLocale(locale_.get());
    platform.AddAnalyticsSink(analytics_.get());
    platform.SetAttribution(attribution_.get());
    platform.SetNotifier(notifier_.get());
    platform.SetInstalledApps(apps_.get());
    platform.SetDeviceSensors(sensors_.get());
    // No look-up of the player's country on the network from a test.
    CountryCodeLookup::OverrideSettings(CountryCodeLookup::Settings{});
    // A network from the options replaces the harness's own, which is made either way but then
    // hears nothing from the game.
    platform.SetAdNetwork(options_.adNetwork != nullptr ? options_.adNetwork : ads_.get());
    platform.SetStore(&Store());
    // The scripted store signs with a key of its own, which the game is told to trust as it trusts the shipped one.
    engine_->Service<sdk::ReceiptKey>().Set(Store().ReceiptPublicKey());
    platform.SetGoogleSignIn(google_.get());
    platform.SetSocial(social_.get());
    platform.SetAuth(auth_.get());
    platform.SetDocuments(documents_.get());
    platform.SetSecure(secure_.get());
    platform.SetBackEnd(backEnd_.get());
}

GameHarness::~GameHarness() {
    // Goes first, while the fakes it points to and the overrides it ran under still exist.
    engine_.reset();
    eng::DeviceInfo::SetAppVersion(previousAppVersion_);
    SetTimeZone(previousTz_);
    eng::DataFolder::SetOverride({});
}

bool GameHarness::OpenFirstScene() {
    return GameStart::LoadFirstScene();
}

bool GameHarness::Boot(int maxFrames) {
    // If the scene does not load, no frame is stepped.
    return OpenFirstScene() && StepUntilPlaying(maxFrames);
}

// Boot counts as finished once the trace holds the step "TimerSystem.StartNextDay", wherever it
// stands in the list. Renaming that step in the game would make this run through maxFrames and
// return false.
bool GameHarness::StepUntilPlaying(int maxFrames) {
    auto playing = [] {
        for (const std::string& step : GameRoot::BootTrace()) {
            if (step == "TimerSystem.StartNextDay") {
                return true;
            }
        }
        return false;
    };
    return StepUntil(playing, maxFrames);
}

// Checks before each step and once more after the last: a limit of 10 allows 10 frames and 11
// checks. A condition that already holds costs no frame.
bool GameHarness::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) {
            return true;
        }
        Step();
    }
    return pred();
}

void GameHarness::QuietTutorials() {
    // The type is compared exactly, so a derived system does not count as the game's own. After
    // the swap the type differs, which makes repeated calls do nothing.
    GameRoot* root = GameRoot::Instance();
    // Only the game's own system: a test that put its own fake in place keeps it.
    if (options_.playTutorials || root == nullptr || typeid(root->TutorialSystem()) != typeid(TutorialSystem)) {
        return;
    }
    root->ReplaceSystem<TutorialSystem>(std::make_unique<QuietTutorialSystem>());
}

void GameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        StepFrame(options_.frameSeconds);
    }
}

void GameHarness::StepFrame(double seconds) {
    // A web request in flight is answered (or fails) before the frame that delivers it, however fast the
    // frames go, so a test never races the network thread.
    if (eng::WebClient* web = engine_->FindService<eng::WebClient>();
        options_.waitForWeb && web != nullptr && web->PendingCount() > 0) {
        // This waits in real time, while the game's clock stands still until the next line moves
        // it.
        web->WaitIdle(kWebWaitSeconds);
    }
    // Moved before the engine runs, so code in this frame already reads the new time.
    clock_->Advance(seconds);
    // Called on both sides of the frame: here for a root made since the last frame, and again
    // below for one that the frame itself has made, before its tutorials get a further frame.
    QuietTutorials();
    engine_->Step(seconds);
    QuietTutorials();
    // The game asked to leave: the window's platform layer closes at its next pump, so do the same.
    if (!quit_ && engine_->Service<eng::AppEvents>().QuitRequested()) {
        // CloseWindow sets quit_, so a request that stays raised is acted on once, even if the
        // test goes on stepping.
        quitResult_ = CloseWindow();
    }
}

void GameHarness::StepSeconds(double seconds) {
    // Rounds up to whole frames: a quotient of 2.5 gives 3. The tiny subtraction absorbs
    // floating-point error, so 3.0000000000000004 also gives 3 and not 4.
    const int frames = static_cast<int>(std::ceil(seconds / options_.frameSeconds - 1e-9));
    Step(frames);
}

eng::GameObject* GameHarness::FindObject(std::string_view path) {
    eng::Engine* engine = eng::Engine::Current();
    if (engine == nullptr || path.empty()) {
        return nullptr;
    }
    // "Canvas/Panel/Button" splits into the root "Canvas" and "Panel/Button", which is looked up
    // below it. Without a slash the whole path is the root's name.
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (eng::Scene* scene : engine->LoadedScenes()) {
        for (eng::GameObject* root : scene->GetRootGameObjects()) {
            if (root->Name() != rootName) {
                continue;
            }
            if (slash == std::string_view::npos) {
                return root;
            }
            // A root with the right name but without the child does not end the search, as another
            // root or scene may hold the same name.
            if (eng::Transform* t = root->transform()->Find(path.substr(slash + 1))) {
                return t->gameObject();
            }
        }
    }
    return nullptr;
}

bool GameHarness::Tap(std::string_view path) {
    eng::GameObject* target = FindObject(path);
    // Tap on the object makes this test again, but there just the object's own name is at hand;
    // here the message can give the full path.
    if (target == nullptr || !target->activeInHierarchy()) {
        ADD_FAILURE() << "nothing active to tap at " << path;
        return false;
    }
    return Tap(target);
}

// Sends the tap without asking what lies under the point, unlike a tap on an object. True means
// that it was sent, not that something took it.
bool GameHarness::TapWorld(eng::Vector3 worldPosition) {
    GameRoot* root = GameRoot::Instance();
    InGameMode* mode = root != nullptr ? root->InGameSystem().CurInGame.Get() : nullptr;
    // The running mode's camera comes first; the main camera serves when there is no mode.
    eng::Camera* camera = mode != nullptr ? mode->MainCamera() : eng::Camera::main();
    if (camera == nullptr) {
        ADD_FAILURE() << "no camera to tap the world through";
        return false;
    }
    const eng::Vector3 screen3 = camera->WorldToScreenPoint(worldPosition);
    const eng::Vector2 screen{screen3.x, screen3.y};
    if (!OnScreen(screen, camera)) {
        ADD_FAILURE() << "the world point (" << worldPosition.x << ", " << worldPosition.y << ") is off screen, at "
                      << PointText(screen) << "; move the camera there first";
        return false;
    }
    eng::InputSystem& input = engine_->Service<eng::InputSystem>();
    input.Tap(screen);
    // The tap is a script that plays over frames. Waiting is capped at 10, and one more frame runs
    // after it.
    StepUntil([&input] { return input.IsScriptIdle(); }, 10);
    Step();
    return true;
}

bool GameHarness::Tap(eng::GameObject* target) {
    const std::string path = target != nullptr ? target->Name() : std::string("(none)");
    if (target == nullptr || !target->activeInHierarchy()) {
        ADD_FAILURE() << "nothing active to tap at " << path;
        return false;
    }
    // Just a rect on a canvas has a screen area to aim at; things in the world are tapped with
    // TapWorld.
    auto* rect = dynamic_cast<eng::RectTransform*>(target->transform());
    eng::Canvas* canvas = target->GetComponentInParent<eng::Canvas>();
    if (rect == nullptr || canvas == nullptr) {
        ADD_FAILURE() << path << " is not on a canvas";
        return false;
    }
    eng::Canvas* root = canvas->rootCanvas();
    // The camera the event system sees it through (a world canvas without its own uses the main one).
    const eng::Camera* camera = root->EventCamera();
    const eng::Rect screen = eng::RectTransformUtility::ScreenRect(rect, camera);
    // The tap aims at the middle: a rect at x = 100 with width 50 is tapped at x = 125.
    const eng::Vector2 centre{screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f};
    if (!OnScreen(centre, camera)) {
        ADD_FAILURE() << path << " is off screen, at " << PointText(centre)
                      << "; scroll or move the camera to it first";
        return false;
    }
    eng::EventSystem* events = eng::EventSystem::current();
    if (events == nullptr) {
        ADD_FAILURE() << "no event system to tap " << path << " through";
        return false;
    }
    std::vector<eng::RaycastResult> hits;
    events->RaycastAll(centre, hits);
    // The frontmost hit has to be the target or something below it. A button covered by a popup
    // thus fails the test with the cover's name, before any input is sent, where a blind tap would
    // press the popup.
    if (hits.empty() || !IsSelfOrChild(hits.front().gameObject.Get(), target)) {
        ADD_FAILURE() << "tapping " << path << " would hit "
                      << (hits.empty() ? std::string("nothing") : hits.front().gameObject->Name());
        return false;
    }
    eng::InputSystem& input = engine_->Service<eng::InputSystem>();
    input.Tap(centre);
    StepUntil([&input] { return input.IsScriptIdle(); }, 10);
    Step();
    return true;
}

void GameHarness::PressBack() {
    eng::InputSystem& input = engine_->Service<eng::InputSystem>();
    // Escape serves as the back key. Press and release both go in before the first of the two
    // frames.
    input.InjectKey(eng::KeyCode::Escape, true);
    input.InjectKey(eng::KeyCode::Escape, false);
    Step(2);
}

// Gives the last known place of a finger, adding one at the origin if it is new. Use the reference
// at once, as adding a finger may move the stored entries.
eng::Vector2& GameHarness::PointerAt(int finger) {
    for (auto& [id, at] : pointers_) {
        if (id == finger) {
            return at;
        }
    }
    return pointers_.emplace_back(finger, eng::Vector2{}).second;
}

void GameHarness::PointerDown(eng::Vector2 at, int finger) {
    eng::InputSystem& input = engine_->Service<eng::InputSystem>();
    // A negative finger means the mouse. The mouse is moved before the button goes down, so that
    // the press happens at the given point.
    if (finger < 0) {
        input.InjectMouseMove(at);
        input.InjectMouseButton(0, true);
    } else {
        input.InjectTouch(finger, eng::TouchPhase::Began, at);
    }
    // Remembered because PointerMove starts from here and PointerUp takes no position of its own.
    PointerAt(finger) = at;
    Step();
}

void GameHarness::PointerMove(eng::Vector2 to, int frames, int finger) {
    eng::InputSystem& input = engine_->Service<eng::InputSystem>();
    const eng::Vector2 from = PointerAt(finger);
    // With zero frames the loop would not run, and the stored position would change without the
    // game seeing a move.
    frames = std::max(frames, 1);
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 skips the start, where the pointer already is, and reaches the target in
        // the last frame: from x = 0 to 100 in 4 frames gives 25, 50, 75 and 100.
        const eng::Vector2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        if (finger < 0) {
            input.InjectMouseMove(at);
        } else {
            input.InjectTouch(finger, eng::TouchPhase::Moved, at);
        }
        Step();
    }
    PointerAt(finger) = to;
}

void GameHarness::PointerUp(int finger) {
    eng::InputSystem& input = engine_->Service<eng::InputSystem>();
    if (finger < 0) {
        input.InjectMouseButton(0, false);
    } else {
        // A touch has to end somewhere, so it ends where the finger last was; the mouse button
        // carries no position.
        input.InjectTouch(finger, eng::TouchPhase::Ended, PointerAt(finger));
    }
    Step();
}

// Takes two frames more than the move itself: 10 frames of movement make 12 in all, with one for
// the press and one for the release.
void GameHarness::Drag(eng::Vector2 from, eng::Vector2 to, int frames, int finger) {
    PointerDown(from, finger);
    PointerMove(to, frames, finger);
    PointerUp(finger);
}

void GameHarness::Pinch(eng::Vector2 centre, float startDistance, float endDistance, int frames) {
    eng::InputSystem& input = engine_->Service<eng::InputSystem>();
    input.Pinch(centre, startDistance, endDistance, frames);
    // The limit grows with the length of the gesture, so a long pinch is not cut off; the 10 extra
    // frames are slack.
    StepUntil([&input] { return input.IsScriptIdle(); }, frames + 10);
    Step();
}

void GameHarness::Wheel(eng::Vector2 at, float delta) {
    eng::InputSystem& input = engine_->Service<eng::InputSystem>();
    // The scroll event holds no position, so the mouse is put in place first.
    input.InjectMouseMove(at);
    input.InjectScroll({0.f, delta});
    Step();
}

void GameHarness::Pause() {
    // Tells the game directly and steps no frame, so a test can look at the state right after the
    // pause.
    GameRoot::ApplicationPause(true);
}

void GameHarness::Resume() {
    GameRoot::ApplicationPause(false);
}

void GameHarness::SetFocus(bool focused) {
    engine_->Service<eng::AppEvents>().NotifyFocus(focused);
    Step();
}

bool GameHarness::CloseWindow() {
    // What the desktop platform reports when the window closes: the pause, then the quit.
    GameRoot::ApplicationPause(true);
    // Set before the quit runs, so that StepFrame does not close the window a second time.
    quit_ = true;
    return GameRoot::ApplicationQuit();
}

GameRoot& GameHarness::Root() {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        // A reference cannot stand for "none", so after the failure is recorded the whole test
        // process ends. Call this just when the first scene has made a root.
        ADD_FAILURE() << "no game root";
        std::abort();
    }
    return *root;
}

UserDataSystem& GameHarness::Data() {
    // Goes through Root, so it ends the process in the same way when there is no root.
    return Root().UserData();
}

} // namespace gametest
