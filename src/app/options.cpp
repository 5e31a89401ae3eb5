/*
 * Binds command-line options to the fields of Options, then parses argv in one pass. A field whose
 * option is absent keeps its default from the struct, and checks run only on values that were
 * given, so markers such as -1 and 0 reach Run untouched. Help, version and errors all leave
 * through the one catch.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
    CLI::App cli{"Flockchase: chase wild birds along the course, draft in their contrails, swipe through the smoke "
                 "and bring them all home in your flock."};
    cli.set_version_flag("--version", std::string("flockchase ") + FLOCKCHASE_VERSION);
    cli.add_flag("--headless", o.headless, "Run without a window or sound device, on a simulated clock");
    cli.add_option("--scene", o.scene, "Start in this scene instead of the boot scene");
    // The default -1 (no limit) cannot be typed; --frames 0 passes and ends Run before its first
    // step.
    cli.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", o.seconds, "Stop after S seconds of unscaled time")->check(CLI::NonNegativeNumber);
    // The lower bound keeps the simulated clock's step, 1.0 / fps, finite: 60 gives about 0.0167
    // s.
    cli.add_option("--fps", o.fps, "Simulated frame rate of headless runs")->check(CLI::Range(1.0, 1000.0))->capture_default_str();
    cli.add_option("--data-dir", o.dataDir, "Folder for the save file, the log and analytics (default $XDG_DATA_HOME/flockchase)");
    cli.add_option("--seed", o.seed, "Random seed")->capture_default_str();
    cli.add_option("--script", o.script, "Replay scripted input from FILE")->check(CLI::ExistingFile);
    cli.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(160, 8192));
    cli.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(160, 8192));
    cli.add_flag("--fullscreen", o.fullscreen, "Full-screen window");
    cli.add_flag("--autoplay", o.autoplay, "A built-in pilot plays the chase levels and prints a RESULT line for each");
    cli.add_option("--screenshot", o.screenshot, "Write a PNG screenshot to FILE at the end of the run");
    cli.add_option("--audio-dump", o.audioDump,
                   "Write everything the mixer plays to FILE.wav (16-bit stereo); a windowed run then plays into "
                   "the file instead of the sound device");
    cli.add_option("--bench-frames", o.benchFrames,
                   "Time N rendered frames of --scene (default: the heaviest level) at 540 x 1140 after a warm-up and "
                   "print a BENCH line with the median and p95 frame time, draw calls and triangles")
        ->check(CLI::PositiveNumber);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 throws for --help and --version too; exit prints the text and returns 0 for those,
        // nonzero for errors.
        int code = cli.exit(e);
        // Each error code becomes 2, as in Run's Fail, which leaves 1 for a lost --autoplay level.
        return code == 0 ? 0 : 2;
    }
    return std::nullopt;
}

}  // namespace app
