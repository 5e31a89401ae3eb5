#pragma once
// AudioListener: where sound is heard from (put one on the main camera). With several enabled, the
// most recently enabled one hears; with none, sound is heard from the world origin facing +z.
//
// `volume` scales everything heard (0 = silence); `pause` pauses every source, except those set to
// ignore it, until it is cleared. Both are class-wide and start at 1 and false in every World.
#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    static inline ClassWide<float> volume{1.f};
    static inline ClassWide<bool> pause{false};

    // Fades `volume` to `target` over `seconds` of unscaled time, so it also runs while the game is
    // paused (the pause menu fades the sound out and back in this way). Setting `volume` directly
    // ends the fade.
    static void FadeVolume(float target, float seconds = 0.5f);

    ~AudioListener() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
