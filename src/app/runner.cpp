/*
 * Carries a run from parsed options to an exit status. Run() refuses option combinations that
 * clash, claims the data folder, opens the window and then builds a World with its audio, input
 * and content before the first scene loads. Each turn of the loop steps the World, lets the pilot
 * report, and hands the drawn frame to the presenter. Lock, window, World and presenter are
 * created in that order and go in reverse, which the GL objects and the hooks between them rely
 * on. Display settings are read before the World exists and written into the shared settings once
 * it does.
 */
#include "app/runner.h"

#include "app/autoplay_pilot.h"
#include "app/script_recorder.h"
#include "app/frame_bench.h"
#include "app/frame_presenter.h"
#include "app/start_bench.h"
#include "app/script_wiring.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <memory>
#include <vector>

#include "content/content.h"
#include "content/host_audio.h"
#include "content/course_watch.h"
#include "content/level_check.h"
#include "content/scenes/scenes.h"
#include "platform/android/desktop_gesture_sensor.h"
#include "platform/audio/audio_system.h"
#include "platform/core/clock.h"
#include "platform/core/display_settings.h"
#include "platform/core/files.h"
#include "platform/core/folder_lock.h"
#include "platform/core/log.h"
#include "platform/core/scene_dump.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"
#include "platform/core/settings_file.h"
#include "platform/core/script_input.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/gl/gl_renderer.h"
#include "platform/services/analytics.h"
#include "platform/services/desktop_vibrator.h"
#include "platform/services/jsonl_analytics_sink.h"
#include "platform/services/vibrator_service.h"
#include "platform/ui/pointer_events.h"
#include "platform/window/desktop_input.h"
#include "platform/window/window.h"

