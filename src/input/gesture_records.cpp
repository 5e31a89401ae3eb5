/*
 * Formats the four kinds of sensor reading as single lines of text and tells left swipe codes from
 * the rest. Floats go through General, so the records print them alike, while integers and strings
 * go straight to fmt.
 */
#include "input/gesture_records.h"

#include <algorithm>

#include <fmt/format.h>

namespace gesture_text {

std::string General(float value) {
    std::string text = fmt::format("{}", value);
    // Only an exponent can hold an 'e' here, since fmt prints the special values as inf and nan;
    // 1e+20 becomes 1E+20.
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

}  // namespace gesture_text

using gesture_text::General;

bool SwipeData::IsLeft() const {
    // Any other code, 0 included, gives false, so false alone does not mean a right swipe.
    return swipeDirection == 4 || swipeDirection == 6 || swipeDirection == 8 || swipeDirection == 12;
}

std::string SwipeData::ToString() const {
    // A reading with fewer than two channels prints the missing ones as 0 rather than failing.
    auto amplitude = [this](size_t i) { return General(i < swipeAmplitude.size() ? swipeAmplitude[i] : 0.f); };
    // With a single amplitude of 0.5 the line shows 0.5 for [0] and 0 for [1].
    return fmt::format("(prediction: {}, direction: {}, confidence: {}, amplitude [0]: {}, amplitude [1]: {}, theta: {})",
                       swipePrediction, swipeDirection, General(swipeConfidence), amplitude(0), amplitude(1),
                       General(swipeTheta));
}

std::string ReachData::ToString() const {
    return fmt::format("(prediction: {}, confidence: {}, range: {}, velocity: {}, azimuth, azimuth: {}, elevation: {})",
                       reachPrediction, General(reachConfidence), General(reachRange), General(reachVelocity),
                       General(reachAzimuth), General(reachElevation));
}

std::string PresData::ToString() const {
    return fmt::format("(prediction: {}, confidence: {}, range: {}, velocity: {})", presencePrediction,
                       General(presenceConfidence), General(presenceRange), General(presenceVelocity));
}

std::string ExperimentalData::ToString() const {
    return fmt::format("(type: {}, pipeline: {}, range: {}, velocity: {}, azimuth: {}, elevation: {})", experimentalType,
                       experimentalPipeline, General(experimentalRange), General(experimentalVelocity),
                       General(experimentalAzimuth), General(experimentalElevation));
}
