#pragma once
// The clocks that drive the frame loop. The World asks its clock once per frame how much real
// time has passed since the previous frame.
#include <chrono>
#include <deque>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the previous frame. targetFrameRate > 0 asks the clock to hold frames to that
    // rate (a real clock sleeps; a simulated one ignores it).
    virtual double NextFrame(int targetFrameRate) = 0;
    // Seconds since the clock started.
    virtual double Now() const = 0;
};

// Deterministic time: every frame takes `frameTime` seconds, or the next of a scripted list of
// frame times (after which it falls back to frameTime). Never sleeps.
class SimulatedClock : public Clock {
public:
    explicit SimulatedClock(double frameTime = 1.0 / 60.0) : frameTime_(frameTime) {}
    void SetFrameTime(double seconds) { frameTime_ = seconds; }
    double frameTime() const { return frameTime_; }
    void QueueFrameTimes(std::initializer_list<double> times) { scripted_.insert(scripted_.end(), times); }

    double NextFrame(int) override {
        double dt = frameTime_;
        if (!scripted_.empty()) {
            dt = scripted_.front();
            scripted_.pop_front();
        }
        now_ += dt;
        return dt;
    }
    double Now() const override { return now_; }

private:
    double frameTime_;
    double now_ = 0;
    std::deque<double> scripted_;
};

// Wall-clock time with a frame limiter.
class RealClock : public Clock {
public:
    RealClock();
    double NextFrame(int targetFrameRate) override;
    double Now() const override;

private:
    using Steady = std::chrono::steady_clock;
    Steady::time_point start_;
    Steady::time_point last_;
};

}  // namespace engine