namespace app {

namespace {

// Gives the same status as a bad option, so scripts can tell a run that could not be carried out
// (2) from a level the pilot lost (1).
int Fail(const std::string& message) {
    std::cerr << "flockchase: " << message << "\n";
    return 2;
}

// Lies inside the data folder, so runs with different folders do not compete for it.
constexpr const char* kLockFile = "flockchase.lock";

// Says as much as the lock knows: with no pid it is "another process", with pid 4711 "process
// 4711", and the name follows in brackets when there is one.
std::string InUse(const engine::FolderLock& lock) {
    std::string holder = "another process";
    if (lock.holderPid()) {
        holder = "process " + std::to_string(lock.holderPid());
        if (!lock.holderName().empty()) holder += " (" + lock.holderName() + ")";
    }
    return "the data folder " + lock.file().parent_path().string() + " is in use by " + holder +
           "; close that game first, or give this one its own folder with --data-dir";
}

// Picks the first scene: --scene, else the boot scene at build index 0.
std::string FirstScene(const Options& o, std::string& error) {
    // An empty return means failure, with the reason in `error`. This comes first because the
    // default below asks for build index 0.
    if (engine::SceneManager::sceneCountInBuildSettings() == 0) {
        error = "the build list is empty: no scene to start";
        return {};
    }
    const std::string first = o.scene.empty() ? engine::SceneManager::GetSceneNameByBuildIndex(0) : o.scene;
    // A negative index means the name is not in the build list. The message then lists the known
    // scenes, since a mistyped --scene is the likely cause.
    if (engine::SceneManager::GetBuildIndexByName(first) < 0) {
        std::string known;
        for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i)
            known += (i ? ", " : "") + engine::SceneManager::GetSceneNameByBuildIndex(i);
        error = "unknown scene '" + first + "' (scenes: " + known + ")";
        return {};
    }
    return first;
}

// Windowed runs play on the sound device (or silently, with one warning, without one), headless
// runs and dumped ones mix into memory. Nothing reads the kept mix here (a dump streams), so
// little of it is kept. Music made in the background never holds up a window's frame; a headless
// run waits for it, so it sounds the same every time.
bool StartAudio(const Options& o, std::string& error) {
    constexpr double kKeptSeconds = 0.5;
    auto& audio = engine::World::current().Service<engine::AudioSystem>();
    engine::AudioConfig config;
    const bool dump = !o.audioDump.empty();
    // A dump mixes into memory even with a window open, so the sound device stays unused in that
    // run.
    config.mode = o.headless || dump ? engine::AudioOutputMode::Loopback : engine::AudioOutputMode::Device;
    config.keepSeconds = kKeptSeconds;
    audio.Configure(config);
    // A frame benchmark makes the music up front too, so that it measures frames and not that.
    content::SetAudioSynthesis(o.headless || o.benchFrames > 0 ? content::AudioSynthesis::Deterministic
                                                               : content::AudioSynthesis::Background);
    // Without a dump there is nothing left that can fail here; with one, a file that cannot be
    // written stops the run before any scene loads.
    if (!dump) return true;
    if (!o.headless)
        std::cerr << "flockchase: --audio-dump: the sound goes into " << o.audioDump << ", not to the sound device\n";
    if (audio.StartDump(o.audioDump)) return true;
    error = "--audio-dump: cannot write " + o.audioDump;
    return false;
}

// The display settings of a windowed run: as remembered, with this command line's choices on top.
engine::DisplaySettings DisplayFor(const Options& o) {
    // Run() calls this before there is a World, so the file is read through an object of its own.
    // The result goes into the shared settings later.
    engine::SettingsFile remembered(engine::Files::DataDir() / engine::SettingsFile::kFileName);
    remembered.Load();
    engine::DisplaySettings d = engine::DisplaySettings::Read(remembered);
    if (o.fullscreen) d.fullscreen = true;
    if (o.windowed) d.fullscreen = false;
    if (!o.vsync.empty()) d.vsync = o.vsync == "on";
    // "none" becomes 0, the stored form of no cap. std::stoi cannot throw here because the parser
    // admits only "30", "45", "60", "120" and "none".
    if (!o.frameCap.empty()) d.frameCap = o.frameCap == "none" ? 0 : std::stoi(o.frameCap);
    if (o.renderScale > 0) d.renderScale = o.renderScale;
    return d;
}

// The window as the player leaves it is how the next run opens.
void RememberWindow(const engine::Window& window) {
    // Reads the current settings back first, so that Write() changes only the window's state and
    // keeps what the player set during the run.
    auto& settings = engine::SettingsFile::Shared();
    engine::DisplaySettings d = engine::DisplaySettings::Read(settings);
    d.fullscreen = window.fullScreen();
    // Without a usable windowed size, the geometry remembered earlier stays instead of being
    // replaced by an empty one.
    if (window.windowedWidth() > 0 && window.windowedHeight() > 0)
        d.window = engine::WindowGeometry{window.windowedX(), window.windowedY(), window.windowedWidth(),
                                          window.windowedHeight()};
    d.Write(settings);
    if (settings.dirty()) settings.Save();
}

bool Finished(const Options& o) {
    if (engine::Application::quitRequested()) return true;
    // Negative limits mean no limit. With --frames 0 this is true at once, so the first scene
    // loads but no step runs.
    if (o.frames >= 0 && engine::Time::frameCount >= o.frames) return true;
    // The small tolerance absorbs rounding: sixty steps of 1/60 may add up to slightly less than
    // 1, and --seconds 1 would otherwise run one frame more.
    return o.seconds >= 0 && engine::Time::unscaledTimeAsDouble >= o.seconds - 1e-9;
}

// --check-level: no window, no sound, no frame; the messages go to the error stream.
int CheckLevel(const Options& o) {
    // The check gets a World of its own and runs before the data folder is locked, so a level can
    // be checked while a game is open. Problems go to the error stream and only "ok" to standard
    // output.
    engine::World world(std::make_unique<engine::SimulatedClock>(1.0 / 60), o.seed);
    std::vector<std::string> messages;
    const bool ok = content::CheckLevelFile(o.checkLevel, messages);
    for (const std::string& m : messages) std::cerr << m << "\n";
    if (ok) std::cout << o.checkLevel << ": ok\n";
    return ok ? 0 : 2;
}

}  // namespace

