/*
 * Steps a scene through a warm-up, times a set number of frames after it and prints medians, 95th
 * percentiles and per-frame averages. BeginFrame and EndFrame bracket each step: until timing
 * starts, EndFrame only runs the warm-up, and afterwards it sorts the step into one of three
 * kinds, counted by GL queries, recorded for the probe, or timed. The step counter picks the kind
 * and moves only at the end of EndFrame, so both calls and FrameShown between them agree on it.
 * Print comes last, since it sorts the samples in place.
 */
#include "app/frame_bench.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iostream>

#include "chase/chase_sequence.h"
#include "platform/core/screen.h"
#include "platform/gl/gl_renderer.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/ui_clicks.h"

namespace app {

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

bool ChaseRunning() {
    ChaseSequence* chase = ChaseSequence::main.get().get();
    return chase && chase->gameObject().activeInHierarchy();
}

// Same order as the query names in queries_ and the sums in CollectQueries; the three are matched
// by index.
constexpr GLenum kQueryTargets[3] = {GL_PRIMITIVES_SUBMITTED_ARB, GL_CLIPPING_OUTPUT_PRIMITIVES_ARB,
                                     GL_FRAGMENT_SHADER_INVOCATIONS_ARB};

}  // namespace

// Needs a current GL context, for the extension check as well as for creating the queries; the
// destructor needs it too.
FrameBench::FrameBench(int frames, BenchState state, bool pressPlay, bool probe, std::function<void()> present)
    : frames_(frames), state_(state), pressPlay_(pressPlay), wantProbe_(probe), present_(std::move(present)) {
    ms_.reserve(static_cast<size_t>(frames));
    statistics_ = epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query");
    if (statistics_) glGenQueries(3, queries_);
}

FrameBench::~FrameBench() {
    if (statistics_) glDeleteQueries(3, queries_);
}

bool FrameBench::StatisticsFrame() const {
    // True on timed steps 7, 15, 23, 31 and so on. Recording falls on 0, 32, 64, so no step is
    // both, and 32 steps with a probe give 32 - 4 - 1 = 27 timings.
    return statistics_ && timing_ && timedSteps_ % kStatisticsEvery == kStatisticsEvery - 1;
}
// Step 0 qualifies, so the probe has a recording before the first timing is taken.
bool FrameBench::CaptureFrame() const { return wantProbe_ && timing_ && timedSteps_ % kCaptureEvery == 0; }

void FrameBench::BeginFrame() {
    if (StatisticsFrame()) BeginQueries();
    if (CaptureFrame()) engine::GlRenderer::Get().CaptureNextFrame(capture_);
    probeMsInFrame_ = 0;
    // Read last, so that waiting for old query results and arming the capture stay out of the
    // frame's time.
    start_ = std::chrono::steady_clock::now();
}

void FrameBench::EndFrame(const engine::FrameStats& stats) {
    if (!timing_) {
        Advance();
        return;
    }
    // Taken before the queries end or a recording is loaded, so neither cost enters the sample.
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count() - probeMsInFrame_;
    if (StatisticsFrame()) {
        EndQueries();
    } else if (CaptureFrame()) {
        // Recording costs the game's frame time of its own: this frame only feeds the probe.
        probe_ = std::make_unique<engine::BareGlProbe>();
        std::string why;
        if (!probe_->Load(capture_, &why)) {
            std::cerr << "flockchase: --bench-probe: " << why << "\n";
            failed_ = true;
            return;
        }
        probeDraws_ += probe_->drawCalls();
        probeTriangles_ += probe_->triangles();
        ++captures_;
    } else {
        ms_.push_back(ms);
        draws_ += stats.drawCalls;
        triangles_ += stats.triangles;
        prelit_ += stats.prelitDraws;
    }
    ++timedSteps_;
}

void FrameBench::FrameShown() {
    // Not inside a counted frame: the probe's primitives would be counted with the game's.
    if (!probe_ || StatisticsFrame()) return;
    glFinish();  // after a swap this returns at once; it makes sure the probe starts on an empty pipeline
    ProbeFrame();
}

void FrameBench::ProbeFrame() {
    const auto start = std::chrono::steady_clock::now();
    probe_->Draw(std::max(1, engine::Screen::width()), std::max(1, engine::Screen::height()));
    present_();
    glFinish();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    probeMs_.push_back(ms);
    probeMsInFrame_ += ms;
}

