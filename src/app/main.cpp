/*
 * Starts the program: it reads the arguments, finds the assets, builds the engine and hands it to
 * one of four runs (developer scene, contact sheet, headless, window). The two game runs share a
 * shape: lend the engine a clock and a renderer, load the first scene, step until StartUpWatch
 * says start-up is over, play, save through ApplicationQuit, then write the screenshot. What they
 * lend are locals, so each clears the engine's pointers before it returns. The run's status
 * becomes the process's exit status.
 */
#include "app/DevScene.h"
#include "app/HeadlessClock.h"
#include "app/ProblemLog.h"
#include "app/StartUpWatch.h"
#include "engine/assets/AssetRoot.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/AudioService.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/HapticsService.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlHapticDevice.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderer.h"
#include "game/root/GameEngine.h"
#include "game/root/GameRoot.h"
#include "game/root/GameStart.h"
#include "game/root/ProjectUtility.h"
#include "game/samples/ContactSheet.h"
#include "game/shop/rules/ShopSystem.h"
#include "sdk/LocalSignInDialog.h"
#include "sdk/LocalStore.h"
#include "sdk/LocalStoreDialog.h"
#include "sdk/PlatformServices.h"
#include "sdk/StoreReview.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// The length of a fixed step, and also the shortest time a real-time frame may take.
constexpr double kStep = 1.0 / 60.0;
// A long stall (a debugger, a dragged window) must not become one giant step.
constexpr double kMaxStep = 0.1;
constexpr int kDefaultHeadlessFrames = 600;
// What the command line asked for. Negative frames or seconds, a zero size and empty strings mean
// the option was not given, so the parsers must refuse those values from the user.
struct Options {
    bool headless = false;
    bool contactSheet = false;
    std::vector<std::string> sheetAtlases;
    int frames = -1;     // not given
    double seconds = -1; // not given
    std::string dataDir;
    std::string assets;
    std::string screenshot;
    std::string logFile;
    // A developer scene to open instead of the game (developer builds only).
    std::string devScene;
    // The window (or offscreen picture) in pixels; the renderer's own default when not given.
    eng::Vector2Int size{0, 0};

    // Told when to stop: such a run can't wait for a player to notice that start-up is stuck.
    bool Limited() const { return headless || frames >= 0 || seconds >= 0; }
};

void ReportStartUpFailure(const std::string& reason) {
    std::fprintf(stderr, "pellorin: start-up did not complete: %s\n", reason.c_str());
}

void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: pellorin [options]\n"
                 "  --headless          run without a window (offscreen drawing when a screenshot is asked for)\n"
                 "  --frames N          play N frames once start-up is complete (headless default: %d)\n"
                 "  --seconds S         play S seconds once start-up is complete (game time in fixed 1/60 s\n"
                 "                      steps when headless, real time in the window); start-up itself runs\n"
                 "                      in real time, and a run that can't complete it exits with 1\n"
                 "  --data-dir DIR      keep saves and settings in DIR\n"
                 "  --assets DIR        read the game's data from DIR (else $PELLORIN_ASSETS, else assets/\n"
                 "                      beside the executable, share/pellorin/assets when installed, or the\n"
                 "                      source tree it was built from)\n"
                 "  --screenshot FILE   write the last frame as a PNG\n"
                 "  --contact-sheet [ATLAS]  draw every sprite (of every atlas, or of ATLAS) with its name\n"
                 "  --log FILE          also write the log to FILE\n"
                 "  --size WxH          the window's size in pixels (default 540x960)\n"
                 "  --dev-scene NAME    open a developer scene (developer builds only)\n"
                 "  --help              show this\n",
                 kDefaultHeadlessFrames);
}

// Accepts a whole number from 0 to 100000000 and leaves out untouched on failure. from_chars stops
// at the first character it can't use, so the end is compared too: "12x" reads 12 but is refused.
// Empty text fails with an error code.
bool ParseInt(std::string_view text, int& out) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < 0 || v > 100000000) {
        return false;
    }
    out = v;
    return true;
}

