/*
 * Owns the vibrator in use and ticks it from an end-of-frame hook that captures the service, so
 * Install can swap vibrators without hooking again.
 */
#include "platform/services/vibrator_service.h"

#include "platform/services/desktop_vibrator.h"

namespace engine {

VibratorService::VibratorService() : vibrator_(std::make_unique<DesktopVibrator>()) {
    hook_ = World::current().AddHook(World::Phase::EndOfFrame, [this] { vibrator_->Tick(); });
}

VibratorService::~VibratorService() {
    if (World* world = World::currentOrNull()) world->RemoveHook(hook_);
}

VibratorService& VibratorService::Current() { return World::current().Service<VibratorService>(); }

void VibratorService::Install(std::unique_ptr<Vibrator> vibrator) {
    if (!vibrator) return;
    // Cancel must precede the assignment, which destroys the old vibrator.
    vibrator_->Cancel();
    vibrator_ = std::move(vibrator);
}

}  // namespace engine