void FrameBench::Advance() {
    const double now = engine::Time::unscaledTimeAsDouble;
    bool ready = false;
    if (state_ == BenchState::Intro) {
        ready = ++introFrames_ >= kIntroWarmUpFrames;
    } else if (ChaseRunning()) {
        if (chaseSince_ < 0) chaseSince_ = now;
        // The small tolerance absorbs rounding: sixty added steps of 1/60 s may come to slightly
        // less than 1.
        ready = now - chaseSince_ >= kChaseSettleSeconds - 1e-9;
    } else if (pressPlay_ && now - lastPress_ >= 0.5) {
        // The introduction holds the chase until Play; the panel may still be fading in.
        auto* play = engine::GameObject::Find("LevelIntro_PlayButton");
        if (play && play->activeInHierarchy()) {
            lastPress_ = now;
            engine::UiClicks::ClickButtonNamed("LevelIntro_PlayButton");
        }
    }
    if (!ready && now > kGiveUpSeconds) {
        std::cerr << "flockchase: --bench-frames: no chase started in this scene within " << kGiveUpSeconds
                  << " s (try --bench-state intro)\n";
        failed_ = true;
    }
    if (ready) {
        // Set after the step has ended, so the next BeginFrame opens the first timed step with a
        // fresh start_.
        timing_ = true;
        cpuStart_ = CpuSeconds();
    }
}

void FrameBench::BeginQueries() {
    if (!statistics_) return;
    // Must come before glBeginQuery: starting a query object again discards the result it still
    // holds.
    CollectQueries();
    for (int i = 0; i < 3; ++i) glBeginQuery(kQueryTargets[i], queries_[i]);
}

void FrameBench::EndQueries() {
    if (!statistics_) return;
    for (int i = 0; i < 3; ++i) glEndQuery(kQueryTargets[i]);
    queriesPending_ = true;
}

void FrameBench::CollectQueries() {
    if (!queriesPending_) return;
    queriesPending_ = false;
    double* sums[3] = {&submitted_, &clipped_, &fragments_};
    for (int i = 0; i < 3; ++i) {
        GLuint64 value = 0;
        // Blocks until the result is available, which by now is usually long since: a query ended
        // on step 7 is read on step 15.
        glGetQueryObjectui64v(queries_[i], GL_QUERY_RESULT, &value);
        *sums[i] += double(value);
    }
    ++statisticsFrames_;
}

void FrameBench::Print(const std::string& scene) {
    CollectQueries();
    if (ms_.empty()) return;
    const size_t n = ms_.size();
    // Divides by all timed steps, counted and recorded ones too, because the CPU clock ran through
    // them as well.
    const double cpuMs = (CpuSeconds() - cpuStart_) * 1000.0 / double(timedSteps_);
    std::sort(ms_.begin(), ms_.end());
    // The median is the upper middle sample: of 4 sorted times, index 2. For 100 frames p95 is
    // index 95.
    std::printf("BENCH scene=%s state=%s frames=%zu median_ms=%.2f p95_ms=%.2f draws=%.0f prelit_draws=%.0f triangles=%.0f cpu_ms=%.2f",
                scene.c_str(), state_ == BenchState::Chase ? "chase" : "intro", n, ms_[n / 2],
                ms_[std::min(n - 1, n * 95 / 100)], draws_ / double(n), prelit_ / double(n), triangles_ / double(n), cpuMs);
    if (statisticsFrames_ > 0) {
        const double k = double(statisticsFrames_);
        std::printf(" submitted=%.0f clipped=%.0f fragments=%.0f", submitted_ / k, clipped_ / k, fragments_ / k);
    }
    if (!probeMs_.empty()) {
        std::sort(probeMs_.begin(), probeMs_.end());
        const size_t k = probeMs_.size();
        const double median = probeMs_[k / 2];
        std::printf(" probe_median_ms=%.2f probe_p95_ms=%.2f probe_draws=%.0f probe_triangles=%.0f ratio=%.2f", median,
                    probeMs_[std::min(k - 1, k * 95 / 100)], probeDraws_ / captures_, probeTriangles_ / captures_,
                    ms_[n / 2] / std::max(median, 1e-6));
    }
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace app