// Works like ParseInt, for fractions. from_chars also reads "inf" and "nan", which isfinite
// refuses. The cap of 1e7 seconds comes to 600000000 frames at 60 a second, which still fits the
// int in FrameLimit.
bool ParseSeconds(std::string_view text, double& out) {
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v < 0 || v > 1e7) {
        return false;
    }
    out = v;
    return true;
}

// 0: run; 1: exit 0 (help); 2: exit 2 (bad arguments, usage printed).
int ParseArgs(int argc, char** argv, Options& o) {
    // Gives the bad-argument status back, so a caller can report and return in one statement.
    auto bad = [](const char* message, const char* arg) {
        std::fprintf(stderr, "pellorin: %s '%s'\n", message, arg);
        PrintUsage(stderr);
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--contact-sheet") {
            o.contactSheet = true;
            // Takes names up to the next argument that starts with a dash: "--contact-sheet A B
            // --log f" collects A and B. With no names the list stays empty, which stands for
            // every atlas.
            while (i + 1 < argc && argv[i + 1][0] != '-') {
                o.sheetAtlases.emplace_back(argv[++i]);
            }
        } else if (arg == "--help" || arg == "-h") {
            PrintUsage(stdout);
            return 1;
        } else if (arg == "--size") {
            if (!hasValue) {
                return bad("missing a value after", argv[i]);
            }
            const std::string_view value = argv[++i];
            const size_t x = value.find('x');
            // For "540x960" the x is at 3, so the parts are "540" and "960". "540x" fails because
            // ParseInt refuses empty text. ParseInt lets 0 through, so the sides are checked for
            // at least 1 as well.
            if (x == std::string_view::npos || !ParseInt(value.substr(0, x), o.size.x) ||
                !ParseInt(value.substr(x + 1), o.size.y) || o.size.x < 1 || o.size.y < 1) {
                return bad("--size needs WIDTHxHEIGHT, not", argv[i]);
            }
        } else if (arg == "--frames" || arg == "--seconds" || arg == "--data-dir" || arg == "--assets" ||
                   arg == "--screenshot" || arg == "--log" || arg == "--dev-scene") {
            if (!hasValue) {
                return bad("missing a value after", argv[i]);
            }
            const char* value = argv[++i];
            // Each parser runs only for its own option, as && stops at the name; the other options
            // keep value as plain text.
            if (arg == "--frames" && !ParseInt(value, o.frames)) {
                return bad("--frames needs a whole number, not", value);
            }
            if (arg == "--seconds" && !ParseSeconds(value, o.seconds)) {
                return bad("--seconds needs a number of seconds, not", value);
            }
            if ((arg == "--data-dir" || arg == "--assets" || arg == "--screenshot" || arg == "--log" ||
                 arg == "--dev-scene") &&
                *value == '\0') {
                // i already points at the value here, so the option's name is one back.
                return bad("an empty path after", argv[i - 1]);
            }
            if (arg == "--data-dir") {
                o.dataDir = value;
            } else if (arg == "--assets") {
                o.assets = value;
            } else if (arg == "--screenshot") {
                o.screenshot = value;
            } else if (arg == "--dev-scene") {
                o.devScene = value;
            } else if (arg == "--log") {
                o.logFile = value;
            }
        } else {
            return bad("unknown argument", argv[i]);
        }
    }
    return 0;
}

// The number of fixed steps to play; when both limits are given the smaller wins. Seconds round up
// to whole frames: 0.51 s is 30.6 steps, so 31. The 1e-6 taken off first keeps a rounding error
// from adding a frame, so 0.5 s stays at 30. With --frames 100 --seconds 1 the answer is 60.
int FrameLimit(const Options& o) {
    int limit = o.frames;
    if (o.seconds >= 0) {
        const int fromSeconds = static_cast<int>(std::ceil(o.seconds / kStep - 1e-6));
        limit = limit >= 0 ? std::min(limit, fromSeconds) : fromSeconds;
    }
    return limit >= 0 ? limit : kDefaultHeadlessFrames;
}

