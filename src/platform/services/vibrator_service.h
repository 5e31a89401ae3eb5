#pragma once
// VibratorService: the World's vibrator (World::Service). It starts with a DesktopVibrator; tests
// install a RecordingVibrator. The installed vibrator is ticked once per frame, at the end of it.
//
//   VibratorService::Current().vibrator().Vibrate(20, 35);
//   auto& recorder = t.world().Service<VibratorService>().Install<RecordingVibrator>();
#include <memory>
#include <utility>

#include "platform/core/world.h"
#include "platform/services/vibrator.h"

namespace engine {

class VibratorService : public WorldService {
public:
    VibratorService();
    ~VibratorService() override;
    static VibratorService& Current();

    Vibrator& vibrator() { return *vibrator_; }
    // The installed vibrator if it is a T, else null: As<DesktopVibrator>() for the window layer.
    template <class T>
    T* As() { return dynamic_cast<T*>(vibrator_.get()); }

    // Replaces the vibrator; the old one is cancelled first.
    template <class T, class... Args>
    T& Install(Args&&... args) {
        auto vibrator = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *vibrator;
        Install(std::unique_ptr<Vibrator>(std::move(vibrator)));
        return ref;
    }
    void Install(std::unique_ptr<Vibrator> vibrator);

private:
    std::unique_ptr<Vibrator> vibrator_;
    World::HookId hook_ = 0;
};

}  // namespace engine
