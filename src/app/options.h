#pragma once
// The command line of the flockchase program.
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    std::string scene;       // start here instead of the boot scene
    int frames = -1;         // stop after this many frames (-1: no limit)
    double seconds = -1;     // stop after this much unscaled time (-1: no limit)
    double fps = 60;         // simulated frame rate of headless runs
    bool simulatedClock = false;  // --fps given: a windowed run steps a simulated clock too
    std::string dumpScene;   // at the end of the run, the active scene's object tree as JSON
    std::string dataDir;
    unsigned long long seed = 1;
    std::string script;
    int width = 0;           // window size; 0: the portrait phone frame fitted to the display
    int height = 0;
    bool fullscreen = false;  // --fullscreen / --windowed: this run's choice, remembered for the next
    bool windowed = false;
    std::string vsync;        // "on" or "off"; empty: as remembered (on by default)
    std::string frameCap;     // "30", "45", "60", "120" or "none"; empty: as remembered (60)
    int renderScale = 0;      // percent, 50..100; 0: as remembered (100)
    std::string screenshot;  // written at the end of a windowed run
    bool autoplay = false;   // the built-in pilot plays the chase levels
    bool autoplayKeys = false;  // ... with the keyboard only
    std::string recordScript;   // this run's input written as a script
    std::string autoplayPilot;  // "expert" or "novice" (sets autoplay); empty: no pilot
    std::string audioDump;   // a WAV file that gets everything the mixer plays
    int benchFrames = 0;     // > 0: time this many frames after a warm-up, print a BENCH line, exit
    bool benchProbe = false;           // --bench-frames also times a bare-GL probe of the same draws
    std::string benchState = "chase";  // what --bench-frames times: "chase" or "intro" (the level's panel)
    bool benchStart = false;  // time a windowed start to the first content and a title that takes presses
    bool watch = false;      // with --scene: rebuild the level whenever its course file changes
    std::string checkLevel;  // a course file to check; the game does not start
};

// Parses argv. Returns an exit status when the program should stop at once (--help, --version,
// a bad option), with the message already printed.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

}  // namespace app