// The frames --frames/--seconds ask for; -1 when neither is given.
int FrameLimitIfGiven(const Options& o) {
    // Keeps "not given" apart from the headless default, because a developer scene has a default
    // of its own and in a window plays until closed.
    return o.frames >= 0 || o.seconds >= 0 ? FrameLimit(o) : -1;
}

// True when nothing was asked for, so callers can use the result directly in their exit status. A
// path without a renderer is a failure.
bool WriteScreenshot(eng::Renderer* renderer, const std::string& path) {
    if (path.empty()) {
        return true;
    }
    if (renderer == nullptr || !renderer->SaveScreenshot(path)) {
        std::fprintf(stderr, "pellorin: could not write the screenshot %s\n", path.c_str());
        return false;
    }
    std::printf("pellorin: screenshot written to %s\n", path.c_str());
    return true;
}

// Start-up in real time, paced to 60 frames a second, then the frames to play in fixed steps as fast as they
// go. Draws only when a screenshot is wanted.
int RunHeadless(eng::Engine& engine, const Options& o, eng::SdlRenderer* renderer, const ProblemLog& problems) {
    std::unique_ptr<eng::SdlRenderer> offscreen;
    // RunWindow passes its own renderer when there is no display; otherwise one is made here, and
    // only for a screenshot. If none is made, the render service is given null.
    if (renderer == nullptr && !o.screenshot.empty()) {
        eng::SdlRenderer::Options ro;
        ro.mode = eng::SdlRenderer::Mode::Offscreen;
        if (o.size.x > 0) {
            ro.size = o.size;
        }
        offscreen = std::make_unique<eng::SdlRenderer>(ro);
        renderer = offscreen.get();
    }
    HeadlessClock clock(engine);
    engine.SetRealtimeClock(&clock);
    engine.Service<eng::RenderService>().SetRenderer(renderer);
    // The clock and perhaps the renderer are locals of this function, so the engine must let go of
    // both before any return.
    auto leave = [&engine](int status) {
        engine.Service<eng::RenderService>().SetRenderer(nullptr);
        engine.SetRealtimeClock(nullptr);
        return status;
    };
    if (!GameStart::LoadFirstScene()) {
        // The scene loader says why in its last line.
        ReportStartUpFailure("the first scene could not be opened: " + problems.Last());
        return leave(1);
    }
    // The start-up limit counts from here, after the first scene has loaded.
    StartUpWatch watch(problems, clock.Seconds());
    // Set one step back, so the first frame advances by about 1/60 s instead of nearly zero.
    double last = clock.Seconds() - kStep;
    while (watch.Check(clock.Seconds()) == StartUpWatch::State::Running) {
        const double now = clock.Seconds();
        // The step follows real time within bounds: after a 2 s stall the game advances 0.1 s and
        // the rest is dropped.
        engine.Step(std::clamp(now - last, 0.0, kMaxStep));
        last = now;
        const double spent = clock.Seconds() - now;
        // Sleeps off what is left of the frame: 4 ms of work leaves about 12.7 ms. A frame that
        // overran goes straight on.
        if (spent < kStep) {
            std::this_thread::sleep_for(std::chrono::duration<double>(kStep - spent));
        }
    }
    // The state no longer changes once the loop ends, so this second call only reads the stored
    // answer.
    if (watch.Check(clock.Seconds()) == StartUpWatch::State::Stopped) {
        ReportStartUpFailure(watch.Reason());
        // A picture of where it stopped helps more than none; the run fails either way.
        WriteScreenshot(renderer, o.screenshot);
        return leave(1);
    }

    // Must come after the start-up loop, whose time limit and pacing need real seconds. From here
    // the clock moves only as the engine steps.
    clock.FollowFrames();
    const int frames = FrameLimit(o);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        engine.Step(kStep);
        // The game's own exit ends the run here, as the window's close would.
        if (engine.Service<eng::AppEvents>().QuitRequested()) {
            break;
        }
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("pellorin: start-up complete in %.2f s; %d frames played in %.3f ms\n", watch.Seconds(), frames, ms);
    // Leaving plays like closing the window: the pause path saves. A session that is not on disk fails the run.
    const bool saved = GameRoot::ApplicationQuit();
    // The screenshot is attempted even when the save failed; both results are kept and joined in
    // the status.
    const bool shot = WriteScreenshot(renderer, o.screenshot);
    return leave(shot && saved ? 0 : 1);
}

