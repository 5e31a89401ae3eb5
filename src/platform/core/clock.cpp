/*
 * Measures frames on the steady clock, which system time changes do not move.
 */
#include "platform/core/clock.h"

#include <thread>

namespace engine {

RealClock::RealClock() : start_(Steady::now()), last_(start_) {}

double RealClock::NextFrame(int targetFrameRate) {
    if (targetFrameRate > 0) {
        // Counted from the previous frame's end: at 60 frames per second, 5 ms of work leaves
        // about 11.7 ms to sleep.
        auto frameEnd = last_ + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
        if (Steady::now() < frameEnd) std::this_thread::sleep_until(frameEnd);
    }
    auto now = Steady::now();
    double dt = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return dt;
}

double RealClock::Now() const { return std::chrono::duration<double>(Steady::now() - start_).count(); }

}  // namespace engine
