/*
 * Forwards subscription and reading requests to a native module through calls by name. The
 * constructor creates the module and a one-element argument list holding the activity, which
 * Subscribe and Unsubscribe both pass. Each getter makes a record, fills it with one native call
 * per value, and hands it to Carrying, which wraps it for the caller.
 */
#include "input/android_input_provider.h"

#include "input/gesture_records.h"
#include "platform/android/native_runtime.h"

namespace {
// The record is taken by value and moved on, so the event ends up holding it with no reference
// left behind here. The pointer is to const, so receivers can read the record but not change it.
kolvat::EventData Carrying(std::shared_ptr<const kolvat::EventPayload> record) {
    kolvat::EventData data;
    data.Data = std::move(record);
    return data;
}
}  // namespace

AndroidInputProvider::AndroidInputProvider() {
    auto& runtime = engine::NativeRuntime::Current();
    _module = runtime.New(engine::kGestureBridgeClass);
    // The activity is fetched once and kept, so subscribing and unsubscribing name the same one.
    _activity = runtime.currentActivity();
    _args = {engine::NativeValue(_activity)};
}

void AndroidInputProvider::Subscribe() { _module->Call<void>("subscribe", _args); }

void AndroidInputProvider::Unsubscribe() { _module->Call<void>("unsubscribe", _args); }

kolvat::EventData AndroidInputProvider::GetPresenceData() {
    // A new record per call means that one already handed out is not overwritten by a later
    // reading.
    auto record = std::make_shared<PresData>();
    record->presencePrediction = _module->CallInt("getPresencePrediction");
    record->presenceConfidence = _module->CallFloat("getPresenceConfidence");
    record->presenceRange = _module->CallFloat("getPresenceRange");
    record->presenceVelocity = _module->CallFloat("getPresenceVelocity");
    return Carrying(std::move(record));
}

kolvat::EventData AndroidInputProvider::GetReachData() {
    auto record = std::make_shared<ReachData>();
    record->reachPrediction = _module->CallInt("getReachPrediction");
    record->reachConfidence = _module->CallFloat("getReachConfidence");
    record->reachRange = _module->CallFloat("getReachRange");
    record->reachVelocity = _module->CallFloat("getReachVelocity");
    record->reachAzimuth = _module->CallFloat("getReachAzimuth");
    record->reachElevation = _module->CallFloat("getReachElevation");
    return Carrying(std::move(record));
}

kolvat::EventData AndroidInputProvider::GetSwipeData() {
    auto record = std::make_shared<SwipeData>();
    record->swipePrediction = _module->CallInt("getSwipePrediction");
    record->swipeDirection = _module->CallInt("getSwipeDirection");
    record->swipeConfidence = _module->CallFloat("getSwipeConfidence");
    // The list keeps whatever length the module returns; SwipeData::ToString copes with fewer than
    // two channels.
    record->swipeAmplitude = _module->CallFloatArray("getSwipeAmplitude");
    record->swipeTheta = _module->CallFloat("getSwipeTheta");
    return Carrying(std::move(record));
}

kolvat::EventData AndroidInputProvider::GetExperimentalData() {
    auto record = std::make_shared<ExperimentalData>();
    // Type and pipeline are text, where the other records carry a numeric prediction and a
    // confidence.
    record->experimentalType = _module->CallString("getExperimentalType");
    record->experimentalPipeline = _module->CallString("getExperimentalPipeline");
    record->experimentalRange = _module->CallFloat("getExperimentalRange");
    record->experimentalVelocity = _module->CallFloat("getExperimentalVelocity");
    record->experimentalAzimuth = _module->CallFloat("getExperimentalAzimuth");
    record->experimentalElevation = _module->CallFloat("getExperimentalElevation");
    return Carrying(std::move(record));
}