// The art's contact sheet, drawn offscreen at the size it needs and written as the screenshot.
int RunContactSheet(const Options& o) {
    // Settles the list of atlases first, because the picture's size is computed from it and the
    // same list must then be built.
    const std::vector<std::string> atlases = ContactSheet::Atlases(o.sheetAtlases);
    eng::SdlRenderer::Options ro;
    ro.mode = eng::SdlRenderer::Mode::Offscreen;
    ro.size = ContactSheet::ScreenSize(atlases);
    eng::SdlRenderer renderer(ro);
    // The current engine must exist by now; main creates it before calling this.
    eng::Engine::Current()->Service<eng::RenderService>().SetRenderer(&renderer);
    ContactSheet::Build(atlases);
    for (int i = 0; i < 2; ++i) {
        eng::Engine::Current()->Step(kStep);
    }
    // A contact sheet is always written, so it has a default name in the working directory.
    const bool shot = WriteScreenshot(&renderer, o.screenshot.empty() ? "contact-sheet.png" : o.screenshot);
    eng::Engine::Current()->Service<eng::RenderService>().SetRenderer(nullptr);
    return shot ? 0 : 1;
}

// Plays in a window in real time until it is closed or a limit is reached. Start-up and play share
// one loop, and the playing flag tells them apart. The limits count only from the end of start-up.
int RunWindow(eng::Engine& engine, const Options& o, const ProblemLog& problems) {
    eng::SdlRenderer::Options ro;
    ro.keepFrames = !o.screenshot.empty(); // only then is the last frame read back
    if (o.size.x > 0) {
        ro.size = o.size;
    }
    eng::SdlRenderer renderer(ro);
    // The renderer can come up offscreen although a window was asked for. It is passed on, so the
    // headless run draws with it and does not make a second one.
    if (renderer.IsOffscreen()) {
        std::fprintf(stderr, "pellorin: no display; running headless\n");
        return RunHeadless(engine, o, &renderer, problems);
    }
    eng::SdlPlatform platform(&renderer);
    eng::SteadyClock clock;
    engine.SetRealtimeClock(&clock);
    engine.Service<eng::RenderService>().SetRenderer(&renderer);
    auto audio = std::make_unique<eng::SdlAudioDevice>();
    // The platform gets the raw pointer before the move on the next line empties audio.
    platform.SetAudioDevice(audio.get());
    engine.Service<eng::AudioService>().SetDevice(std::move(audio));
    // The phone's vibration is a game controller's rumble here.
    engine.Service<eng::HapticsService>().SetDevice(std::make_unique<eng::SdlHapticDevice>());
    // Minimising pauses (the game saves), restoring resumes; closing pauses first, then quits.
    platform.SetPauseCallback([] { GameRoot::ApplicationPause(true); });
    platform.SetResumeCallback([] { GameRoot::ApplicationPause(false); });
    bool saved = true;
    // The callback writes to saved by reference, so the result of a save made on closing reaches
    // the exit status at the end.
    platform.SetQuitCallback([&saved] { saved = GameRoot::ApplicationQuit(); });

    // Takes back all that was lent or given to the engine for this window. The renderer and the
    // clock are locals, so a return that skipped this would leave the engine with dangling
    // pointers.
    auto leave = [&engine](int status) {
        engine.Service<eng::RenderService>().SetRenderer(nullptr);
        engine.Service<eng::AudioService>().SetDevice(nullptr);
        engine.Service<eng::HapticsService>().SetDevice(nullptr);
        engine.SetRealtimeClock(nullptr);
        return status;
    };
    if (!GameStart::LoadFirstScene()) {
        // The scene loader says why in its last line.
        ReportStartUpFailure("the first scene could not be opened: " + problems.Last());
        return leave(1);
    }
    StartUpWatch watch(problems, clock.Seconds());
    bool playing = false;
    double playStart = 0;
    double last = clock.Seconds() - kStep;
    int frames = 0;
    while (!platform.QuitRequested()) {
        platform.PumpEvents();
        // Closing the window is noticed while pumping; leaving at once keeps the game from
        // stepping again after its quit handling.
        if (platform.QuitRequested()) {
            break;
        }
        if (platform.Paused()) {
            // Minimised: nothing to show, so don't spin; the first frame back takes a normal step.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            last = clock.Seconds() - kStep;
            continue;
        }
        const double now = clock.Seconds();
        // Uses the same bounds as the headless start-up, but here for play as well.
        engine.Step(std::clamp(now - last, 0.0, kMaxStep));
        last = now;
        if (!playing) {
            const StartUpWatch::State state = watch.Check(clock.Seconds());
            // A player sees a stopped start-up on the loading screen; only a run told when to stop gives up.
            if (state == StartUpWatch::State::Stopped && o.Limited()) {
                ReportStartUpFailure(watch.Reason());
                return leave(1);
            }
            // Stays false after a stopped start-up in a run without limits: the loop then keeps
            // drawing until the player closes the window.
            playing = state == StartUpWatch::State::Complete;
            // Rewritten on each start-up frame, so it ends up as the moment start-up completed.
            playStart = clock.Seconds();
        } else {
            // The frame that completed start-up is not counted; the first played frame is the one
            // after it.
            ++frames;
            // Whichever limit is reached first ends the run. Seconds are real time here, so a slow
            // display plays fewer frames than FrameLimit would give.
            if ((o.frames >= 0 && frames >= o.frames) || (o.seconds >= 0 && clock.Seconds() - playStart >= o.seconds)) {
                break;
            }
        }
        // Vsync usually holds us to the display; this caps displays faster than 60 Hz, and drivers without it.
        const double spent = clock.Seconds() - now;
        if (spent < kStep) {
            std::this_thread::sleep_for(std::chrono::duration<double>(kStep - spent));
        }
    }
    if (!platform.QuitRequested()) {
        // Stopped by --frames or --seconds: leave as a closed window would.
        saved = GameRoot::ApplicationQuit();
    }
    const bool shot = WriteScreenshot(&renderer, o.screenshot);
    return leave(shot && saved ? 0 : 1);
}

} // namespace

