#pragma once
// TestWorld: a headless engine for tests — a simulated clock, an in-memory input source and the
// captured log. Step frames or seconds and look at what happened.
#include <memory>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/clock.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace testkit {

class TestWorld {
public:
    explicit TestWorld(double frameTime = 1.0 / 60.0, uint64_t seed = 1);
    ~TestWorld();

    engine::World& world() { return *world_; }
    engine::SimulatedClock& clock() { return *clock_; }
    engine::MemoryInputSource& input() { return *input_; }
    engine::LogCapture& log() { return log_; }

    void Frames(int n) { world_->StepFrames(n); }
    void Seconds(double s) { world_->StepSeconds(s); }

    // A new object in the active scene carrying one component of type T.
    template <class T, class... Args>
    T* Make(std::string name = "Test", Args&&... args) {
        auto* go = engine::GameObject::Create(std::move(name));
        return go->AddComponent<T>(std::forward<Args>(args)...);
    }

private:
    engine::LogCapture log_;  // first in, last out: captures the World's teardown too
    engine::SimulatedClock* clock_;
    std::shared_ptr<engine::MemoryInputSource> input_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace testkit
