#pragma once
// FrameBench: --bench-frames. It times rendered frames of one scene state and prints a BENCH line.
//
// The chase state (the default) presses the level introduction's Play button itself unless a pilot
// plays, lets the first second of the chase pass (uploads, shader builds, the opening ease of the
// time scale), then times N frames. The intro state times the introduction panel after a warm-up.
// The window has no vertical sync here, so each frame is shown late (see FramePresenter): a step
// simulates, swaps the previous frame (waiting for the rasterizer to finish it), then submits its
// own. A frame is timed from the start of its step to its end, so the frames' times add up to the
// wall time and the work the driver defers is counted in the next one. The game runs on a simulated 60 fps clock, so
// every run draws the same frames however fast the machine is. cpu_ms is the process's CPU time per
// measured frame over all its threads (the driver's too): steadier than wall time on a busy
// machine. Where the driver has pipeline statistics, the line adds the primitives that reached the
// clipper and those it kept, and the fragments shaded, per frame: counted on every eighth frame,
// which is then left out of the timing (the counting costs the driver time of its own).
//
// With a probe, a frame is recorded now and then and replayed by a bare-GL probe of the same draws
// and triangles (see engine::BareGlProbe); each game frame is followed by one probe frame of the
// latest recording, so both see the same load on a busy machine, and the line adds the probe's
// median and p95, its draws and triangles and the ratio of the medians. A probe frame runs where
// the game's pipeline is empty, just after a swap, and is timed from its start to the end of its
// own GPU work (glFinish after its swap); its time is left out of the game frame's around it.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gl/bare_gl_probe.h"
#include "platform/gl/frame_settings.h"

namespace app {

enum class BenchState { Chase, Intro };

class FrameBench {
public:
    static constexpr int kIntroWarmUpFrames = 120;
    static constexpr double kChaseSettleSeconds = 1.0;
    static constexpr double kGiveUpSeconds = 60;  // no chase by then: the scene has none
    static constexpr int kWidth = 540, kHeight = 1140;
    // Measured as the most expensive scene to draw.
    static constexpr const char* kDefaultScene = "Jungle_2";

    // `pressPlay`: start the chase from the introduction panel (false when a pilot does).
    // `present` swaps the window's buffers (needed by the probe's frames).
    FrameBench(int frames, BenchState state, bool pressPlay, bool probe, std::function<void()> present);
    ~FrameBench();

    bool done() const { return failed_ || static_cast<int>(ms_.size()) >= frames_; }
    bool failed() const { return failed_; }
    // The frame about to be stepped is the last one timed (for a screenshot of it).
    bool lastFrame() const { return timing_ && !StatisticsFrame() && !CaptureFrame() && static_cast<int>(ms_.size()) + 1 == frames_; }
    void BeginFrame();
    // After the frame's step: stop its clock, then look at the scene to decide what comes next.
    void EndFrame(const engine::FrameStats& stats);
    // Just after a swap of the game's, where nothing of the game's is left to draw.
    void FrameShown();
    void Print(const std::string& scene);

private:
    void Advance();  // the warm-up's next step, between frames
    void ProbeFrame();
    static constexpr int kStatisticsEvery = 8;
    bool StatisticsFrame() const;
    // Every so often a frame is recorded for the probe (and left out of the timing), so the probe
    // follows the chase as birds join and the course turns.
    static constexpr int kCaptureEvery = 32;
    bool CaptureFrame() const;
    void BeginQueries();
    void EndQueries();
    // Reads the last counted frame's statistics, if not yet read: left until the next counted frame
    // (or the end), so that waiting for them does not empty the pipeline between frames.
    void CollectQueries();

    int frames_;
    BenchState state_;
    bool pressPlay_;
    bool timing_ = false, failed_ = false;
    int introFrames_ = 0;
    double chaseSince_ = -1;  // unscaled time the chase was first seen running
    double lastPress_ = -10;
    std::vector<double> ms_;
    double draws_ = 0, prelit_ = 0, triangles_ = 0, cpuStart_ = 0;
    std::chrono::steady_clock::time_point start_;
    // Pipeline statistics queries: submitted primitives, kept by the clipper, fragments shaded.
    bool statistics_ = false;
    unsigned queries_[3] = {0, 0, 0};
    double submitted_ = 0, clipped_ = 0, fragments_ = 0;
    int timedSteps_ = 0, statisticsFrames_ = 0;
    bool queriesPending_ = false;
    double probeMsInFrame_ = 0;  // the probe's time inside the current game frame
    bool wantProbe_ = false;
    std::function<void()> present_;
    engine::ProbeCapture capture_;
    std::unique_ptr<engine::BareGlProbe> probe_;
    std::vector<double> probeMs_;
    double probeDraws_ = 0, probeTriangles_ = 0, captures_ = 0;
};

}  // namespace app