// Returns 0 on success or help, 1 when the game can't start, play through or save, and 2 for bad
// arguments. A developer scene in a build without the tools also gives 2.
int main(int argc, char** argv) {
    Options options;
    if (const int parsed = ParseArgs(argc, argv, options); parsed != 0) {
        return parsed == 1 ? 0 : 2;
    }
    if (!options.logFile.empty() && !eng::Log::SetFile(options.logFile)) {
        std::fprintf(stderr, "pellorin: can't open the log file %s; logging to stderr only\n", options.logFile.c_str());
    }
    if (!options.dataDir.empty()) {
        // The options are passed on as environment variables, replacing any value already there.
        // This has to happen before the assets are located and the engine is made.
        setenv("PELLORIN_DATA_DIR", options.dataDir.c_str(), 1);
    }
    if (!options.assets.empty()) {
        setenv("PELLORIN_ASSETS", options.assets.c_str(), 1);
    }
    // Created before the engine and outside its block, so it catches lines logged during set-up
    // and is still there while the engine shuts down.
    const ProblemLog problems;
    const eng::AssetRoot::Located assets = eng::AssetRoot::Locate();
    if (!assets.found) {
        // Picks the most useful hint: the wrong --assets folder by name, advice to use --assets
        // when no source was named, else the plain description.
        const std::string why = !options.assets.empty() ? "there is no folder " + assets.path + " (named by --assets)"
                                : assets.from.empty()
                                    ? eng::AssetRoot::Describe(assets) + "; name one with --assets DIR"
                                    : eng::AssetRoot::Describe(assets);
        std::fprintf(stderr, "pellorin: can't start: %s\n", why.c_str());
        return 1;
    }
    eng::Log::Info("pellorin: " + eng::AssetRoot::Describe(assets));
    eng::DeviceInfo::SetAppVersion(GameStart::kAppVersion);
    int status = 0;
    {
        // The same engine, services and frame order as the tests' harness.
        const std::unique_ptr<eng::Engine> engine = MakeGameEngine();
        if (!options.headless) {
            // A window asks the player about each purchase; a headless run answers from PELLORIN_STORE_ANSWER.
            engine->Service<sdk::PlatformServices>().DesktopStore().SetDialog(sdk::LocalStoreDialog::Make([] {
                sdk::LocalStoreDialog::Texts texts;
                texts.title = ProjectUtility::GetLocal("str_store_dialog_title");
                texts.desc = ProjectUtility::GetLocal("str_store_dialog_desc");
                texts.pay = ProjectUtility::GetLocal("str_store_pay");
                texts.decline = ProjectUtility::GetLocal("str_store_decline");
                texts.cancel = ProjectUtility::GetLocal("str_store_cancel");
                texts.productTitle = [](const std::string& productId) {
                    GameRoot* root = GameRoot::Instance();
                    // Without a game root there is no shop to ask, so the title is empty.
                    return root != nullptr ? root->ShopSystem().GetProductTitle(productId) : std::string();
                };
                return texts;
            }));
            // The same for the review the game asks for: a dialog of stars above the game.
            engine->Service<sdk::PlatformServices>().DesktopReview().SetDialog([] {
                sdk::DesktopStoreReview::Texts texts;
                texts.title = ProjectUtility::GetLocal("str_review_dialog_title");
                texts.desc = ProjectUtility::GetLocal("str_review_dialog_desc");
                texts.later = ProjectUtility::GetLocal("str_review_dialog_later");
                return texts;
            });
            // The local accounts' sign-in asks in a dialog of their own; a headless run answers from
            // PELLORIN_SIGNIN.
            engine->Service<sdk::PlatformServices>().DesktopAccounts().SetDialog(sdk::LocalSignInDialog::Make([] {
                sdk::LocalSignInDialog::Texts texts;
                texts.title = ProjectUtility::GetLocal("str_signin_dialog_title");
                texts.name = ProjectUtility::GetLocal("str_signin_dialog_name");
                texts.password = ProjectUtility::GetLocal("str_signin_dialog_password");
                texts.signIn = ProjectUtility::GetLocal("str_signin_dialog_signin");
                texts.create = ProjectUtility::GetLocal("str_signin_dialog_create");
                texts.cancel = ProjectUtility::GetLocal("str_cancel");
                return texts;
            }));
        }
        // A developer scene wins over a contact sheet, and both win over the game. The contact
        // sheet draws offscreen with or without --headless.
        if (!options.devScene.empty()) {
            status = RunDevScene(*engine,
                                 {options.devScene, options.headless, FrameLimitIfGiven(options), options.screenshot});
        } else if (options.contactSheet) {
            status = RunContactSheet(options);
        } else {
            status = options.headless ? RunHeadless(*engine, options, nullptr, problems)
                                      : RunWindow(*engine, options, problems);
        }
    }
    return status;
}