// Returns 0 for a normal end, 1 when the pilot loses the level given with --scene, and 2 for a
// failed setup, benchmark or scene dump. The early returns need no cleanup code because locals own
// the lock, window and World.
int Run(const Options& options) {
    if (!options.checkLevel.empty()) return CheckLevel(options);
    // A copy, because a frame benchmark fills in its own scene and window size.
    Options o = options;
    if (o.benchFrames > 0) {
        if (o.headless) return Fail("--bench-frames measures rendered frames: it needs a window, not --headless");
        if (o.scene.empty()) o.scene = FrameBench::kDefaultScene;
        // Applies only when neither side is given; a lone --width or --height is passed on with
        // the other side left at 0.
        if (!o.width && !o.height) o.width = FrameBench::kWidth, o.height = FrameBench::kHeight;
    }
    std::unique_ptr<StartBench> startBench;
    if (o.benchStart) {
        if (o.headless) return Fail("--bench-start measures a windowed start: it cannot run --headless");
        if (o.benchFrames > 0) return Fail("--bench-start and --bench-frames measure different things: give one");
        if (!o.scene.empty()) return Fail("--bench-start times the way from the boot to the title: it cannot start in --scene");
        startBench = std::make_unique<StartBench>();
    }
    // Must come before the first use of DataDir(), which is the lock just below.
    if (!o.dataDir.empty()) engine::Files::SetDataDirOverride(o.dataDir);
    // One game per data folder, taken before anything there is touched (even the log): two would
    // each write their own save and the last writer would drop the other's progress.
    const engine::FolderLock dataLock(engine::Files::DataDir(), kLockFile);
    // Only a lock held by another process stops the run. A folder that cannot be locked at all
    // still plays, with a warning once the log is open.
    if (dataLock.state() == engine::FolderLock::State::HeldByOther) return Fail(InUse(dataLock));
    engine::LogSetup::OpenFile(engine::Files::DataDir() / "flockchase.log");
    if (dataLock.state() == engine::FolderLock::State::Unavailable)
        engine::Debug::LogWarning("cannot lock the data folder (" + dataLock.file().string() + ": " + dataLock.error() +
                                  "); another game using it at the same time would go unnoticed");
    // A run killed between writing a file and renaming it over the old one leaves its temporary.
    engine::Files::RemoveStaleTemps(engine::Files::DataDir());

    // Loaded before the window opens, so a bad script ends the run without a window flashing up.
    std::shared_ptr<engine::ScriptInputSource> script;
    if (!o.script.empty()) {
        std::string error;
        script = LoadScriptSource(o.script, error);
        if (!script) return Fail(error);
    }

    // The window comes first and goes last: the World's renderer holds GL objects.
    std::unique_ptr<engine::Window> window;
    // Declared out here because it is needed twice: for opening the window, and for the shared
    // settings after the World exists.
    engine::DisplaySettings display;
    if (!o.headless) {
        display = DisplayFor(o);
        engine::WindowOptions wo;
        wo.width = o.width;
        wo.height = o.height;
        // The remembered place belongs to the remembered size, so giving either --width or
        // --height drops both.
        if (!o.width && !o.height && display.window) {
            wo.width = display.window->width;
            wo.height = display.window->height;
            wo.hasPosition = true;
            wo.x = display.window->x;
            wo.y = display.window->y;
        }
        // Full screen would replace the size a frame benchmark is meant to measure at.
        wo.fullscreen = display.fullscreen && o.benchFrames == 0;
        // A swap that waits for the display would add that wait to the measured frames.
        if (o.benchFrames > 0) wo.vsync = 0;
        std::string error;
        window = engine::Window::Open(wo, &error);
        if (!window) return Fail(error + " (run with --headless to play without a display)");
        if (startBench) startBench->WindowOpened();
    } else if (!o.screenshot.empty()) {
        // Only a notice: the headless run goes on and its exit status is not affected.
        std::cerr << "flockchase: --screenshot needs a window; a headless run draws nothing\n";
    }

    std::unique_ptr<engine::Clock> clock;
    // The simulated clock advances by a fixed step, 1/60 s at 60 fps, however long the frame
    // really took. The parser keeps fps at 1 or more, so the division is sound.
    if (o.headless || o.benchFrames > 0 || o.simulatedClock) {
        clock = std::make_unique<engine::SimulatedClock>(1.0 / o.fps);
    } else {
        clock = std::make_unique<engine::RealClock>();
    }
    // The block below ends the World while the window is still open, and the log is flushed only
    // after that, so messages from the teardown are included.
    int status = 0;
    {
        engine::World world(std::move(clock), o.seed);
        std::unique_ptr<FrameBench> bench;  // holds GL queries: goes before the window
        // Declared after the World and the bench, so it goes first: its destructor can still
        // unhook from the renderer, and its swap hooks never outlive the bench they refer to.
        std::unique_ptr<FramePresenter> presenter;
        std::string audioError;
        if (!StartAudio(o, audioError)) return Fail(audioError);
        engine::Analytics::Current().Install<engine::JsonlAnalyticsSink>(engine::Files::DataDir() / "analytics.jsonl");

        std::shared_ptr<engine::DesktopInputSource> desktop;
        // The registry applies the display settings at boot: this run's choices go in first.
        if (window) display.Write(engine::SettingsFile::Shared());
        if (window) {
            window->SyncScreenSize();
            desktop = std::make_shared<engine::DesktopInputSource>(window.get());
            auto& vibrator = engine::VibratorService::Current().Install<engine::DesktopVibrator>();
            // Holds the input source weakly: the vibrator does not keep it alive, and a rumble
            // that comes after it is gone does nothing.
            vibrator.SetRumble([weak = std::weak_ptr<engine::DesktopInputSource>(desktop)](float low, float high, uint32_t ms) {
                if (auto input = weak.lock()) input->SetRumble(low, high, static_cast<int>(ms));
            });
            // Without its shaders every frame would be black: stop and say which file is bad.
            if (!engine::GlRenderer::Get().Prepare()) return Fail(engine::GlRenderer::Get().error());
            if (startBench) startBench->RendererReady();
            presenter = std::make_unique<FramePresenter>(*window, !startBench);
            if (startBench) {
                presenter->beforeSwap = [&] { startBench->BeforePresent(window->drawableWidth(), window->drawableHeight()); };
                presenter->afterSwap = [&] { startBench->AfterPresent(); };
            }
            if (o.benchFrames > 0) {
                // The swap passed here goes straight to the window, past the presenter and its
                // hooks, so a probe's frames are not counted by FrameShown().
                bench = std::make_unique<FrameBench>(
                    o.benchFrames, o.benchState == "intro" ? BenchState::Intro : BenchState::Chase, !o.autoplay,
                    o.benchProbe, [w = window.get()] { w->SwapBuffers(); });
                // Cannot displace the start benchmark's hook, because the two benchmarks were
                // refused together above.
                presenter->afterSwap = [&] { bench->FrameShown(); };
            }
        }
        std::string error;
        std::shared_ptr<AutoplayPilot> pilot;
        std::shared_ptr<engine::InputSource> input;
        // The first source that applies wins: pilot, then script, then the window's devices. A
        // headless run with neither pilot nor script is left without a source.
        if (o.autoplay || o.autoplayKeys) {
            // --autoplay-keys alone leaves the pilot's name empty and so gets the expert.
            pilot = std::make_shared<AutoplayPilot>(
                o.autoplayPilot == "novice" ? AutoplayPilot::Novice() : AutoplayPilot::Expert(), o.seed);
            pilot->useKeys = o.autoplayKeys;
            input = pilot;
        } else if (script) {
            WireScript(*script, window.get());
            input = script;
        } else if (desktop) {
            input = desktop;
        }
        // The recorder is given the source chosen above and takes its place, so this has to come
        // after the choice and before the World receives its input.
        if (!o.recordScript.empty()) {
            auto recorder = std::make_shared<ScriptRecorder>();
            if (!recorder->Open(o.recordScript, input, error)) return Fail(error);
            input = recorder;
        }
        if (input) world.SetInputSource(input);
        engine::DesktopGestureSensor::Current();  // the swipe keys are hand swipes from the first frame
        engine::PointerEvents::Current();         // mouse, touch and scripted touches reach the buttons

        if (!content::RegisterGame(error)) return Fail(error);
        const std::string first = FirstScene(o, error);
        if (first.empty()) return Fail(error);
        // Checked before loading, so bad scene data ends the run with a message instead of
        // surfacing partway into the scene.
        if (!content::CheckSceneData(first, error)) return Fail(error);
        if (o.watch && (o.scene.empty() || content::IsMenuScene(first)))
            return Fail("--watch needs --scene of a chase level (its course file is what is watched)");
        world.LoadFirstScene(first);
        std::unique_ptr<content::CourseWatch> watch;
        if (o.watch) watch = std::make_unique<content::CourseWatch>(first);

        // The pilot is asked after every step; this keeps the outro line from being printed more
        // than once.
        bool outroReported = false;
        // The conditions are tested before each step, so a limit already reached or a finished
        // benchmark starts no further frame.
        while (!Finished(o) && !(bench && bench->done()) && !(startBench && startBench->done())) {
            if (bench) bench->BeginFrame();
            world.Step();
            // Polled between steps, never inside one, and on unscaled time, so changing the game's
            // time scale does not change how often the file is looked at.
            if (watch) watch->Poll(engine::Time::unscaledTimeAsDouble);
            // During a frame benchmark the pilot only plays; its results must not end the loop
            // before the bench has its frames.
            if (pilot && !bench) {
                if (auto result = pilot->TakeResult()) {
                    std::cout << result->Line() << std::endl;
                    // Playing one level (--scene): its result is the run's outcome.
                    if (!o.scene.empty()) {
                        status = result->won ? 0 : 1;
                        break;
                    }
                }
                if (pilot->reachedOutro() && !outroReported) {
                    std::cout << "RESULT outro reached" << std::endl;
                    outroReported = true;
                }
                if (pilot->backAtTitle()) {
                    std::cout << "RESULT title reached" << std::endl;
                    break;
                }
            }
            if (presenter) {
                // Finished() sees the time after this step, so it is true on the last frame: with
                // --frames 10 it turns true once the count reaches 10, and that frame gets the
                // PNG.
                const bool shoot = !o.screenshot.empty() && (Finished(o) || (bench && bench->lastFrame()));
                presenter->FrameDrawn(shoot ? o.screenshot : std::string());
            }
            if (bench) bench->EndFrame(engine::GlRenderer::Get().lastFrame());
        }
        // With late showing, the last frame is still waiting here. It has to be swapped while the
        // window is open, and before the bench prints, since the swap is what calls FrameShown().
        if (presenter) presenter->ShowPending();
        // Benchmarks skip RememberWindow(), so their window size does not become the player's next
        // one.
        if (bench) {
            bench->Print(o.scene);
            if (bench->failed()) status = 2;
        } else if (startBench) {
            startBench->Print();
            if (startBench->failed()) status = 2;
        } else if (window) {
            RememberWindow(*window);
        }
        // Written while the World is still alive, because the active scene goes with it. A failed
        // dump returns 2 even when the run itself ended well.
        if (!o.dumpScene.empty()) {
            std::string why;
            if (!engine::WriteSceneTree(engine::SceneManager::GetActiveScene(), o.dumpScene, &why))
                return Fail("--dump-scene " + o.dumpScene + ": " + why);
        }
    }
    engine::LogSetup::Flush();
    return status;
}

}  // namespace app
