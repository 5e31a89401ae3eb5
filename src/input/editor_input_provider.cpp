/*
 * Turns key presses into gesture records and has the bridge fetch them back through this object.
 * Update builds a record, stores it and then calls the bridge, in that order, because the getters
 * return whatever is stored. Reach and swipe are handled separately, so one frame can send both.
 */
#include "input/editor_input_provider.h"

#include "input/zorlan_bridge.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

using engine::Input;
using engine::KeyCode;

void EditorInputProvider::Awake() {
    if (!zorlanBridge) zorlanBridge = engine::FindObjectOfType<ZorlanBridge>();
}

void EditorInputProvider::Update() {
    std::shared_ptr<ReachData> reach;
    // Up is tested first, so both keys in one frame make only the Up record.
    if (Input::GetKeyDown(KeyCode::Up)) {
        reach = std::make_shared<ReachData>();
        reach->reachPrediction = 2;
        reach->reachConfidence = 1.0f;
        reach->reachVelocity = 2.5f;
    } else if (Input::GetKeyDown(KeyCode::Down)) {
        reach = std::make_shared<ReachData>();
        reach->reachPrediction = 1;
        reach->reachConfidence = 1.0f;
        reach->reachVelocity = -2.5f;
    }
    if (reach) {
        reachData = reach;
        zorlanBridge->OnReceiveReach();
    }

    std::shared_ptr<SwipeData> swipe;
    if (Input::GetKeyDown(KeyCode::A)) {
        swipe = std::make_shared<SwipeData>();
        swipe->swipePrediction = 4;
        swipe->swipeDirection = 4;
    } else if (Input::GetKeyDown(KeyCode::D)) {
        swipe = std::make_shared<SwipeData>();
        swipe->swipePrediction = 1;
        swipe->swipeDirection = 1;
    }
    if (swipe) {
        // Both directions share these values; swipeTheta is not set and stays 0.
        swipe->swipeConfidence = 1.0f;
        swipe->swipeAmplitude = {0.f, 0.f};
        swipeData = swipe;
        zorlanBridge->OnReceiveSwipe();
    }
}

kolvat::EventData EditorInputProvider::GetReachData() {
    kolvat::EventData data;
    // The stored record is shared, not copied, and is null before the first reach key. A later
    // press replaces the pointer and leaves a record already handed out unchanged.
    data.Data = reachData;
    return data;
}

kolvat::EventData EditorInputProvider::GetSwipeData() {
    kolvat::EventData data;
    data.Data = swipeData;
    return data;
}

kolvat::EventData EditorInputProvider::GetPresenceData() {
    engine::Debug::LogError("EditorInputProvider: presence readings are not implemented on the keyboard");
    return {};
}

kolvat::EventData EditorInputProvider::GetExperimentalData() {
    engine::Debug::LogError("EditorInputProvider: experimental readings are not implemented on the keyboard");
    return {};
}
