#pragma once
// The gesture bridges a scene holds. A scene that takes hand swipes calls AddGestureObjects while it
// is built:
//   "ZorlanBridge2"  under the scene root: the polling bridge (keyboardDebug on: A/D swipe too), which
//                    also hands the sensor status to the host's status overlay;
//   "ZorlanBridge"   a root object from the "ZorlanBridge" template: the subscription bridge, the
//                    gesture delegator and its event wiring. It persists across loads until the next
//                    scene's own bridge replaces it.
#include "platform/core/game_object.h"

namespace content {

void AddGestureObjects(engine::GameObject& sceneRoot);

// The "ZorlanBridge" template and the four gesture events ("ZorlanSwipeEvent", "ZorlanReachEvent",
// "ZorlanPresenceEvent", "ZorlanExperimentalEvent"). Registers them once; AddGestureObjects calls it.
void RegisterGestureContent();

}  // namespace content
