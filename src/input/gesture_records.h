#pragma once
// The readings of the gesture sensor as the subscription bridge hands them on: fresh records, one per
// reading, carried in kolvat::EventData::Data. Each prints itself for the log (ToString).
#include <cstdint>
#include <string>
#include <vector>

#include "framework/kolvat_events.h"

struct SwipeData : kolvat::EventPayload {
    int32_t swipePrediction = 0;
    int32_t swipeDirection = 0;
    float swipeConfidence = 0;
    float swipeIntensity = 0;  // the sensor never fills it
    std::vector<float> swipeAmplitude;
    float swipeTheta = 0;

    // The sensor's left-hand codes: 4, 6, 8 and 12.
    bool IsLeft() const;
    // "(prediction: 4, direction: 4, confidence: 1, amplitude [0]: 0, amplitude [1]: 0, theta: 180)"
    std::string ToString() const override;
};

struct ReachData : kolvat::EventPayload {
    int32_t reachPrediction = 0;
    float reachConfidence = 0;
    float reachRange = 0;
    float reachVelocity = 0;
    float reachAzimuth = 0;
    float reachElevation = 0;

    std::string ToString() const override;
};

struct PresData : kolvat::EventPayload {
    int32_t presencePrediction = 0;
    float presenceConfidence = 0;
    float presenceRange = 0;
    float presenceVelocity = 0;

    std::string ToString() const override;
};

struct ExperimentalData : kolvat::EventPayload {
    std::string experimentalType;
    std::string experimentalPipeline;
    float experimentalRange = 0;
    float experimentalVelocity = 0;
    float experimentalAzimuth = 0;
    float experimentalElevation = 0;

    std::string ToString() const override;
};

namespace gesture_text {
// A float the way the sensor's logs print it: shortest round-trip digits, "1", "2.5", "1E+20".
std::string General(float value);
}  // namespace gesture_text
