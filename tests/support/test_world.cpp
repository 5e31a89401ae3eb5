/*
 * Builds a World on a simulated clock and in-memory input, and destroys it again.
 */
#include "support/test_world.h"

namespace testkit {

TestWorld::TestWorld(double frameTime, uint64_t seed) {
    engine::LogSetup::SetStderr(false);
    auto clock = std::make_unique<engine::SimulatedClock>(frameTime);
    // The raw pointer is taken first because the World becomes the clock's owner in the next step.
    clock_ = clock.get();
    world_ = std::make_unique<engine::World>(std::move(clock), seed);
    input_ = std::make_shared<engine::MemoryInputSource>();
    world_->SetInputSource(input_);
}

TestWorld::~TestWorld() { world_.reset(); }

}  // namespace testkit
