#pragma once
// Engine time, as game code reads it. The World writes these at step 2 of every frame.
//  - unscaledDeltaTime: real (or simulated) seconds since the last frame, capped at maximumDeltaTime.
//  - deltaTime: unscaledDeltaTime x timeScale; inside a fixed step it reads fixedDeltaTime.
//  - time / unscaledTime: sums of the above since the World started.
// timeScale 0 stops scaled time, scaled waits and fixed steps; unscaled time goes on.
namespace engine {

struct Time {
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float time = 0;
    static inline float unscaledTime = 0;
    static inline float fixedTime = 0;
    static inline float fixedDeltaTime = 0.02f;
    static inline float timeScale = 1;
    static inline float maximumDeltaTime = 1.f / 3.f;
    static inline float realtimeSinceStartup = 0;
    static inline double timeAsDouble = 0;
    static inline double unscaledTimeAsDouble = 0;
    static inline int frameCount = 0;
    static inline bool inFixedTimeStep = false;

    static void Reset();
};

}  // namespace engine
