/*
 * Turns the command line into an Options value with CLI11. The options are bound to fields of the
 * caller's struct, so parsing writes there directly and a field whose option is absent keeps its
 * default. Checks see the raw text before it is converted, and two derived fields are set once the
 * whole line has parsed. An empty result lets the program go on; a number is the status to exit
 * with.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <iomanip>
#include <sstream>

namespace app {

namespace {

// "1000", "0.5", "1e+06": bounds as a person would write them, not CLI11's six decimals.
std::string Readable(double v) {
    std::ostringstream out;
    // Whole values below 1e15 print in full without decimals, so 8192 gives "8192". A value such
    // as 0.5 skips this and keeps the stream's default format, "0.5".
    if (v == std::floor(v) && std::fabs(v) < 1e15) out << std::fixed << std::setprecision(0);
    out << v;
    return out.str();
}

// Accepts a finite number from lo to hi. CLI11's own range checks let "nan" through (every
// comparison with it is false) and print their bounds with six decimals.
CLI::Validator Number(double lo, double hi) {
    std::string range = "a number";
    // An infinite upper bound has no readable end, so it is left out: Number(0, kNoUpperBound)
    // reads "a number of 0 or more", Number(1, 1000) reads "a number from 1 to 1000".
    if (std::isinf(hi)) range += lo == 0 ? " of 0 or more" : " of at least " + Readable(lo);
    else range += " from " + Readable(lo) + " to " + Readable(hi);
    // CLI11 takes an empty string as accepted and anything else as the error message. The range
    // text serves both that message and the option's help.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            double v = 0;
            const char* end = text.data() + text.size();
            auto [rest, ec] = std::from_chars(text.data(), end, v);
            // from_chars stops at the first character it cannot use, so `rest == end` refuses
            // "30fps". The isfinite test matters most without an upper bound: "inf" parses, and
            // infinity <= infinity would let it pass.
            if (ec == std::errc() && rest == end && std::isfinite(v) && v >= lo && v <= hi) return {};
            return "'" + text + "' is not " + range;
        },
        range);
}

// Accepts a whole number written in digits from lo to hi (no sign, fraction or exponent, and
// nothing that would wrap around in the option's type).
CLI::Validator WholeNumber(unsigned long long lo, unsigned long long hi) {
    const std::string range = "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            unsigned long long v = 0;
            const char* end = text.data() + text.size();
            auto [rest, ec] = std::from_chars(text.data(), end, v);
            // An unsigned parse finds no digits in "-1", stops at the "e" of "1e3", and reports a
            // value above the 64-bit range through `ec`, so all three are refused here.
            if (ec == std::errc() && rest == end && v >= lo && v <= hi) return {};
            return "'" + text + "' is not " + range;
        },
        range);
}

// Number() tests for infinity to choose its wording, and every finite value passes `v <= hi`.
constexpr double kNoUpperBound = std::numeric_limits<double>::infinity();

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
    CLI::App cli{"Flockchase: chase wild birds along the course, draft in their contrails, swipe through the smoke "
                 "and bring them all home in your flock."};
    cli.set_version_flag("--version", std::string("flockchase ") + FLOCKCHASE_VERSION);
    cli.add_flag("--headless", o.headless, "Run without a window or sound device, on a simulated clock");
    cli.add_option("--scene", o.scene, "Start in this scene instead of the boot scene");
    // The upper bound keeps the value inside an int. The default -1 cannot be typed, so "no limit"
    // comes only from leaving the option out; 0 is a real limit.
    cli.add_option("--frames", o.frames, "Stop after N frames")->check(WholeNumber(0, INT32_MAX));
    cli.add_option("--seconds", o.seconds, "Stop after S seconds of unscaled time")->check(Number(0, kNoUpperBound));
    // The option is kept because its count, not its value, tells whether it was given: `--fps 60`
    // equals the default and still asks for the simulated clock.
    auto* fps = cli.add_option("--fps", o.fps,
                               "Simulated frame rate of headless runs; given with a window, the window's frames "
                               "also run on that simulated clock (scripts replay exactly)")
                    ->check(Number(1, 1000))
                    ->capture_default_str();
    cli.add_option("--data-dir", o.dataDir, "Folder for the save file, the log and analytics (default $XDG_DATA_HOME/flockchase)");
    cli.add_option("--seed", o.seed, "Random seed")
        ->check(WholeNumber(0, std::numeric_limits<unsigned long long>::max()))
        ->capture_default_str();
    cli.add_option("--script", o.script, "Replay scripted input from FILE")->check(CLI::ExistingFile);
    // 0 is refused, which leaves it free to mean "not given" in the code that sizes the window.
    cli.add_option("--width", o.width, "Window width in pixels")->check(WholeNumber(160, 8192));
    cli.add_option("--height", o.height, "Window height in pixels")->check(WholeNumber(160, 8192));
    auto* fullscreen = cli.add_flag("--fullscreen", o.fullscreen, "Desktop full screen (F11 or Alt+Enter toggles it)");
    cli.add_flag("--windowed", o.windowed, "An ordinary window")->excludes(fullscreen);
    cli.add_option("--vsync", o.vsync, "Vertical sync: on or off (default on)")->check(CLI::IsMember({"on", "off"}));
    // Stays text so that "none" and "not given" remain apart. DisplayFor converts the other
    // choices with std::stoi, so a new choice has to be a plain number or be handled there.
    cli.add_option("--frame-cap", o.frameCap, "Frame-rate cap: 30, 45, 60, 120 or none (default 60)")
        ->check(CLI::IsMember({"30", "45", "60", "120", "none"}));
    cli.add_option("--render-scale", o.renderScale,
                   "Percent of the window's pixels the 3-D view is drawn at, 50-100 (default 100)")
        ->check(WholeNumber(50, 100));
    // The braces name the value a bare --autoplay stores. As a flag it does not take the next
    // argument, so another pilot needs the equals sign: --autoplay=novice.
    cli.add_flag("--autoplay{expert}", o.autoplayPilot,
                 "A built-in pilot plays the chase levels and prints a RESULT line for each: --autoplay (or "
                 "--autoplay=expert) plays exactly, --autoplay=novice with a new player's reaction time, overshooting "
                 "steering and missed swipes (drawn from --seed)")
        ->check(CLI::IsMember({"expert", "novice"}));
    cli.add_flag("--autoplay-keys", o.autoplayKeys,
                 "The pilot plays a chase level (--scene) with the keyboard only: steering keys, swipe keys, Return on Play");
    cli.add_option("--record-script", o.recordScript, "Write this run's input to FILE as a script that --script replays");
    cli.add_option("--screenshot", o.screenshot, "Write a PNG screenshot to FILE at the end of the run");
    cli.add_option("--audio-dump", o.audioDump,
                   "Write everything the mixer plays to FILE.wav (16-bit stereo); a windowed run then plays into "
                   "the file instead of the sound device");
    cli.add_option("--bench-frames", o.benchFrames,
                   "Time N rendered frames of the chase of --scene (default: the heaviest level) at 540 x 1140: press "
                   "Play, let the first second pass, then print a BENCH line with the median and p95 frame time, "
                   "draw calls, triangles and, where the driver counts them, primitives after clipping")
        ->check(WholeNumber(1, INT32_MAX));
    cli.add_flag("--bench-probe", o.benchProbe,
                 "With --bench-frames: replay the first timed frame's draws and triangles through a bare OpenGL "
                 "probe, one probe frame after each game frame, and print the ratio of the medians");
    cli.add_option("--bench-state", o.benchState, "What --bench-frames times: the chase, or the level's intro panel")
        ->check(CLI::IsMember({"chase", "intro"}))
        ->capture_default_str();
    cli.add_flag("--bench-start", o.benchStart,
                 "Start in a window as a player does and print a BENCH line with the seconds from the process's start "
                 "to the first frame with content and to the title taking presses with its music playing, then exit");
    cli.add_option("--dump-scene", o.dumpScene,
                   "At the end of the run, write the active scene's object tree to FILE as JSON (each object's "
                   "path, active flag and component types)");
    cli.add_flag("--watch", o.watch,
                 "With --scene of a chase level: build the level again whenever its course file changes; a file with a "
                 "problem keeps the last good level and shows the problem on screen");
    cli.add_option("--check-level", o.checkLevel,
                   "Check the course FILE (and its assets/levels.json entry) as the game loads it, print every "
                   "problem and exit: 0 when there is none, 2 otherwise");
    try {
        // Options are converted one after another, so a failed parse may leave `o` partly filled;
        // the caller gets a status then and should not use it.
        cli.parse(argc, argv);
        o.simulatedClock = fps->count() > 0;
        o.autoplay = !o.autoplayPilot.empty();
    } catch (const CLI::CallForHelp& e) {
        // CLI11 throws for --help and --version too, with types derived from ParseError, so these
        // handlers must stay ahead of the general one. exit() prints the text and returns the
        // status.
        return cli.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        // One line a script can show or grep; --help has the rest.
        std::cerr << "flockchase: " << e.what() << " (see --help)\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace app
